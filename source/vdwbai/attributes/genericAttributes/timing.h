// A task's timing attributes by ID.
//
// One ID stands for an attribute in each timing object that `names` reach; tConstCache::emptyListW reaches all. The
// caller holds the task's lock.
#pragma once

#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

/// Whether the ID is read from the trigger masters rather than the clock masters.
bool isTriggerAttribute(tAttributeID id);

/// The attributes that a getter reads: those of the clock masters, or of the trigger masters for a trigger attribute.
/// Has the task's attributes verified first.
tAttributeList findTimingMasters(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status);

/// An observable class must be had; there is no plain one in its place.
template <class Attribute>
void getTimingAttribute(tTask& task, const tList<tWideString>& names, tAttributeID id,
                        typename Attribute::tValue* value, tStatus2& status)
{
    getAgreedValue<Attribute>(findTimingMasters(task, names, id, status), id,
                              {.disagreement = kErrorTimingAttributesDisagree}, value, status);
}

template <class Attribute>
void getTimingAttributeDesired(tTask& task, const tList<tWideString>& names, tAttributeID id,
                               typename Attribute::tValue* value, tStatus2& status)
{
    getAgreedValue<Attribute>(findTimingMasters(task, names, id, status), id,
                              {.which = tWhichValue::kDesired, .disagreement = kErrorTimingAttributesDisagree}, value,
                              status);
}

/// Changes every attribute of the ID that `names` reach, and marks the task after each change. Those that changed
/// before a failure stay changed.
void changeTimingAttributes(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status,
                            tEntryChange change);

/// Where an observable class is asked for, the plain one serves too.
template <class Attribute>
void setTimingAttribute(tTask& task, const tList<tWideString>& names, tAttributeID id,
                        const typename Attribute::tValue& value, tStatus2& status)
{
    changeTimingAttributes(task, names, id, status,
                           [&](iAttribute* entry) { return setEntry<Attribute>(entry, value, status); });
}

/// An observable class must be had; there is no plain one in its place.
template <class Attribute>
void resetTimingAttribute(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status)
{
    changeTimingAttributes(task, names, id, status,
                           [&](iAttribute* entry) { return resetEntry<Attribute>(entry, status); });
}

// The members that other parts of the library call by name.
inline constexpr auto& getTimingAttributeU32 = getTimingAttribute<tAttributeOf<uint32_t>>;
inline constexpr auto& getTimingAttributeI32 = getTimingAttribute<tAttributeOf<int32_t>>;
inline constexpr auto& getTimingAttributeF64 = getTimingAttribute<tAttributeOf<double>>;
inline constexpr auto& getTimingAttributeTime = getTimingAttribute<tAttributeOf<tSSTimeAbsolute>>;
inline constexpr auto& getTimingAttributeDesiredU32 = getTimingAttributeDesired<tAttributeOf<uint32_t>>;
inline constexpr auto& getTimingAttributeDesiredF64 = getTimingAttributeDesired<tAttributeOf<double>>;
inline constexpr auto& setTimingAttributeU32 = setTimingAttribute<tAttributeOf<uint32_t>>;
inline constexpr auto& setTimingAttributeI32 = setTimingAttribute<tAttributeOf<int32_t>>;
inline constexpr auto& setTimingAttributeU64 = setTimingAttribute<tAttributeOf<uint64_t>>;
inline constexpr auto& setTimingAttributeF64 = setTimingAttribute<tAttributeOf<double>>;
inline constexpr auto& setTimingAttributeTime = setTimingAttribute<tAttributeOf<tSSTimeAbsolute>>;
inline constexpr auto& resetTimingAttributeTime = resetTimingAttribute<tAttributeOf<tSSTimeAbsolute>>;

} // namespace nVDWBAI100
