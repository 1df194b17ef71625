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
    /// Otherwise the export has none, and is given 0 for it.
    bool takesIncomingStatus = true;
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

/// A refusal to size the array names `where`, the export's own place.
template <class T, int Dimensions>
int32_t readArray(const char* traceName, tReadSequence sequence, std::type_identity_t<tArrayCore<T, Dimensions>> core,
                  tRead read, int32_t incomingStatus, HostArrayHandle<T, Dimensions> data, HostStringHandle errorText,
                  tWhere where = tWhere::current())
{
    read.where = where;
    tEntryCall call(traceName, read.task, errorText, sequence.isCoreLocked ? kCallerTextEntry : kOwnTextEntry);
    call.traceInputs(TaskName{read.task}, OnlyIf{sequence.tracesNumSamples, Value{"numSamples", read.numSamples}},
                     Value{"timeout", read.timeout},
                     OnlyIf{sequence.takesIncomingStatus, Value{"incomingStatus", incomingStatus}});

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
    return call.finish(tracedData<T, Dimensions>(data));
}

template <class T>
using tValueCore = void (*)(const tRead& read, T* data, tStatus2& status);

/// A read into one variable of the caller's. The trace type tells a Boolean from a number of its width.
template <class T>
[[gnu::always_inline]] inline int32_t readValue(const char* traceName, std::type_identity_t<tValueCore<T>> core,
                                                const tRead& read, T* data, HostStringHandle errorText,
                                                PeekTypeCode traceType = peekTypeCodeOf<T>())
{
    tEntryCall call(traceName, read.task, errorText);
    call.traceInputs(TaskName{read.task}, Value{"timeout", read.timeout});

    if (call.lockTask()) {
        core(read, data, call.status());
    }
    return call.finish(Pointee{"*data", data, traceType});
}

template <class T>
[[gnu::always_inline]] inline int32_t readValue(const char* traceName, const tRead& read, T* data,
                                                HostStringHandle errorText)
{
    return readValue(traceName, read1Chan1SampCore<T>, read, data, errorText);
}

/// Defines an array read that takes an incoming status, and as `forwarder` the same read without one. The last
/// arguments are those of its HostArrayHandle.
#define ARRAY_READ_FORMS(full, forwarder, traceName, sequence, core, kind, ...)                                        \
    int32_t full(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,                              \
                 HostArrayHandle<__VA_ARGS__> data, HostStringHandle errorText)                                        \
    {                                                                                                                  \
        return readArray(traceName, sequence, core, {task, kind, numSamples, timeout}, incomingStatus, data,           \
                         errorText);                                                                                   \
    }                                                                                                                  \
    int32_t forwarder(tTask* task, int32_t numSamples, double timeout, HostArrayHandle<__VA_ARGS__> data,              \
                      HostStringHandle errorText)                                                                      \
    {                                                                                                                  \
        return full(task, numSamples, timeout, 0, data, errorText);                                                    \
    }

/// Defines both forms of an array read, which trace under the older name.
#define ARRAY_READ(name, sequence, core, kind, ...)                                                                    \
    ARRAY_READ_FORMS(name##_130, name, #name, sequence, core, kind, __VA_ARGS__)

/// The same for a read of one scan, which takes no count of samples and traces none.
#define SCAN_READ(name, sequence, core, kind, ...)                                                                     \
    int32_t name##_130(tTask* task, double timeout, int32_t incomingStatus, HostArrayHandle<__VA_ARGS__> data,         \
                       HostStringHandle errorText)                                                                     \
    {                                                                                                                  \
        return readArray(#name, withoutNumSamples(sequence), core, {task, kind, 1, timeout}, incomingStatus, data,     \
                         errorText);                                                                                   \
    }                                                                                                                  \
    int32_t name(tTask* task, double timeout, HostArrayHandle<__VA_ARGS__> data, HostStringHandle errorText)           \
    {                                                                                                                  \
        return name##_130(task, timeout, 0, data, errorText);                                                          \
    }

} // namespace nVDWBAI100
