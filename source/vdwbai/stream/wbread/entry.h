// What an export that reads plain numbers does around its core.
#pragma once

#include "frame/tEntryCall.h"
#include "stream/wbread/cores.h"

#include <vdwbai/reads.h>

namespace nVDWBAI100 {

/// Where the exports differ from each other, apart from what they read.
struct tReadSequence {
    /// The lock is dropped and the error text written before the outputs are traced, and the trace shows the caller's
    /// handle in place of a text of its own.
    bool isCoreLocked = false;
    bool tracesNumSamples = true;
    /// Otherwise the trace of a read that an incoming error skips ends after its inputs.
    bool tracesSkippedRead = false;
};

inline constexpr tReadSequence kEntryLocked{};
inline constexpr tReadSequence kCoreLocked{.isCoreLocked = true};

/// An array of counter pulses: its size counts the pulses, and its elements are traced as their fields.
template <class Pulse>
struct PulseArray {
    const char* name;
    HostArrayInput<Pulse> handle;

    void trace(tCallTrace& trace) const
    {
        constexpr size_t kMostPulses = 8;
        using Field = tHostElement<Pulse>::type;

        if (hasBlock(handle)) {
            const std::span pulses = hostArrayElements(handle);
            trace.logNumber(tEntryName(name) + ".size", PeekTypeCode::kI32, static_cast<int32_t>(pulses.size()));
            trace.log(name, peekArrayTypeCodeOf<Field>(), pulses.data(), sizeof(Field),
                      std::min(pulses.size(), kMostPulses) * sizeof(Pulse));
        }
    }
};

/// How the trace shows the array that a read fills.
template <class T, int Dimensions>
auto tracedData(HostArrayInput<T, Dimensions> data)
{
    if constexpr (kHostElementsPer<T> == 1) {
        return Array{"data", data};
    } else {
        return PulseArray<T>{"data", data};
    }
}

constexpr tReadSequence withoutNumSamples(tReadSequence sequence)
{
    sequence.tracesNumSamples = false;
    return sequence;
}

template <class T, int Dimensions>
using tArrayCore = void (*)(const tRead& read, HostArrayHandle<T, Dimensions> data, tStatus2& status);

template <class T, int Dimensions>
int32_t readArray(const char* traceName, tReadSequence sequence, std::type_identity_t<tArrayCore<T, Dimensions>> core,
                  const tRead& read, int32_t incomingStatus, HostArrayHandle<T, Dimensions> data,
                  HostStringHandle errorText)
{
    tEntryCall call(traceName, read.task, errorText, sequence.isCoreLocked ? kCallerTextEntry : kOwnTextEntry);
    call.traceInputs(TaskName{read.task}, OnlyIf{sequence.tracesNumSamples, Value{"numSamples", read.numSamples}},
                     Value{"timeout", read.timeout}, Value{"incomingStatus", incomingStatus});

    if (incomingStatus < 0) {
        clearHostArray(data);
        if (!sequence.tracesSkippedRead) {
            return 0;
        }
    } else if (call.lockTask()) {
        core(read, data, call.status());
    }

    if (sequence.isCoreLocked) {
        call.unlockTask();
        call.writeErrorText();
    }
    return call.finish(Array{"data", data});
}

template <class T>
[[gnu::always_inline]] inline int32_t readValue(const char* traceName, const tRead& read, T* data,
                                                HostStringHandle errorText)
{
    tEntryCall call(traceName, read.task, errorText);
    call.traceInputs(TaskName{read.task}, Value{"timeout", read.timeout});

    if (call.lockTask()) {
        read1Chan1SampCore(read, data, call.status());
    }
    return call.finish(Pointee{"*data", data});
}

/// Defines both forms of an array read, which trace under the older name. The last arguments are those of its
/// HostArrayHandle.
#define ARRAY_READ(name, sequence, core, kind, ...)                                                                    \
    int32_t name##_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,                        \
                       HostArrayHandle<__VA_ARGS__> data, HostStringHandle errorText)                                  \
    {                                                                                                                  \
        return readArray(#name, sequence, core, {task, kind, numSamples, timeout}, incomingStatus, data, errorText);   \
    }                                                                                                                  \
    int32_t name(tTask* task, int32_t numSamples, double timeout, HostArrayHandle<__VA_ARGS__> data,                   \
                 HostStringHandle errorText)                                                                           \
    {                                                                                                                  \
        return name##_130(task, numSamples, timeout, 0, data, errorText);                                              \
    }

} // namespace nVDWBAI100
