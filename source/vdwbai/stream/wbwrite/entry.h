// What every write does around its samples.
//
// A family of writes differs in three things, which its row gives: the order in which the writer is checked and the
// task's settings are brought up to date, whether Wirebench's abort button may end the write, and whether the outputs
// are traced outside the task's lock. What it writes is its data, which says how it is traced and how it reaches the
// writer:
//
//   trace(tCallTrace&)                                  logs it as an input;
//   isGiven(tStatus2&)                                  refuses what cannot be read through, before the task is used;
//   prepare(tTask&, tStatus2&)                          finds the samples, and answers a tSamplesPerChannel;
//   transfer(tTask&, iTaskWriter&, samples, written&, tStatus2&)   hands them to the writer, on a status without error;
//   release(tStatus2&)                                  gives back what `prepare` took, whatever happened.
#pragma once

#include "frame/tEntryCall.h"
#include "stream/write.h"
#include "tasks/tWBAbortRegistrar.h"

#include <vdwbai/writes.h>

namespace nVDWBAI100 {

struct tWriteRow {
    tSettingsOrder order = tSettingsOrder::kAutoStartFirst;
    /// Wirebench's abort button ends a write of two or more samples per channel.
    bool isAbortable = true;
    /// The lock is dropped and the error text written before the outputs are traced, and the trace shows the caller's
    /// handle in place of a text of its own.
    bool isCoreLocked = false;
};

/// How many samples per channel a write's data hold.
struct tSamplesPerChannel {
    /// What the writer is asked for.
    uint32_t toWrite = 0;
    /// What the abort button goes by. Rows of samples for no channel write none, but are judged by their length.
    uint32_t forAbortButton = toWrite;
};

/// The part of a write that runs under the task's lock. Answers the samples written per channel.
template <class Data>
uint32_t runWrite(const tWriteRow& row, tTask& task, double timeout, HostBoolean autoStart, Data& data,
                  tStatus2& status)
{
    const tSamplesPerChannel samples = data.prepare(task, status);
    uint32_t samplesWritten = 0;
    {
        const tWBAbortRegistrar abortButton(&task, row.isAbortable ? samples.forAbortButton : 0, status);
        iTaskWriter* writer = prepareWrite(row.order, task, autoStart, timeout, status);
        uint64_t written = 0;
        if (writer) {
            data.transfer(task, *writer, samples.toWrite, written, status);
        }
        samplesWritten = toSamplesWritten(written, status);
    }
    data.release(status);
    return samplesWritten;
}

template <class Data>
int32_t writeSamples(const char* traceName, const tWriteRow& row, tTask* task, double timeout, HostBoolean autoStart,
                     Data data, uint32_t* numSamplesWritten, HostStringHandle errorText)
{
    tEntryCall call(traceName, task, errorText, row.isCoreLocked ? kCallerTextEntry : kOwnTextEntry);
    call.traceInputs(TaskName{task}, Value{"timeout", timeout}, Flag("autoStart", autoStart), data);

    if (requirePointer(numSamplesWritten, call.status()) && data.isGiven(call.status())) {
        *numSamplesWritten = 0;
        if (call.lockTask()) {
            *numSamplesWritten = runWrite(row, *task, timeout, autoStart, data, call.status());
        }
    }
    if (row.isCoreLocked) {
        call.unlockTask();
        call.writeErrorText();
    }
    return call.finish(Pointee{"*numSamplesWritten", numSamplesWritten});
}

/// Defines a write whose data is the last argument, and of the type that the data's `tArgument` names.
#define ARRAY_WRITE(name, row, ...)                                                                                    \
    int32_t name(tTask* task, double timeout, HostBoolean autoStart, __VA_ARGS__::tArgument data,                      \
                 uint32_t* numSamplesWritten, HostStringHandle errorText)                                              \
    {                                                                                                                  \
        return writeSamples(#name, row, task, timeout, autoStart, __VA_ARGS__{data}, numSamplesWritten, errorText);    \
    }

} // namespace nVDWBAI100
