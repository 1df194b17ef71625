// Where the reader puts scaled samples: straight into Wirebench's memory, in one of three layouts.
//
// A strategy lives on the stack for one read. The element type gives it nothing but a width, so each layout is
// compiled once.
#pragma once

#include <korvo/scaling.h>

namespace nVDWBAI100 {

using nVDMDBG100::tStatus2;
using nVDMSRL100::ScaledDataFormat;
using nVDMSRL100::tScalingStrategy;

class tInputLayout : public tScalingStrategy {
protected:
    tInputLayout(ScaledDataFormat format, size_t elementSize, void* area)
        : tScalingStrategy(format), _elementSize(elementSize)
    {
        destination = area;
    }

    bool hasFixedWidth() const { return _format < ScaledDataFormat::kFirstOfVariableWidth; }
    /// The room for a sample where all channels get the same.
    size_t commonWidth(tStatus2& status) const;
    nVDMSRL100::iScaler& scalerAt(size_t position) const;

    /// Scales a batch of every channel: the first to `place`, and each further one `channelStride` bytes on.
    void scaleChannels(char* place, size_t channelStride, size_t sampleStride, uint64_t count, const void* raw,
                       const void* rawCompanion, tStatus2& status) const;

    const size_t _elementSize;
};

/// Sample by sample, with all channels of a sample together.
class tInterleavedInputLayout : public tInputLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;

protected:
    using tInputLayout::tInputLayout;
};

/// A row for each channel. After a short read the rows are moved together.
class tNoninterleavedInputLayout : public tInputLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;
    void endScaling(uint64_t capacity, uint64_t actual, tStatus2& status) override;

protected:
    using tInputLayout::tInputLayout;
};

/// A buffer for each channel, in which a sample is as wide as that channel needs.
class tArrayPerChannelInputLayout : public tInputLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;

protected:
    using tInputLayout::tInputLayout;
};

template <class T>
struct tInterleavedInputScalingStrategy final : tInterleavedInputLayout {
    tInterleavedInputScalingStrategy(ScaledDataFormat format, T* samples)
        : tInterleavedInputLayout(format, sizeof(T), samples)
    {}
};

template <class T>
struct tNoninterleavedInputScalingStrategy final : tNoninterleavedInputLayout {
    tNoninterleavedInputScalingStrategy(ScaledDataFormat format, T* samples)
        : tNoninterleavedInputLayout(format, sizeof(T), samples)
    {}
};

template <class T>
struct tArrayPerChannelInputScalingStrategy final : tArrayPerChannelInputLayout {
    tArrayPerChannelInputScalingStrategy(ScaledDataFormat format, tVector<void*>& buffers)
        : tArrayPerChannelInputLayout(format, sizeof(T), &buffers)
    {}
};

} // namespace nVDWBAI100
