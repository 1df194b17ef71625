// The arguments of an export, each wrapped once with its name. A wrapper only points at its argument, so it costs
// nothing until it is used in one of two ways:
//
//   trace(tCallTrace&)       logs it, as an input or as an output;
//   toFramework(tStatus2&)   answers what the framework is given for it.
#pragma once

#include "frame/host/nWBConvert/arrays.h"
#include "frame/trace/tCallTrace.h"

#include <bit>
#include <tuple>

namespace nVDWBAI100 {

/// The type code of a number that asks for no other. An enumeration counts as its underlying type.
template <class T>
consteval PeekTypeCode peekTypeCodeOf()
{
    using enum PeekTypeCode;
    if constexpr (std::is_pointer_v<T>) {
        return kAddress;
    } else {
        constexpr HostNumericTypeCode kHostType = hostTypeCodeOf<T>();
        static_assert(kHostType != HostNumericTypeCode::kI8 && kHostType != HostNumericTypeCode::kI16 &&
                          kHostType != HostNumericTypeCode::kI64,
                      "the tool has no code for this number");
        switch (kHostType) {
        case HostNumericTypeCode::kU8:
            return kU8;
        case HostNumericTypeCode::kU16:
            return kU16;
        case HostNumericTypeCode::kU32:
            return kU32;
        case HostNumericTypeCode::kU64:
            return kU64;
        case HostNumericTypeCode::kI32:
            return kI32;
        default:
            return kF64;
        }
    }
}

/// The same for the elements of an array.
template <class T>
consteval PeekTypeCode peekArrayTypeCodeOf()
{
    using enum PeekTypeCode;
    constexpr HostNumericTypeCode kHostType = hostTypeCodeOf<T>();
    static_assert(sizeof(T) < 8 || kHostType == HostNumericTypeCode::kF64, "the tool has no code for these elements");
    switch (kHostType) {
    case HostNumericTypeCode::kI8:
        return kI8Array;
    case HostNumericTypeCode::kI16:
        return kI16Array;
    case HostNumericTypeCode::kI32:
        return kI32Array;
    case HostNumericTypeCode::kU8:
        return kU8Array;
    case HostNumericTypeCode::kU16:
        return kU16Array;
    case HostNumericTypeCode::kU32:
        return kU32Array;
    default:
        return kF64Array;
    }
}

/// A task, traced as "taskName".
struct TaskName {
    enum tWhenEmpty { kLeftOut, kKept };

    tTask* task;
    tWhenEmpty whenEmpty = kLeftOut;

    void trace(tCallTrace& trace) const;
    tTask* toFramework(tStatus2& /*status*/) const { return task; }
};

/// A number, or a pointer that is traced as its address.
template <class T>
struct Value {
    const char* name;
    T value;
    PeekTypeCode type = peekTypeCodeOf<T>();

    void trace(tCallTrace& trace) const { trace.logNumber(name, type, value); }
    T toFramework(tStatus2& /*status*/) const { return value; }
};
template <class T, class... Type>
Value(const char*, T, Type...) -> Value<T>;

/// What the export supplies itself. It is never traced. A variable is passed by reference.
template <class T>
struct Given {
    T value;

    void trace(tCallTrace& /*trace*/) const {}
    T toFramework(tStatus2& /*status*/) const { return value; }
};
template <class T>
Given(T&&) -> Given<T>;

/// A boolean of one or four bytes. It is passed on as it is, not made 0 or 1.
template <class T>
constexpr Value<T> Flag(const char* name, T value)
{
    return {name, value, PeekTypeCode::kBoolean};
}

/// The number in a caller's variable. A NULL pointer leaves the entry out.
template <class T>
struct Pointee {
    const char* name;
    const T* pointer;
    PeekTypeCode type = peekTypeCodeOf<T>();

    void trace(tCallTrace& trace) const
    {
        if (pointer) {
            trace.logNumber(name, type, *pointer);
        }
    }
};
template <class T, class... Type>
Pointee(const char*, const T*, Type...) -> Pointee<T>;

/// A moment in a caller's variable, traced as its four 32-bit words in address order under the name with ".t1" to
/// ".t4" appended. A NULL pointer leaves the entries out and gives the framework the moment 0.
struct TimeStamp {
    const char* name;
    const HostTimeStamp* pointer;

    void trace(tCallTrace& trace) const;
    tSSTimeAbsolute toFramework(tStatus2& /*status*/) const
    {
        return pointer ? std::bit_cast<tSSTimeAbsolute>(*pointer) : tSSTimeAbsolute{};
    }
};

/// An enumerated value, traced with the attribute from which the tool takes its name.
template <class T>
struct Enum {
    const char* name;
    tAttributeID attribute;
    T value;

    void trace(tCallTrace& trace) const
    {
        const tPeekEnumRecord record{attribute, static_cast<int32_t>(value)};
        trace.log(name, PeekTypeCode::kEnumRecord, &record, sizeof record.value, sizeof record);
    }
    T toFramework(tStatus2& /*status*/) const { return value; }
};
template <class T>
Enum(const char*, tAttributeID, T) -> Enum<T>;

template <class T>
struct tValueName {
    T value;
    const char* name;
};

/// The name of the value in the table; `otherwise` when the table has none for it. Every table of names that a trace
/// shows is looked up here.
template <class T>
const char* nameOf(std::span<const tValueName<T>> valueNames, T value, const char* otherwise = "")
{
    const auto found = std::ranges::find(valueNames, value, &tValueName<T>::value);
    return found == valueNames.end() ? otherwise : found->name;
}

/// An enumerated value, traced as its name in a table; as `otherwise` when the table has none for it.
template <class T>
struct NamedValue {
    const char* name;
    std::span<const tValueName<T>> valueNames;
    T value;
    const char* otherwise = "";

    void trace(tCallTrace& trace) const { trace.logText(name, nameOf(valueNames, value, otherwise)); }
    T toFramework(tStatus2& /*status*/) const { return value; }
};
template <class T, class Table, class... Otherwise>
NamedValue(const char*, const Table&, T, Otherwise...) -> NamedValue<T>;

/// What is done to a text on its way to the framework. The trace always shows the text as the caller passed it.
enum tCleaning {
    kAsItIs,
    kTrimmed,  ///< by trimWhitespace
    kFiltered, ///< by the framework's filterWhiteSpaceW
};

struct Text {
    const char* name;
    HostStringInput handle;
    tCleaning cleaning = kAsItIs;

    void trace(tCallTrace& trace) const;
    tWideString toFramework(tStatus2& status) const;
};

/// A text that reaches the framework without white space at its ends.
inline Text Trimmed(const char* name, HostStringInput handle)
{
    return {name, handle, kTrimmed};
}

/// A text that lists names in the framework's range syntax. The framework is given the single names.
struct NameList {
    const char* name;
    HostStringInput handle;

    void trace(tCallTrace& trace) const { Text{name, handle}.trace(trace); }
    tVector<tWideString> toFramework(tStatus2& status) const;
};

/// A text for a property that takes exactly one terminal or channel.
struct SingleName {
    const char* name;
    tAttributeID attribute;
    HostStringInput handle;

    void trace(tCallTrace& trace) const { Text{name, handle}.trace(trace); }
    tWideString toFramework(tStatus2& status) const;
};

/// How an array is traced where it departs from: sizes first, their names cut to 31 characters.
struct tArrayTracing {
    bool elementsFirst = false;
    tEntryName::tLength sizeNames = tEntryName::kCut;
};

void traceNumericArray(tCallTrace& trace, const char* name, std::span<const int32_t> sizes, PeekTypeCode type,
                       const void* elements, uint32_t elementSize, size_t count, tArrayTracing tracing);

/// A numeric array. One that is NULL or has no block leaves its entries out.
template <class T, int Dimensions>
struct Array {
    const char* name;
    HostArrayInput<T, Dimensions> handle;
    PeekTypeCode type = peekArrayTypeCodeOf<T>();
    tArrayTracing tracing = {};

    void trace(tCallTrace& trace) const
    {
        if (hasBlock(handle)) {
            const std::span elements = hostArrayElements(handle);
            traceNumericArray(trace, name, (*handle)->sizes, type, elements.data(), sizeof(T), elements.size(),
                              tracing);
        }
    }
    tVector<T> toFramework(tStatus2& status) const
    {
        tVector<T> values;
        convertHostArrayToVectorWithStatus(handle, values, status);
        return values;
    }
};
template <class T, int Dimensions, class... Options>
Array(const char*, HostArrayInput<T, Dimensions>, Options...) -> Array<T, Dimensions>;

/// An array of strings. One that is NULL or has no block leaves its entries out.
struct TextArray {
    const char* name;
    HostStringArrayInput handle;
    tEntryName::tLength sizeName = tEntryName::kCut;

    void trace(tCallTrace& trace) const;
    tVector<tWideString> toFramework(tStatus2& status) const;
};

/// A host path, traced as its file-system text; with no entry when Wirebench has no such text for it. A NULL pointer is
/// traced as an empty text under `nameWhenAbsent`.
struct PathText {
    const char* name;
    const char* nameWhenAbsent;
    const HostPath* pointer;

    void trace(tCallTrace& trace) const;
};

/// An entry that only some of the exports which share a body trace.
template <class Argument>
struct OnlyIf {
    bool isTraced;
    Argument argument;

    void trace(tCallTrace& trace) const
    {
        if (isTraced) {
            argument.trace(trace);
        }
    }
};
template <class Argument>
OnlyIf(bool, Argument) -> OnlyIf<Argument>;

/// Converts the arguments from left to right, then asks `mayCall`, which may take a step of its own such as locking
/// the task, and calls `function` with the results and the status when it answers true. Answers whether it did.
template <class MayCall, class Function, class... Arguments>
bool callFrameworkIf(MayCall&& mayCall, Function&& function, tStatus2& status, Arguments&&... arguments)
{
    // Only braces fix the order in which the conversions run.
    std::tuple<decltype(arguments.toFramework(status))...> values{arguments.toFramework(status)...};
    if (!mayCall()) {
        return false;
    }
    std::apply([&](auto&... value) { function(value..., status); }, values);
    return true;
}

/// The same without a question: `function` is called even when a conversion has failed, and relied on to do nothing
/// then.
template <class Function, class... Arguments>
void callFramework(Function&& function, tStatus2& status, Arguments&&... arguments)
{
    std::tuple<decltype(arguments.toFramework(status))...> values{arguments.toFramework(status)...};
    std::apply([&](auto&... value) { function(value..., status); }, values);
}

/// One of a framework function's overloads, by its signature: `overloadOf<void(uint32_t, tStatus2&)>(KAPIClose)`.
template <class Signature>
constexpr Signature& overloadOf(Signature& function)
{
    return function;
}

} // namespace nVDWBAI100
