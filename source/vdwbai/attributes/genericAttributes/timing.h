// A task's timing attributes by ID.
//
// One ID stands for an attribute in each timing object that `names` reach; tConstCache::emptyListW reaches all. The
// caller holds the task's lock.
#pragma once

#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

/// Whether the ID is read from the trigger masters rather than the clock masters.
bool isTriggerAttribute(tAttributeID id);

/// Has the task's attributes verified first.
tAttributeList findTimingMasters(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status);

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

/// Marks the task after each change. Those that changed before a failure stay changed.
void changeTimingAttributes(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status,
                            tEntryChange change);

template <class Attribute>
void setTimingAttribute(tTask& task, const tList<tWideString>& names, tAttributeID id,
                        const typename Attribute::tValue& value, tStatus2& status)
{
    changeTimingAttributes(task, names, id, status,
                           [&](iAttribute* entry) { return setEntry<Attribute>(entry, value, status); });
}

template <class Attribute>
void resetTimingAttribute(tTask& task, const tList<tWideString>& names, tAttributeID id, tStatus2& status)
{
    changeTimingAttributes(task, names, id, status,
                           [&](iAttribute* entry) { return resetEntry<Attribute>(entry, status); });
}

inline constexpr auto& getTimingAttributeI32 = getTimingAttribute<tAttributeOf<int32_t>>;
inline constexpr auto& getTimingAttributeF64 = getTimingAttribute<tAttributeOf<double>>;
inline constexpr auto& setTimingAttributeI32 = setTimingAttribute<tAttributeOf<int32_t>>;
inline constexpr auto& setTimingAttributeU64 = setTimingAttribute<tAttributeOf<uint64_t>>;
inline constexpr auto& setTimingAttributeF64 = setTimingAttribute<tAttributeOf<double>>;

} // namespace nVDWBAI100
