// Configuring a task as a timing source of Wirebench's timed loops. All of it needs the task's lock.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

// Each keeps its settings under `name`, which may be empty, for the timing-source attributes to read.
void configureTimingSourceFrequency(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                    tStatus2& status);
void configureTimingSourceDigitalChangeDetection(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                                 tStatus2& status);
void configureTimingSourceDigitalEdgeUsingCounter(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                                  uint32_t edgeCount, tStatus2& status);
void configureTimingSourceSignalFromTask(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                         tStatus2& status);

} // namespace nVDMSAI100
