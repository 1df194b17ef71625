// Tasks as sources of timing for Wirebench's timed loops.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Configuring an existing task as a timing source under a name, which may be empty, without registering it with
// Wirebench's timing library. `signal` is one of the framework's signals.

/// The task's signal times the loop.
int32_t KrvConfigureTimingSourceFrequency(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                          HostStringHandle errorText);
/// A change on the task's digital lines times the loop.
int32_t KrvConfigureTimingSourceDigitalChangeDetection(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                       HostStringHandle errorText);
/// Every `edgeCount` edges that a counter of the task counts time the loop.
int32_t KrvConfigureTimingSourceDigitalEdgeUsingCounter(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                                        uint32_t edgeCount, HostStringHandle errorText);
/// A signal taken from the task times the loop.
int32_t KrvConfigureTimingSourceSignalFromTask(tTask* task, HostStringInput timingSourceName, int32_t signal,
                                               HostStringHandle errorText);
}
} // namespace nVDWBAI100
