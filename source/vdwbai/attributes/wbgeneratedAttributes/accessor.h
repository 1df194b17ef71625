// The road of every export that serves one attribute (`get186C`, `set186C`, `reset186C`):
//
//     trace the inputs, lock the task, check the value pointer (and preset a number), check the ID, prepare the owner,
//     call the framework's function of the attribute in the value type's way, trace the outputs, unlock, error text.
//
// An export is one row of its class's table and a thin call into the routine of its operation and value type, given
// its constants and its framework function. The routines are the same for every export of a kind and value type.
//
// A kind says how the owner of the attribute is reached:
//
//     using tOwner = ...;                  the first parameter: a task, or what stands in its place
//     static tTask* taskOf(tOwner);        the task that is locked and traced, or NULL for a kind that has none
//     class tTarget {                      made under the lock, once the ID has been found to be right
//         tTarget(tOwner, const HostStringInput* selector, tStatus2&);
//         void call(function, tStatus2&, value...);   hands the owner, the value and the status to the function
//     };
//
// A class names its kind and the trace entry of its selector, or NULL for a kind without one: `struct tBufferClass :
// tTaskAccessor`. The kinds differ in their targets: a task accessor hands over the task; a channel accessor makes the
// selector the task's active channels and hands over the task and the channel list of its cache; a named-object
// accessor hands over the object's name, with white space filtered and the session's location appended, and calls
// the framework even when that preparation failed; a task-level or system accessor has no selector, and the system's
// has no owner either.
#pragma once

#include "attributes/wbgeneratedAttributes/frame.h"

#include <vdwbai/accessors.h>

#include <korvo/attributeFunctions.h>
#include <korvo/task.h>

namespace nVDWBAI100 {

/// What sets one export apart from the others of its routine.
struct tAccessorMember {
    /// The cookie's name: the operation and the traced property, "getInput.BufSize".
    const char* traceName;
    /// The name of the value's trace entry.
    const char* valueEntry;
    tAttributeID id;
};

/// The task accessors: the task, and a selector that is only traced. Their framework functions take the task.
struct tTaskAccessor {
    using tOwner = tTask*;

    static tTask* taskOf(tTask* task) { return task; }

    class tTarget {
    public:
        tTarget(tTask* task, const HostStringInput* /*selector*/, tStatus2& /*status*/) : _task(task) {}

        /// Only while the call holds no error: a warning does not stop it.
        template <class Function, class... Value>
        void call(Function function, tStatus2& status, Value&... value) const
        {
            if (status.isNotFatal()) {
                function(_task, value..., status);
            }
        }

    private:
        tTask* _task;
    };
};

/// The value types of the exports. They share the value types of the generic accessors, whose codecs they are.
namespace nAccessorTypes {
using Bool = nValueTypes::Bool;
using U32 = nValueTypes::tNumber<uint32_t, PeekTypeCode::kU32>;
using I32Enum = nValueTypes::I32Enum;
using F64 = nValueTypes::F64;
/// A u32 of the caller's that the framework holds in 64 bits.
using U64 = nValueTypes::U32U64;
} // namespace nAccessorTypes

/// What the value types see: the one framework function of the export, which serves the attribute of the ID.
template <class Target, class Function>
struct tFunctionAccess {
    const Target& target;
    Function function;
    tAttributeID id;

    template <class Attribute>
    void get(typename Attribute::tValue* value, tStatus2& status)
    {
        target.call(function, status, *value);
    }
    template <class Attribute>
    void set(const typename Attribute::tValue& value, tStatus2& status)
    {
        target.call(function, status, value);
    }
    template <class Attribute>
    void reset(tStatus2& status)
    {
        target.call(function, status);
    }
};

/// The inputs that all three operations trace first, and the lock. Answers whether there is work to do.
template <class Class, class... Inputs>
[[nodiscard]] bool beginAccessor(tEntryCall& call, const HostStringInput* selector, const Inputs&... inputs)
{
    constexpr bool kHasTask = std::is_same_v<typename Class::tOwner, tTask*>;
    call.traceInputs(
        OnlyIf{kHasTask, TaskName{call.task()}},
        OnlyIf{Class::kSelectorEntry != nullptr, Text{Class::kSelectorEntry, selector ? *selector : nullptr}},
        inputs...);
    return kHasTask ? call.lockTask() : call.status().isNotFatal();
}

/// Another ID than the export's own is refused, unless the call has failed already.
inline bool requireOwnID(const tAccessorMember& member, tAttributeID id, tStatus2& status,
                         tWhere where = tWhere::current())
{
    return status.isNotFatal() && require(id == member.id, kErrorNotThisAttribute, status, where);
}

template <class Class, class Type, class Function>
int32_t getThrough(const tAccessorMember& member, typename Class::tOwner owner, const HostStringInput* selector,
                   tAttributeID id, typename Type::tHost* value, HostStringHandle* errorText, Function function)
{
    tEntryCall call(member.traceName, Class::taskOf(owner), errorText);
    const bool isReady = beginAccessor<Class>(call, selector, Value{"attributeID", id, PeekTypeCode::kReadAttributeID});
    if (checkOutput<Type>(value, call.status()) && isReady && requireOwnID(member, id, call.status())) {
        const typename Class::tTarget target(owner, selector, call.status());
        tFunctionAccess<typename Class::tTarget, Function> access{target, function, id};
        Type::get(access, value, call.status());
    }
    return call.finish(Type::traced(member.valueEntry, value));
}

/// The value is read only once the ID has been found to be right.
template <class Class, class Type, class Function>
int32_t setThrough(const tAccessorMember& member, typename Class::tOwner owner, const HostStringInput* selector,
                   tAttributeID id, const typename Type::tInput* value, HostStringHandle* errorText, Function function)
{
    tEntryCall call(member.traceName, Class::taskOf(owner), errorText);
    if (beginAccessor<Class>(call, selector, Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID},
                             Type::traced(member.valueEntry, value)) &&
        requireOwnID(member, id, call.status()) && requirePointer(value, call.status())) {
        const typename Class::tTarget target(owner, selector, call.status());
        tFunctionAccess<typename Class::tTarget, Function> access{target, function, id};
        Type::set(access, value, call.status());
    }
    return call.finish();
}

template <class Class, class Type, class Function>
int32_t resetThrough(const tAccessorMember& member, typename Class::tOwner owner, const HostStringInput* selector,
                     tAttributeID id, HostStringHandle* errorText, Function function)
{
    tEntryCall call(member.traceName, Class::taskOf(owner), errorText);
    if (beginAccessor<Class>(call, selector, Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID}) &&
        requireOwnID(member, id, call.status())) {
        const typename Class::tTarget target(owner, selector, call.status());
        tFunctionAccess<typename Class::tTarget, Function> access{target, function, id};
        Type::reset(access, call.status());
    }
    return call.finish();
}

// The definitions of the exports that a table lists:
//
//     #define ACCESSORS DEFINE_ACCESSORS
//     #include <vdwbai/accessors/buffer.inc>
//
// Each refers to the class `t<Class>Class` and to the owner's parameters that `ACCESSOR_OWNER_<Class>` names.
#define DEFINE_ACCESSORS(kind, id, operations, type, property, entry)                                                  \
    VDWBAI_ACCESSOR_##operations(DEFINE_ACCESSOR, kind, id, type, property, entry)
#define DEFINE_ACCESSOR(operation, kind, id, type, property, entry)                                                    \
    VDWBAI_DECLARE_ACCESSOR_##operation(kind, id, type)                                                                \
    {                                                                                                                  \
        static constexpr tAccessorMember kMember{#operation property, entry, tAttributeID{0x##id}};                    \
        return DEFINE_ACCESSOR_CALL_##operation(t##kind##Class, nAccessorTypes::type, ACCESSOR_OWNER_##kind,           \
                                                nVDMSAI100::operation##id);                                            \
    }
#define DEFINE_ACCESSOR_CALL_get(Class, Type, owner, function)                                                         \
    getThrough<Class, Type>(kMember, owner, attributeID, value, errorText, function)
#define DEFINE_ACCESSOR_CALL_set(Class, Type, owner, function)                                                         \
    setThrough<Class, Type>(kMember, owner, attributeID, value, errorText, function)
#define DEFINE_ACCESSOR_CALL_reset(Class, Type, owner, function)                                                       \
    resetThrough<Class, Type>(kMember, owner, attributeID, errorText, function)
#define ACCESSOR_OWNER_ON_TASK task, selector

} // namespace nVDWBAI100
