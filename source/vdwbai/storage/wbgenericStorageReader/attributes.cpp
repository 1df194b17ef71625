#include "storage/attributeTypes.h"
#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {
namespace {

template <class Output>
constexpr bool kIsAnswer = false;
template <class T>
constexpr bool kIsAnswer<Answer<T>> = true;

/// What the framework gives for an output: the number that it returns, or what it fills.
template <class Output>
struct tValueOf {
    using type = std::remove_reference_t<decltype(std::declval<Output&>().toFramework(std::declval<tStatus2&>()))>;
};
template <>
struct tValueOf<TimeOut> {
    using type = tSSTimeAbsolute;
};
template <class T>
struct tValueOf<Answer<T>> {
    using type = T;
};

/// One attribute of any value type: its framework method is the value type's.
template <class Output>
int32_t getAttribute(uint32_t token, HostStringInput object, uint32_t attribute, Output output,
                     HostStringHandle errorText)
{
    constexpr auto get = tStorageAttributeType<typename tValueOf<Output>::type>::get;
    if constexpr (kIsAnswer<Output>) {
        return readStorage(token, errorText, output, get, GuidText{object}, tAttributeID{attribute});
    } else {
        return readStorage(token, errorText, NoAnswer{}, get, GuidText{object}, tAttributeID{attribute}, output);
    }
}

} // namespace

int32_t KrvStorage_getAttributeI32(uint32_t token, HostStringInput object, uint32_t attribute, int32_t* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, Answer{value}, errorText);
}

int32_t KrvStorage_getAttributeU32(uint32_t token, HostStringInput object, uint32_t attribute, uint32_t* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, Answer{value}, errorText);
}

int32_t KrvStorage_getAttributeF64(uint32_t token, HostStringInput object, uint32_t attribute, double* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, Answer{value}, errorText);
}

int32_t KrvStorage_getAttributeI64(uint32_t token, HostStringInput object, uint32_t attribute, int64_t* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, Answer{value}, errorText);
}

int32_t KrvStorage_getAttributeU64(uint32_t token, HostStringInput object, uint32_t attribute, uint64_t* value,
                                   HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, Answer{value}, errorText);
}

int32_t KrvStorage_getAttributeString(uint32_t token, HostStringInput object, uint32_t attribute,
                                      HostStringHandle value, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, TextHandleOut{nullptr, tStringOutput(value)}, errorText);
}

int32_t KrvStorage_getAttribute1DI32(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<int32_t>* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, ArrayVariableOut<int32_t>{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttribute1DU32(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<uint32_t>* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, ArrayVariableOut<uint32_t>{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttribute1DF64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<double>* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, ArrayVariableOut<double>{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttribute1DI64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<int64_t>* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, ArrayVariableOut<int64_t>{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttribute1DU64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<uint64_t>* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, ArrayVariableOut<uint64_t>{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttribute1DString(uint32_t token, HostStringInput object, uint32_t attribute,
                                        HostStringArrayHandle* values, HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, TextArrayOut{nullptr, values}, errorText);
}

int32_t KrvStorage_getAttributeTime(uint32_t token, HostStringInput object, uint32_t attribute, HostTimeStamp* value,
                                    HostStringHandle errorText)
{
    return getAttribute(token, object, attribute, TimeOut{nullptr, value}, errorText);
}

} // namespace nVDWBAI100
