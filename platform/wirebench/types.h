// The data that Wirebench passes across the boundary. Wirebench owns every handle.
#pragma once

#include <cstddef>
#include <cstdint>

/// The result of a Wirebench function: 0 is success. Most failures are positive.
using HostError = int32_t;
constexpr HostError kHostNoError = 0;
constexpr HostError kHostOutOfMemory = 2;

/// One byte; any value but 0 is true.
using HostBoolean = uint8_t;

/// The cookie of a session, such as a task reference.
enum HostRefnum : uint32_t {};

/// The Wirebench application that a call belongs to.
enum HostApplicationRef : uint32_t {};

/// Seconds in 128-bit fixed point.
struct HostTimeStamp {
    uint64_t fraction; ///< in units of 2^-64 s
    int64_t seconds;
};
static_assert(sizeof(HostTimeStamp) == 16);

using HostPath = struct HostPathRecord*;

/// The block of a string: `count` bytes of UTF-8 follow, without a terminator.
struct HostString {
    int32_t count;

    char* bytes() { return reinterpret_cast<char*>(this + 1); }
    const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
};
static_assert(sizeof(HostString) == 4);

/// The block of an array: the elements follow the sizes at their own alignment, last dimension fastest.
template <class T, int Dimensions = 1>
struct HostArray {
    static constexpr size_t kElementOffset = Dimensions == 1 && alignof(T) <= 4 ? 4 : 8;

    int32_t sizes[Dimensions];

    T* elements() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + kElementOffset); }
    const T* elements() const { return const_cast<HostArray*>(this)->elements(); }
};
static_assert(HostArray<int16_t>::kElementOffset == 4 && HostArray<double>::kElementOffset == 8);
static_assert(HostArray<int16_t, 2>::kElementOffset == 8 && sizeof(HostArray<int16_t, 2>) == 8);

// A handle points to a master pointer, which points to the block; a resize may move the block. A "Handle" is written
// to. An "Input" is the same handle where it is only read.
using HostStringHandle = HostString**;
using HostStringInput = const HostString* const*;

template <class T, int Dimensions = 1>
using HostArrayHandle = HostArray<T, Dimensions>**;
template <class T, int Dimensions = 1>
using HostArrayInput = const HostArray<T, Dimensions>* const*;

/// A status as Wirebench's programs see it, such as the one that the done event of a task carries.
struct HostErrorCluster {
    HostBoolean status; ///< true for an error
    int32_t code;
    HostStringHandle source; ///< Wirebench may leave one here, which the one who made the cluster disposes
};
static_assert(sizeof(HostErrorCluster) == 16 && offsetof(HostErrorCluster, code) == 4 &&
              offsetof(HostErrorCluster, source) == 8);

using HostStringArrayHandle = HostArrayHandle<HostStringHandle>;
using HostStringArrayInput = HostArrayInput<HostStringHandle>;

/// The element type that an array is sized for.
enum class HostNumericTypeCode : int32_t {
    kI8 = 1,
    kI16 = 2,
    kI32 = 3,
    kI64 = 4,
    kU8 = 5,
    kU16 = 6,
    kU32 = 7,
    kU64 = 8,
    kF64 = 10,
};
