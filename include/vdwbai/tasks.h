// The life of a task: creation, control, waits, queries and destruction.
//
// Wirebench holds a task as a refnum whose session value is the task. An `application` may be NULL, which means
// application 0.
#pragma once

#include <vdwbai/types.h>

#include <korvo/storage.h>
#include <korvo/taskSetup.h>

namespace nVDWBAI100 {
extern "C" {

// Creation. The new task is registered with Wirebench, which writes its refnum to `*refnum` and, with `autoCleanup`,
// destroys it when the program ends. An empty name is made up by the framework. `taskToCopy` names a saved task and
// `channels` lists saved global channels; either may be empty.

/// Creates a task in the application's store, refusing a name that a task deployed there already has.
int32_t KrvCreateTask140(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText);
/// Does what KrvCreateTask140 does.
int32_t KrvCreateTask130(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText);
/// Creates a task on `remoteTarget`, refusing a name that a task deployed in application 0 already has.
int32_t KrvCreateTask120(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringInput remoteTarget, HostStringHandle errorText);
/// Creates a task, refusing a name that a task deployed in application 0 already has.
int32_t KrvCreateTask110(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringHandle errorText);
/// Creates a task for the configuration assistant at `location`.
int32_t KrvCreateAssistantTask(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy,
                               HostBoolean autoCleanup, HostStringInput location, HostStringHandle errorText);
/// Creates a task from its saved text `definition`, written in `fileFormat`.
int32_t KrvCreateTaskFromString(HostRefnum* refnum, HostStringInput name, nVDMS100::tURL::tFileFormat fileFormat,
                                HostStringInput definition, HostBoolean autoCleanup, HostStringHandle errorText);
/// Creates a task from INI text, always with automatic clean-up; it writes no error text.
int32_t KrvCreateTaskFromINI(HostRefnum* refnum, HostStringInput nameHint, HostStringInput definition);
/// Creates a placeholder task in the application's store.
int32_t KrvCreateDummyTask(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                           HostStringInput first, HostBoolean autoCleanup, HostStringInput second,
                           HostStringHandle errorText);
/// Creates a placeholder task on `remoteTarget`.
int32_t KrvCreateRemoteDummyTask(HostRefnum* refnum, HostStringInput name, HostStringInput first,
                                 HostBoolean autoCleanup, HostStringInput second, HostStringInput remoteTarget,
                                 HostStringHandle errorText);
/// Creates a task that runs a switch scan list.
int32_t KrvCreateSwitchScanlist110(HostRefnum* refnum, HostStringInput name, HostStringInput scanList,
                                   HostBoolean autoCleanup, HostStringHandle errorText);
/// Creates a watchdog timer task on `device`.
int32_t KrvCreateWatchdogTimerTask(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                   HostBoolean autoCleanup, HostStringHandle errorText);
/// Creates a watchdog timer task with its timeout and expiration states; a missing array makes both empty.
int32_t KrvCreateWatchdogTimerTask1620(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                       int32_t autoCleanup, double timeout, HostStringArrayInput expirationChannels,
                                       HostArrayInput<int32_t> expirationStates, HostStringHandle errorText);

// The oldest creators register nothing. They hand back the task itself, and its name in `name`.

/// Creates a task, refusing a name that a task deployed in application 0 already has.
int32_t KrvCreateTask(HostStringHandle name, HostStringInput taskToCopy, tTask** task, HostStringInput channels,
                      HostStringHandle errorText);
/// Creates a task that runs a switch scan list.
int32_t KrvCreateSwitchScanlist(HostStringHandle name, HostStringInput scanList, tTask** task,
                                HostStringHandle errorText);

/// Adds saved global channels.
int32_t KrvAddChannelsToTask(tTask* task, HostStringInput channels, HostStringHandle errorText);

/// Destroys the task; Wirebench keeps the refnum.
int32_t KrvDestroyTask(tTask* task, HostStringHandle errorText);
/// Ends the refnum with its task. One that has no task is left alone.
int32_t KrvDestroyTask110(HostRefnum refnum, HostStringHandle errorText);

// Wirebench calls these itself.

/// Gives a named reference its task, or with a NULL `name` a configuration session. A failure shows only as a session
/// of 0.
int32_t KrvAutoCreateSessionWithWBContext(const HostStringInput* name, uint64_t* session,
                                          const HostApplicationRef* application);
/// Does what KrvAutoCreateSessionWithWBContext does, for application 0.
int32_t KrvAutoCreateTask(const HostStringInput* name, uint64_t* session);
/// Aborts and then destroys the task of a reference that Wirebench disposes.
int32_t KrvAutoDestroyTask(tTask* task);
/// Aborts the task when Wirebench's abort button is pressed during a blocking call.
int32_t KrvAbortTaskFromWBAbortButton(tTask* task);

// Control. A stop or an abort gets through while another thread blocks in a read or a wait.

/// Starts, stops, verifies, commits, reserves or unreserves the task; refuses kAbort, and explains 200052 too.
int32_t KrvControl(tTask* task, TaskControlMode mode, HostStringHandle errorText);
/// The same, and aborts. After an incoming error only the modes that stop, unreserve or abort act; others return 0.
int32_t KrvControl1620(tTask* task, TaskControlMode mode, int32_t incomingStatus, HostStringHandle errorText);
/// Aborts the task. `mode` is only traced.
int32_t KrvAbort(tTask* task, TaskControlMode mode, HostStringHandle errorText);

// Waits, which hold the task's lock, and queries. `isLate` and `isDone` are optional.

/// Waits until the task has finished, or the timeout has passed.
int32_t KrvWaitUntilDone(tTask* task, double timeoutInSec, HostStringHandle errorText);
/// Waits until the task has a time stamp for `event`, and writes it to `time`, which is required.
int32_t KrvWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, HostTimeStamp* time,
                                 HostStringHandle errorText);
/// Waits for the task's next sample clock, which Wirebench's abort button does not end.
int32_t KrvWaitForNextSampleClock(tTask* task, double timeoutInSec, HostBoolean* isLate, HostStringHandle errorText);
/// Whether the task has finished.
int32_t KrvIsTaskDone(tTask* task, int32_t incomingStatus, HostBoolean* isDone, HostStringHandle errorText);
/// The state of the task.
int32_t KrvGetTaskState(tTask* task, nVDMAS100::tTaskState* state);
/// The state of the task's attributes.
int32_t KrvGetAttributeState(tTask* task, nVDMAS100::tAttributeState* state);
/// The run-time state of the task.
int32_t KrvGetRuntimeState(tTask* task, nVDMAS100::tRuntimeState* state);
/// The attribute that was last asked of the task; `attribute` is required.
int32_t KrvTestLastQueriedAttribute(tTask* task, tAttributeID* attribute);
/// Forgets the attribute that was last asked of the task.
int32_t KrvTestClearLastQueriedAttribute(tTask* task);

// Devices.

/// Resets the device.
int32_t KrvDeviceReset(HostStringInput device, HostStringHandle errorText);
/// Runs the device's self-test.
int32_t KrvDeviceSelfTest(HostStringInput device, HostStringHandle errorText);
/// Runs the device's self-test as `option` selects.
int32_t KrvDeviceSelfTest110(HostStringInput device, HostStringInput option, HostStringHandle errorText);

// Debug sessions are not supported: both answer -223842.

/// Not supported.
int32_t KrvCommitDebugSession(tTask* task, HostStringHandle errorText);
/// Not supported.
int32_t KrvGetDebugTargets(void* unused, HostStringHandle errorText);

// Saved configurations. A name to save as may be empty, which keeps the name of what is saved; the flags are passed
// on as they are. `author` is taken as it is, every other name without the blanks around it.

/// Saves the task. `saveGlobalChannels` is only traced.
int32_t KrvSaveTaskConfig(tTask* task, HostStringInput saveAs, uint32_t saveGlobalChannels, uint32_t overwriteMode,
                          HostStringHandle errorText);
/// Saves one of the task's channels as a global channel. `saveAsLocalChannel` is only traced.
int32_t KrvSaveChannelConfig(tTask* task, HostStringInput channel, HostStringInput saveAs, uint32_t saveAsLocalChannel,
                             uint32_t overwriteMode, HostStringHandle errorText);
/// Saves the task, which the error text does not name.
int32_t KrvSaveTask(tTask* task, HostStringInput saveAs, HostStringInput author, uint32_t overwriteMode,
                    uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI,
                    HostStringHandle errorText);
/// Saves one of the task's channels as a global channel.
int32_t KrvSaveChannel(tTask* task, HostStringInput channel, HostStringInput saveAs, HostStringInput author,
                       uint32_t overwriteMode, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                       uint32_t isSavedFromAPI, HostStringHandle errorText);

// The task as a text that `KrvCreateTaskFromString` takes. Neither is traced, nor names the task in its error text.

/// Saves the task into `text`, which a failure replaces too, normally by the empty text.
int32_t KrvSaveTaskToString(const HostApplicationRef* application, tTask* task, HostStringInput name,
                            nVDMS100::tURL::tFileFormat fileFormat, HostStringHandle text, HostStringHandle errorText);
/// Saves the task into `text` in INI form; a failure leaves `text` alone.
int32_t KrvSaveTaskToIniString(const HostApplicationRef* application, tTask* task, HostStringInput name,
                               HostStringHandle text, HostStringHandle errorText);

// Deleting what was saved, here or on a target machine.

/// Deletes a saved task.
int32_t KrvDeleteTaskConfig(HostStringInput taskName, HostStringHandle errorText);
/// Deletes a saved task on the target machine.
int32_t KrvDeleteTaskConfig120(HostStringInput taskName, HostStringInput targetMachine, HostStringHandle errorText);
/// Deletes a channel of a saved task, or with an empty `taskName` a saved global channel.
int32_t KrvDeleteChannelConfig(HostStringInput taskName, HostStringInput channelName, HostStringHandle errorText);
/// The same on the target machine.
int32_t KrvDeleteChannelConfig120(HostStringInput taskName, HostStringInput channelName, HostStringInput targetMachine,
                                  HostStringHandle errorText);

/// Makes a global channel from another. Untraced; the four names go to the framework in this order.
int32_t KrvCloneGlobalChannel(HostStringInput first, HostStringInput second, HostStringInput third,
                              HostStringInput fourth, HostStringHandle errorText);

// Whether a saved channel or task carries data of the assistant that made it. Untraced. `present` may be NULL; it
// receives 0 after a failure.

/// Asks it of a saved channel.
int32_t KrvPersistedChannelBLObPresent(HostStringInput name, uint32_t* present, HostStringHandle errorText);
/// Asks it of a saved task.
int32_t KrvPersistedTaskAssistantBLObPresent(HostStringInput name, uint32_t* present, HostStringHandle errorText);

// Watchdog timer tasks, logging and buffers. Only `KrvWatchdogControl`, `KrvStartNewFile` and the buffer sizes take
// the task's lock; the others get through while another thread holds it.

/// Resets the timer with `action` 0, clears an expiration with 1.
int32_t KrvWatchdogControl(tTask* task, uint32_t action, HostStringHandle errorText);
/// The same, traced with the status that the program has so far.
int32_t KrvWatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, HostStringHandle errorText);

// The states that channels take when the watchdog expires: channel i takes element i of each array. When any array is
// missing, the framework is given none of them.

/// The value and the state of each analog output.
int32_t KrvCfgWatchdogAOExpirStates(tTask* task, const HostStringArrayInput* aoExpirChans,
                                    const HostArrayInput<double>* aoExpirValues,
                                    const HostArrayInput<tWatchdogAOExpirState>* aoExpirStates,
                                    HostStringHandle errorText);
/// The state of each counter output.
int32_t KrvCfgWatchdogCOExpirStates(tTask* task, const HostStringArrayInput* coExpirChans,
                                    const HostArrayInput<tWatchdogCOExpirState>* coExpirStates,
                                    HostStringHandle errorText);
/// The level of each digital output.
int32_t KrvCfgWatchdogDOExpirStates(tTask* task, const HostStringArrayInput* doExpirChans,
                                    const HostArrayInput<tLevel>* doExpirStates, HostStringHandle errorText);

/// Logs what the task acquires to the file, under the group of that name.
int32_t KrvConfigureLogging(tTask* task, HostStringInput filePath, tLoggingMode loggingMode, HostStringInput groupName,
                            tLoggingOperation operation, HostStringHandle errorText);
/// Goes on logging in a new file by setting the reader's attribute 0x2FEA to 1; -89000 for a task without it.
int32_t KrvStartNewFile(tTask* task, HostStringHandle errorText);
/// Goes on logging in the file at `filePath`.
int32_t KrvStartNewFile1620(tTask* task, HostStringInput filePath, HostStringHandle errorText);

/// Sizes the input buffer, in samples per channel.
int32_t KrvInputBufferConfig(tTask* task, uint32_t bufferSize, HostStringHandle errorText);
/// Sizes the output buffer, in samples per channel.
int32_t KrvOutputBufferConfig(tTask* task, uint32_t bufferSize, HostStringInput bufferName, HostStringHandle errorText);
}
} // namespace nVDWBAI100
