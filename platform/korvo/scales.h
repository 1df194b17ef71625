// Custom scales.
#pragma once

#include <korvo/status.h>

namespace nVDMSAI100 {

/// Writes `reverseOrder` + 1 coefficients, or `forwardCount` of them when the order is -1.
void calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double minX, double maxX, int32_t points,
                               int32_t reverseOrder, double* reverse, tStatus2& status);

} // namespace nVDMSAI100
