#include "storage/attributeTypes.h"
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

/// A number.
template <class T>
int32_t getAttribute(uint32_t token, HostStringInput object, uint32_t attribute, T* value, HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{value}, tStorageAttributeType<T>::get, GuidText{object},
                       tAttributeID{attribute});
}

} // namespace

int32_t KrvStorage_getAttributeI32(uint32_t token, HostStringInput object, uint32_t attribute, int32_t* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, value, errorText);
}

} // namespace nVDWBAI100
