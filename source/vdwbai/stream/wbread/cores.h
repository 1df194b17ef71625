// The reads into plain numbers, one for each shape of output. A core runs under the task's lock.
//
// An array is sized once, for the whole request, and the reader scales straight into it. Its sizes are written last,
// whatever the status holds, and say what was read.
#pragma once

#include "frame/host/hostData.h"
#include "stream/inputScalingStrategies.h"
#include "stream/read.h"
#include "tasks/tWBAbortRegistrar.h"

namespace nVDWBAI100 {

/// Which channels are read, and in what form.
struct tSampleKind {
    ReadChannelSelector selector;
    ScaledDataFormat format;
    /// What Wirebench is told when it sizes an array of them.
    HostNumericTypeCode hostType;
};

struct tRead {
    tTask* task;
    tSampleKind kind;
    int32_t numSamples;
    double timeout;
    /// The export's own place, which a refusal to size its array names.
    tWhere where{};
};

/// What Wirebench counts in an array of T: T itself, or the fields of a counter's pulse.
template <class T>
struct tHostElement {
    using type = T;
};
template <>
struct tHostElement<nVDMSRL100::tCounterDutyCycleAndFrequencyF64> {
    using type = double;
};
template <>
struct tHostElement<nVDMSRL100::tCounterHighAndLowTimesF64> {
    using type = double;
};
template <class T>
struct tHostElement<nVDMSRL100::tCounterHighAndLowTicks<T>> {
    using type = T;
};

template <class T>
constexpr uint32_t kHostElementsPer = sizeof(T) / sizeof(typename tHostElement<T>::type);

/// Gives the array room for `count` elements. Answers whether the read can go on.
bool sizeArrayForRead(void* handle, HostNumericTypeCode type, int32_t dimensions, uint64_t count, tStatus2& status,
                      tWhere where);

/// The samples read, as the size of an array.
inline int32_t toArraySize(uint64_t samplesRead, tStatus2& status)
{
    if (samplesRead > UINT32_MAX) [[unlikely]] {
        setBareCode(status, kErrorValueTooLarge);
    }
    return static_cast<int32_t>(samplesRead);
}

template <class T, int Dimensions, class... Sizes>
void setArraySizes(HostArrayHandle<T, Dimensions> data, Sizes... sizes)
{
    if (hasBlock(data)) {
        const int32_t values[Dimensions] = {static_cast<int32_t>(sizes)...};
        std::ranges::copy(values, (*data)->sizes);
    }
}

/// The part of every read that may block: `transfer` is given the address of the count of samples read.
template <class Transfer>
[[gnu::always_inline]] inline uint64_t runRead(tTask& task, iTaskReader& reader, uint32_t samples, double timeout,
                                               tStatus2& status, Transfer transfer)
{
    const tWBAbortRegistrar abortButton(&task, samples, status);
    setReadTimeoutIfChanged(task, reader, timeout, status);
    uint64_t samplesRead = 0;
    transfer(&samplesRead);
    return samplesRead;
}

[[gnu::always_inline]] inline uint64_t readThrough(tScalingStrategy& strategy, const tRead& read, iTaskReader& reader,
                                                   uint32_t samples, tStatus2& status)
{
    return runRead(*read.task, reader, samples, read.timeout, status, [&](uint64_t* samplesRead) {
        reader.read(read.kind.selector, samples, strategy, samplesRead, nullptr, status);
    });
}

/// The reader refuses this for a task of several channels.
template <class T>
[[gnu::always_inline]] inline uint64_t readOneChannel(T* destination, const tRead& read, iTaskReader& reader,
                                                      uint32_t samples, tStatus2& status)
{
    tInterleavedInputScalingStrategy<T> strategy(read.kind.format, destination);
    strategy.channelCount = 1;
    return readThrough(strategy, read, reader, samples, status);
}

template <class T>
uint64_t readRows(T* destination, const tRead& read, iTaskReader& reader, uint32_t channels, uint32_t samples,
                  tStatus2& status)
{
    // With a single row or column the two layouts are the same.
    if (samples == 1 || channels == 1) {
        tInterleavedInputScalingStrategy<T> strategy(read.kind.format, destination);
        return readThrough(strategy, read, reader, samples, status);
    }
    tNoninterleavedInputScalingStrategy<T> strategy(read.kind.format, destination);
    return readThrough(strategy, read, reader, samples, status);
}

template <class T>
[[gnu::always_inline]] inline void read1Chan1SampCore(const tRead& read, T* data, tStatus2& status)
{
    if (iTaskReader* reader = getReader(read.task, status); reader && requirePointer(data, status)) {
        readOneChannel(data, read, *reader, 1, status);
    }
}

template <class T>
void read1ChanNSamp1DCore(const tRead& read, HostArrayHandle<T> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t samples = resolveNumSamplesToRead(read.task, read.numSamples, status);

    uint64_t samplesRead = 0;
    if (reader &&
        sizeArrayForRead(data, read.kind.hostType, 1, uint64_t{samples} * kHostElementsPer<T>, status, read.where)) {
        samplesRead = readOneChannel((*data)->elements(), read, *reader, samples, status);
    }
    setArraySizes(data, toArraySize(samplesRead, status));
}

template <class T>
void readNChan1Samp1DCore(const tRead& read, HostArrayHandle<T> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(read.kind.selector, status) : 0;

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 1, channels, status, read.where)) {
        samplesRead = readRows((*data)->elements(), read, *reader, channels, 1, status);
    }
    setArraySizes(data, samplesRead == 0 ? 0 : channels);
}

template <class T>
void readNChanNSamp2DCore(const tRead& read, HostArrayHandle<T, 2> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(read.kind.selector, status) : 0;
    const uint32_t samples = resolveNumSamplesToRead(read.task, read.numSamples, status);

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 2, uint64_t{channels} * samples, status, read.where)) {
        samplesRead = readRows((*data)->elements(), read, *reader, channels, samples, status);
    }
    setArraySizes(data, samplesRead == 0 ? 0 : channels, toArraySize(samplesRead, status));
}

/// The device's own bytes, of all channels. Of the kind, only the host type is used.
template <class T>
void readRawArrayCore(const tRead& read, HostArrayHandle<T> data, tStatus2& status)
{
    iTaskReader* reader = getReader(read.task, status);
    const uint32_t samples = resolveNumSamplesToRead(read.task, read.numSamples, status);
    const uint64_t bitsPerScan = reader && status.isNotFatal() ? reader->getRawBitsPerScan(status) : 0;
    const auto bytesFor = [bitsPerScan](uint64_t scans) { return (scans * bitsPerScan + 7) / 8; };
    const auto elementsFor = [&](uint64_t scans) { return (bytesFor(scans) + sizeof(T) - 1) / sizeof(T); };

    uint64_t samplesRead = 0;
    if (reader && sizeArrayForRead(data, read.kind.hostType, 1, elementsFor(samples), status, read.where)) {
        auto* bytes = reinterpret_cast<char*>((*data)->elements());
        samplesRead = runRead(*read.task, *reader, samples, read.timeout, status,
                              [&](uint64_t* count) { reader->readRaw(samples, bytes, count, nullptr, status); });
        std::fill(bytes + bytesFor(samplesRead), bytes + elementsFor(samplesRead) * sizeof(T), 0);
    }
    setArraySizes(data, elementsFor(samplesRead));
}

} // namespace nVDWBAI100
