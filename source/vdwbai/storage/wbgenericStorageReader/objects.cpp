// Which objects a store holds, how they are related and what they are called.
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

using tReader = tStorageSessionReaderWithLock;

constexpr void (tReader::*kUniqueName)(tStorageClass, const tWideString&, tWideString&,
                                       tStatus2&) const = &tReader::getUniqueName;

} // namespace

int32_t KrvStorage_getObjectGUIDsForClass(uint32_t token, uint32_t storageClass, HostStringArrayHandle* objects,
                                          HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::appendObjectsForStorageClassSortedByName,
                       tStorageClass{storageClass}, GuidsOut{objects});
}

int32_t KrvStorage_getObjectNamesForClass(uint32_t token, uint32_t storageClass, HostStringArrayHandle* names,
                                          HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::appendObjectNamesForStorageClassSortedByName,
                       tStorageClass{storageClass}, TextArrayOut{nullptr, names});
}

int32_t KrvStorage_getChildrenGUIDs(uint32_t token, HostStringInput object, HostStringArrayHandle* children,
                                    HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getChildren, GuidText{object}, GuidsOut{children});
}

int32_t KrvStorage_getObjectDependencies(uint32_t token, HostStringInput object, HostStringArrayHandle* dependencies,
                                         HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getDependencies, GuidText{object},
                       GuidsOut{dependencies});
}

int32_t KrvStorage_getParentObjectGUID(uint32_t token, HostStringInput object, HostStringHandle parent,
                                       HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getParent, GuidText{object}, GuidOut{parent});
}

int32_t KrvStorage_getSupportedClasses(uint32_t token, HostArrayHandle<int32_t>* classes, HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getSupportedStorageClasses,
                       ArrayVariableOut<tStorageClass, int32_t>{nullptr, classes});
}

int32_t KrvStorage_getGUIDFromName(uint32_t token, uint32_t storageClass, HostStringInput name, HostStringHandle object,
                                   HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getObjectGUIDFromName, tStorageClass{storageClass},
                       NameText{name}, GuidOut{object});
}

int32_t KrvStorage_getNameFromGUID(uint32_t token, HostStringInput object, HostStringHandle name,
                                   HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getName, GuidText{object},
                       TextHandleOut{nullptr, tStringOutput(name)});
}

int32_t KrvStorage_getClassForGUID(uint32_t token, HostStringInput object, uint32_t* storageClass,
                                   HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{storageClass}, &tReader::getStorageClassForObject, GuidText{object});
}

int32_t KrvStorage_getClassIDFromGUID(uint32_t token, HostStringInput object, HostStringHandle classID,
                                      HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, &tReader::getClassIDForObject, GuidText{object}, GuidOut{classID});
}

int32_t KrvStorage_getUniqueName(uint32_t token, uint32_t storageClass, HostStringInput baseName, HostStringHandle name,
                                 HostStringHandle errorText)
{
    return readStorage(token, errorText, NoAnswer{}, kUniqueName, tStorageClass{storageClass}, NameText{baseName},
                       TextHandleOut{nullptr, tStringOutput(name)});
}

int32_t KrvStorage_getLastChangeNumber(uint32_t token, uint64_t* changeNumber, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{changeNumber}, &tReader::getLastChangeNumber);
}

} // namespace nVDWBAI100
