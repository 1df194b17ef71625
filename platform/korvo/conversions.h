// Conversions between the framework's 64-bit integers and doubles. Both do nothing when the status holds an error.
#pragma once

#include <korvo/status.h>

#include <cstdint>

namespace nVDMSAI100 {

/// The double nearest to the value.
void u64_convertToF64(const uint64_t& value, double* result, tStatus2& status);
/// The integer nearest to the value, halves away from zero. NaN, a negative value and 2^64 or more are -200394, and
/// leave the result alone.
void f64_convertToU64(const double& value, uint64_t* result, tStatus2& status);

} // namespace nVDMSAI100
