// How an object of one store would fit into another, the destination, which a second token reads.
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

using tReader = tStorageSessionReaderWithLock;

constexpr void (tReader::*kUniqueNameInDestination)(tStorageClass, const tWideString&, const tReader&, tWideString&,
                                                    tStatus2&) const = &tReader::getUniqueName;

} // namespace

int32_t KrvStorage_isObjectInIllegalStateForDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                                        uint32_t* isIllegal, HostStringHandle reason,
                                                        HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isIllegal}, &tReader::isInIllegalStateForDestination, GuidText{object},
                       Destination{destination}, Reason{reason});
}

int32_t KrvStorage_getUniqueNameInDestination(uint32_t token, uint32_t storageClass, HostStringInput baseName,
                                              uint32_t destination, HostStringHandle name, HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, kUniqueNameInDestination, tStorageClass{storageClass},
                       NameText{baseName}, Destination{destination}, TextHandleOut{nullptr, tStringOutput(name)});
}

int32_t KrvStorage_getMatchingObjectsInDestination(uint32_t token, HostStringInput object, uint32_t context,
                                                   uint32_t destination, HostStringArrayHandle* matches,
                                                   HostStringHandle defaultMatch, HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getMatchingObjectsInDestination, GuidText{object},
                       tReader::tDefaultMatchSelectionContext{context}, Destination{destination}, GuidsOut{matches},
                       GuidOut{defaultMatch});
}

int32_t KrvStorage_isSimulatableInDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                              uint32_t* isSimulatable, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isSimulatable}, &tReader::isSimulatableInDestination, GuidText{object},
                       Destination{destination});
}

int32_t KrvStorage_isNameInUseInDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                            uint32_t* isInUse, HostStringHandle conflicting, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{isInUse}, &tReader::isNameInUseInDestination, GuidText{object},
                       Destination{destination}, GuidOut{conflicting, isInUse});
}

} // namespace nVDWBAI100
