// The rules by which the value of one of the framework's attribute objects is set, committed and reset.
//
// All of it needs the lock of the attribute's owner. An operation answers whether it changed the attribute, and makes
// its copies before it touches a field, so a lack of memory leaves the attribute as it was.
#pragma once

#include "frame/status/status.h"
#include "frame/text/caseInsensitive.h"

#include <korvo/attributes.h>

namespace nVDWBAI100 {

using nVDMEL200::iAttribute;
using nVDMEL200::tAttributeOf;
using nVDMEL200::tObservableOf;
using nVDMEL200::tValueState;

template <class Attribute>
concept Observable = requires(Attribute& attribute) { attribute.observer; };

/// A NaN equals nothing, and texts are equal whatever their case.
template <class T>
bool isSameValue(const T& first, const T& second)
{
    if constexpr (std::is_same_v<T, tWideString>) {
        return compareCaseInsensitive(first, second) == 0;
    } else if constexpr (std::ranges::range<T>) {
        return std::ranges::equal(first, second, isSameValue<typename T::value_type>);
    } else {
        return first == second;
    }
}

template <class T>
T copyValue(const T& value, tStatus2& status, tWhere where = tWhere::current())
{
    T copy = value;
    if constexpr (FallibleContainer<T>) {
        checkAllocation(copy, status, where);
    }
    return copy;
}

/// NULL, with a bare error, when the attribute is missing or of another class.
template <class Attribute>
Attribute* castToAttribute(iAttribute* attribute, tStatus2& status)
{
    Attribute* typed = status.isFatal() ? nullptr : nVDORB100::classCast<Attribute>(attribute);
    if (!typed) {
        setBareCode(status, kErrorWrongClass);
    }
    return typed;
}

inline constexpr auto& castToAttributeF64 = castToAttribute<tAttributeOf<double>>;

/// The part of an attribute that a set or a reset replaces.
template <class T>
struct tAttributeValue {
    tValueState state;
    uint32_t flag;
    T desired;
    T actual;

    /// Cannot fail.
    template <class Attribute>
    void moveInto(Attribute& attribute)
    {
        attribute.state = state;
        attribute.flag = flag;
        attribute.desiredValue = std::move(desired);
        attribute.actualValue = std::move(actual);
    }
};

template <class Attribute, class T = typename Attribute::tValue>
bool holdsValue(const Attribute& attribute, const T& value, tValueState state)
{
    return attribute.state == state && isSameValue(attribute.desiredValue, value);
}

/// Asks the validator, coerces and stores. It runs no committal strategy.
template <class Attribute, class T = typename Attribute::tValue>
bool setAttributeValue(Attribute& attribute, const std::type_identity_t<T>& value, tStatus2& status,
                       tValueState state = tValueState::kSetByUser)
{
    if (status.isFatal()) {
        return false;
    }
    // A block does not hold for an attribute that has a committal strategy.
    if (attribute.stateValidator->isChangeBlocked(status) && !attribute.committalStrategy) {
        attribute.setStatusAndDescription(kErrorAttributeChangeBlocked, status);
        return false;
    }
    if (holdsValue(attribute, value, state)) {
        return false;
    }
    tAttributeValue<T> next{state, 0, copyValue(value, status), copyValue(value, status)};
    if (attribute.coercer) {
        attribute.coercer->coerce(next.actual, attribute.ID, attribute.coercionContext, status);
    }
    if (status.isFatal()) {
        return false;
    }
    next.moveInto(attribute);
    return true;
}

/// Sets and commits, and takes the set back when either fails. The commit runs even for an unchanged value, and it is
/// the commit that says whether anything changed.
template <class Attribute, class T = typename Attribute::tValue>
bool setAttributeValueCommitted(Attribute& attribute, const std::type_identity_t<T>& value, tStatus2& status,
                                tValueState state = tValueState::kSetByUser)
{
    if (!attribute.committalStrategy || status.isFatal()) {
        return setAttributeValue(attribute, value, status, state);
    }
    tAttributeValue<T> saved{attribute.state, attribute.flag, copyValue(attribute.desiredValue, status),
                             copyValue(attribute.actualValue, status)};
    if (status.isFatal()) {
        return false;
    }
    setAttributeValue(attribute, value, status, state);
    const bool changed = attribute._invokeCommittalStrategy(status) != 0;
    if (status.isFatal()) {
        saved.moveInto(attribute);
        return false;
    }
    return changed;
}

/// The same, except that a value that needs no commit may be repeated even while changes are blocked.
template <class Attribute, class T = typename Attribute::tValue>
bool setAttributeValueUnlessHeld(Attribute& attribute, const std::type_identity_t<T>& value, tStatus2& status,
                                 tValueState state = tValueState::kSetByUser)
{
    return (attribute.committalStrategy || !holdsValue(attribute, value, state)) &&
           setAttributeValueCommitted(attribute, value, status, state);
}

/// Asks nobody, and counts as a change even when the default was in force.
template <class Attribute>
bool resetAttributeValue(Attribute& attribute, tStatus2& status)
{
    if (status.isFatal()) {
        return false;
    }
    tAttributeValue<typename Attribute::tValue> next{
        tValueState::kDefault, 0, copyValue(attribute.defaultValue, status), copyValue(attribute.defaultValue, status)};
    if (status.isFatal()) {
        return false;
    }
    next.moveInto(attribute);
    return true;
}

/// Commits a change that has been made, if the attribute is committed at all. A failure is not taken back.
inline bool commitAttribute(nVDMEL200::tAttributeBase& attribute, bool changed, tStatus2& status)
{
    return attribute.committalStrategy && status.isNotFatal() ? attribute._invokeCommittalStrategy(status) != 0
                                                              : changed;
}

/// Makes the change, tells the observer even if nothing changed, and commits. An observer that fails takes it back.
template <Observable Attribute, class Change>
bool changeObservedAttribute(Attribute& attribute, tStatus2& status, Change change)
{
    if (status.isFatal()) {
        return false;
    }
    Attribute before = attribute;
    before.coercer = nullptr;
    before.coercionContext = nullptr;
    if constexpr (FallibleContainer<typename Attribute::tValue>) {
        checkAllocation(before.defaultValue, status);
        checkAllocation(before.desiredValue, status);
        checkAllocation(before.actualValue, status);
    }

    const bool changed = change();
    if (attribute.observer && status.isNotFatal()) {
        attribute.observer->notify(before, attribute, status);
        if (status.isFatal()) {
            before.coercer = attribute.coercer;
            before.coercionContext = attribute.coercionContext;
            attribute = std::move(before);
            return false;
        }
    }
    return commitAttribute(attribute, changed, status);
}

template <Observable Attribute>
bool setAttributeValueObservable(Attribute& attribute, const typename Attribute::tValue& value, tStatus2& status)
{
    return changeObservedAttribute(attribute, status, [&] { return setAttributeValue(attribute, value, status); });
}

template <Observable Attribute>
bool resetAttributeValueObservable(Attribute& attribute, tStatus2& status)
{
    return changeObservedAttribute(attribute, status, [&] { return resetAttributeValue(attribute, status); });
}

/// Says which channel or device a failure concerns. The first context stays, and a failure to add it is dropped.
void addContextToStatusDescription(iStatusDescription& description, const tWideString& context);

} // namespace nVDWBAI100
