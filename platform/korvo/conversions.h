// The framework's conversions between its 64-bit whole numbers and doubles.
#pragma once

#include <korvo/status.h>

namespace nVDMSAI100 {

void u64_convertToF64(const uint64_t& value, double* result, tStatus2& status);
/// Refuses a double that is not a whole number from 0 to 2^64 - 1 once rounded to the nearest.
void f64_convertToU64(const double& value, uint64_t* result, tStatus2& status);

} // namespace nVDMSAI100
