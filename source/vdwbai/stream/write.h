// The steps that lead up to any write. The caller holds the task's lock, unless the status holds an error.
#pragma once

#include "frame/tTask.h"
#include "stream/taskSettings.h"

namespace nVDWBAI100 {

/// The order in which a write checks its writer and brings the task's settings up to date. Either way the timeout
/// comes last, since it is the writer's.
enum class tSettingsOrder {
    kAutoStartFirst,
    kWriterFirst,
};

/// The task's auto-start setting becomes the caller's. The task stays verified.
void setAutoStart(tTask& task, HostBoolean autoStart, tStatus2& status);

/// A loop of writes pays for its auto-start setting once.
[[gnu::always_inline]] inline void setAutoStartIfChanged(tTask& task, HostBoolean autoStart, tStatus2& status)
{
    if (task.autoStart && task.autoStart->desiredValue != autoStart && status.isNotFatal()) [[unlikely]] {
        setAutoStart(task, autoStart, status);
    }
}

/// A loop of writes pays for its timeout once.
[[gnu::always_inline]] inline void setWriteTimeoutIfChanged(tTask& task, iTaskWriter& writer, double timeout,
                                                            tStatus2& status)
{
    setTimeoutIfChanged(task, writer, kWriteTimeoutAttribute, timeout, task.writeCache.timeout, status);
}

/// The writer, with the task's settings brought up to date; NULL when the write cannot go on.
[[gnu::always_inline]] inline iTaskWriter* prepareWrite(tSettingsOrder order, tTask& task, HostBoolean autoStart,
                                                        double timeout, tStatus2& status)
{
    if (order == tSettingsOrder::kAutoStartFirst) {
        setAutoStartIfChanged(task, autoStart, status);
    }
    iTaskWriter* writer = requireWriter(&task, status);
    if (writer && order == tSettingsOrder::kWriterFirst) {
        setAutoStartIfChanged(task, autoStart, status);
    }
    if (writer) {
        setWriteTimeoutIfChanged(task, *writer, timeout, status);
    }
    return status.isNotFatal() ? writer : nullptr;
}

/// The samples written per channel, as the caller counts them: the low 32 bits, and -50175 beyond them.
inline uint32_t toSamplesWritten(uint64_t written, tStatus2& status)
{
    if (written > UINT32_MAX) [[unlikely]] {
        setBareCode(status, kErrorValueTooLarge);
    }
    return static_cast<uint32_t>(written);
}

/// Whether the waveforms of a write must agree in their dt, which then gives the sample clock. A flag that cannot be
/// read is 0, and fails nothing.
uint32_t readWaveformTimingFlag(tTask& task, const tStatus2& status);

/// Gives the task the sample clock and the samples per channel that written waveforms imply, where the user has set
/// no rate.
void configureTimingFromWaveformDt(tTask& task, double dt, uint64_t samplesPerChannel, tStatus2& status);

} // namespace nVDWBAI100
