// Digital inputs: lines as Booleans, and whole ports as unsigned numbers.
//
// A line read takes one scan, with a byte for each line. The reader is told how much room it has through the
// strategy: one channel, or one line of each channel, and it refuses a task that needs more.
#include "stream/wbread/entry.h"

namespace nVDWBAI100 {
namespace {

using enum ScaledDataFormat;
using enum HostNumericTypeCode;

constexpr ReadChannelSelector kDigital = ReadChannelSelector::kDigital;

constexpr tSampleKind kLines{kDigital, kLineBytes, kU8};
constexpr tSampleKind kPort8{kDigital, kPortU8, kU8};
constexpr tSampleKind kPort16{kDigital, kPortU16, kU16};
constexpr tSampleKind kPort32{kDigital, kPortU32, kU32};

/// The reads of many samples do not trace how many they were asked for.
constexpr tReadSequence kDigitalSequence = withoutNumSamples(kEntryLocked);

/// The reader marks a high line with 1 or 4; any other byte is a low line.
void makeBooleans(std::span<HostBoolean> lines)
{
    for (HostBoolean& line : lines) {
        line = line == 1 || line == 4;
    }
}

struct tLineRoom {
    bool oneChannel = false;
    bool oneLinePerChannel = false;
};

/// One scan into `lines`, which are Booleans afterwards unless the read failed.
template <template <class> class Strategy = tInterleavedInputScalingStrategy>
uint64_t readLines(std::span<HostBoolean> lines, const tRead& read, iTaskReader& reader, tLineRoom room,
                   tStatus2& status)
{
    Strategy<HostBoolean> strategy(read.kind.format, lines.data());
    strategy.channelCount = room.oneChannel ? 1 : 0;
    strategy.oneLinePerChannel = room.oneLinePerChannel ? 1 : 0;
    const uint64_t samplesRead = readThrough(strategy, read, reader, 1, status);
    if (status.isNotFatal()) {
        makeBooleans(lines);
    }
    return samplesRead;
}

void read1Chan1Samp1LineCore(const tRead& read, HostBoolean* data, tStatus2& status)
{
    if (iTaskReader* reader = getReader(read.task, status); reader && requirePointer(data, status)) {
        readLines({data, 1}, read, *reader, {.oneChannel = true, .oneLinePerChannel = true}, status);
    }
    // Whatever happened, the caller gets a Boolean.
    if (data) {
        makeBooleans({data, 1});
    }
}

void read1Chan1SampNLine1DCore(const tRead& read, HostArrayHandle<HostBoolean> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(read.kind.selector, status) : 0;
    const uint32_t lines = channels != 0 && status.isNotFatal()
                               ? reader->getNumberOfLines(read.kind.selector, 0, read.kind.format, status)
                               : 0;

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 1, lines, status, read.where)) {
        samplesRead = readLines({(*data)->elements(), lines}, read, *reader, {.oneChannel = true}, status);
    }
    setArraySizes(data, samplesRead == 0 ? 0 : lines);
}

void readNChan1Samp1Line1DCore(const tRead& read, HostArrayHandle<HostBoolean> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(read.kind.selector, status) : 0;

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 1, channels, status, read.where)) {
        samplesRead = readLines({(*data)->elements(), channels}, read, *reader, {.oneLinePerChannel = true}, status);
    }
    setArraySizes(data, samplesRead == 0 ? 0 : channels);
}

/// A row for each channel, as wide as the channel of most lines.
void readNChan1SampNLine2DCore(const tRead& read, HostArrayHandle<HostBoolean, 2> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(read.kind.selector, status) : 0;
    const uint32_t lines = reader && status.isNotFatal()
                               ? reader->getMaximumNumberOfLines(read.kind.selector, read.kind.format, status)
                               : 0;

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 2, uint64_t{channels} * lines, status, read.where)) {
        const std::span elements((*data)->elements(), size_t{channels} * lines);
        // The reader leaves the rest of a shorter channel's row alone.
        std::ranges::fill(elements, HostBoolean{0});
        samplesRead = channels == 1
                          ? readLines(elements, read, *reader, {}, status)
                          : readLines<tNoninterleavedInputScalingStrategy>(elements, read, *reader, {}, status);
    }
    const bool hasRead = samplesRead != 0;
    setArraySizes(data, hasRead ? channels : 0, hasRead ? lines : 0);
}

} // namespace

// clang-format off
SCAN_READ(KrvRead1Chan1SampNLine1DBool,   kDigitalSequence, read1Chan1SampNLine1DCore, kLines,  HostBoolean)
SCAN_READ(KrvReadNChan1Samp1Line1DBool,   kDigitalSequence, readNChan1Samp1Line1DCore, kLines,  HostBoolean)
SCAN_READ(KrvReadNChan1SampNLine2DBool,   kDigitalSequence, readNChan1SampNLine2DCore, kLines,  HostBoolean, 2)

ARRAY_READ(KrvReadNChanNSamp2DU8Port,     kDigitalSequence, readNChanNSamp2DCore,      kPort8,  uint8_t, 2)
SCAN_READ(KrvReadNChan1Samp1DU8Port,      kDigitalSequence, readNChan1Samp1DCore,      kPort8,  uint8_t)
ARRAY_READ(KrvRead1ChanNSamp1DU8Port,     kDigitalSequence, read1ChanNSamp1DCore,      kPort8,  uint8_t)
ARRAY_READ(KrvReadNChanNSamp2DU16Port,    kDigitalSequence, readNChanNSamp2DCore,      kPort16, uint16_t, 2)
SCAN_READ(KrvReadNChan1Samp1DU16Port,     kDigitalSequence, readNChan1Samp1DCore,      kPort16, uint16_t)
ARRAY_READ(KrvRead1ChanNSamp1DU16Port,    kDigitalSequence, read1ChanNSamp1DCore,      kPort16, uint16_t)
ARRAY_READ(KrvReadNChanNSamp2DU32Port,    kDigitalSequence, readNChanNSamp2DCore,      kPort32, uint32_t, 2)
SCAN_READ(KrvReadNChan1Samp1DU32Port,     kDigitalSequence, readNChan1Samp1DCore,      kPort32, uint32_t)
ARRAY_READ(KrvRead1ChanNSamp1DU32Port,    kDigitalSequence, read1ChanNSamp1DCore,      kPort32, uint32_t)
// clang-format on

int32_t KrvRead1Chan1Samp1LineBool(tTask* task, double timeout, HostBoolean* data, HostStringHandle errorText)
{
    return readValue(__func__, read1Chan1Samp1LineCore, {task, kLines, 1, timeout}, data, errorText,
                     PeekTypeCode::kBoolean);
}

int32_t KrvRead1Chan1SampU8Port(tTask* task, double timeout, uint8_t* data, HostStringHandle errorText)
{
    return readValue(__func__, {task, kPort8, 1, timeout}, data, errorText);
}

int32_t KrvRead1Chan1SampU16Port(tTask* task, double timeout, uint16_t* data, HostStringHandle errorText)
{
    return readValue(__func__, {task, kPort16, 1, timeout}, data, errorText);
}

int32_t KrvRead1Chan1SampU32Port(tTask* task, double timeout, uint32_t* data, HostStringHandle errorText)
{
    return readValue(__func__, {task, kPort32, 1, timeout}, data, errorText);
}

} // namespace nVDWBAI100
