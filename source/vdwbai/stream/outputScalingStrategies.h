// Where the writer finds the samples to write: in Wirebench's own memory, which it only reads. A strategy lives on the
// stack for one write, and nothing is moved after it.
#pragma once

#include "stream/scalingLayouts.h"

namespace nVDWBAI100 {

template <class T>
struct tInterleavedOutputScalingStrategy final : tInterleavedLayout {
    tInterleavedOutputScalingStrategy(ScaledDataFormat format, const T* samples)
        : tInterleavedLayout(format, sizeof(T), const_cast<T*>(samples))
    {}
};

template <class T>
struct tNoninterleavedOutputScalingStrategy final : tNoninterleavedLayout {
    tNoninterleavedOutputScalingStrategy(ScaledDataFormat format, const T* samples)
        : tNoninterleavedLayout(format, sizeof(T), const_cast<T*>(samples))
    {}
};

/// `buffers` holds the samples of each channel in turn.
template <class T>
struct tArrayPerChannelOutputScalingStrategy final : tArrayPerChannelLayout {
    tArrayPerChannelOutputScalingStrategy(ScaledDataFormat format, const tVector<void*>& buffers)
        : tArrayPerChannelLayout(format, sizeof(T), const_cast<tVector<void*>*>(&buffers))
    {}
};

} // namespace nVDWBAI100
