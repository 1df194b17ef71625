#include "standins/korvo/framework.h"

#include <korvo/conversions.h>

#include <cmath>

namespace {

constexpr int32_t kErrorNoIntegerForDouble = -200394;

} // namespace

namespace nVDMSAI100 {

using namespace nStandIn::korvo;

void u64_convertToF64(const uint64_t& value, double* result, tStatus2& status)
{
    if (enter(status, value)) {
        *result = static_cast<double>(value);
    }
}

void f64_convertToU64(const double& value, uint64_t* result, tStatus2& status)
{
    constexpr double kTwoTo64 = 18446744073709551616.0;

    if (enter(status, value) && expect(value >= 0 && value < kTwoTo64, kErrorNoIntegerForDouble, status)) {
        *result = static_cast<uint64_t>(std::round(value));
    }
}

} // namespace nVDMSAI100
