// Any attribute of a class of owners, by its ID, for a value of one type: `getChannelF64AP`, `setTimingTerminalAP`,
// `resetTaskI32`.
//
// A getter reads the attribute into `*value`, a setter writes `*value` to it and a reset gives it back its default.
// The attribute must hold the value type that the name says. Each export names its class; the tables in
// vdwbai/attributes/ list them, one row for each value type:
//
//   Channel       the task's channels that `activeProperty` names
//   Device        all of the task's devices; `activeProperty` is only traced
//   DeviceMulti   the task's devices that `activeProperty` names
//   Reader        the task's reader; `activeProperty` is only traced
//   Writer        the task's writer; `activeProperty` is only traced
//   Task          the task itself
//   Timing        the task's timing, for the channels that `activeProperty` names
//   Capabilities  what the device named by `activeProperty` can do, in a configuration session
//
// A getter presets a number: 0, or -1 for an enumerated value. It fails when the attributes that it reads disagree.
// A 32-bit number that the framework holds in 64 bits is read and written in 64 bits; one that does not fit is error
// -50175, and the output receives its low 32 bits. The text of a setter has its white space filtered out, and a
// terminal must be a single name.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {

/// What `value` points at in a getter, and in a setter (`...Input`).
namespace nGenericValue {

// A type cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VDWBAI_GENERIC_VALUE(name, output, input)                                                                      \
    using name = output;                                                                                               \
    using name##Input = input;
// NOLINTEND(bugprone-macro-parentheses)

VDWBAI_GENERIC_VALUE(Bool, HostBoolean, HostBoolean)
VDWBAI_GENERIC_VALUE(F64, double, double)
VDWBAI_GENERIC_VALUE(F64Observable, double, double)
VDWBAI_GENERIC_VALUE(F64U64, double, double)
VDWBAI_GENERIC_VALUE(I32, int32_t, int32_t)
VDWBAI_GENERIC_VALUE(I32Enum, int32_t, int32_t)
VDWBAI_GENERIC_VALUE(I32EnumObservable, int32_t, int32_t)
VDWBAI_GENERIC_VALUE(Units, int32_t, int32_t)
VDWBAI_GENERIC_VALUE(U32, uint32_t, uint32_t)
VDWBAI_GENERIC_VALUE(U32U64, uint32_t, uint32_t)
VDWBAI_GENERIC_VALUE(U64, uint64_t, uint64_t)
VDWBAI_GENERIC_VALUE(BoolVtr, HostArrayHandle<HostBoolean>, HostArrayInput<HostBoolean>)
VDWBAI_GENERIC_VALUE(F64Vtr, HostArrayHandle<double>, HostArrayInput<double>)
VDWBAI_GENERIC_VALUE(I32Vtr, HostArrayHandle<int32_t>, HostArrayInput<int32_t>)
VDWBAI_GENERIC_VALUE(U32Vtr, HostArrayHandle<uint32_t>, HostArrayInput<uint32_t>)
VDWBAI_GENERIC_VALUE(I32EnumVtr, HostArrayHandle<int32_t>, HostArrayInput<int32_t>)
VDWBAI_GENERIC_VALUE(Wstring, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(WstringObservable, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(WstringObservableChan, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(WstringScale, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(Terminal, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(TerminalObservable, HostStringHandle, HostStringInput)
/// A list of names as one text.
VDWBAI_GENERIC_VALUE(TerminalVtr, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(PhysChanVtr, HostStringHandle, HostStringInput)
VDWBAI_GENERIC_VALUE(WstringVtr, HostStringArrayHandle, HostStringArrayInput)
VDWBAI_GENERIC_VALUE(PathString, HostPath, HostPath)

#undef VDWBAI_GENERIC_VALUE

} // namespace nGenericValue

/// The first parameter of each class.
namespace nGenericOwner {
using Capabilities = tConfigSession;
using Channel = tTask*;
using Device = tTask*;
using DeviceMulti = tTask*;
using Reader = tTask*;
using Writer = tTask*;
using Task = tTask*;
using Timing = tTask*;
} // namespace nGenericOwner

// A row of a table: GENERIC_ACCESSORS(class, form, value type, operations), where the form is AP for the exports
// that take `activeProperty` and empty for those that do not, and the operations are GetSetReset or Get.

#define VDWBAI_GENERIC_GetSetReset(X, kind, form, type)                                                                \
    X(get, kind, form, type) X(set, kind, form, type) X(reset, kind, form, type)
#define VDWBAI_GENERIC_Get(X, kind, form, type) X(get, kind, form, type)

#define VDWBAI_GENERIC_FIRST_AP(kind)                                                                                  \
    nGenericOwner::kind owner, const HostStringInput *activeProperty, tAttributeID attributeID
#define VDWBAI_GENERIC_FIRST_(kind) nGenericOwner::kind owner, tAttributeID attributeID

#define VDWBAI_DECLARE_GENERIC_get(kind, form, type)                                                                   \
    int32_t get##kind##type##form(VDWBAI_GENERIC_FIRST_##form(kind), nGenericValue::type* value,                       \
                                  HostStringHandle* errorText)
#define VDWBAI_DECLARE_GENERIC_set(kind, form, type)                                                                   \
    int32_t set##kind##type##form(VDWBAI_GENERIC_FIRST_##form(kind), const nGenericValue::type##Input* value,          \
                                  HostStringHandle* errorText)
#define VDWBAI_DECLARE_GENERIC_reset(kind, form, type)                                                                 \
    int32_t reset##kind##type##form(VDWBAI_GENERIC_FIRST_##form(kind), HostStringHandle* errorText)

#define VDWBAI_DECLARE_GENERIC_ACCESSOR(operation, kind, form, type)                                                   \
    VDWBAI_DECLARE_GENERIC_##operation(kind, form, type);
#define GENERIC_ACCESSORS(kind, form, type, operations)                                                                \
    VDWBAI_GENERIC_##operations(VDWBAI_DECLARE_GENERIC_ACCESSOR, kind, form, type)

extern "C" {
#include <vdwbai/attributes/capabilities.inc>
#include <vdwbai/attributes/channel.inc>
#include <vdwbai/attributes/device.inc>
#include <vdwbai/attributes/reader.inc>
#include <vdwbai/attributes/task.inc>
#include <vdwbai/attributes/timing.inc>
}

#undef GENERIC_ACCESSORS

} // namespace nVDWBAI100
