// The road of the framework's own function of each attribute and operation. Each one is a thin call into the typed
// get, set or reset below, given its class and its ID: the class says where the owner keeps its attributes, and the
// attribute object of the ID holds the value, of the type that its kind says.
//
// A test's injection for the ID comes first (control.h); then the owner is asked.
#pragma once

#include "standins/korvo/tasks/task.h"

#include <korvo/attributes.h>

#include <mutex>

namespace nStandIn::korvo {

/// Where a class finds its attributes: each has a finder of its own, `find<Class>Attribute` below.
enum class tAttributeClass {
    kBuffer,
    kCalibrationInfo,
    kChannel,
    kDevice,
    kPersistedChannel,
    kPersistedScale,
    kPersistedTask,
    kPhysicalChannel,
    kRead,
    kScale,
    kSwitchChannel,
    kSwitchDevice,
    kSystem,
    kTask,
    kTimingSource,
    kWrite,
    // The flags of the hand-written accessors.
    kChannelFlag,
    kLocatedFlag,
};

/// What a function is given to find its attribute: a task, a task and the names of its channels (as single names, or
/// as one text that may name ranges and be followed by a target), the decorated name of an object, or nothing. A NULL
/// or destroyed task is refused.
struct tOwner {
    enum tForm { kTask, kTaskAndChannels, kTaskAndNames, kName, kNothing };

    static tOwner of(tTask* task) { return {kTask, task}; }
    static tOwner of(tTask* task, const tList<tWideString>& channels) { return {kTaskAndChannels, task, &channels}; }
    static tOwner of(tTask* task, const tWideString& names) { return {kTaskAndNames, task, nullptr, &names}; }
    static tOwner of(const tWideString& name) { return {kName, nullptr, nullptr, &name}; }

    tForm form = kNothing;
    tTask* task = nullptr;
    const tList<tWideString>* channels = nullptr;
    const tWideString* name = nullptr;
    /// What a finder made for this one call, such as the attributes of a named object, kept until the call ends.
    mutable std::shared_ptr<const void> held = nullptr;
};

// The finders of the classes: the attribute object of the ID that the owner keeps, or NULL when it has none. A task
// has been found alive and is held. An owner that does not exist is the finder's error in the status.
using tFinder = nVDMEL200::iAttribute* (*)(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findBufferAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findCalibrationInfoAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findDeviceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findPersistedChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findPersistedScaleAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findPersistedTaskAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findPhysicalChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findReadAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findScaleAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findSwitchChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findSwitchDeviceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findSystemAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findTaskAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findTimingSourceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findWriteAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findChannelFlagAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* findLocatedFlagAttribute(const tOwner& owner, tAttributeID id, tStatus2& status);

/// The test's injection for the ID, if there is one.
std::optional<tInjection> injectionFor(tAttributeID id);

/// A lookup of the attributes that the owner of one call keeps. It holds a reference on the task, if there is one.
class tLookup {
public:
    /// Journals the call as `function(owner, ...)` and applies what is scripted or injected for the ID.
    template <class... Arguments>
    tLookup(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id, const Arguments&... arguments)
        : _kind(kind), _owner(owner), _id(id)
    {
        enterOwner(call, arguments...);
        if (call.status.isNotFatal() && hasInjections()) [[unlikely]] {
            _injection = injectionFor(id);
            if (_injection && _injection->code < 0) {
                report(call.status, _injection->code);
            }
        }
    }

    /// A warning that is injected comes on top of the work.
    void finish(tStatus2& status) const
    {
        if (_injection && _injection->code > 0) {
            report(status, _injection->code);
        }
    }

    /// The value that the test injected for a getter, if any.
    const tInjection::tValue* injectedValue() const
    {
        return _injection && _injection->value.index() != 0 ? &_injection->value : nullptr;
    }

    /// Gives `work` the owner's attribute object of the ID as one that holds a `T`, whichever way the attribute is
    /// saved: -200452 when the owner has none, -89000 when it holds another type.
    template <class T, class Work>
    void withAttribute(tStatus2& status, Work work) const
    {
        using namespace nVDMEL200;
        using tChannelName = tAttribute<T, tChannelNameAttributeSerializationStrategy>;
        using tScaleName = tAttribute<T, tScaleNameAttributeSerializationStrategy>;
        iAttribute* const found = findOrReport(status);
        if (!found) {
            return;
        }
        if (auto* plain = nVDORB100::classCast<tAttributeOf<T>>(found)) {
            work(*plain);
        } else if (auto* channelName = nVDORB100::classCast<tChannelName>(found)) {
            work(*channelName);
        } else if (auto* scaleName = nVDORB100::classCast<tScaleName>(found)) {
            work(*scaleName);
        } else {
            expect(false, kErrorWrongClass, status);
        }
    }

private:
    static bool hasInjections();

    /// NULL, with the reason in the status, when there is no attribute to work on.
    nVDMEL200::iAttribute* findOrReport(tStatus2& status) const
    {
        nVDMEL200::iAttribute* const found = findAny(status);
        if (status.isFatal()) {
            return nullptr;
        }
        if (!found) {
            reportAttribute(status, kErrorNoSuchAttribute, _id);
        }
        return found;
    }

    /// Channels named in one text are journaled as the function was given them.
    template <class... Arguments>
    void enterOwner(tCall call, const Arguments&... arguments)
    {
        if (_owner.form == tOwner::kTask || _owner.form == tOwner::kTaskAndChannels) {
            useTask(enterTask(call, _owner.task, arguments...), call.status);
        } else if (_owner.form == tOwner::kTaskAndNames) {
            useTask(enterTask(call, _owner.task, *_owner.name, arguments...), call.status);
        } else if (_owner.form == tOwner::kName) {
            enter(call, *_owner.name, arguments...);
        } else {
            enter(call, arguments...);
        }
    }

    void useTask(tTaskUse use, tStatus2& status)
    {
        _use.emplace(std::move(use));
        expect(bool(*_use) || status.isFatal(), kErrorNoTask, status);
    }

    nVDMEL200::iAttribute* findAny(tStatus2& status) const;

    tAttributeClass _kind;
    tOwner _owner;
    tAttributeID _id;
    std::optional<tTaskUse> _use;
    std::optional<tInjection> _injection;
};

/// An injected number or text as the attribute's type; false when it is of another kind.
template <class T>
bool convertInjected(const tInjection::tValue& injected, T& value, tStatus2& status)
{
    return std::visit(
        [&](const auto& held) {
            using tHeld = std::decay_t<decltype(held)>;
            if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<tHeld>) {
                value = static_cast<T>(held);
                return true;
            } else if constexpr (std::is_same_v<T, tWideString> && std::is_same_v<tHeld, std::u16string>) {
                deliver(held, value, status);
                return true;
            } else {
                return false;
            }
        },
        injected);
}

/// A text or list that could not be copied whole is a lack of memory.
template <class T>
bool expectCopied(const T& copy, tStatus2& status)
{
    if constexpr (FallibleContainer<T>) {
        return expectMemory(!copy.allocationFailed(), status);
    }
    return status.isNotFatal();
}

template <class T>
void getAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id, T& value)
{
    const tLookup lookup(call, kind, owner, id);
    if (call.status.isFatal()) {
        return;
    }
    if (const tInjection::tValue* injected = lookup.injectedValue()) {
        expect(convertInjected(*injected, value, call.status), kErrorWrongClass, call.status);
    } else {
        lookup.withAttribute<T>(call.status, [&](auto& attribute) {
            if (attribute.retrievalStrategy) {
                attribute._invokeRetrievalStrategy(call.status);
            }
            if (call.status.isNotFatal()) {
                value = attribute.actualValue;
                expectCopied(value, call.status);
            }
        });
    }
    lookup.finish(call.status);
}

/// The value is taken as it is: the stand-in coerces nothing. An attribute with a committal strategy hands it on to
/// where its owner keeps it.
template <class T>
void setAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id, const T& value)
{
    const tLookup lookup(call, kind, owner, id, value);
    if (call.status.isNotFatal()) {
        lookup.withAttribute<T>(call.status, [&](auto& attribute) {
            T desired = value;
            T actual = value;
            if (expectCopied(desired, call.status) && expectCopied(actual, call.status)) {
                attribute.desiredValue = std::move(desired);
                attribute.actualValue = std::move(actual);
                attribute.state = nVDMEL200::tValueState::kSetByUser;
                attribute._invokeCommittalStrategy(call.status);
            }
        });
    }
    lookup.finish(call.status);
}

template <class T>
void resetAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id)
{
    const tLookup lookup(call, kind, owner, id);
    if (call.status.isNotFatal()) {
        lookup.withAttribute<T>(call.status, [&](auto& attribute) {
            attribute.desiredValue = attribute.actualValue = attribute.defaultValue;
            attribute.state = nVDMEL200::tValueState::kDefault;
        });
    }
    lookup.finish(call.status);
}

} // namespace nStandIn::korvo
