/*
 * Answers questions about a task: whether it is done, which state it is in and which attribute was
 * queried last. The state queries share getState, which checks the caller's pointer and then takes
 * the task's lock before it asks the framework. KrvIsTaskDone and KrvTestClearLastQueriedAttribute
 * call the framework without taking that lock here.
 */
#include "frame/tEntryCall.h"

#include <vdwbai/tasks.h>

#include <korvo/taskControl.h>

namespace nVDWBAI100 {
namespace {

// The pointer is checked first, so a NULL one is refused without asking for the lock. If either
// step fails, the caller's state is left untouched.
template <class State>
void getState(tEntryCall& call, void (&query)(tTask*, State*, tStatus2&), State* state)
{
    if (requirePointer(state, call.status()) && call.lockTask()) {
        query(call.task(), state, call.status());
    }
}

} // namespace

int32_t KrvIsTaskDone(tTask* task, int32_t incomingStatus, HostBoolean* isDone, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, Value{"incomingStatus", incomingStatus});

    // Starts at 0 and is handed over even after an error, so a query that fails before it sets an
    // answer reads as not done.
    uint32_t done = 0;
    KAPIIsTaskDone(task, incomingStatus, done, call.status());
    if (isDone) {
        *isDone = done != 0;
    }
    return call.finish(Pointee{"*isDoneValue", isDone});
}

/// Without error text for the caller, but its trace shows the text of an error as every traced export does.
int32_t KrvGetTaskState(tTask* task, nVDMAS100::tTaskState* state)
{
    tEntryCall call(__func__, task, tErrorText{}, kOwnTextEntry);
    call.traceInputs(TaskName{task}, Value{"state", state});

    getState(call, KAPIGetTaskState, state);
    return call.finish(Pointee{"*state", state, PeekTypeCode::kI32});
}

int32_t KrvGetAttributeState(tTask* task, nVDMAS100::tAttributeState* state)
{
    tEntryCall call(kUntraced, task);
    getState(call, KAPIGetAttributeState, state);
    return call.finish();
}

int32_t KrvGetRuntimeState(tTask* task, nVDMAS100::tRuntimeState* state)
{
    tEntryCall call(kUntraced, task);
    getState(call, KAPIGetRuntimeState, state);
    return call.finish();
}

int32_t KrvTestLastQueriedAttribute(tTask* task, tAttributeID* attribute)
{
    tEntryCall call(kUntraced, task);
    if (requirePointer(attribute, call.status()) && call.lockTask()) {
        // A local value keeps the caller's attribute unchanged after a fatal error; a mere warning
        // still delivers the result.
        tAttributeID queried = kNoAttribute;
        KAPITestLastQueriedAttribute(task, queried, call.status());
        if (call.status().isNotFatal()) {
            *attribute = queried;
        }
    }
    return call.finish();
}

int32_t KrvTestClearLastQueriedAttribute(tTask* task)
{
    tEntryCall call(__func__, task);
    call.traceInputs(TaskName{task});

    KAPITestClearLastQueriedAttribute(task, call.status());
    return call.finish();
}

} // namespace nVDWBAI100
