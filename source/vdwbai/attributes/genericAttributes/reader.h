// The attributes of a task's reader and of its writer by ID: one attribute for each ID, which the framework finds for
// the whole task. There is nothing to agree and no transaction. The caller holds the task's lock.
#pragma once

#include "attributes/genericAttributes/entries.h"

namespace nVDWBAI100 {

/// Whose attributes a lookup reaches.
enum class tStreamSide { kReader, kWriter };

/// NULL when the framework has none of that ID. Whether the task has a reader or a writer at all is the framework's to
/// say.
template <tStreamSide side>
iAttribute* findStreamAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    if constexpr (side == tStreamSide::kReader) {
        return getReadAttributePtr(task, id, status);
    } else {
        return getWriteAttributePtr(task, id, status);
    }
}

/// Has the task's attributes verified first. The value is delivered even when the retrieval strategy fails.
template <class Attribute, tStreamSide side>
[[gnu::always_inline]] inline void getStreamAttribute(tTask& task, tAttributeID id, typename Attribute::tValue* value,
                                                      tStatus2& status)
{
    verifyAttributes(task, status);
    iAttribute* const entry = findStreamAttribute<side>(task, id, status);
    getSingleValue<Attribute>(entry, value, status);
}

/// The task is marked not verified as soon as the attribute has changed.
template <tStreamSide side, class Change>
void changeStreamAttribute(tTask& task, tAttributeID id, tStatus2& status, Change change)
{
    iAttribute* const entry = findStreamAttribute<side>(task, id, status);
    changeEntries(task, {&entry, 1}, tMarking::kAfterEachChange, status, change);
}

/// A value that the user has set already, of an attribute without a commit, changes nothing and marks nothing.
template <class Attribute, tStreamSide side>
void setStreamAttribute(tTask& task, tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
{
    changeStreamAttribute<side>(task, id, status,
                                [&](iAttribute* entry) { return setEntry<Attribute>(entry, value, status); });
}

/// Counts as a change, and so marks the task, unless its commit says otherwise; a failed commit is not taken back.
template <class Attribute, tStreamSide side>
void resetStreamAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    changeStreamAttribute<side>(task, id, status,
                                [&](iAttribute* entry) { return resetEntry<Attribute>(entry, status); });
}

} // namespace nVDWBAI100
