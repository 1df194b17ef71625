// Whole arrays of samples: raw bytes, rows of numbers and waveforms.
#include "stream/outputScalingStrategies.h"
#include "stream/wbwrite/waveforms.h"

namespace nVDWBAI100 {
namespace {

constexpr tWriteRow kArrayRow{};
constexpr tWriteRow kRawRow{.isCoreLocked = true};

/// The device's own bytes, of all channels.
template <class T>
struct tRawWrite {
    using tArgument = HostArrayInput<T>;

    void trace(tCallTrace& trace) const { Array{"data", data}.trace(trace); }
    // An array without elements is not refused here: it comes to 0 bytes, which is a whole number
    // of scans, and so to 0 samples.
    bool isGiven(tStatus2& /*status*/) const { return true; }

    tSamplesPerChannel prepare(tTask& task, tStatus2& status) const
    {
        iTaskWriter* writer = requireWriter(&task, status);
        const uint64_t bytesPerScan = writer ? writer->getRawBytesPerScan(status) : 0;
        // Counted in bytes, so the width of T does not matter to the check below.
        const uint64_t bytes = hostArrayElements(data).size_bytes();
        // A writer that takes no bytes per scan cannot be given any.
        if (!require(status.isFatal() || (bytesPerScan != 0 && bytes % bytesPerScan == 0), kErrorNotWholeScans,
                     status)) {
            return {};
        }
        // Twelve int16_t elements are 24 bytes, which at 8 bytes per scan makes 3 samples for each
        // channel. Ten elements are 20 bytes, or two and a half scans, and are refused above.
        return {static_cast<uint32_t>(bytes / bytesPerScan)};
    }

    void transfer(tTask& /*task*/, iTaskWriter& writer, uint32_t samples, uint64_t& written, tStatus2& status) const
    {
        writer.writeRaw(samples, hostArrayElements(data).data(), written, status);
    }

    void release(tStatus2& /*status*/) const {}

    HostArrayInput<T> data;
};

/// A row of samples for each channel.
template <class T, ScaledDataFormat Format, WriteChannelSelector Selector>
struct tRowsWrite {
    using tArgument = HostArrayInput<T, 2>;

    void trace(tCallTrace& trace) const { Array{"data", data}.trace(trace); }
    bool isGiven(tStatus2& /*status*/) const { return true; }

    // Keeps the array's shape in `channels` and `samples`, which transfer() relies on, so this has
    // to run first.
    tSamplesPerChannel prepare(tTask& /*task*/, tStatus2& /*status*/)
    {
        if (!hasBlock(data)) {
            return {};
        }
        const int32_t rows = (*data)->sizes[0];
        const int32_t length = (*data)->sizes[1];
        // Both sizes must be positive, or both counts stay 0. This also keeps a negative size from
        // turning into a huge unsigned one.
        if (rows > 0 && length > 0) {
            channels = static_cast<uint32_t>(rows);
            samples = static_cast<uint32_t>(length);
        }
        // The two numbers differ when there are no rows: 0 rows of 100 give 0 samples to write but
        // 100 for the abort button.
        return {.toWrite = samples, .forAbortButton = static_cast<uint32_t>(std::max(length, 0))};
    }

    // The sample count passed in goes unused, because write() takes the one that prepare() stored.
    void transfer(tTask& /*task*/, iTaskWriter& writer, uint32_t /*samples*/, uint64_t& written, tStatus2& status) const
    {
        // With a single row or column the two layouts are the same.
        if (channels == 1 || samples == 1) {
            write(tInterleavedOutputScalingStrategy<T>(Format, elements()), writer, written, status);
        } else {
            // Each channel's samples lie together: with 2 rows of 3, elements 0 to 2 belong to the
            // first channel and 3 to 5 to the second.
            write(tNoninterleavedOutputScalingStrategy<T>(Format, elements()), writer, written, status);
        }
    }

    // The rvalue reference lets one body serve both layouts. The temporary strategy lives until
    // this call returns, and it gets its channel count before the writer sees it.
    void write(tScalingStrategy&& strategy, iTaskWriter& writer, uint64_t& written, tStatus2& status) const
    {
        strategy.channelCount = channels;
        writer.writeSamples(Selector, samples, strategy, written, status);
    }

    // The result is null only when there is no block, and prepare() then leaves both counts at 0.
    const T* elements() const { return hasBlock(data) ? (*data)->elements() : nullptr; }

    // Nothing was borrowed for the write, since the strategies read the elements through a plain
    // pointer into the array.
    void release(tStatus2& /*status*/) const {}

    HostArrayInput<T, 2> data;
    uint32_t channels = 0;
    uint32_t samples = 0;
};

using enum ScaledDataFormat;
// Short names for the selectors in the table below; the formats get theirs from the `using enum`
// above.
constexpr WriteChannelSelector kAnalog = WriteChannelSelector::kAnalog;
constexpr WriteChannelSelector kDigital = WriteChannelSelector::kDigital;

} // namespace

// clang-format off
ARRAY_WRITE(KrvWriteRawI8Array,              kRawRow,   tRawWrite<int8_t>)
ARRAY_WRITE(KrvWriteRawU8Array,              kRawRow,   tRawWrite<uint8_t>)
ARRAY_WRITE(KrvWriteRawI16Array,             kRawRow,   tRawWrite<int16_t>)
ARRAY_WRITE(KrvWriteRawU16Array,             kRawRow,   tRawWrite<uint16_t>)
ARRAY_WRITE(KrvWriteRawI32Array,             kRawRow,   tRawWrite<int32_t>)
ARRAY_WRITE(KrvWriteRawU32Array,             kRawRow,   tRawWrite<uint32_t>)
ARRAY_WRITE(KrvWriteNChanNSamp2DF64,         kArrayRow, tRowsWrite<double, kScaledF64, kAnalog>)
ARRAY_WRITE(KrvWriteNChanNSamp2DI16Unscaled, kArrayRow, tRowsWrite<int16_t, kUnscaledI16, kAnalog>)
ARRAY_WRITE(KrvWriteNChanNSamp2DI32Unscaled, kArrayRow, tRowsWrite<int32_t, kUnscaledI32, kAnalog>)
ARRAY_WRITE(KrvWriteNChanNSamp2DU8Port,      kArrayRow, tRowsWrite<uint8_t, kPortU8, kDigital>)
ARRAY_WRITE(KrvWriteNChanNSamp2DU16Port,     kArrayRow, tRowsWrite<uint16_t, kPortU16, kDigital>)
ARRAY_WRITE(KrvWriteNChanNSamp2DU32Port,     kArrayRow, tRowsWrite<uint32_t, kPortU32, kDigital>)
ARRAY_WRITE(KrvWriteNChanNSamp1DWfm,         kArrayRow, tWaveformWrite<double>)
ARRAY_WRITE(KrvWriteNChanNSamp1DDigWfm,      kArrayRow, tWaveformWrite<uint8_t>)
// clang-format on

} // namespace nVDWBAI100
