// The moments that a task's channels and timing keep. One road serves all of them:
//
//     trace the inputs, check the value pointer and the ID, lock the task, select the channels or devices and copy
//     the moment, unlock, trace the outputs, error text.
//
// The moment is the framework's absolute time, whose bytes Wirebench's time stamp shares: it is copied, never
// converted.
#include "attributes/genericAttributes/channel.h"
#include "attributes/genericAttributes/timing.h"
#include "attributes/wbhandWrittenAttributes/selection.h"

#include <vdwbai/handWrittenAccessors.h>

#include <bit>

namespace nVDWBAI100 {
namespace {

/// What sets one export apart from the others of its routine.
struct tTimeMember {
    /// The operation and the traced property, "getAIChanCalCalDate".
    const char* traceName;
    tAttributeID id;
    /// Which error text the trace shows.
    const tErrorPolicy& errorEntry;
};

/// The calibration dates, of the channels that the names give.
struct tChannelTimeClass {
    static constexpr const char* kNamesEntry = "activeProperty";
    using tSelection = tChannelSelection;

    static constexpr auto& get = getChannelAttributeTime;
    static constexpr auto& set = setChannelAttributeTime;
    static constexpr auto& reset = resetChannelAttributeTime;
};

/// The moments of the timing of the devices that the names give.
struct tTimingTimeClass {
    static constexpr const char* kNamesEntry = "activeDevice";
    using tSelection = tTimingSelection;

    static constexpr auto& get = getTimingAttributeTime;
    static constexpr auto& set = setTimingAttributeTime;
    static constexpr auto& reset = resetTimingAttributeTime;
};

bool requireOwnID(const tTimeMember& member, tAttributeID id, tStatus2& status, tWhere where = tWhere::current())
{
    return require(id == member.id, kErrorNotThisAttribute, status, where);
}

template <class Class>
Text namesOf(const HostStringInput* names)
{
    return {Class::kNamesEntry, names ? *names : nullptr};
}

// The checks come in the order given, and the first refusal is the call's. The task is locked even when an argument
// has been refused; nothing is done under the lock then.

/// A failed read leaves the moment 0.
template <class Class>
int32_t getTime(const tTimeMember& member, tTask* task, const HostStringInput* names, tAttributeID id,
                HostTimeStamp* value, HostStringHandle* errorText)
{
    tEntryCall call(member.traceName, task, errorText, member.errorEntry);
    call.traceInputs(namesOf<Class>(names), Value{"attributeID", id, PeekTypeCode::kReadAttributeID},
                     Value{"dateValuePtr", value});
    requirePointer(value, call.status());
    requireOwnID(member, id, call.status());
    if (call.lockTask(kTakesLock)) {
        const typename Class::tSelection selection(*task, names, call.status());
        tSSTimeAbsolute time{};
        Class::get(*task, selection.names(), id, &time, call.status());
        *value = std::bit_cast<HostTimeStamp>(time);
    }
    call.unlockTask();
    return call.finish(TimeStamp{"absoluteTime", value});
}

template <class Class>
int32_t setTime(const tTimeMember& member, tTask* task, const HostStringInput* names, tAttributeID id,
                const HostTimeStamp* value, HostStringHandle* errorText)
{
    tEntryCall call(member.traceName, task, errorText, member.errorEntry);
    const TimeStamp time{"absoluteTime", value};
    call.traceInputs(namesOf<Class>(names), Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID},
                     Value{"dateValuePtr", value}, time);
    requireOwnID(member, id, call.status());
    requirePointer(value, call.status());
    if (call.lockTask(kTakesLock)) {
        const typename Class::tSelection selection(*task, names, call.status());
        Class::set(*task, selection.names(), id, time.toFramework(call.status()), call.status());
    }
    call.unlockTask();
    return call.finish();
}

template <class Class>
int32_t resetTime(const tTimeMember& member, tTask* task, const HostStringInput* names, tAttributeID id,
                  HostStringHandle* errorText)
{
    tEntryCall call(member.traceName, task, errorText, member.errorEntry);
    call.traceInputs(namesOf<Class>(names), Value{"attributeID", id, PeekTypeCode::kWrittenAttributeID});
    requireOwnID(member, id, call.status());
    if (call.lockTask(kTakesLock)) {
        const typename Class::tSelection selection(*task, names, call.status());
        Class::reset(*task, selection.names(), id, call.status());
    }
    call.unlockTask();
    return call.finish();
}

// The error entries of the table, by operation.
constexpr const tErrorPolicy& kErrorEntry_OwnText_get = kOwnTextEntry;
constexpr const tErrorPolicy& kErrorEntry_OwnText_set = kOwnTextEntry;
constexpr const tErrorPolicy& kErrorEntry_OwnText_reset = kOwnTextEntry;
constexpr const tErrorPolicy& kErrorEntry_CallerText_get = kCallerTextEntry;
constexpr const tErrorPolicy& kErrorEntry_CallerText_set = kCallerTextEntry;
constexpr const tErrorPolicy& kErrorEntry_CallerText_reset = kCallerTextEntry;
constexpr const tErrorPolicy& kErrorEntry_OwnTextWhenGot_get = kOwnTextEntry;
constexpr const tErrorPolicy& kErrorEntry_OwnTextWhenGot_set = kCallerTextEntry;
constexpr const tErrorPolicy& kErrorEntry_OwnTextWhenGot_reset = kCallerTextEntry;

} // namespace

#define DEFINE_TIME_ACCESSOR(operation, kind, id, property, entries)                                                   \
    VDWBAI_DECLARE_TIME_ACCESSOR_##operation(id)                                                                       \
    {                                                                                                                  \
        static constexpr tTimeMember kMember{#operation property, tAttributeID{0x##id},                                \
                                             kErrorEntry_##entries##_##operation};                                     \
        return DEFINE_TIME_CALL_##operation(t##kind##Class);                                                           \
    }
#define DEFINE_TIME_CALL_get(Class) getTime<Class>(kMember, task, names, attributeID, value, errorText)
#define DEFINE_TIME_CALL_set(Class) setTime<Class>(kMember, task, names, attributeID, value, errorText)
#define DEFINE_TIME_CALL_reset(Class) resetTime<Class>(kMember, task, names, attributeID, errorText)
#define TIME_ACCESSORS(kind, id, operations, property, entries)                                                        \
    VDWBAI_ACCESSOR_##operations(DEFINE_TIME_ACCESSOR, kind, id, property, entries)
#include <vdwbai/accessors/times.inc>

} // namespace nVDWBAI100
