// Counter samples: single measurements as doubles or counts, and pulses as two measurements each.
//
// The exports of pulses trace under their names without "Ctr", and one read of doubles under its name with the
// suffix; tools that read the trace know them by those names.
#include "stream/wbread/entry.h"

namespace nVDWBAI100 {
namespace {

using enum ScaledDataFormat;
using enum HostNumericTypeCode;

constexpr ReadChannelSelector kCounter = ReadChannelSelector::kCounter;

constexpr tSampleKind kMeasurements{kCounter, kScaledF64, kF64};
constexpr tSampleKind kCounts{kCounter, kUnscaledU32, kU32};
constexpr tSampleKind kCountRows{kCounter, kUnscaledU32, kI32}; // sized as signed; only the width matters
constexpr tSampleKind kFrequencies{kCounter, kCounterFrequency, kF64};
constexpr tSampleKind kTimes{kCounter, kCounterTimes, kF64};
constexpr tSampleKind kTicks{kCounter, kCounterTicks, kU32};

constexpr tReadSequence kOneChannel{.tracesNumSamples = false};
constexpr tReadSequence kOneScan{.tracesNumSamples = false, .takesIncomingStatus = false};
constexpr tReadSequence kOneScanCoreLocked{
    .isCoreLocked = true, .tracesNumSamples = false, .takesIncomingStatus = false};
constexpr tReadSequence kRowsCoreLocked{.isCoreLocked = true, .takesIncomingStatus = false};

/// One of the two outputs of a pulse: the caller's variable, and the field of the pulse that it receives.
template <class Pulse, class Field>
struct tPulseOutput {
    const char* name;
    Field* variable;
    Field Pulse::*field;
};

/// A pulse is read whole, even when the caller takes neither of its measurements; it gets both or none. A pulse that
/// the reader does not deliver is made of zeros.
template <class Pulse, class Field>
int32_t readPulse(const char* traceName, const tRead& read, tPulseOutput<Pulse, Field> first,
                  tPulseOutput<Pulse, Field> second, HostStringHandle errorText)
{
    tEntryCall call(traceName, read.task, errorText);
    call.traceInputs(TaskName{read.task}, Value{"timeout", read.timeout});

    const bool isDelivered = first.variable && second.variable;
    if (call.lockTask()) {
        if (iTaskReader* reader = getReader(read.task, call.status())) {
            Pulse pulse{};
            readOneChannel(&pulse, read, *reader, 1, call.status());
            if (isDelivered) {
                *first.variable = pulse.*first.field;
                *second.variable = pulse.*second.field;
            }
        }
    }
    // Ticks have always been traced with the code of a double.
    return call.finish(OnlyIf{isDelivered, Pointee{first.name, first.variable, PeekTypeCode::kF64}},
                       OnlyIf{isDelivered, Pointee{second.name, second.variable, PeekTypeCode::kF64}});
}

} // namespace

int32_t KrvCtrRead1Chan1SampF64(tTask* task, double timeout, double* data, HostStringHandle errorText)
{
    return readValue(__func__, {task, kMeasurements, 1, timeout}, data, errorText);
}

int32_t KrvCtrRead1Chan1SampU32(tTask* task, double timeout, uint32_t* data, HostStringHandle errorText)
{
    return readValue(__func__, {task, kCounts, 1, timeout}, data, errorText);
}

int32_t KrvCtrRead1Chan1SampFreq(tTask* task, double timeout, double* frequency, double* dutyCycle,
                                 HostStringHandle errorText)
{
    using Pulse = tCounterDutyCycleAndFrequencyF64;
    return readPulse<Pulse, double>("KrvRead1Chan1SampFreq", {task, kFrequencies, 1, timeout},
                                    {"*frequency", frequency, &Pulse::frequency},
                                    {"*dutyCycle", dutyCycle, &Pulse::dutyCycle}, errorText);
}

int32_t KrvCtrRead1Chan1SampTime(tTask* task, double timeout, double* highTime, double* lowTime,
                                 HostStringHandle errorText)
{
    using Pulse = tCounterHighAndLowTimesF64;
    return readPulse<Pulse, double>("KrvRead1Chan1SampTime", {task, kTimes, 1, timeout},
                                    {"*highTime", highTime, &Pulse::highTime}, {"*lowTime", lowTime, &Pulse::lowTime},
                                    errorText);
}

int32_t KrvCtrRead1Chan1SampTicks(tTask* task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                  HostStringHandle errorText)
{
    using Pulse = tCounterHighAndLowTicks<uint32_t>;
    return readPulse<Pulse, uint32_t>("KrvRead1Chan1SampTicks", {task, kTicks, 1, timeout},
                                      {"*highTicks", highTicks, &Pulse::highTicks},
                                      {"*lowTicks", lowTicks, &Pulse::lowTicks}, errorText);
}

// clang-format off
ARRAY_READ_FORMS(KrvCtrRead1ChanNSamp1DF64_130, KrvCtrRead1ChanNSamp1DF64, "KrvCtrRead1ChanNSamp1DF64_130",
                 kOneChannel, read1ChanNSamp1DCore, kMeasurements, double)
ARRAY_READ(KrvCtrRead1ChanNSamp1DU32, kOneChannel, read1ChanNSamp1DCore, kCounts, uint32_t)
ARRAY_READ_FORMS(KrvCtrRead1ChanNSamp1DFreq, KrvCtrRead1ChanNSamp1DFreq_110, "KrvRead1ChanNSamp1DFreq",
                 kEntryLocked, read1ChanNSamp1DCore, kFrequencies, tCounterDutyCycleAndFrequencyF64)
ARRAY_READ_FORMS(KrvCtrRead1ChanNSamp1DTime, KrvCtrRead1ChanNSamp1DTime_110, "KrvRead1ChanNSamp1DTime",
                 kEntryLocked, read1ChanNSamp1DCore, kTimes, tCounterHighAndLowTimesF64)
ARRAY_READ_FORMS(KrvCtrRead1ChanNSamp1DTicks, KrvCtrRead1ChanNSamp1DTicks_110, "KrvRead1ChanNSamp1DTicks",
                 kEntryLocked, read1ChanNSamp1DCore, kTicks, tCounterHighAndLowTicks<uint32_t>)
// clang-format on

int32_t KrvCtrReadNChan1Samp1DU32(tTask* task, double timeout, HostArrayHandle<uint32_t> data,
                                  HostStringHandle errorText)
{
    return readArray(__func__, kOneScan, readNChan1Samp1DCore, {task, kCounts, 1, timeout}, 0, data, errorText);
}

int32_t KrvCtrReadNChan1Samp1DF64(tTask* task, double timeout, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return readArray(__func__, kOneScanCoreLocked, readNChan1Samp1DCore, {task, kMeasurements, 1, timeout}, 0, data,
                     errorText);
}

int32_t KrvCtrReadNChanNSamp2DU32(tTask* task, int32_t numSamples, double timeout, HostArrayHandle<uint32_t, 2> data,
                                  HostStringHandle errorText)
{
    return readArray(__func__, kRowsCoreLocked, readNChanNSamp2DCore, {task, kCountRows, numSamples, timeout}, 0, data,
                     errorText);
}

int32_t KrvCtrReadNChanNSamp2DF64(tTask* task, int32_t numSamples, double timeout, HostArrayHandle<double, 2> data,
                                  HostStringHandle errorText)
{
    return readArray(__func__, kRowsCoreLocked, readNChanNSamp2DCore, {task, kMeasurements, numSamples, timeout}, 0,
                     data, errorText);
}

} // namespace nVDWBAI100
