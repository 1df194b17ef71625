#include "stream/read.h"

#include "attributes/genericAttributes/timing.h"
#include "frame/host/nWBInternalUtils.h"

#include <korvo/module.h>

#include <cmath>

namespace nVDWBAI100 {

uint32_t resolveNumSamplesToRead(tTask* task, int32_t numSamples, tStatus2& status)
{
    if (status.isFatal()) {
        return 0;
    }
    if (numSamples < kReadWhatIsDue) [[unlikely]] {
        tReport().add(kRequestedSamplesItem, int64_t{numSamples}).raise(kErrorInvalidSampleCount, status);
        return 0;
    }
    const int64_t samples =
        numSamples == kReadWhatIsDue ? KAPICalculateNumberOfSamplesToRead(task, status) : numSamples;
    return static_cast<uint32_t>(std::clamp<int64_t>(samples, 0, kMaxHostCount));
}

int32_t convertDurationToNumSamples(tTask& task, double duration, tStatus2& status)
{
    constexpr double kTolerance = 1e-7;

    if (std::abs(duration) <= kTolerance) {
        return 0;
    }
    if (std::isfinite(duration) && std::abs(duration + 1) <= std::max(1.0, std::abs(duration)) * kTolerance) {
        return kReadWhatIsDue;
    }
    if (!require(duration > 0, kErrorDurationNegative, status) ||
        !require(std::isfinite(duration), kErrorDurationTooLong, status)) {
        return 0;
    }

    int32_t timingType = 0;
    getTimingAttributeI32(task, tConstCache::emptyListW, kSampleTimingTypeAttribute, &timingType, status);
    require(timingType == kSampleClockTiming, kErrorDurationNeedsSampleClock, status);
    double rate = 0;
    getTimingAttributeF64(task, tConstCache::emptyListW, kSampleRateAttribute, &rate, status);

    const double samples = std::floor(rate * duration + kTolerance);
    if (!require(samples >= 1, kErrorDurationTooShort, status) ||
        !require(samples <= kMaxHostCount, kErrorDurationTooLong, status)) {
        return 0;
    }
    return static_cast<int32_t>(samples);
}

} // namespace nVDWBAI100
