// The two read attributes that the library keeps in the task object besides the reader's attribute of their ID: the
// waveform-attribute mode, which the waveform reads look at, and the read-all-available flag.
//
// A getter reads the task's field alone. A set or a reset changes the attribute by the framework's rules, and then,
// when nothing failed, the field, so that the two agree after every call that succeeds. The field takes the value
// asked for, even where the attribute's coercer adjusted it. Each takes what the framework's function of an attribute
// would take, is given a task that is not NULL, and needs the task's lock.
#pragma once

#include "frame/status/status.h"

#include <korvo/task.h>

namespace nVDWBAI100 {

void getWaveformAttributeMode(tTask* task, int32_t& mode, tStatus2& status);
/// Refuses a mode other than 10287, 10140 and 10141 with -200077, and changes nothing then.
void setReadAttributeWfmAttr(tTask* task, int32_t mode, tStatus2& status);
void resetWaveformAttributeMode(tTask* task, tStatus2& status);

/// 1 when the task's flag is anything but 0.
void getReadAllAvailableSamples(tTask* task, uint32_t& isOn, tStatus2& status);
/// Takes 0 or 1.
void setReadAllAvailableSamples(tTask* task, uint32_t isOn, tStatus2& status);
void resetReadAllAvailableSamples(tTask* task, tStatus2& status);

} // namespace nVDWBAI100
