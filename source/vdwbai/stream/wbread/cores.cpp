#include "stream/wbread/cores.h"

#include "frame/host/manager.h"
#include "frame/host/nWBInternalUtils.h"

namespace nVDWBAI100 {

bool sizeArrayForRead(void* handle, HostNumericTypeCode type, int32_t dimensions, uint64_t count, tStatus2& status,
                      tWhere where)
{
    // A handle made here would not reach the caller, and the samples would be lost with it.
    return require(handle != nullptr, kErrorNullHandle, status, where) &&
           require(count <= kMaxHostCount && NumericArrayResize(type, dimensions, &handle, count) == kHostNoError,
                   kErrorMemoryFull, status, where);
}

} // namespace nVDWBAI100
