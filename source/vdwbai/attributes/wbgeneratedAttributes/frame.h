// The road of every generic attribute accessor, whatever its class and value type:
//
//     trace the inputs, lock the task, check the value pointer (and preset a number), let the class find what the
//     attribute ID names, read, write or reset it in the value type's way, trace the outputs, unlock, error text.
//
// A class says how its attributes are reached:
//
//     using tOwner = ...;                  the first parameter: a task, or what stands in its place
//     static tTask* taskOf(tOwner);        the task that is locked and traced, or NULL for a class that has none
//     class tScope {                       made under the lock, only while the call holds no error
//         tScope(tOwner, const HostStringInput* activeProperty, tStatus2&);
//         template <class Attribute> void get(tAttributeID, typename Attribute::tValue*, tStatus2&);
//         template <class Attribute> void set(tAttributeID, const typename Attribute::tValue&, tStatus2&);
//         template <class Attribute> void reset(tAttributeID, tStatus2&);
//     };
#pragma once

#include "attributes/wbgeneratedAttributes/values.h"
#include "frame/tEntryCall.h"

#include <vdwbai/attributes.h>

#include <korvo/task.h>

namespace nVDWBAI100 {

/// The text that an accessor is given besides the attribute ID, or none for an export without it.
struct ActiveProperty {
    const HostStringInput* pointer;
    bool isTraced = true;

    void trace(tCallTrace& trace) const
    {
        if (isTraced) {
            Text{"activeProperty", pointer ? *pointer : nullptr}.trace(trace);
        }
    }
};

/// The task's active channels become the text of `activeProperty`; NULL or an empty text empties them.
void setActiveChannels(tTask& task, const HostStringInput* activeProperty, tStatus2& status);
/// The same, and the single names of those channels, which the task's cache keeps until its next use.
const tList<tWideString>& selectChannels(tTask& task, const HostStringInput* activeProperty, tStatus2& status);
/// The same, and the single names that the framework's range syntax makes of them, for the timing of the devices
/// that they name. A list that cannot be had whole is -50352: it would reach other timing than that named.
void selectTimingNames(tTask& task, const HostStringInput* activeProperty, tList<tWideString>& names, tStatus2& status);

/// The classes whose owner is a task. Its lock is held while they work.
struct tOnTask {
    using tOwner = tTask*;

    static tTask* taskOf(tTask* task) { return task; }
};

/// The attributes of one ID that a scope reaches.
template <class Scope>
struct tAccess {
    Scope& scope;
    tAttributeID id;

    template <class Attribute>
    void get(typename Attribute::tValue* value, tStatus2& status)
    {
        scope.template get<Attribute>(id, value, status);
    }
    template <class Attribute>
    void set(const typename Attribute::tValue& value, tStatus2& status)
    {
        scope.template set<Attribute>(id, value, status);
    }
    template <class Attribute>
    void reset(tStatus2& status)
    {
        scope.template reset<Attribute>(id, status);
    }
};

/// The start that all three operations share. Answers whether there is work to do.
template <class Class, class... Inputs>
[[nodiscard, VDWBAI_SHARED_STEP]] inline bool beginAccess(tEntryCall& call, const Inputs&... inputs)
{
    constexpr bool kHasTask = std::is_same_v<typename Class::tOwner, tTask*>;
    call.traceInputs(OnlyIf{kHasTask, TaskName{call.task()}}, inputs...);
    return kHasTask ? call.lockTask() : call.status().isNotFatal();
}

/// A number is preset whenever there is a variable for it, also when the call has failed already. The pointer is
/// refused where the value type needs it.
template <class Type>
bool checkOutput(typename Type::tHost* value, tStatus2& status, tWhere where = tWhere::current())
{
    if constexpr (Type::kIsScalar) {
        if (value) {
            *value = Type::kPresetValue;
        }
    }
    return !Type::kGetterNeedsPointer || status.isFatal() ? status.isNotFatal() : requirePointer(value, status, where);
}

template <class Class, class Type>
int32_t getAttribute(const char* name, typename Class::tOwner owner, ActiveProperty activeProperty, tAttributeID id,
                     typename Type::tHost* value, HostStringHandle* errorText)
{
    tEntryCall call(name, Class::taskOf(owner), errorText);
    const bool isReady =
        beginAccess<Class>(call, activeProperty, Value{"attributeID", id, PeekTypeCode::kReadAttributeID});
    if (checkOutput<Type>(value, call.status()) && isReady) {
        typename Class::tScope scope(owner, activeProperty.pointer, call.status());
        tAccess<typename Class::tScope> access{scope, id};
        Type::get(access, value, call.status());
    }
    return call.finish(Type::traced(value));
}

template <class Class, class Type>
int32_t setAttribute(const char* name, typename Class::tOwner owner, ActiveProperty activeProperty, tAttributeID id,
                     const typename Type::tInput* value, HostStringHandle* errorText)
{
    tEntryCall call(name, Class::taskOf(owner), errorText);
    if (beginAccess<Class>(call, activeProperty, Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID},
                           Type::traced(value)) &&
        requirePointer(value, call.status())) {
        typename Class::tScope scope(owner, activeProperty.pointer, call.status());
        tAccess<typename Class::tScope> access{scope, id};
        Type::set(access, value, call.status());
    }
    return call.finish();
}

template <class Class, class Type>
int32_t resetAttribute(const char* name, typename Class::tOwner owner, ActiveProperty activeProperty, tAttributeID id,
                       HostStringHandle* errorText)
{
    tEntryCall call(name, Class::taskOf(owner), errorText);
    if (beginAccess<Class>(call, activeProperty, Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID})) {
        typename Class::tScope scope(owner, activeProperty.pointer, call.status());
        tAccess<typename Class::tScope> access{scope, id};
        Type::reset(access, call.status());
    }
    return call.finish();
}

// The definitions of the exports that a table of a class lists, one row for each value type:
//
//     #define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
//     #include <vdwbai/attributes/channel.inc>
//
// Each refers to the class `t<Class>Class`.
#define DEFINE_GENERIC_ACCESSORS(kind, form, type, operations)                                                         \
    VDWBAI_GENERIC_##operations(DEFINE_GENERIC_ACCESSOR, kind, form, type)
#define DEFINE_GENERIC_ACCESSOR(operation, kind, form, type)                                                           \
    VDWBAI_DECLARE_GENERIC_##operation(kind, form, type)                                                               \
    {                                                                                                                  \
        return DEFINE_GENERIC_CALL_##operation(t##kind##Class, nValueTypes::type, ACTIVE_PROPERTY_##form);             \
    }
#define DEFINE_GENERIC_CALL_get(Class, Type, activeProperty)                                                           \
    getAttribute<Class, Type>(__func__, owner, activeProperty, attributeID, value, errorText)
#define DEFINE_GENERIC_CALL_set(Class, Type, activeProperty)                                                           \
    setAttribute<Class, Type>(__func__, owner, activeProperty, attributeID, value, errorText)
#define DEFINE_GENERIC_CALL_reset(Class, Type, activeProperty)                                                         \
    resetAttribute<Class, Type>(__func__, owner, activeProperty, attributeID, errorText)
#define ACTIVE_PROPERTY_AP                                                                                             \
    ActiveProperty                                                                                                     \
    {                                                                                                                  \
        activeProperty                                                                                                 \
    }
#define ACTIVE_PROPERTY_                                                                                               \
    ActiveProperty                                                                                                     \
    {                                                                                                                  \
        nullptr, false                                                                                                 \
    }

} // namespace nVDWBAI100
