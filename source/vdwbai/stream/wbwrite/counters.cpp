// Counter outputs, a pulse at a time: one pulse given as its two measurements, or an array of whole pulses.
//
// A counter write checks its writer before it brings the task's settings up to date, and Wirebench's abort button
// never ends it, however many pulses it writes.
#include "stream/outputScalingStrategies.h"
#include "stream/wbread/entry.h"
#include "stream/wbwrite/entry.h"

namespace nVDWBAI100 {
namespace {

using enum ScaledDataFormat;

constexpr tWriteRow kCounterRow{.order = tSettingsOrder::kWriterFirst, .isAbortable = false};

/// The format in which the writer takes a pulse.
template <class Pulse>
constexpr ScaledDataFormat kFormatOf = kCounterTicks;
template <>
constexpr ScaledDataFormat kFormatOf<tCounterDutyCycleAndFrequencyF64> = kCounterFrequency;
template <>
constexpr ScaledDataFormat kFormatOf<tCounterHighAndLowTimesF64> = kCounterTimes;

/// Hands the writer the pulses where they lie: those of each sample together, a pulse for each channel.
template <class Pulse>
void writePulses(iTaskWriter& writer, const Pulse* pulses, uint32_t channels, uint32_t samples, uint64_t& written,
                 tStatus2& status)
{
    tInterleavedOutputScalingStrategy<Pulse> strategy(kFormatOf<Pulse>, pulses);
    strategy.channelCount = channels;
    writer.writeSamples(WriteChannelSelector::kCounter, samples, strategy, written, status);
}

/// One pulse of one channel. Its measurements are traced in the order of the export's parameters, which for a
/// frequency is not the order of the pulse.
template <class Pulse, class Field>
struct tOnePulse {
    void trace(tCallTrace& trace) const
    {
        first.trace(trace);
        second.trace(trace);
    }
    bool isGiven(tStatus2& /*status*/) const { return true; }
    tSamplesPerChannel prepare(tTask& /*task*/, tStatus2& /*status*/) const { return {1}; }

    void transfer(tTask& /*task*/, iTaskWriter& writer, uint32_t samples, uint64_t& written, tStatus2& status) const
    {
        writePulses(writer, &pulse, 1, samples, written, status);
    }

    void release(tStatus2& /*status*/) const {}

    Pulse pulse;
    Value<Field> first;
    Value<Field> second;
};
template <class Pulse, class Field>
tOnePulse(Pulse, Value<Field>, Value<Field>) -> tOnePulse<Pulse, Field>;

enum tPulseLayout {
    kOneForEachChannel,
    kAllOfOneChannel,
};

/// Whole pulses in the caller's array. An array that is NULL or has no block holds none, and an empty array leaves the
/// channels to the task.
template <class Pulse, tPulseLayout Layout>
struct tPulses {
    using tArgument = HostArrayInput<Pulse>;

    void trace(tCallTrace& trace) const { PulseArray<Pulse>{"data", data}.trace(trace); }
    bool isGiven(tStatus2& /*status*/) const { return true; }

    tSamplesPerChannel prepare(tTask& /*task*/, tStatus2& /*status*/) const
    {
        return {Layout == kOneForEachChannel ? std::min(count(), 1U) : count()};
    }

    void transfer(tTask& /*task*/, iTaskWriter& writer, uint32_t samples, uint64_t& written, tStatus2& status) const
    {
        const uint32_t channels = count() == 0 ? 0 : Layout == kOneForEachChannel ? count() : 1;
        writePulses(writer, hostArrayElements(data).data(), channels, samples, written, status);
    }

    void release(tStatus2& /*status*/) const {}

    uint32_t count() const { return static_cast<uint32_t>(hostArrayElements(data).size()); }

    HostArrayInput<Pulse> data;
};

using tFrequencies = tCounterDutyCycleAndFrequencyF64;
using tTimes = tCounterHighAndLowTimesF64;
using tTicks = tCounterHighAndLowTicks<uint32_t>;

/// Ticks have always been traced with the code of a double.
constexpr PeekTypeCode kTicksTraced = PeekTypeCode::kF64;

} // namespace

int32_t KrvWrite1Chan1SampCtrFreq(tTask* task, double timeout, HostBoolean autoStart, double frequency,
                                  double dutyCycle, uint32_t* numSamplesWritten, HostStringHandle errorText)
{
    return writeSamples(__func__, kCounterRow, task, timeout, autoStart,
                        tOnePulse{tFrequencies{.dutyCycle = dutyCycle, .frequency = frequency},
                                  Value{"frequency", frequency}, Value{"dutyCycle", dutyCycle}},
                        numSamplesWritten, errorText);
}

int32_t KrvWrite1Chan1SampCtrTime(tTask* task, double timeout, HostBoolean autoStart, double highTime, double lowTime,
                                  uint32_t* numSamplesWritten, HostStringHandle errorText)
{
    return writeSamples(__func__, kCounterRow, task, timeout, autoStart,
                        tOnePulse{tTimes{.highTime = highTime, .lowTime = lowTime}, Value{"highTime", highTime},
                                  Value{"lowTime", lowTime}},
                        numSamplesWritten, errorText);
}

int32_t KrvWrite1Chan1SampCtrTicks(tTask* task, double timeout, HostBoolean autoStart, uint32_t highTicks,
                                   uint32_t lowTicks, uint32_t* numSamplesWritten, HostStringHandle errorText)
{
    return writeSamples(__func__, kCounterRow, task, timeout, autoStart,
                        tOnePulse{tTicks{.highTicks = highTicks, .lowTicks = lowTicks},
                                  Value{"highTicks", highTicks, kTicksTraced},
                                  Value{"lowTicks", lowTicks, kTicksTraced}},
                        numSamplesWritten, errorText);
}

// clang-format off
ARRAY_WRITE(KrvWriteNChan1SampCtrFreq,  kCounterRow, tPulses<tFrequencies, kOneForEachChannel>)
ARRAY_WRITE(KrvWriteNChan1SampCtrTime,  kCounterRow, tPulses<tTimes, kOneForEachChannel>)
ARRAY_WRITE(KrvWriteNChan1SampCtrTicks, kCounterRow, tPulses<tTicks, kOneForEachChannel>)
ARRAY_WRITE(KrvWrite1ChanNSampCtrFreq,  kCounterRow, tPulses<tFrequencies, kAllOfOneChannel>)
ARRAY_WRITE(KrvWrite1ChanNSampCtrTime,  kCounterRow, tPulses<tTimes, kAllOfOneChannel>)
ARRAY_WRITE(KrvWrite1ChanNSampCtrTicks, kCounterRow, tPulses<tTicks, kAllOfOneChannel>)
// clang-format on

} // namespace nVDWBAI100
