// Tasks as sources of timing for Wirebench's timed loops.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Configuring an existing task as a timing source under a name, which may be empty, without registering it with
// Wirebench's timing library. `signal` is one of the framework's signals. The task is locked throughout.

/// Makes the task a source that ticks with the frequency of the signal.
int32_t KrvConfigureTimingSourceFrequency(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                          HostStringHandle errorText);
/// Makes the task a source that ticks with each change that its digital lines detect.
int32_t KrvConfigureTimingSourceDigitalChangeDetection(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                       HostStringHandle errorText);
/// Makes the task a source that ticks every `edgeCount` edges of the signal, which one of its counters counts.
int32_t KrvConfigureTimingSourceDigitalEdgeUsingCounter(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                        uint32_t edgeCount, HostStringHandle errorText);
/// Makes the task a source that ticks with the signal, taken from the task.
int32_t KrvConfigureTimingSourceSignalFromTask(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                               HostStringHandle errorText);
}
} // namespace nVDWBAI100
