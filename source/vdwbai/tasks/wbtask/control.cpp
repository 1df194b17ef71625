// Starting, stopping and aborting. The framework is called without the task's lock, which a blocked read may hold.
#include "frame/tEntryCall.h"
#include "tasks/wbutility/taskEvents.h"

#include <vdwbai/tasks.h>
#include <vdwbai/utilities.h>

#include <korvo/task.h>
#include <korvo/taskControl.h>

namespace nVDWBAI100 {
namespace {

using enum TaskControlMode;

// kUnnamedStop has no entry here, although controlTaskCore accepts it as one of the stopping
// modes.
constexpr tValueName<TaskControlMode> kControlModeNames[] = {
    {kStart, "Start"},     {kStop, "Stop"},           {kVerify, "Verify"}, {kCommit, "Commit"},
    {kReserve, "Reserve"}, {kUnreserve, "Unreserve"}, {kAbort, "Abort"},
};

constexpr tErrorPolicy kControlErrors{.tracesOwnText = true, .explainedWarning = kWarningExplainedByTaskControl};

NamedValue<TaskControlMode> ControlMode(TaskControlMode mode)
{
    return {"controlMode", kControlModeNames, mode};
}

void flushPendingTaskEventsWithStatus(tTask* task, tStatus2& status)
{
    if (areEventsSupported()) {
        flushPendingTaskEvents(task, tStatusScope(status));
    }
}

// Refuses kAbort with kErrorSoftwareFault, because aborting has its own path in abortTask. An
// incoming error skips the framework call unless the mode winds the task down: with incomingStatus
// -1, kStart returns at once and kStop goes on. The skipped call leaves status as it was; the
// incoming error is not copied into it.
void controlTaskCore(tTask* task, TaskControlMode mode, int32_t incomingStatus, tStatus2& status)
{
    // A program that has failed must still be able to wind its task down.
    const bool isStopping = mode == kStop || mode == kUnreserve || mode == kUnnamedStop;
    if (!require(mode != kAbort, kErrorSoftwareFault, status) || (incomingStatus < 0 && !isStopping)) {
        return;
    }
    uint32_t flushEvents = 1;
    KAPIControl130(task, mode, flushEvents, status);

    // The lock is requested only after the control call has returned. It stands first in the
    // condition, so it is tried for kStart as well, and a failure to get it can reach status in
    // any mode.
    tTaskLock lock;
    if (lock.lock(task, status) && flushEvents && isStopping) {
        flushPendingTaskEventsWithStatus(task, status);
    }
}

// The abort runs only if the task could be referenced, while the unlocking and the flush follow in
// either case. The flush must stay after unlockTask, so that it runs without the entry's hold on
// the task.
void abortTask(tEntryCall& call, void (&abort)(tTask*, tStatus2&))
{
    if (call.referenceTask()) {
        abort(call.task(), call.status());
    }
    call.unlockTask();
    flushPendingTaskEventsWithStatus(call.task(), call.status());
}

// Gives the member function the signature that abortTask expects. It dereferences task, which
// abortTask allows only after a successful reference.
void abortThroughTaskObject(tTask* task, tStatus2& status)
{
    task->abort(status);
}

} // namespace

int32_t KrvControl(tTask* task, TaskControlMode mode, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText, kControlErrors);
    call.traceInputs(TaskName{task}, ControlMode(mode));

    // This signature has no incoming status, so 0 is passed and no mode is skipped for an earlier
    // error. kAbort ends in kErrorSoftwareFault here, unlike in KrvControl1620.
    controlTaskCore(task, mode, 0, call.status());
    return call.finish();
}

int32_t KrvControl1620(tTask* task, TaskControlMode mode, int32_t incomingStatus, HostStringHandle errorText)
{
    tEntryCall call("KrvControl", task, errorText, kControlErrors);
    call.traceInputs(TaskName{task}, ControlMode(mode), Value{"incomingStatus", incomingStatus});

    // Aborting has to branch off before controlTaskCore, which refuses it. The incoming status is
    // traced but does not hold back an abort.
    if (mode == kAbort) {
        abortTask(call, KAPIAbort);
    } else {
        controlTaskCore(task, mode, incomingStatus, call.status());
    }
    return call.finish();
}

int32_t KrvAbort(tTask* task, TaskControlMode mode, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, ControlMode(mode));

    // The mode is only traced: the task is aborted whatever its value.
    abortTask(call, KAPIAbort);
    return call.finish();
}

int32_t KrvAbortTaskFromWBAbortButton(tTask* task)
{
    tEntryCall call(__func__, task);
    call.traceInputs();

    abortTask(call, abortThroughTaskObject);
    return call.finish();
}

} // namespace nVDWBAI100
