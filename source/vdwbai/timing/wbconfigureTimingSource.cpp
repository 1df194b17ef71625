// Configuring an existing task as a timing source, without registering it with Wirebench's timing library. The name is
// passed as it is, also when it is empty.
#include "frame/tEntryCall.h"

#include <vdwbai/timingSources.h>

#include <korvo/timingSources.h>

namespace nVDWBAI100 {
namespace {

Text SourceName(HostStringInput timingSourceName)
{
    return {"timingSourceName", timingSourceName};
}

Enum<int32_t> Signal(int32_t signal)
{
    // The tracing tool takes the names of the signals from this attribute.
    return {"signal", nVDKVXA100::kTimingSourceSignalAttribute, signal};
}

} // namespace

int32_t KrvConfigureTimingSourceFrequency(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                          HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, configureTimingSourceFrequency, SourceName(timingSourceName),
                              Signal(signal));
}

int32_t KrvConfigureTimingSourceDigitalChangeDetection(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                       HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, configureTimingSourceDigitalChangeDetection,
                              SourceName(timingSourceName), Signal(signal));
}

int32_t KrvConfigureTimingSourceDigitalEdgeUsingCounter(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                        uint32_t edgeCount, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, configureTimingSourceDigitalEdgeUsingCounter,
                              SourceName(timingSourceName), Signal(signal), Value{"edgeCount", edgeCount});
}

int32_t KrvConfigureTimingSourceSignalFromTask(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                               HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, configureTimingSourceSignalFromTask,
                              SourceName(timingSourceName), Signal(signal));
}

} // namespace nVDWBAI100
