#pragma once

#include "frame/status/status.h"

namespace nVDWBAI100 {

/// Wirebench counts bytes and elements in 31 bits.
constexpr uint64_t kMaxHostCount = INT32_MAX;

/// Answers whether the record is free of errors afterwards.
inline bool checkHostCount(size_t count, tPlainStatusRecord& record)
{
    return require(count <= kMaxHostCount, kErrorMemoryFull, record);
}

} // namespace nVDWBAI100
