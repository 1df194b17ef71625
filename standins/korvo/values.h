// Tables of attributes that the framework exchanges through value holders.
#pragma once

#include "standins/korvo/framework.h"

#include <korvo/values.h>

namespace nStandIn::korvo {

/// An attribute whose value is always of the type of its default.
struct tValueEntry {
    tValueEntry(tAttributeID entryID, tHeldValue entryDefault)
        : id(entryID), defaultValue(std::move(entryDefault)), value(defaultValue)
    {}

    tAttributeID id;
    tHeldValue defaultValue;
    tHeldValue value;
};

using tValueTable = std::vector<tValueEntry>;

/// Reports -200452, with the ID as report item 43, when the table has no such attribute.
tValueEntry* findEntry(tValueTable& table, tAttributeID id, tStatus2& status);
/// NULL when the table has no such attribute.
tValueEntry* findEntry(tValueTable& table, tAttributeID id);

// These report -89000 when the holder is of another type than the attribute.
void readEntry(const tValueEntry& entry, nVDAVL100::iValue& holder, tStatus2& status);
void writeEntry(tValueEntry& entry, const nVDAVL100::iValue& holder, tStatus2& status);

/// Answers false when the table has no such attribute or it is of another type.
bool putEntry(tValueTable& table, tAttributeID id, tHeldValue value);

/// For the journal: the holder's type, and with `withValue` the value that it holds.
tWord describeHolder(const nVDAVL100::iValue& holder, bool withValue);

} // namespace nStandIn::korvo
