// The framework's own function for each attribute and operation, named like the export that calls it: `get186C` reads
// attribute 0x186C, `set186C` writes it and `reset186C` restores its default. One table for each class of attributes:
//
//     ATTRIBUTE_FUNCTIONS(class, ID, operations, value type)
//
// where the operations are GetSetReset, GetSet or Get, and the class says what the functions take before the value:
// a task; a task and the names of its channels; the decorated name of an object; or nothing. A getter takes its value
// by reference, a setter a number by value and anything else by constant reference.
//
// Every one of them does nothing when the status already holds an error. A getter writes its value only when it
// succeeds. The functions of a task's attributes need the task's lock, and refuse a NULL or destroyed task with
// -200604 without touching it. An attribute that its owner lacks is -200452.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

#include <cstdint>
#include <type_traits>

namespace nVDMSAI100 {

class tTask;

template <class T>
using tSetterValue = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

// What the functions of each kind of owner take first.
// Parameter lists cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KORVO_OWNER_ON_TASK tTask *task,
#define KORVO_OWNER_ON_CHANNELS tTask *task, const tList<tWideString>&channels,
#define KORVO_OWNER_ON_NAME const tWideString &name,
#define KORVO_OWNER_ON_NOTHING
// NOLINTEND(bugprone-macro-parentheses)
#define KORVO_OWNER(kind) KORVO_OWNER_OF(KORVO_FORM_##kind)
#define KORVO_OWNER_OF(form) KORVO_OWNER_OF_FORM(form)
#define KORVO_OWNER_OF_FORM(form) KORVO_OWNER_##form

#define KORVO_ATTRIBUTE_GetSetReset(X, ...) X(get, __VA_ARGS__) X(set, __VA_ARGS__) X(reset, __VA_ARGS__)
#define KORVO_ATTRIBUTE_GetSet(X, ...) X(get, __VA_ARGS__) X(set, __VA_ARGS__)
#define KORVO_ATTRIBUTE_Get(X, ...) X(get, __VA_ARGS__)

// NOLINTBEGIN(bugprone-macro-parentheses)
#define KORVO_DECLARE_ATTRIBUTE_get(kind, id, type) void get##id(KORVO_OWNER(kind) type& value, tStatus2& status)
#define KORVO_DECLARE_ATTRIBUTE_set(kind, id, type)                                                                    \
    void set##id(KORVO_OWNER(kind) tSetterValue<type> value, tStatus2& status)
#define KORVO_DECLARE_ATTRIBUTE_reset(kind, id, type) void reset##id(KORVO_OWNER(kind) tStatus2& status)
// NOLINTEND(bugprone-macro-parentheses)
#define KORVO_DECLARE_ATTRIBUTE(operation, kind, id, type) KORVO_DECLARE_ATTRIBUTE_##operation(kind, id, type);

// The owner of each class.
#define KORVO_FORM_Buffer ON_TASK
#define KORVO_FORM_CalibrationInfo ON_NAME
#define KORVO_FORM_Channel ON_CHANNELS
#define KORVO_FORM_Device ON_NAME
#define KORVO_FORM_PersistedChannel ON_NAME
#define KORVO_FORM_PersistedScale ON_NAME
#define KORVO_FORM_PersistedTask ON_NAME
#define KORVO_FORM_PhysicalChannel ON_NAME
#define KORVO_FORM_Read ON_TASK
#define KORVO_FORM_Scale ON_NAME
#define KORVO_FORM_SwitchChannel ON_NAME
#define KORVO_FORM_SwitchDevice ON_NAME
#define KORVO_FORM_System ON_NOTHING
#define KORVO_FORM_Task ON_TASK
#define KORVO_FORM_TimingSource ON_NAME
#define KORVO_FORM_Write ON_TASK
// The flags of the hand-written accessors.
#define KORVO_FORM_ChannelFlag ON_CHANNELS
#define KORVO_FORM_LocatedFlag ON_NAME

#define ATTRIBUTE_FUNCTIONS(kind, id, operations, type)                                                                \
    KORVO_ATTRIBUTE_##operations(KORVO_DECLARE_ATTRIBUTE, kind, id, type)
#include <korvo/attributeFunctions/buffer.inc>
#include <korvo/attributeFunctions/calibrationInfo.inc>
#include <korvo/attributeFunctions/channel.inc>
#include <korvo/attributeFunctions/device.inc>
#include <korvo/attributeFunctions/handWritten.inc>
#include <korvo/attributeFunctions/persisted.inc>
#include <korvo/attributeFunctions/physicalChannel.inc>
#include <korvo/attributeFunctions/read.inc>
#include <korvo/attributeFunctions/scale.inc>
#include <korvo/attributeFunctions/switchChannel.inc>
#include <korvo/attributeFunctions/switchDevice.inc>
#include <korvo/attributeFunctions/system.inc>
#include <korvo/attributeFunctions/task.inc>
#include <korvo/attributeFunctions/timingSource.inc>
#include <korvo/attributeFunctions/write.inc>
#undef ATTRIBUTE_FUNCTIONS

} // namespace nVDMSAI100
