// The three layouts in which samples lie in Wirebench's memory, for reads and writes alike.
//
// The framework hands a strategy one batch at a time, and its `scale` asks each channel's scaler to move the batch
// between the raw data and the place that the layout gives, one sample every so many bytes. A read's scaler writes
// there, a write's scaler reads from there. The element type gives a layout nothing but a width, so each is compiled
// once.
#pragma once

#include <korvo/scaling.h>

namespace nVDWBAI100 {

using nVDMDBG100::tStatus2;
using nVDMSRL100::ScaledDataFormat;
using nVDMSRL100::tScalingStrategy;

class tLayout : public tScalingStrategy {
protected:
    tLayout(ScaledDataFormat format, size_t elementSize, void* area)
        : tScalingStrategy(format), _elementSize(elementSize)
    {
        destination = area;
    }

    bool hasFixedWidth() const { return _format < ScaledDataFormat::kFirstOfVariableWidth; }
    /// The room for a sample where all channels get the same.
    size_t commonWidth(tStatus2& status) const;
    nVDMSRL100::iScaler& scalerAt(size_t position) const;

    /// Scales a batch of every channel: the first at `place`, and each further one `channelStride` bytes on.
    void scaleChannels(char* place, size_t channelStride, size_t sampleStride, uint64_t count, const void* raw,
                       const void* rawCompanion, tStatus2& status) const;

    const size_t _elementSize;
};

/// Sample by sample, with all channels of a sample together.
class tInterleavedLayout : public tLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;

protected:
    using tLayout::tLayout;
};

/// A row for each channel, `capacity` samples long.
class tNoninterleavedLayout : public tLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;

protected:
    using tLayout::tLayout;
};

/// A buffer for each channel, in which a sample is as wide as that channel needs. The destination is a tVector<void*>
/// of them.
class tArrayPerChannelLayout : public tLayout {
public:
    void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw, const void*& rawCompanion,
               tStatus2& status) override;

protected:
    using tLayout::tLayout;
};

} // namespace nVDWBAI100
