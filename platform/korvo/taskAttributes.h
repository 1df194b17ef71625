// The attributes of a task itself, exchanged through a value holder. The framework looks the attribute up, checks the
// holder's type and keeps the attribute's state. All of these need the task's lock, and refuse a NULL or destroyed
// task without touching it.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/values.h>

namespace nVDMSAI100 {

class tTask;

using nVDKVXA100::tAttributeID;

/// Fills the holder with the attribute's value. A holder of another type than the attribute's is -89000.
void getTaskAttribute(tTask& task, tAttributeID id, nVDAVL100::iValue& value, tStatus2& status);
/// Sets the attribute from the holder's value, which it takes as it is.
void setTaskAttribute(tTask& task, tAttributeID id, const nVDAVL100::iValue& value, tStatus2& status);
/// Restores the attribute's default.
void resetTaskAttribute(tTask& task, tAttributeID id, tStatus2& status);

} // namespace nVDMSAI100
