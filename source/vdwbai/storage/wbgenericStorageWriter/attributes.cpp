#include "storage/attributeTypes.h"
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

/// Any value: a number as it is, or a wrapper that converts it. The writer's method is the one for the type that the
/// framework is given.
template <class Value>
int32_t setAttribute(uint32_t writer, HostStringInput object, uint32_t attribute, Value value,
                     HostStringHandle errorText)
{
    using tFrameworkValue = std::remove_cvref_t<decltype(nStorageRoad::toFramework(value, std::declval<tStatus2&>()))>;
    return writeStorage(writer, errorText, NoAnswer{}, tStorageAttributeType<tFrameworkValue>::set, GuidText{object},
                        tAttributeID{attribute}, value);
}

} // namespace

int32_t KrvStorage_setAttributeI32(uint32_t writer, HostStringInput object, uint32_t attribute, int32_t value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

int32_t KrvStorage_setAttributeU32(uint32_t writer, HostStringInput object, uint32_t attribute, uint32_t value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

int32_t KrvStorage_setAttributeF64(uint32_t writer, HostStringInput object, uint32_t attribute, double value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

int32_t KrvStorage_setAttributeI64(uint32_t writer, HostStringInput object, uint32_t attribute, int64_t value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

int32_t KrvStorage_setAttributeU64(uint32_t writer, HostStringInput object, uint32_t attribute, uint64_t value,
                                   HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, value, errorText);
}

int32_t KrvStorage_setAttributeString(uint32_t writer, HostStringInput object, uint32_t attribute,
                                      HostStringInput value, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NameText{value}, errorText);
}

int32_t KrvStorage_setAttribute1DI32(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<int32_t>* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NumbersIn<int32_t>{values}, errorText);
}

int32_t KrvStorage_setAttribute1DU32(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<uint32_t>* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NumbersIn<uint32_t>{values}, errorText);
}

int32_t KrvStorage_setAttribute1DF64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<double>* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NumbersIn<double>{values}, errorText);
}

int32_t KrvStorage_setAttribute1DI64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<int64_t>* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NumbersIn<int64_t>{values}, errorText);
}

int32_t KrvStorage_setAttribute1DU64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<uint64_t>* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, NumbersIn<uint64_t>{values}, errorText);
}

int32_t KrvStorage_setAttribute1DString(uint32_t writer, HostStringInput object, uint32_t attribute,
                                        const HostStringArrayInput* values, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, TextsIn{values}, errorText);
}

int32_t KrvStorage_setAttributeTime(uint32_t writer, HostStringInput object, uint32_t attribute,
                                    const HostTimeStamp* value, HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, TimeIn{value}, errorText);
}

int32_t KrvStorage_setAttributeGUID(uint32_t writer, HostStringInput object, uint32_t attribute, HostStringInput value,
                                    HostStringHandle errorText)
{
    return setAttribute(writer, object, attribute, GuidValue{value}, errorText);
}

} // namespace nVDWBAI100
