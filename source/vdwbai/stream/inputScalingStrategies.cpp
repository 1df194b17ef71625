#include "stream/inputScalingStrategies.h"

#include "frame/status/status.h"

#include <cstring>

namespace nVDWBAI100 {

size_t tInputLayout::commonWidth(tStatus2& status) const
{
    return hasFixedWidth() ? _elementSize : _getMaximumScaledDataWidth(status);
}

nVDMSRL100::iScaler& tInputLayout::scalerAt(size_t position) const
{
    return *(*_scalers)[(*_channelIDs)[position]].scaler;
}

inline void tInputLayout::scaleChannels(char* place, size_t channelStride, size_t sampleStride, uint64_t count,
                                        const void* raw, const void* rawCompanion, tStatus2& status) const
{
    for (size_t k = 0; k < _channelIDs->size(); ++k) {
        scalerAt(k).scaleSamples(place + k * channelStride, sampleStride, raw, rawCompanion, 0, count, _format, status);
    }
}

void tInterleavedInputLayout::scale(uint64_t /*capacity*/, uint64_t firstSample, uint64_t count, const void*& raw,
                                    const void*& rawCompanion, tStatus2& status)
{
    const size_t width = commonWidth(status);
    const size_t scan = _channelIDs->size() * width;
    scaleChannels(static_cast<char*>(destination) + firstSample * scan, width, scan, count, raw, rawCompanion, status);
}

void tNoninterleavedInputLayout::scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw,
                                       const void*& rawCompanion, tStatus2& status)
{
    const size_t width = commonWidth(status);
    scaleChannels(static_cast<char*>(destination) + firstSample * width, capacity * width, width, count, raw,
                  rawCompanion, status);
}

void tNoninterleavedInputLayout::endScaling(uint64_t capacity, uint64_t actual, tStatus2& status)
{
    if (actual == 0 || actual >= capacity) {
        return;
    }
    // A short read usually ends in an error, and its samples count all the same.
    tStatus2 widthStatus;
    const size_t width = commonWidth(widthStatus);
    mergeStatus(status, widthStatus);

    char* rows = static_cast<char*>(destination);
    for (size_t k = 1; k < _channelIDs->size(); ++k) {
        std::memmove(rows + k * actual * width, rows + k * capacity * width, actual * width);
    }
}

void tArrayPerChannelInputLayout::scale(uint64_t /*capacity*/, uint64_t firstSample, uint64_t count, const void*& raw,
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
