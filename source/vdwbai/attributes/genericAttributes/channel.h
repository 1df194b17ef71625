// A task's channel attributes by ID: one attribute of that ID in each of the named channels. An empty list of names
// stands for what the framework makes of it. The caller holds the task's lock.
#pragma once

#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

/// The code for channels whose values differ, which says whether the caller named none, one or several.
int32_t channelDisagreementFor(const tList<tWideString>& channels);

/// Where an observable class is asked for, the plain one serves too.
template <class Attribute, tWhichValue which = tWhichValue::kActual>
void getChannelAttribute(tTask& task, const tList<tWideString>& channels, tAttributeID id,
                         typename Attribute::tValue* value, tStatus2& status)
{
    verifyAttributes(task, status);
    tAttributeList entries;
    getChannelAttributeList(task, id, channels, entries, status);
    checkAllocation(entries, status);
    getAgreedValue<typename Attribute::tPlain>(
        entries, id, {.which = which, .disagreement = channelDisagreementFor(channels)}, value, status);
}

/// Whether a failed change names in the error the channel that it failed on: a set does, a reset does not.
enum class tFailedChannel { kNamed, kUnnamed };

/// In one transaction of the framework's, which ends whatever happens. Those channels before a failure stay changed.
void changeChannelAttributes(tTask& task, const tList<tWideString>& channels, tAttributeID id, tStatus2& status,
                             tFailedChannel failed, tEntryChange change);

template <class Attribute>
void setChannelAttribute(tTask& task, const tList<tWideString>& channels, tAttributeID id,
                         const typename Attribute::tValue& value, tStatus2& status)
{
    changeChannelAttributes(task, channels, id, status, tFailedChannel::kNamed,
                            [&](iAttribute* entry) { return setEntry<Attribute>(entry, value, status); });
}

/// Where an observable class is asked for, the plain one serves too.
template <class Attribute>
void resetChannelAttribute(tTask& task, const tList<tWideString>& channels, tAttributeID id, tStatus2& status)
{
    changeChannelAttributes(task, channels, id, status, tFailedChannel::kUnnamed, [&](iAttribute* entry) {
        return resetEntry<Attribute, tObservance::kLenient>(entry, status);
    });
}

inline constexpr auto& setChannelAttributeI32 = setChannelAttribute<tAttributeOf<int32_t>>;
inline constexpr auto& setChannelAttributeWstring = setChannelAttribute<tAttributeOf<tWideString>>;
inline constexpr auto& getChannelAttributeTime = getChannelAttribute<tAttributeOf<tSSTimeAbsolute>>;
inline constexpr auto& setChannelAttributeTime = setChannelAttribute<tAttributeOf<tSSTimeAbsolute>>;
inline constexpr auto& resetChannelAttributeTime = resetChannelAttribute<tAttributeOf<tSSTimeAbsolute>>;
inline constexpr auto& getChannelAttributeDesiredF64 = getChannelAttribute<tAttributeOf<double>, tWhichValue::kDesired>;
inline constexpr auto& getChannelAttributeDesiredI32 =
    getChannelAttribute<tAttributeOf<int32_t>, tWhichValue::kDesired>;
inline constexpr auto& getChannelAttributeDesiredU32 =
    getChannelAttribute<tAttributeOf<uint32_t>, tWhichValue::kDesired>;

} // namespace nVDWBAI100
