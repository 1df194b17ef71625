#include "stream/scalingLayouts.h"

namespace nVDWBAI100 {

size_t tLayout::commonWidth(tStatus2& status) const
{
    return hasFixedWidth() ? _elementSize : _getMaximumScaledDataWidth(status);
}

nVDMSRL100::iScaler& tLayout::scalerAt(size_t position) const
{
    return *(*_scalers)[(*_channelIDs)[position]].scaler;
}

inline void tLayout::scaleChannels(char* place, size_t channelStride, size_t sampleStride, uint64_t count,
                                   const void* raw, const void* rawCompanion, tStatus2& status) const
{
    for (size_t k = 0; k < _channelIDs->size(); ++k) {
        scalerAt(k).scaleSamples(place + k * channelStride, sampleStride, raw, rawCompanion, 0, count, _format, status);
    }
}

void tInterleavedLayout::scale(uint64_t /*capacity*/, uint64_t firstSample, uint64_t count, const void*& raw,
                               const void*& rawCompanion, tStatus2& status)
{
    const size_t width = commonWidth(status);
    const size_t scan = _channelIDs->size() * width;
    scaleChannels(static_cast<char*>(destination) + firstSample * scan, width, scan, count, raw, rawCompanion, status);
}

void tNoninterleavedLayout::scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw,
                                  const void*& rawCompanion, tStatus2& status)
{
    const size_t width = commonWidth(status);
    scaleChannels(static_cast<char*>(destination) + firstSample * width, capacity * width, width, count, raw,
                  rawCompanion, status);
}

void tArrayPerChannelLayout::scale(uint64_t /*capacity*/, uint64_t firstSample, uint64_t count, const void*& raw,
                                   const void*& rawCompanion, tStatus2& status)
{
    const auto& buffers = *static_cast<const tVector<void*>*>(destination);
    for (size_t k = 0; count != 0 && k < _channelIDs->size(); ++k) {
        nVDMSRL100::iScaler& scaler = scalerAt(k);
        const size_t width = hasFixedWidth() ? _elementSize : scaler.getScaledDataWidth(_format, status);
        scaler.scaleSamples(static_cast<char*>(buffers[k]) + firstSample * width, width, raw, rawCompanion, 0, count,
                            _format, status);
    }
}

} // namespace nVDWBAI100
