// Whether an object is simulated, and what the framework finds wrong with it.
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

using tReader = tStorageSessionReaderWithLock;

} // namespace

int32_t KrvStorage_isObjectSimulated(uint32_t token, HostStringInput object, uint32_t* isSimulated,
                                     HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isSimulated}, &tReader::isSimulated, GuidText{object});
}

int32_t KrvStorage_isObjectInIllegalState(uint32_t token, HostStringInput object, uint32_t* isIllegal,
                                          HostStringHandle reason, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isIllegal}, &tReader::isInIllegalState, GuidText{object},
                       Reason{reason});
}

int32_t KrvStorage_isObjectInInvalidState(uint32_t token, HostStringInput object, uint32_t* isInvalid,
                                          HostStringHandle reason, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isInvalid}, &tReader::isInInvalidState, GuidText{object},
                       Reason{reason});
}

} // namespace nVDWBAI100
