#include "storage/attributeTypes.h"
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

/// A number.
template <class T>
int32_t setAttribute(uint32_t writer, HostStringInput object, uint32_t attribute, T value, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, tStorageAttributeType<T>::set, GuidText{object},
                        tAttributeID{attribute}, value);
}

} // namespace

int32_t KrvStorage_setAttributeI32(uint32_t writer, HostStringInput object, uint32_t attribute, int32_t value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

} // namespace nVDWBAI100
