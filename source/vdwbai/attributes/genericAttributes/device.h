// A task's device attributes by ID: one attribute of that ID in each device. The Device templates reach every device
// that the task uses; the DeviceMulti ones the devices that `devices` names, where no names stand for what the
// framework makes of them.
//
// A change goes from one device to the next until one fails. It is not taken back on the devices before, and a reset
// whose commit fails is not taken back at all. The caller holds the task's lock.
#pragma once

#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

/// The attribute of the ID in each of the task's devices, in the framework's order. An entry may be NULL.
tAttributeList findDeviceAttributes(tTask& task, tAttributeID id, tStatus2& status);
/// The attribute of the ID in each of the named devices, in their order.
tAttributeList findDeviceMultiAttributes(tTask& task, const tList<tWideString>& devices, tAttributeID id,
                                         tStatus2& status);
/// Adds to the failure in `status` the name of the device at `index` of what `findDeviceMultiAttributes` answered.
void addDeviceFailureContext(tTask& task, const tList<tWideString>& devices, tAttributeID id, uint32_t index,
                             tStatus2& status);

/// A getter delivers the first device's value even when a later device disagrees; without devices it delivers
/// nothing, and no error.
inline constexpr tAgreement kDeviceAgreement{
    .disagreement = kErrorDeviceAttributesDisagree, .deliversFirst = true, .refusesNone = false};

template <class Attribute>
void getDeviceAttribute(tTask& task, tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
{
    verifyAttributes(task, status);
    getAgreedValue<Attribute>(findDeviceAttributes(task, id, status), id, kDeviceAgreement, value, status);
}

/// The task is told once that its attributes need verifying, if any device changed, even after a failure; that
/// telling cannot replace the failure.
template <class Attribute>
void setDeviceAttribute(tTask& task, tAttributeID id, const typename Attribute::tValue* value, tStatus2& status)
{
    changeEntries(task, findDeviceAttributes(task, id, status), tMarking::kOnceOnOwnStatus, status,
                  [&](iAttribute* entry) { return setEntry<Attribute>(entry, *value, status); });
}

/// A reset counts as a change, so any device that it reaches has the task told.
template <class Attribute>
void resetDeviceAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    changeEntries(task, findDeviceAttributes(task, id, status), tMarking::kOnceOnOwnStatus, status,
                  [&](iAttribute* entry) { return resetEntry<Attribute>(entry, status); });
}

/// The framework answers with one attribute for all the named devices, so there is nothing to agree. Its value is
/// delivered whatever its retrieval strategy says.
template <class Attribute>
void getDeviceMultiAttribute(tTask& task, const tList<tWideString>& devices, tAttributeID id,
                             typename Attribute::tValue* value, tStatus2& status)
{
    verifyAttributes(task, status);
    iAttribute* const attribute = getDeviceMultiAttributePtr(task, devices, id, status);
    getAgreedValue<Attribute>({&attribute, 1}, id, kDeviceAgreement, value, status);
}

/// The device whose change failed is named in the error. A device whose attribute is missing or of another class ends
/// the change before it is tried, so it is not named.
template <class Attribute>
void setDeviceMultiAttribute(tTask& task, const tList<tWideString>& devices, tAttributeID id,
                             const typename Attribute::tValue* value, tStatus2& status)
{
    // Whether the change was tried is the cast that `setEntry` makes, which for a plain attribute is this one.
    static_assert(!Observable<Attribute>, "devices have no observable attributes");
    bool wasTried = false;
    changeEntries(
        task, findDeviceMultiAttributes(task, devices, id, status), tMarking::kOnceAfterAll, status,
        [&](iAttribute* entry) {
            wasTried = nVDORB100::classCast<Attribute>(entry) != nullptr;
            return setEntry<Attribute>(entry, *value, status);
        },
        [&](uint32_t index) {
            if (wasTried) {
                addDeviceFailureContext(task, devices, id, index, status);
            }
        });
}

template <class Attribute>
void resetDeviceMultiAttribute(tTask& task, const tList<tWideString>& devices, tAttributeID id, tStatus2& status)
{
    changeEntries(task, findDeviceMultiAttributes(task, devices, id, status), tMarking::kOnceAfterAll, status,
                  [&](iAttribute* entry) { return resetEntry<Attribute>(entry, status); });
}

/// Sets an i32 on every device of the task, under the task's lock.
inline constexpr auto& setDeviceAttributeI32 = setDeviceAttribute<tAttributeOf<int32_t>>;

} // namespace nVDWBAI100
