// Where the reader puts scaled samples: straight into Wirebench's memory. A strategy lives on the stack for one read.
#pragma once

#include "stream/scalingLayouts.h"

namespace nVDWBAI100 {

/// After a short read the rows are moved together.
class tNoninterleavedInputLayout : public tNoninterleavedLayout {
public:
    void endScaling(uint64_t capacity, uint64_t actual, tStatus2& status) override;

protected:
    using tNoninterleavedLayout::tNoninterleavedLayout;
};

template <class T>
struct tInterleavedInputScalingStrategy final : tInterleavedLayout {
    tInterleavedInputScalingStrategy(ScaledDataFormat format, T* samples)
        : tInterleavedLayout(format, sizeof(T), samples)
    {}
};

template <class T>
struct tNoninterleavedInputScalingStrategy final : tNoninterleavedInputLayout {
    tNoninterleavedInputScalingStrategy(ScaledDataFormat format, T* samples)
        : tNoninterleavedInputLayout(format, sizeof(T), samples)
    {}
};

template <class T>
struct tArrayPerChannelInputScalingStrategy final : tArrayPerChannelLayout {
    tArrayPerChannelInputScalingStrategy(ScaledDataFormat format, tVector<void*>& buffers)
        : tArrayPerChannelLayout(format, sizeof(T), &buffers)
    {}
};

} // namespace nVDWBAI100
