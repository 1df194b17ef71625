// The steps that lead up to any read. The caller holds the task's lock, unless the status holds an error.
#pragma once

#include "frame/tTask.h"
#include "stream/taskSettings.h"

namespace nVDWBAI100 {

/// As a number of samples: as many as the framework sees fit.
constexpr int32_t kReadWhatIsDue = -1;

/// The samples per channel to ask the reader for, which is never more than a Wirebench array can count.
uint32_t resolveNumSamplesToRead(tTask* task, int32_t numSamples, tStatus2& status);

/// The samples that the task's sample clock takes in `duration` seconds. A duration of -1 gives kReadWhatIsDue.
int32_t convertDurationToNumSamples(tTask& task, double duration, tStatus2& status);

/// A loop of reads pays for its timeout once.
[[gnu::always_inline]] inline void setReadTimeoutIfChanged(tTask& task, iTaskReader& reader, double timeout,
                                                           tStatus2& status)
{
    setTimeoutIfChanged(task, reader, kReadTimeoutAttribute, timeout, task.readCache.timeout, status);
}

} // namespace nVDWBAI100
