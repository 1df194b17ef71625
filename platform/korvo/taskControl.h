// Driving a task through its life, and the devices behind it.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

// These are called without the task's lock, and refuse a NULL or destroyed task themselves.

/// May clear `flushEvents`, when the task's pending events are to stay.
void KAPIControl130(tTask* task, TaskControlMode mode, uint32_t& flushEvents, tStatus2& status);
void KAPIAbort(tTask* task, tStatus2& status);
void KAPIIsTaskDone(tTask* task, int32_t incomingStatus, uint32_t& isDone, tStatus2& status);
void KAPITestClearLastQueriedAttribute(tTask* task, tStatus2& status);

// These need the task's lock.

void KAPIWaitUntilDone(tTask* task, double timeout, tStatus2& status);
void KAPIWaitForValidTimestamp(tTask* task, nVDKVXA100::tTimestampEvent event, double timeout, tSSTimeAbsolute& time,
                               tStatus2& status);
void KAPIGetTaskState(tTask* task, nVDMAS100::tTaskState* state, tStatus2& status);
void KAPIGetAttributeState(tTask* task, nVDMAS100::tAttributeState* state, tStatus2& status);
void KAPIGetRuntimeState(tTask* task, nVDMAS100::tRuntimeState* state, tStatus2& status);
void KAPITestLastQueriedAttribute(tTask* task, nVDKVXA100::tAttributeID& id, tStatus2& status);

// These address a device.

void KAPIDeviceReset(const tWideString& device, tStatus2& status);
void KAPIDeviceSelfTest(const tWideString& device, tStatus2& status);
void KAPIDeviceSelfTest(const tWideString& device, const tWideString& option, tStatus2& status);

} // namespace nVDMSAI100
