// One-dimensional arrays between Wirebench and the framework. An output is the address of the caller's handle
// variable; a NULL address is reported as a lack of memory, since no array can be made there. A vector that the
// framework could not fill whole, which it marks without an error, is a lack of memory too, and the caller's array
// is left as it was.
#pragma once

#include "frame/host/hostData.h"
#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// Gives the array room for `count` elements and leaves its count alone. Answers whether it did.
bool reserveHostArray(HostNumericTypeCode type, void* variable, size_t count, tPlainStatusRecord& record);

/// Each value is cast to the host's element type.
template <class T, class HostElement>
void convertVectorToHostArray(const tVector<T>& values, HostArrayHandle<HostElement>* variable,
                              tPlainStatusRecord& record)
{
    if (checkAllocation(values, record) &&
        reserveHostArray(hostTypeCodeOf<HostElement>(), variable, values.size(), record)) {
        HostArray<HostElement>& array = ***variable;
        std::ranges::transform(values, array.elements(), [](T value) { return static_cast<HostElement>(value); });
        array.sizes[0] = static_cast<int32_t>(values.size());
    }
}

/// Keeps the low byte of each of the framework's booleans.
inline constexpr auto& convertU32VectorToHostBoolArray = convertVectorToHostArray<uint32_t, HostBoolean>;
inline constexpr auto& convertBoolVectorToHostI32Array = convertVectorToHostArray<uint32_t, int32_t>;

/// For an output that arrived as the handle itself, which must therefore exist.
template <class T>
void convertVectorToHostArrayWithStatus(const tVector<T>& values, HostArrayHandle<T> handle, tStatus2& status)
{
    tStatusScope scope(status);
    if (require<tPlainStatusRecord>(handle != nullptr, kErrorNullHandle, scope)) {
        convertVectorToHostArray(values, &handle, scope);
    }
}

template <class T>
void convertHostArrayToVector(HostArrayInput<T> handle, tVector<T>& values, tPlainStatusRecord& record)
{
    if (record.isNotFatal()) {
        require(values.assign(hostArrayElements(handle)), kErrorMemoryFull, record);
    }
}

template <class T>
void convertHostArrayToVectorWithStatus(HostArrayInput<T> handle, tVector<T>& values, tStatus2& status)
{
    convertHostArrayToVector(handle, values, tStatusScope(status));
}

/// Appends 1 or 0 for each boolean. A lack of memory leaves its mark on `values`.
void convertHostBoolArrayToU32Vector(std::span<const HostBoolean> booleans, tVector<uint32_t>& values);
/// 1 or 0 for each boolean of the array; NULL gives none.
void convertHostBoolArrayToU32VectorWithStatus(HostArrayInput<HostBoolean> handle, tVector<uint32_t>& values,
                                               tStatus2& status);

/// Disposes the array with its strings and makes a new one of `count` empty strings. After a failure every element is
/// either a string or NULL.
HostError resizeHostStringArrayHandle(HostStringArrayHandle* variable, int32_t count);

/// A text that is marked leaves the caller no array; a vector that is marked leaves the caller's array as it was.
void convertWideVectorToHostStringArray(std::span<const tWideString> texts, HostStringArrayHandle* variable,
                                        tPlainStatusRecord& record);
void convertWideVectorToHostStringArray(const tVector<tWideString>& texts, HostStringArrayHandle* variable,
                                        tPlainStatusRecord& record);
void convertStringVectorToHostStringArray(std::span<const tString> texts, HostStringArrayHandle* variable,
                                          tPlainStatusRecord& record);
void convertHostStringArrayToWideVector(HostStringArrayInput handle, tVector<tWideString>& texts,
                                        tPlainStatusRecord& record);
void convertHostStringArrayToWideVectorWithStatus(HostStringArrayInput handle, tVector<tWideString>& texts,
                                                  tStatus2& status);

} // namespace nVDWBAI100
