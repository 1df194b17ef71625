// The framework's value holder: one value of a fixed type, which a framework function fills or reads. Its caller makes
// it on the stack for one call; the framework sees it only through `iValue`, and asks it for the type it holds.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

#include <type_traits>

namespace nVDAVL100 {

using nVDMDBG100::tStatus2;

/// What a holder holds. The values cross the boundary, so they stay as they are.
enum class tValueType : uint32_t {
    kNone = 0,
    kU32 = 1,
    kI32 = 2,
    kU64 = 3,
    kI64 = 4,
    kF64 = 5,
    kWideString = 6,
    kWideStringVector = 7,
    kU32Vector = 8,
    kI32Vector = 9,
    kF64Vector = 10,
};
static_assert(sizeof(tValueType) == 4);

template <class T>
inline constexpr tValueType kValueTypeOf = tValueType::kNone;
template <>
inline constexpr tValueType kValueTypeOf<uint32_t> = tValueType::kU32;
template <>
inline constexpr tValueType kValueTypeOf<int32_t> = tValueType::kI32;
template <>
inline constexpr tValueType kValueTypeOf<uint64_t> = tValueType::kU64;
template <>
inline constexpr tValueType kValueTypeOf<int64_t> = tValueType::kI64;
template <>
inline constexpr tValueType kValueTypeOf<double> = tValueType::kF64;
template <>
inline constexpr tValueType kValueTypeOf<tWideString> = tValueType::kWideString;
template <>
inline constexpr tValueType kValueTypeOf<tVector<tWideString>> = tValueType::kWideStringVector;
template <>
inline constexpr tValueType kValueTypeOf<tVector<uint32_t>> = tValueType::kU32Vector;
template <>
inline constexpr tValueType kValueTypeOf<tVector<int32_t>> = tValueType::kI32Vector;
template <>
inline constexpr tValueType kValueTypeOf<tVector<double>> = tValueType::kF64Vector;

/// The types that a holder can hold.
template <class T>
concept HeldValue = kValueTypeOf<T> != tValueType::kNone;

class iValue {
public:
    virtual tValueType getValueType() const = 0;
    /// The held value, of the type that `getValueType` names. Never NULL.
    virtual void* getValuePointer() = 0;
    virtual const void* getValuePointer() const = 0;

    /// The held value; NULL when the holder holds another type.
    template <HeldValue T>
    T* as()
    {
        return getValueType() == kValueTypeOf<T> ? static_cast<T*>(getValuePointer()) : nullptr;
    }
    template <HeldValue T>
    const T* as() const
    {
        return getValueType() == kValueTypeOf<T> ? static_cast<const T*>(getValuePointer()) : nullptr;
    }

protected:
    ~iValue() = default;
};

template <HeldValue T>
class tValue final : public iValue {
public:
    /// Holds the empty value: 0, or an empty container, which owns no memory.
    explicit tValue(tStatus2& /*status*/) {}

    /// Holds a copy of `value`, and nothing when the status already holds an error. A container that cannot be copied
    /// whole sets -50352, as a bare code, in a status that holds no error.
    tValue(const T& value, tStatus2& status) : _value(status.isNotFatal() ? value : T{})
    {
        if constexpr (FallibleContainer<T>) {
            if (_value.allocationFailed() && status.isNotFatal()) {
                status._releaseImplementationObject();
                status.setCode(kErrorMemoryFull);
            }
        }
    }

    tValue(const tValue&) = delete;
    tValue& operator=(const tValue&) = delete;
    ~tValue() = default;

    T& get() { return _value; }
    const T& get() const { return _value; }

    tValueType getValueType() const override { return kValueTypeOf<T>; }
    void* getValuePointer() override { return &_value; }
    const void* getValuePointer() const override { return &_value; }

private:
    static constexpr int32_t kErrorMemoryFull = -50352;

    T _value{};
};

static_assert(!std::is_copy_constructible_v<tValue<tWideString>>, "a copy could fail without a status to tell");
static_assert(std::is_polymorphic_v<iValue> && !std::is_destructible_v<iValue>, "a holder is destroyed as itself");

} // namespace nVDAVL100
