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

// Making timing sources. Each takes the refnum of a task reference, and registers the source with Wirebench's timing
// library under the name given, or under the task's name when none is given; that name is what the caller gets back.
// `application`, which may be NULL, serves to find the task's configuration store.

/// Makes the refnum's task the source of `signal`. With `autoCleanup` 1 the task ends with the source.
int32_t KrvCreateTimingSourceSignal(HostRefnum refnum, int32_t signal, HostStringHandle timingSourceName,
                                    uint32_t autoCleanup, HostStringHandle errorText);
/// The same, with the time that the timed loop sleeps.
int32_t KrvCreateTimingSourceSignal_140(HostRefnum refnum, int32_t signal, double sleepTime,
                                        HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText);
/// Makes the refnum's task the source of `signal`, writing the name back into `timingSourceName`.
int32_t KrvCreateTimingSourceSignal_150(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                        HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText);
/// The same, with the time that the timed loop sleeps.
int32_t KrvCreateTimingSourceSignal_160(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                        double sleepTime, HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText);
/// Makes the refnum's task, configured for a control loop, the source of its sample clock. The task stays.
int32_t KrvCreateTimingSourceControlLoopFromTask(const HostApplicationRef* application, HostRefnum refnum,
                                                 double sleepTime, HostStringInput timingSourceName,
                                                 HostStringHandle timingSourceOut, HostStringHandle errorText);
/// Makes the refnum's task, configured as a timing source, the source of `signal`. The task stays.
int32_t KrvCreateTimingSourceSignalFromTask(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                            HostStringInput timingSourceName, HostStringHandle timingSourceOut,
                                            HostStringHandle errorText);

// These build a task of their own, registered under the refnum, which ends with the source.

/// A counter output at `frequency`, whose events pace the loop.
int32_t KrvCreateTimingSourceFrequency(const HostApplicationRef* application, HostRefnum refnum,
                                       HostStringInput counter, double frequency, HostStringInput timingSourceName,
                                       HostStringHandle timingSourceOut, HostStringHandle errorText);
/// Each `edgeCount` edges of `source`, counted on `counter`.
int32_t KrvCreateTimingSourceDigitalEdgeUsingCounter(const HostApplicationRef* application, HostRefnum refnum,
                                                     HostStringInput counter, HostStringInput source, tEdge edge,
                                                     uint32_t edgeCount, HostStringInput timingSourceName,
                                                     HostStringHandle timingSourceOut, HostStringHandle errorText);
/// Each change of the digital lines named, falling or rising.
int32_t KrvCreateTimingSourceDigitalChangeDetection(const HostApplicationRef* application, HostRefnum refnum,
                                                    HostStringInput fallingEdgeLines, HostStringInput risingEdgeLines,
                                                    HostStringInput timingSourceName, HostStringHandle timingSourceOut,
                                                    HostStringHandle errorText);
}
} // namespace nVDWBAI100
