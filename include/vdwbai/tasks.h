// The life of a task: creation, control, waits, queries and destruction.
//
// Wirebench holds a task as a refnum whose session value is the task. An `application` may be NULL, which means
// application 0.
#pragma once

#include <vdwbai/types.h>

#include <korvo/storage.h>

namespace nVDWBAI100 {
extern "C" {

// Creation. The new task is registered with Wirebench, which writes its refnum to `*refnum` and, with `autoCleanup`,
// destroys it when the program ends. An empty name is made up by the framework. `taskToCopy` names a saved task and
// `channels` lists saved global channels; either may be empty.

int32_t KrvCreateTask140(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText);
int32_t KrvCreateTask130(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText);
int32_t KrvCreateTask120(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringInput remoteTarget, HostStringHandle errorText);
int32_t KrvCreateTask110(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringHandle errorText);
int32_t KrvCreateAssistantTask(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy,
                               HostBoolean autoCleanup, HostStringInput location, HostStringHandle errorText);
int32_t KrvCreateTaskFromString(HostRefnum* refnum, HostStringInput name, nVDMS100::tURL::tFileFormat fileFormat,
                                HostStringInput definition, HostBoolean autoCleanup, HostStringHandle errorText);
int32_t KrvCreateTaskFromINI(HostRefnum* refnum, HostStringInput nameHint, HostStringInput definition);
int32_t KrvCreateDummyTask(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                           HostStringInput first, HostBoolean autoCleanup, HostStringInput second,
                           HostStringHandle errorText);
int32_t KrvCreateRemoteDummyTask(HostRefnum* refnum, HostStringInput name, HostStringInput first,
                                 HostBoolean autoCleanup, HostStringInput second, HostStringInput remoteTarget,
                                 HostStringHandle errorText);
int32_t KrvCreateSwitchScanlist110(HostRefnum* refnum, HostStringInput name, HostStringInput scanList,
                                   HostBoolean autoCleanup, HostStringHandle errorText);
int32_t KrvCreateWatchdogTimerTask(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                   HostBoolean autoCleanup, HostStringHandle errorText);
/// When either array is missing, both count as empty.
int32_t KrvCreateWatchdogTimerTask1620(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                       int32_t autoCleanup, double timeout, HostStringArrayInput expirationChannels,
                                       HostArrayInput<int32_t> expirationStates, HostStringHandle errorText);

// The oldest creators register nothing. They hand back the task itself, and its name in `name`.

int32_t KrvCreateTask(HostStringHandle name, HostStringInput taskToCopy, tTask** task, HostStringInput channels,
                      HostStringHandle errorText);
int32_t KrvCreateSwitchScanlist(HostStringHandle name, HostStringInput scanList, tTask** task,
                                HostStringHandle errorText);

/// Adds saved global channels.
int32_t KrvAddChannelsToTask(tTask* task, HostStringInput channels, HostStringHandle errorText);

/// Wirebench keeps the refnum.
int32_t KrvDestroyTask(tTask* task, HostStringHandle errorText);
/// Ends the refnum with its task. One that has no task is left alone.
int32_t KrvDestroyTask110(HostRefnum refnum, HostStringHandle errorText);

// Wirebench calls these itself.

/// Gives a named reference its task, or with a NULL `name` a configuration session. A failure shows only as a session
/// of 0.
int32_t KrvAutoCreateSessionWithWBContext(const HostStringInput* name, uint64_t* session,
                                          const HostApplicationRef* application);
int32_t KrvAutoCreateTask(const HostStringInput* name, uint64_t* session);
/// Aborts the task first.
int32_t KrvAutoDestroyTask(tTask* task);
int32_t KrvAbortTaskFromWBAbortButton(tTask* task);

// Control. A stop or an abort gets through while another thread blocks in a read or a wait.

/// Refuses kAbort. Writes `errorText` for the warning 200052 too.
int32_t KrvControl(tTask* task, TaskControlMode mode, HostStringHandle errorText);
/// After an incoming error only the modes that stop, unreserve or abort do anything; the others return 0.
int32_t KrvControl1620(tTask* task, TaskControlMode mode, int32_t incomingStatus, HostStringHandle errorText);
/// `mode` is only traced.
int32_t KrvAbort(tTask* task, TaskControlMode mode, HostStringHandle errorText);

// Waits, which hold the task's lock, and queries. `isLate` and `isDone` are optional.

int32_t KrvWaitUntilDone(tTask* task, double timeoutInSec, HostStringHandle errorText);
int32_t KrvWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, HostTimeStamp* time,
                                 HostStringHandle errorText);
/// Wirebench's abort button does not end this wait.
int32_t KrvWaitForNextSampleClock(tTask* task, double timeoutInSec, HostBoolean* isLate, HostStringHandle errorText);
int32_t KrvIsTaskDone(tTask* task, int32_t incomingStatus, HostBoolean* isDone, HostStringHandle errorText);
int32_t KrvGetTaskState(tTask* task, nVDMAS100::tTaskState* state);
int32_t KrvGetAttributeState(tTask* task, nVDMAS100::tAttributeState* state);
int32_t KrvGetRuntimeState(tTask* task, nVDMAS100::tRuntimeState* state);
int32_t KrvTestLastQueriedAttribute(tTask* task, tAttributeID* attribute);
int32_t KrvTestClearLastQueriedAttribute(tTask* task);

// Devices.

int32_t KrvDeviceReset(HostStringInput device, HostStringHandle errorText);
int32_t KrvDeviceSelfTest(HostStringInput device, HostStringHandle errorText);
int32_t KrvDeviceSelfTest110(HostStringInput device, HostStringInput option, HostStringHandle errorText);

// Debug sessions are not supported: both answer -223842.

int32_t KrvCommitDebugSession(tTask* task, HostStringHandle errorText);
int32_t KrvGetDebugTargets(void* unused, HostStringHandle errorText);
}
} // namespace nVDWBAI100
