// The value types of the attribute accessors: what the caller's value pointer points at, which value of the framework
// it stands for, how the two are converted and how the value is traced.
//
// A value type works through an access, which reaches the attributes of one ID in one class of owner:
//
//     access.id
//     access.get<Attribute>(typename Attribute::tValue* value, status)
//     access.set<Attribute>(const typename Attribute::tValue& value, status)
//     access.reset<Attribute>(status)
//
// `Attribute` names the framework's value and how it is held. The value pointer is not NULL, except where a value type
// says otherwise: its getters then answer for it. A text or list that the framework could not fill whole is -50352,
// never a short result.
#pragma once

#include "attributes/tAttribute.h"
#include "frame/arguments.h"
#include "frame/host/nWBConvert/paths.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/status/report.h"

#include <korvo/conversions.h>

#include <korvo/nameLists.h>

#include <limits>

namespace nVDWBAI100::nValueTypes {

using nVDMEL200::tAttribute;
using nVDMEL200::tAttributeObservable;
using nVDMEL200::tChannelNameAttributeSerializationStrategy;
using nVDMEL200::tScaleNameAttributeSerializationStrategy;

/// Whether the framework found the attribute, but not of the type that was asked for.
inline bool isOfAnotherType(const tStatus2& status)
{
    return status.getCode() == kErrorWrongClass;
}

/// The framework's value that a value type stands for, and its reset, which needs no value.
template <class Attribute>
struct tHeldAs {
    using tAttribute = Attribute;

    template <class Access>
    static void reset(Access& access, tStatus2& status)
    {
        access.template reset<Attribute>(status);
    }
};

/// A number that is copied both ways, in a variable of the caller's that it is read into.
template <class T, PeekTypeCode kType, int kPreset = 0, class Attribute = tAttributeOf<T>>
struct tNumber : tHeldAs<Attribute> {
    using tHost = T;
    using tInput = T;

    static constexpr bool kIsScalar = true;
    static constexpr bool kGetterNeedsPointer = true;
    static constexpr T kPresetValue = static_cast<T>(kPreset);

    static Pointee<T> traced(const T* value) { return traced("*paramValue", value); }
    static Pointee<T> traced(const char* name, const T* value) { return {name, value, kType}; }

    template <class Access>
    static void get(Access& access, T* value, tStatus2& status)
    {
        access.template get<Attribute>(value, status);
    }
    template <class Access>
    static void set(Access& access, const T* value, tStatus2& status)
    {
        access.template set<Attribute>(*value, status);
    }
};

/// Found to be of another type, a 32-bit number is tried once more in 64 bits. A value that its output cannot hold is
/// refused, and the output still receives its low 32 bits.
template <class T, PeekTypeCode kType, class Wide>
struct tWidening : tNumber<T, kType> {
    using tWideAttribute = tAttributeOf<Wide>;

    template <class Access>
    static void get(Access& access, T* value, tStatus2& status)
    {
        access.template get<tAttributeOf<T>>(value, status);
        if (isOfAnotherType(status)) {
            Wide wide = 0;
            access.template get<tWideAttribute>(&wide, clearStatus(status));
            refuseNarrowing(wide, status);
            *value = static_cast<T>(wide);
        }
    }
    template <class Access>
    static void set(Access& access, const T* value, tStatus2& status)
    {
        access.template set<tAttributeOf<T>>(*value, status);
        if (isOfAnotherType(status)) {
            access.template set<tWideAttribute>(Wide{*value}, clearStatus(status));
        }
    }
    template <class Access>
    static void reset(Access& access, tStatus2& status)
    {
        access.template reset<tAttributeOf<T>>(status);
        if (isOfAnotherType(status)) {
            access.template reset<tWideAttribute>(clearStatus(status));
        }
    }

    /// -2147483648 is refused too, although it fits.
    static void refuseNarrowing(Wide wide, tStatus2& status, tWhere where = tWhere::current())
    {
        if constexpr (std::is_signed_v<T>) {
            const bool fits = wide >= -std::numeric_limits<T>::max() && wide <= std::numeric_limits<T>::max();
            if (status.isNotFatal()) {
                require(fits, kErrorValueTooLarge, status, where);
            }
        } else if (wide > std::numeric_limits<T>::max()) {
            setBareCode(status, kErrorValueTooLarge);
        }
    }
};

struct Bool : tNumber<HostBoolean, PeekTypeCode::kBoolean, 0, tAttributeOf<uint32_t>> {
    /// The output is written whenever the framework was asked, so a failure leaves false.
    template <class Access>
    static void get(Access& access, HostBoolean* value, tStatus2& status)
    {
        uint32_t framework = 0;
        access.template get<tAttribute>(&framework, status);
        *value = framework != 0;
    }
    template <class Access>
    static void set(Access& access, const HostBoolean* value, tStatus2& status)
    {
        access.template set<tAttribute>(uint32_t{*value != 0}, status);
    }
};

constexpr int32_t kNoEnumValue = -1;

using F64 = tNumber<double, PeekTypeCode::kF64>;
using F64Observable = tNumber<double, PeekTypeCode::kF64, 0, tObservableOf<double>>;
using I32 = tWidening<int32_t, PeekTypeCode::kI32, int64_t>;
using I32Enum = tNumber<int32_t, PeekTypeCode::kEnum, kNoEnumValue>;
using I32EnumObservable = tNumber<int32_t, PeekTypeCode::kEnum, kNoEnumValue, tObservableOf<int32_t>>;
/// An enumerated value that is traced as a plain number.
using Units = tNumber<int32_t, PeekTypeCode::kI32, kNoEnumValue>;
using U32 = tWidening<uint32_t, PeekTypeCode::kU32, uint64_t>;
using U64 = tNumber<uint64_t, PeekTypeCode::kU64>;

/// A 32-bit number that the framework holds in 64 bits.
struct U32U64 : tNumber<uint32_t, PeekTypeCode::kU32, 0, tAttributeOf<uint64_t>> {
    template <class Access>
    static void get(Access& access, uint32_t* value, tStatus2& status)
    {
        uint64_t framework = 0;
        access.template get<tAttribute>(&framework, status);
        U32::refuseNarrowing(framework, status);
        *value = static_cast<uint32_t>(framework);
    }
    template <class Access>
    static void set(Access& access, const uint32_t* value, tStatus2& status)
    {
        access.template set<tAttribute>(uint64_t{*value}, status);
    }
};

/// A double that the framework holds as a whole number in 64 bits.
struct F64U64 : tNumber<double, PeekTypeCode::kF64, 0, tAttributeOf<uint64_t>> {
    template <class Access>
    static void get(Access& access, double* value, tStatus2& status)
    {
        uint64_t framework = 0;
        access.template get<tAttribute>(&framework, status);
        u64_convertToF64(framework, value, status);
    }
    template <class Access>
    static void set(Access& access, const double* value, tStatus2& status)
    {
        uint64_t framework = 0;
        f64_convertToU64(*value, &framework, status);
        if (status.getCode() == kErrorCannotConvertToU64) {
            tReport().addAttribute(access.id).add(kRejectedNumberItem, *value).attachTo(status);
        }
        access.template set<tAttribute>(framework, status);
    }
};

/// A text of the caller's. On its way to the framework white space is filtered out of it.
template <class Attribute = tAttributeOf<tWideString>>
struct tText : tHeldAs<Attribute> {
    using tHost = HostStringHandle;
    using tInput = HostStringInput;

    static constexpr bool kIsScalar = false;
    static constexpr bool kGetterNeedsPointer = true;

    /// Traced whether there is one or not.
    static Text traced(const HostStringInput* value) { return {"paramValue", value ? *value : nullptr}; }

    template <class Access>
    static void get(Access& access, HostStringHandle* value, tStatus2& status)
    {
        tWideString text;
        access.template get<Attribute>(&text, status);
        checkAllocation(text, status);
        deliver(text, value, status);
    }
    template <class Access>
    static void set(Access& access, const HostStringInput* value, tStatus2& status)
    {
        access.template set<Attribute>(filtered(*value, status), status);
    }

    static tWideString filtered(HostStringInput value, tStatus2& status)
    {
        tWideString text;
        convertHostStringToWideWithStatus(value, text, status);
        filterWhiteSpaceW(text, status);
        checkAllocation(text, status);
        return text;
    }

    /// After a failure the caller's text is emptied, where there is one.
    static void deliver(const tWideString& text, HostStringHandle* value, tStatus2& status)
    {
        if (status.isFatal()) {
            clearHostString(value);
        } else {
            convertWideToHostStringWithStatus(text, value, status);
        }
    }
};

using Wstring = tText<>;
using WstringObservable = tText<tObservableOf<tWideString>>;
using WstringObservableChan = tText<tAttributeObservable<tWideString, tChannelNameAttributeSerializationStrategy>>;
using WstringScale = tText<tAttribute<tWideString, tScaleNameAttributeSerializationStrategy>>;

/// A text that names one terminal. A list of several is refused.
template <class Attribute = tAttributeOf<tWideString>>
struct tTerminal : tText<Attribute> {
    template <class Access>
    static void set(Access& access, const HostStringInput* value, tStatus2& status)
    {
        const tWideString text = tText<Attribute>::filtered(*value, status);
        if (requireSingleTerminal(access.id, text, status)) {
            access.template set<Attribute>(text, status);
        }
    }

    /// Looks at the entries of the list and cleans none.
    static bool requireSingleTerminal(tAttributeID id, const tWideString& text, tStatus2& status,
                                      tWhere where = tWhere::current())
    {
        tVector<tWideString> entries;
        cpStringWcToVector(text, entries, status);
        // A list cut short for want of memory would pass for a single name.
        if (checkAllocation(entries, status) && entries.size() > 1) {
            tReport()
                .addAttribute(id)
                .add(kNameCountItem, static_cast<uint32_t>(entries.size()))
                .raise(kErrorMoreThanOneName, status, where);
        }
        return status.isNotFatal();
    }
};

using Terminal = tTerminal<>;
using TerminalObservable = tTerminal<tObservableOf<tWideString>>;

/// A list of names that the caller sees as one text.
struct TerminalVtr : tText<tAttributeOf<tVector<tWideString>>> {
    template <class Access>
    static void get(Access& access, HostStringHandle* value, tStatus2& status)
    {
        tVector<tWideString> names;
        access.template get<tAttribute>(&names, status);
        checkAllocation(names, status);
        tWideString text;
        cpVectorToStringWc(names, text, status);
        checkAllocation(text, status);
        deliver(text, value, status);
    }
    template <class Access>
    static void set(Access& access, const HostStringInput* value, tStatus2& status)
    {
        tVector<tWideString> names;
        parseColonSyntaxStringToVectorW(filtered(*value, status), names, status);
        checkAllocation(names, status);
        access.template set<tAttribute>(names, status);
    }
};

using PhysChanVtr = TerminalVtr;

/// A file-system path of the caller's, which the framework keeps as its text. Its white space stays: it is part of the
/// path. A path that Wirebench cannot make from the text is its answer; after an error the caller's path is not-a-path.
struct PathString : tHeldAs<tAttributeOf<tWideString>> {
    using tHost = HostPath;
    using tInput = HostPath;

    static constexpr bool kIsScalar = false;
    static constexpr bool kGetterNeedsPointer = true;

    /// As the text that Wirebench gives for the path, asked for at the time of the trace.
    static PathText traced(const HostPath* value) { return {"pathStrTemp", "paramValue", value}; }

    template <class Access>
    static void get(Access& access, HostPath* value, tStatus2& status)
    {
        tWideString text;
        access.template get<tAttribute>(&text, status);
        wideToHostPath(text, value, status);
    }
    template <class Access>
    static void set(Access& access, const HostPath* value, tStatus2& status)
    {
        tWideString text;
        if (hostPathToWide(*value, text, status)) {
            access.template set<tAttribute>(text, status);
        }
    }
};

/// An array of numbers. After a failed read the caller's array is left empty, with its storage. A reset that finds
/// the attribute of another type may be repeated, for an owner that holds such a list in either of two widths.
template <class T, PeekTypeCode kType, class Framework = T, bool kElementsFirst = false, bool kResetRepeats = false>
struct tNumbers {
    using tHost = HostArrayHandle<T>;
    using tInput = HostArrayInput<T>;
    using tAttribute = tAttributeOf<tVector<Framework>>;

    static constexpr bool kIsScalar = false;
    static constexpr bool kGetterNeedsPointer = true;

    static Array<T, 1> traced(const tInput* value)
    {
        return {"paramValue", value ? *value : nullptr, kType, {.elementsFirst = kElementsFirst}};
    }

    template <class Access>
    static void get(Access& access, tHost* value, tStatus2& status)
    {
        tVector<Framework> values;
        access.template get<tAttribute>(&values, status);
        if (checkAllocation(values, status)) {
            convertVectorToHostArray(values, value, tStatusScope(status));
        } else if (value && hasBlock(*value)) {
            (**value)->sizes[0] = 0;
        }
    }
    template <class Access>
    static void set(Access& access, const tInput* value, tStatus2& status)
    {
        access.template set<tAttribute>(toFramework(*value, status), status);
    }
    template <class Access>
    static void reset(Access& access, tStatus2& status)
    {
        access.template reset<tAttribute>(status);
        if (kResetRepeats && isOfAnotherType(status)) {
            access.template reset<tAttribute>(clearStatus(status));
        }
    }

    static tVector<Framework> toFramework(tInput handle, tStatus2& status)
    {
        tVector<Framework> values;
        if constexpr (std::is_same_v<T, Framework>) {
            convertHostArrayToVectorWithStatus(handle, values, status);
        } else {
            convertHostBoolArrayToU32VectorWithStatus(handle, values, status);
        }
        return values;
    }
};

using BoolVtr = tNumbers<HostBoolean, PeekTypeCode::kBooleanArray, uint32_t>;
using F64Vtr = tNumbers<double, PeekTypeCode::kF64Array>;
using I32Vtr = tNumbers<int32_t, PeekTypeCode::kI32Array, int32_t, false, true>;
using U32Vtr = tNumbers<uint32_t, PeekTypeCode::kU32Array, uint32_t, false, true>;
using I32EnumVtr = tNumbers<int32_t, PeekTypeCode::kEnumArray, int32_t, true>;

/// An array of texts. Its getter needs no value pointer: without one, the texts that were read cannot be delivered.
struct WstringVtr : tHeldAs<tAttributeOf<tVector<tWideString>>> {
    using tHost = HostStringArrayHandle;
    using tInput = HostStringArrayInput;

    static constexpr bool kIsScalar = false;
    static constexpr bool kGetterNeedsPointer = false;

    static TextArray traced(const tInput* value) { return {"paramValue", value ? *value : nullptr}; }

    template <class Access>
    static void get(Access& access, tHost* value, tStatus2& status)
    {
        tVector<tWideString> texts;
        access.template get<tAttribute>(&texts, status);
        if (checkAllocation(texts, status)) {
            convertWideVectorToHostStringArray(texts, value, tStatusScope(status));
        } else {
            (void)resizeHostStringArrayHandle(value, 0);
        }
    }
    template <class Access>
    static void set(Access& access, const tInput* value, tStatus2& status)
    {
        tVector<tWideString> texts;
        convertHostStringArrayToWideVectorWithStatus(*value, texts, status);
        access.template set<tAttribute>(texts, status);
    }
};

} // namespace nVDWBAI100::nValueTypes
