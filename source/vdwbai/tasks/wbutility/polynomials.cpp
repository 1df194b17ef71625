#include "frame/host/manager.h"
#include "frame/host/nWBInternalUtils.h"
#include "frame/tEntryCall.h"

#include <vdwbai/utilities.h>

#include <korvo/scales.h>

namespace nVDWBAI100 {
namespace {

constexpr int32_t kSameOrderAsForward = -1;

size_t countReverseCoefficients(int32_t reverseOrder, size_t forwardCount)
{
    if (reverseOrder >= 0) {
        return static_cast<size_t>(reverseOrder) + 1;
    }
    return reverseOrder == kSameOrderAsForward ? forwardCount : 0;
}

} // namespace

int32_t KrvCalculateReversePolyCoeff(HostArrayInput<double> forward, double minX, double maxX, int32_t points,
                                     int32_t reverseOrder, HostArrayHandle<double> reverse, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    const size_t count = countReverseCoefficients(reverseOrder, hostArrayElements(forward).size());

    tOutputHandle output(reverse);
    const bool hasRoom = count <= kMaxHostCount &&
                         NumericArrayResize(HostNumericTypeCode::kF64, 1, output.variable(), count) == kHostNoError;
    if (require(hasRoom, kErrorMemoryFull, call.status())) {
        HostArray<double>& coefficients = **output.get();
        coefficients.sizes[0] = static_cast<int32_t>(count);
        std::fill_n(coefficients.elements(), count, 0.0); // the framework writes none when it fails

        const std::span given = hostArrayElements(forward);
        calculateReversePolyCoeff(given.data(), static_cast<uint32_t>(given.size()), minX, maxX, points, reverseOrder,
                                  coefficients.elements(), call.status());
    }
    return call.finish();
}

} // namespace nVDWBAI100
