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
// has no owner either. Each is below.
#pragma once

#include "attributes/wbgeneratedAttributes/frame.h"
#include "attributes/wbgeneratedAttributes/objectName.h"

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

/// The task accessors: the task, and a selector that is only traced. Their framework functions take the task. The
/// task-level accessors are the same without a selector.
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

/// The channel accessors: the selector names channels of the task, which become its active channels whatever becomes
/// of the call. Their framework functions take the task and the single names of those channels, also when making
/// the list failed: they then do nothing.
struct tChannelAccessor {
    using tOwner = tTask*;

    static tTask* taskOf(tTask* task) { return task; }

    class tTarget {
    public:
        /// Only made for a task that is locked, so never for a NULL one.
        tTarget(tTask* task, const HostStringInput* channels, tStatus2& status)
            : _task(task), _channels(selectChannels(*task, channels, status))
        {}

        template <class Function, class... Value>
        void call(Function function, tStatus2& status, Value&... value) const
        {
            function(_task, _channels, value..., status);
        }

    private:
        tTask* _task;
        const tList<tWideString>& _channels;
    };
};

/// The named-object accessors: a configuration session and the name of an object in it. Nothing is locked. Their
/// framework functions take the decorated name, also when making it failed: they then do nothing.
struct tObjectAccessor {
    using tOwner = tConfigSession;

    static tTask* taskOf(tConfigSession /*session*/) { return nullptr; }

    /// `kLookup` says when the session's manager is asked for.
    template <tManagerLookup kLookup>
    class tNamedTarget {
    public:
        tNamedTarget(tConfigSession session, const HostStringInput* name, tStatus2& status)
            : _name(decoratedObjectName(session, name, status, kLookup))
        {}

        template <class Function, class... Value>
        void call(Function function, tStatus2& status, Value&... value) const
        {
            function(_name, value..., status);
        }

    private:
        const tWideString _name;
    };
    using tTarget = tNamedTarget<tManagerLookup::kWhenNeeded>;
};

/// The system accessors: a first argument that is never read, and nothing to lock. Their framework functions take the
/// value alone.
struct tSystemAccessor {
    using tOwner = void*;

    static tTask* taskOf(void* /*unused*/) { return nullptr; }

    class tTarget {
    public:
        tTarget(void* /*unused*/, const HostStringInput* /*selector*/, tStatus2& /*status*/) {}

        template <class Function, class... Value>
        void call(Function function, tStatus2& status, Value&... value) const
        {
            if (status.isNotFatal()) {
                function(value..., status);
            }
        }
    };
};

/// The value types of the exports: the codecs of the generic accessors, traced under the member's entry name. The
/// getters of texts and arrays need no value pointer: without one, a text is not delivered and an array that was read
/// is -50352.
namespace nAccessorTypes {
using Bool = nValueTypes::Bool;
using U32 = nValueTypes::tNumber<uint32_t, PeekTypeCode::kU32>;
using I32Enum = nValueTypes::I32Enum;
using F64 = nValueTypes::F64;
/// A u32 of the caller's that the framework holds in 64 bits.
using U64 = nValueTypes::U32U64;

template <class Codec>
struct tText : Codec {
    static constexpr bool kGetterNeedsPointer = false;

    /// Traced whether there is one or not.
    static Text traced(const char* name, const HostStringInput* value) { return {name, value ? *value : nullptr}; }
};
using Wstring = tText<nValueTypes::Wstring>;
/// A text that names one thing. A list of several is refused.
using SingleName = tText<nValueTypes::Terminal>;
/// A list of physical channels that the caller sees as one text.
using PhysChanVtr = tText<nValueTypes::PhysChanVtr>;

/// The size entry keeps the whole name; the element entries are cut to 31 characters.
struct WstringVtr : nValueTypes::WstringVtr {
    static TextArray traced(const char* name, const tInput* value)
    {
        return {name, value ? *value : nullptr, tEntryName::kWhole};
    }
};

template <class Codec>
struct tNumbers : Codec {
    static constexpr bool kGetterNeedsPointer = false;

    static auto traced(const char* name, const typename Codec::tInput* value)
    {
        auto array = Codec::traced(value);
        array.name = name;
        array.tracing.sizeNames = tEntryName::kWhole;
        return array;
    }
};
using U8Vtr = tNumbers<nValueTypes::tNumbers<uint8_t, PeekTypeCode::kU8Array>>;
using U32Vtr = tNumbers<nValueTypes::tNumbers<uint32_t, PeekTypeCode::kU32Array>>;
/// Traced with its elements before its size.
using I32EnumVtr = tNumbers<nValueTypes::I32EnumVtr>;
using F64Vtr = tNumbers<nValueTypes::F64Vtr>;
} // namespace nAccessorTypes

/// What the value types see: the one framework function of the export, which serves the attribute of the ID.
template <class Target, class Function>
struct tFunctionAccess {
    const Target& target;
    Function function;
    tAttributeID id;

    /// A text or list that the framework could not fill whole is the value type's to refuse.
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
[[nodiscard, VDWBAI_SHARED_STEP]] inline bool beginAccessor(tEntryCall& call, const HostStringInput* selector,
                                                            const Inputs&... inputs)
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
    VDWBAI_ACCESSOR_##operations(DEFINE_ACCESSOR, kind, id, type, property, entry, nVDMSAI100)
// The same for a class that has a step of its own in place of the framework's function: the class's
// `<operation><ID>`, which takes what that function would take (`tReadInTaskClass::get1225`).
#define DEFINE_OWN_ACCESSORS(kind, id, operations, type, property, entry)                                              \
    VDWBAI_ACCESSOR_##operations(DEFINE_ACCESSOR, kind, id, type, property, entry, t##kind##Class)
#define DEFINE_ACCESSOR(operation, kind, id, type, property, entry, scope)                                             \
    VDWBAI_DECLARE_ACCESSOR_##operation(kind, id, type)                                                                \
    {                                                                                                                  \
        static constexpr tAccessorMember kMember{#operation property, entry, tAttributeID{0x##id}};                    \
        return DEFINE_ACCESSOR_CALL_##operation(t##kind##Class, nAccessorTypes::type, ACCESSOR_OWNER_##kind,           \
                                                scope::operation##id);                                                 \
    }
#define DEFINE_ACCESSOR_CALL_get(Class, Type, owner, function)                                                         \
    getThrough<Class, Type>(kMember, owner, attributeID, value, errorText, function)
#define DEFINE_ACCESSOR_CALL_set(Class, Type, owner, function)                                                         \
    setThrough<Class, Type>(kMember, owner, attributeID, value, errorText, function)
#define DEFINE_ACCESSOR_CALL_reset(Class, Type, owner, function)                                                       \
    resetThrough<Class, Type>(kMember, owner, attributeID, errorText, function)

#define ACCESSOR_OWNER_ON_TASK task, selector
#define ACCESSOR_OWNER_ON_TASK_ALONE task, nullptr
#define ACCESSOR_OWNER_ON_CHANNELS task, channels
#define ACCESSOR_OWNER_ON_OBJECT session, name
#define ACCESSOR_OWNER_ON_SYSTEM unused, nullptr

} // namespace nVDWBAI100
