// Looking into Wirebench's strings and arrays. One that is missing in any way, or has a negative size, is empty.
#pragma once

#include <wirebench/types.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace nVDWBAI100 {

template <class Block>
bool hasBlock(const Block* const* handle)
{
    return handle && *handle;
}

/// The handle behind a pointer to the caller's variable.
template <class Handle>
Handle handleIn(const Handle* variable)
{
    return variable ? *variable : nullptr;
}

/// All the bytes of a string.
inline std::string_view hostStringData(HostStringInput handle)
{
    if (!hasBlock(handle) || (*handle)->count <= 0) {
        return {};
    }
    return {(*handle)->bytes(), static_cast<size_t>((*handle)->count)};
}

inline std::string_view withoutTrailingZero(std::string_view bytes)
{
    if (bytes.ends_with('\0')) {
        bytes.remove_suffix(1);
    }
    return bytes;
}

/// The bytes of a string less one trailing zero, which is no part of its text.
inline std::string_view hostStringText(HostStringInput handle)
{
    return withoutTrailingZero(hostStringData(handle));
}

/// All the elements of an array, in storage order.
template <class T, int Dimensions>
std::span<const T> hostArrayElements(HostArrayInput<T, Dimensions> handle)
{
    if (!hasBlock(handle)) {
        return {};
    }
    size_t count = 1;
    for (const int32_t size : (*handle)->sizes) {
        count *= static_cast<size_t>(std::max(size, 0));
    }
    return {(*handle)->elements(), count};
}

/// Makes an output array empty. It keeps its storage.
template <class T, int Dimensions>
void clearHostArray(HostArrayHandle<T, Dimensions> handle)
{
    if (hasBlock(handle)) {
        std::ranges::fill((*handle)->sizes, 0);
    }
}

/// The code under which Wirebench sizes an array of T. An enumeration counts as its underlying type.
template <class T>
consteval HostNumericTypeCode hostTypeCodeOf()
{
    using enum HostNumericTypeCode;
    if constexpr (std::is_enum_v<T>) {
        return hostTypeCodeOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, double>) {
        return kF64;
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1 ? kI8 : sizeof(T) == 2 ? kI16 : sizeof(T) == 4 ? kI32 : kI64;
    } else {
        static_assert(std::is_unsigned_v<T>);
        return sizeof(T) == 1 ? kU8 : sizeof(T) == 2 ? kU16 : sizeof(T) == 4 ? kU32 : kU64;
    }
}

} // namespace nVDWBAI100
