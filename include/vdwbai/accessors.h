// One export for each attribute and operation: `get186C` reads attribute 0x186C, `set186C` writes it and `reset186C`
// gives it back its default.
//
// Each export serves its own ID and refuses any other with -200233. A getter presets a number (0, or -1 for an
// enumerated value) and refuses a NULL value pointer with -200604; so does a setter whose ID is right. A 32-bit number
// that the framework holds in 64 bits and that does not fit is -50175, and the output receives its low 32 bits. The
// error text is written only for an error.
//
// The tables in vdwbai/accessors/ list them, one row for each attribute:
//
//     ACCESSORS(class, ID, operations, value type, traced property, value entry)
//
// where the operations are GetSetReset, GetSet or Get. The class says what the exports take before the ID:
//
//   Buffer, Read, Write                          the task, and a text that is only traced
//   Task                                         the task alone
//   Channel, NamedChannel                        the task, and the names of channels of it
//   CalibrationInfo, Device, PersistedChannel,   a configuration session and the name of an object in it: a device,
//   PersistedScale, PersistedTask,               a saved channel, scale or task, a physical channel or several,
//   PhysicalChannel, Scale, SwitchChannel,       a scale, a switch channel or device, or a timing source
//   SwitchDevice, TimingSource
//   System                                       a first argument that is never read
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {

/// What `value` points at in a getter, and in a setter (`...Input`).
namespace nAccessorValue {

// A type cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VDWBAI_ACCESSOR_VALUE(name, output, input)                                                                     \
    using name = output;                                                                                               \
    using name##Input = input;
// NOLINTEND(bugprone-macro-parentheses)

VDWBAI_ACCESSOR_VALUE(Bool, HostBoolean, HostBoolean)
VDWBAI_ACCESSOR_VALUE(U32, uint32_t, uint32_t)
VDWBAI_ACCESSOR_VALUE(I32Enum, int32_t, int32_t)
VDWBAI_ACCESSOR_VALUE(F64, double, double)
/// The framework holds it in 64 bits.
VDWBAI_ACCESSOR_VALUE(U64, uint32_t, uint32_t)
VDWBAI_ACCESSOR_VALUE(Wstring, HostStringHandle, HostStringInput)
/// A text that names one thing.
VDWBAI_ACCESSOR_VALUE(SingleName, HostStringHandle, HostStringInput)
/// A list of physical channels as one text.
VDWBAI_ACCESSOR_VALUE(PhysChanVtr, HostStringHandle, HostStringInput)
VDWBAI_ACCESSOR_VALUE(WstringVtr, HostStringArrayHandle, HostStringArrayInput)
VDWBAI_ACCESSOR_VALUE(U32Vtr, HostArrayHandle<uint32_t>, HostArrayInput<uint32_t>)
VDWBAI_ACCESSOR_VALUE(I32EnumVtr, HostArrayHandle<int32_t>, HostArrayInput<int32_t>)
VDWBAI_ACCESSOR_VALUE(U8Vtr, HostArrayHandle<uint8_t>, HostArrayInput<uint8_t>)
VDWBAI_ACCESSOR_VALUE(F64Vtr, HostArrayHandle<double>, HostArrayInput<double>)

#undef VDWBAI_ACCESSOR_VALUE

} // namespace nAccessorValue

// What the exports of each kind take before the ID, and the kind of each class: a task and a text that is only
// traced; a task alone; a task and the names of its channels; a configuration session and the name of an object; or
// a first argument that is never read.
// Parameter lists cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VDWBAI_ACCESSOR_ON_TASK tTask *task, const HostStringInput *selector
#define VDWBAI_ACCESSOR_ON_TASK_ALONE tTask* task
#define VDWBAI_ACCESSOR_ON_CHANNELS tTask *task, const HostStringInput *channels
#define VDWBAI_ACCESSOR_ON_OBJECT tConfigSession session, const HostStringInput *name
#define VDWBAI_ACCESSOR_ON_SYSTEM void* unused
// NOLINTEND(bugprone-macro-parentheses)
#define VDWBAI_ACCESSOR_OWNER_Buffer VDWBAI_ACCESSOR_ON_TASK
#define VDWBAI_ACCESSOR_OWNER_CalibrationInfo VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_Channel VDWBAI_ACCESSOR_ON_CHANNELS
#define VDWBAI_ACCESSOR_OWNER_Device VDWBAI_ACCESSOR_ON_OBJECT
/// Channels of a task that are named as an object is, with the task in the place of the session.
#define VDWBAI_ACCESSOR_OWNER_NamedChannel VDWBAI_ACCESSOR_ON_CHANNELS
#define VDWBAI_ACCESSOR_OWNER_PersistedChannel VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_PersistedScale VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_PersistedTask VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_PhysicalChannel VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_Read VDWBAI_ACCESSOR_ON_TASK
#define VDWBAI_ACCESSOR_OWNER_Scale VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_SwitchChannel VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_SwitchDevice VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_System VDWBAI_ACCESSOR_ON_SYSTEM
#define VDWBAI_ACCESSOR_OWNER_Task VDWBAI_ACCESSOR_ON_TASK_ALONE
#define VDWBAI_ACCESSOR_OWNER_TimingSource VDWBAI_ACCESSOR_ON_OBJECT
#define VDWBAI_ACCESSOR_OWNER_Write VDWBAI_ACCESSOR_ON_TASK
// The members of Read and Write whose step is the library's own: the values that the task object keeps, and the
// layout that the task's reader and writer give.
#define VDWBAI_ACCESSOR_OWNER_ReadInTask VDWBAI_ACCESSOR_ON_TASK
#define VDWBAI_ACCESSOR_OWNER_ReadLayout VDWBAI_ACCESSOR_ON_TASK
#define VDWBAI_ACCESSOR_OWNER_WriteLayout VDWBAI_ACCESSOR_ON_TASK

#define VDWBAI_ACCESSOR_GetSetReset(X, ...) X(get, __VA_ARGS__) X(set, __VA_ARGS__) X(reset, __VA_ARGS__)
#define VDWBAI_ACCESSOR_GetSet(X, ...) X(get, __VA_ARGS__) X(set, __VA_ARGS__)
#define VDWBAI_ACCESSOR_Get(X, ...) X(get, __VA_ARGS__)

#define VDWBAI_DECLARE_ACCESSOR_get(kind, id, type)                                                                    \
    int32_t get##id(VDWBAI_ACCESSOR_OWNER_##kind, tAttributeID attributeID, nAccessorValue::type* value,               \
                    HostStringHandle* errorText)
#define VDWBAI_DECLARE_ACCESSOR_set(kind, id, type)                                                                    \
    int32_t set##id(VDWBAI_ACCESSOR_OWNER_##kind, tAttributeID attributeID, const nAccessorValue::type##Input* value,  \
                    HostStringHandle* errorText)
#define VDWBAI_DECLARE_ACCESSOR_reset(kind, id, type)                                                                  \
    int32_t reset##id(VDWBAI_ACCESSOR_OWNER_##kind, tAttributeID attributeID, HostStringHandle* errorText)

#define VDWBAI_DECLARE_ACCESSOR(operation, kind, id, type, ...) VDWBAI_DECLARE_ACCESSOR_##operation(kind, id, type);
#define ACCESSORS(kind, id, operations, type, property, entry)                                                         \
    VDWBAI_ACCESSOR_##operations(VDWBAI_DECLARE_ACCESSOR, kind, id, type, property, entry)

extern "C" {
#include <vdwbai/accessors/buffer.inc>
#include <vdwbai/accessors/calibrationInfo.inc>
#include <vdwbai/accessors/channel.inc>
#include <vdwbai/accessors/device.inc>
#include <vdwbai/accessors/persisted.inc>
#include <vdwbai/accessors/physicalChannel.inc>
#include <vdwbai/accessors/read.inc>
#include <vdwbai/accessors/scale.inc>
#include <vdwbai/accessors/switchChannel.inc>
#include <vdwbai/accessors/switchDevice.inc>
#include <vdwbai/accessors/system.inc>
#include <vdwbai/accessors/task.inc>
#include <vdwbai/accessors/timingSource.inc>
#include <vdwbai/accessors/write.inc>
}

#undef ACCESSORS

} // namespace nVDWBAI100
