// One sample for each channel: a number, a port's value or a line's state, given by pointer or in an array, and
// waveforms of one sample. The writer takes each sample where the caller keeps it.
#include "stream/outputScalingStrategies.h"
#include "stream/wbwrite/waveforms.h"

#include <algorithm>

namespace nVDWBAI100 {
namespace {

/// The writer is checked before the settings, and the abort button never ends a write of one sample.
constexpr tWriteRow kSampleRow{.order = tSettingsOrder::kWriterFirst, .isAbortable = false};

/// Where the samples lie and what the strategy tells the writer of them. A count of 0 leaves the strategy's own.
template <class T>
struct tPlacement {
    const T* first = nullptr;
    uint32_t samples = 0;
    uint32_t channels = 0;
    uint32_t linesPerChannel = 0;
    /// The single channel's lines, which the task keeps for the write; 0 for no lines or a format without them.
    uint32_t linesOfChannel = 0;
    bool usesLineCounts = false;
    bool isNoninterleaved = false;
};

/// The elements of an array, none for one that is NULL, has no block or counts less than one.
template <class T>
uint32_t countOf(HostArrayInput<T> data)
{
    return hasBlock(data) ? static_cast<uint32_t>(std::max((*data)->sizes[0], 0)) : 0;
}

template <class T, int Dimensions>
const T* firstOf(HostArrayInput<T, Dimensions> data)
{
    return hasBlock(data) ? (*data)->elements() : nullptr;
}

// How each shape of data places its samples.

template <class T>
tPlacement<T> oneValue(const T* value)
{
    return {.first = value, .samples = 1, .channels = 1};
}

tPlacement<HostBoolean> oneLine(const HostBoolean* state)
{
    return {.first = state, .samples = 1, .channels = 1, .linesPerChannel = 1};
}

template <class T>
tPlacement<T> oneValuePerChannel(HostArrayInput<T> data)
{
    const uint32_t n = countOf(data);
    return {.first = firstOf(data), .samples = n != 0 ? 1U : 0U, .channels = n};
}

tPlacement<HostBoolean> oneLinePerChannel(HostArrayInput<HostBoolean> data)
{
    const uint32_t n = countOf(data);
    return {.first = firstOf(data), .samples = n != 0 ? 1U : 0U, .channels = n, .linesPerChannel = n != 0 ? 1U : 0U};
}

tPlacement<HostBoolean> linesOfOneChannel(HostArrayInput<HostBoolean> data)
{
    const uint32_t n = countOf(data);
    return {.first = firstOf(data),
            .samples = n != 0 ? 1U : 0U,
            .channels = n != 0 ? 1U : 0U,
            .linesOfChannel = n,
            .usesLineCounts = true};
}

/// [channel][line]. Several rows lie one after the other, each of its channel's lines; one row is a single scan. A row
/// without lines holds nothing that the writer could take, so nothing is written.
tPlacement<HostBoolean> linesPerChannel(HostArrayInput<HostBoolean, 2> data)
{
    const int32_t rows = hasBlock(data) ? (*data)->sizes[0] : 0;
    const int32_t columns = hasBlock(data) ? (*data)->sizes[1] : 0;
    const bool hasSample = rows > 0 && columns > 0;
    if (rows > 1) {
        return {.first = firstOf(data),
                .samples = hasSample ? 1U : 0U,
                .channels = static_cast<uint32_t>(rows),
                .linesPerChannel = static_cast<uint32_t>(std::max(columns, 0)),
                .isNoninterleaved = true};
    }
    return {.first = firstOf(data),
            .samples = hasSample ? 1U : 0U,
            .channels = hasSample ? static_cast<uint32_t>(rows) : 0U,
            .linesPerChannel = hasSample ? static_cast<uint32_t>(columns) : 0U};
}

/// A value given by pointer, whose trace shows it under the code that the write's type asks for.
template <class T, PeekTypeCode Type = peekTypeCodeOf<T>()>
struct tByPointer {
    using tArgument = const T*;
    static void trace(tCallTrace& trace, const T* value) { Pointee{"*data", value, Type}.trace(trace); }
    static bool isGiven(const T* value, tStatus2& status) { return requirePointer(value, status); }
};

template <class T, int Dimensions = 1>
struct tInArray {
    using tArgument = HostArrayInput<T, Dimensions>;
    static void trace(tCallTrace& trace, tArgument data) { Array{"data", data}.trace(trace); }
    static bool isGiven(tArgument /*data*/, tStatus2& /*status*/) { return true; }
};

/// A write of one sample per channel, which `Place` finds in the caller's data.
template <class Form, class T, ScaledDataFormat Format, WriteChannelSelector Selector,
          tPlacement<T> (*Place)(typename Form::tArgument)>
struct tSampleWrite {
    using tArgument = typename Form::tArgument;

    void trace(tCallTrace& trace) const { Form::trace(trace, data); }
    bool isGiven(tStatus2& status) const { return Form::isGiven(data, status); }

    tSamplesPerChannel prepare(tTask& /*task*/, tStatus2& /*status*/)
    {
        placement = Place(data);
        return {placement.samples};
    }

    void transfer(tTask& task, iTaskWriter& writer, uint32_t samples, uint64_t& written, tStatus2& status) const
    {
        tVector<uint32_t>& lineCounts = task.writeCache.digitalLineCounts;
        if (placement.usesLineCounts) {
            lineCounts.clear();
            if (!lineCounts.push_back(placement.linesOfChannel)) {
                setBareCode(status, kErrorMemoryFull);
                return;
            }
        }
        const auto write = [&](tScalingStrategy&& strategy) {
            strategy.channelCount = placement.channels;
            strategy.linesPerChannel = placement.linesPerChannel;
            if (placement.usesLineCounts && placement.channels != 0) {
                strategy.lineCounts = &lineCounts;
            }
            writer.writeSamples(Selector, samples, strategy, written, status);
        };
        if (placement.isNoninterleaved) {
            write(tNoninterleavedOutputScalingStrategy<T>(Format, placement.first));
        } else {
            write(tInterleavedOutputScalingStrategy<T>(Format, placement.first));
        }
    }

    void release(tStatus2& /*status*/) const {}

    tArgument data;
    tPlacement<T> placement{};
};

using enum ScaledDataFormat;
constexpr WriteChannelSelector kAnalog = WriteChannelSelector::kAnalog;
constexpr WriteChannelSelector kDigital = WriteChannelSelector::kDigital;

template <class T, ScaledDataFormat Format, WriteChannelSelector Selector>
using tValueWrite = tSampleWrite<tByPointer<T>, T, Format, Selector, oneValue<T>>;
template <class T, ScaledDataFormat Format, WriteChannelSelector Selector>
using tValuesWrite = tSampleWrite<tInArray<T>, T, Format, Selector, oneValuePerChannel<T>>;
template <class Form, tPlacement<HostBoolean> (*Place)(typename Form::tArgument)>
using tLinesWrite = tSampleWrite<Form, HostBoolean, kLineBytes, kDigital, Place>;

} // namespace

// clang-format off
ARRAY_WRITE(KrvWrite1Chan1SampF64,         kSampleRow, tValueWrite<double, kScaledF64, kAnalog>)
ARRAY_WRITE(KrvWriteNChan1Samp1DF64,       kSampleRow, tValuesWrite<double, kScaledF64, kAnalog>)
ARRAY_WRITE(KrvWrite1Chan1Samp1LineBool,   kSampleRow, tLinesWrite<tByPointer<HostBoolean, PeekTypeCode::kBoolean>, oneLine>)
ARRAY_WRITE(KrvWrite1Chan1SampNLine1DBool, kSampleRow, tLinesWrite<tInArray<HostBoolean>, linesOfOneChannel>)
ARRAY_WRITE(KrvWriteNChan1Samp1Line1DBool, kSampleRow, tLinesWrite<tInArray<HostBoolean>, oneLinePerChannel>)
ARRAY_WRITE(KrvWriteNChan1SampNLine2DBool, kSampleRow, tLinesWrite<tInArray<HostBoolean, 2>, linesPerChannel>)
ARRAY_WRITE(KrvWrite1Chan1SampU8Port,      kSampleRow, tValueWrite<uint8_t, kPortU8, kDigital>)
ARRAY_WRITE(KrvWriteNChan1Samp1DU8Port,    kSampleRow, tValuesWrite<uint8_t, kPortU8, kDigital>)
ARRAY_WRITE(KrvWrite1Chan1SampU16Port,     kSampleRow, tValueWrite<uint16_t, kPortU16, kDigital>)
ARRAY_WRITE(KrvWriteNChan1Samp1DU16Port,   kSampleRow, tValuesWrite<uint16_t, kPortU16, kDigital>)
ARRAY_WRITE(KrvWrite1Chan1SampU32Port,     kSampleRow, tValueWrite<uint32_t, kPortU32, kDigital>)
ARRAY_WRITE(KrvWriteNChan1Samp1DU32Port,   kSampleRow, tValuesWrite<uint32_t, kPortU32, kDigital>)
ARRAY_WRITE(KrvWriteNChan1Samp1DWfm,       kSampleRow, tWaveformWrite<double, true>)
ARRAY_WRITE(KrvWriteNChan1Samp1DDigWfm,    kSampleRow, tWaveformWrite<uint8_t, true>)
// clang-format on

} // namespace nVDWBAI100
