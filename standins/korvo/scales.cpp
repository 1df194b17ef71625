#include "standins/korvo/framework.h"

#include <korvo/scales.h>

using namespace nStandIn::korvo;

/// Inverts the straight part of the polynomial only, and leaves the higher coefficients alone.
void nVDMSAI100::calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double minX, double maxX,
                                           int32_t points, int32_t reverseOrder, double* reverse, tStatus2& status)
{
    if (enter(status, std::span(forward, forwardCount), minX, maxX, points, reverseOrder) &&
        expect(forwardCount >= 2 && forward[1] != 0 && (reverseOrder == -1 || reverseOrder >= 1), kErrorInvalidValue,
               status)) {
        reverse[0] = -forward[0] / forward[1];
        reverse[1] = 1 / forward[1];
    }
}
