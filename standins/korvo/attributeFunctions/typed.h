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

/// Where a class finds its attributes. The others reach theirs in the same way, by what their functions are given.
enum class tAttributeClass {
    kBuffer, ///< the task's buffer sizes: the input's those of its reader, the output's those of its writer
};

/// What a function is given to find its attribute: a task, a task and the names of its channels, the decorated name
/// of an object, or nothing. A NULL or destroyed task is refused.
struct tOwner {
    enum tForm { kTask, kTaskAndChannels, kName, kNothing };

    static tOwner of(tTask* task) { return {kTask, task}; }

    tForm form = kNothing;
    tTask* task = nullptr;
    const tVector<tWideString>* channels = nullptr;
    const tWideString* name = nullptr;
};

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

    /// The owner's attribute object of the ID, of the attribute type `Attribute`: -200452 when the owner has none,
    /// -89000 when it is of another type.
    template <class Attribute>
    Attribute* find(tStatus2& status) const
    {
        nVDMEL200::iAttribute* const found = findAny(status);
        if (status.isFatal()) {
            return nullptr;
        }
        if (!found) {
            reportAttribute(status, kErrorNoSuchAttribute, _id);
            return nullptr;
        }
        auto* const attribute = nVDORB100::classCast<Attribute>(found);
        expect(attribute != nullptr, kErrorWrongClass, status);
        return attribute;
    }

private:
    static bool hasInjections();

    template <class... Arguments>
    void enterOwner(tCall call, const Arguments&... arguments)
    {
        if (_owner.form == tOwner::kTask || _owner.form == tOwner::kTaskAndChannels) {
            _use.emplace(enterTask(call, _owner.task, arguments...));
            expect(bool(*_use) || call.status.isFatal(), kErrorNoTask, call.status);
        } else if (_owner.form == tOwner::kName) {
            enter(call, *_owner.name, arguments...);
        } else {
            enter(call, arguments...);
        }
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

template <class T>
void getAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id, T& value)
{
    const tLookup lookup(call, kind, owner, id);
    if (call.status.isFatal()) {
        return;
    }
    if (const tInjection::tValue* injected = lookup.injectedValue()) {
        expect(convertInjected(*injected, value, call.status), kErrorWrongClass, call.status);
    } else if (auto* attribute = lookup.find<nVDMEL200::tAttributeOf<T>>(call.status)) {
        if (attribute->retrievalStrategy) {
            attribute->_invokeRetrievalStrategy(call.status);
        }
        if (call.status.isNotFatal()) {
            value = attribute->actualValue;
        }
    }
    lookup.finish(call.status);
}

/// The value is taken as it is: the stand-in coerces nothing.
template <class T>
void setAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id, const T& value)
{
    const tLookup lookup(call, kind, owner, id, value);
    if (auto* attribute = call.status.isNotFatal() ? lookup.find<nVDMEL200::tAttributeOf<T>>(call.status) : nullptr) {
        attribute->desiredValue = attribute->actualValue = value;
        attribute->state = nVDMEL200::tValueState::kSetByUser;
    }
    lookup.finish(call.status);
}

template <class T>
void resetAttribute(tCall call, tAttributeClass kind, const tOwner& owner, tAttributeID id)
{
    const tLookup lookup(call, kind, owner, id);
    if (auto* attribute = call.status.isNotFatal() ? lookup.find<nVDMEL200::tAttributeOf<T>>(call.status) : nullptr) {
        attribute->desiredValue = attribute->actualValue = attribute->defaultValue;
        attribute->state = nVDMEL200::tValueState::kDefault;
    }
    lookup.finish(call.status);
}

} // namespace nStandIn::korvo
