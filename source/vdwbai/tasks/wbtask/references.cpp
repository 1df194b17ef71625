// What Wirebench calls to give a task reference its session, and the ways in which a task ends.
#include "frame/host/manager.h"
#include "frame/tEntryCall.h"
#include "nextGen/wbProject/deployedTasks.h"
#include "tasks/wbTaskRegistration.h"
#include "tasks/wbutility/storageLocation.h"

#include <vdwbai/tasks.h>

#include <korvo/taskControl.h>

namespace nVDWBAI100 {
namespace {

// Uses two statuses. What the check of the deployed task finds goes into importStatus, which is
// handed to the framework as an argument instead of ending the function here. The result is the
// task's address as an integer, so 0 means that no task was made.
uint64_t autoCreateTask(const Text& taskName, const HostApplicationRef* application, const tWideString& location,
                        tStatus2& status)
{
    tWideString name = taskName.toFramework(status);
    tStatus2 importStatus;
    checkDeployedTaskStatus(application, name, importStatus);

    tTask* task = nullptr;
    KAPIAutoCreateTask(&task, name, 0, importStatus, nullptr, location, status);
    return reinterpret_cast<uintptr_t>(task);
}

// The session starts at zero, which is what is returned when there is no manager or getting it
// failed.
uint64_t openConfigSession(const tWideString& location, tStatus2& status)
{
    tConfigSession session{};
    if (tConfigSessionManager* manager = tConfigSessionManager::getInstance(status); manager && status.isNotFatal()) {
        manager->getSessionForURL(location, &session, status);
    }
    return static_cast<uint64_t>(session);
}

// Takes a reference, not the lock, for as long as the abort runs. Errors are dropped so that the
// destruction that follows in KrvAutoDestroyTask goes ahead and alone decides the result.
void abortQuietly(tTask* task)
{
    tStatus2 dropped;
    tTaskLock reference;
    if (reference.reference(task, dropped)) {
        KAPIAbort(task, dropped);
    }
}

/// Asks Wirebench for the task only when there is a trace to name it in.
struct SessionTaskName {
    HostRefnum refnum;

    void trace(tCallTrace& trace) const { TaskName{findSessionTask(refnum)}.trace(trace); }
};

} // namespace

int32_t KrvAutoCreateSessionWithWBContext(const HostStringInput* name, uint64_t* session,
                                          const HostApplicationRef* application)
{
    const Text taskName{"channelList", handleIn(name), kFiltered};
    tEntryCall call(__func__);
    call.traceInputs(taskName, Value{"wbAppRef", application});

    // The pointer to the name decides what is opened: NULL gives a configuration session, anything
    // else a task. Later failures go to the dropped status, so the entry's own status reports a
    // missing session pointer but not them.
    if (requirePointer(session, call.status())) {
        tStatus2 dropped; // Wirebench learns of a failure from the session value alone
        tWideString location;
        getStorageLocationWithStatus(application, location, dropped);
        *session =
            name ? autoCreateTask(taskName, application, location, dropped) : openConfigSession(location, dropped);
    }
    return call.finish(Pointee{"*sessionID", session, PeekTypeCode::kU32});
}

int32_t KrvAutoCreateTask(const HostStringInput* name, uint64_t* session)
{
    // Without an application, NULL is used both for the storage location and for the deployed task
    // check.
    return KrvAutoCreateSessionWithWBContext(name, session, nullptr);
}

int32_t KrvAutoDestroyTask(tTask* task)
{
    tEntryCall call(__func__);
    call.traceInputs(TaskName{task});

    // The abort has to come first, since the task must not be used once it is destroyed.
    abortQuietly(task);
    KAPIDestroyTask(task, nullptr, call.status());
    return call.finish();
}

int32_t KrvDestroyTask(tTask* task, HostStringHandle errorText)
{
    // The task is passed as a plain argument and not as the task of the entry, which would
    // otherwise outlast it. The nullptr means that there is no registrar to unregister a refnum.
    return callWithoutTask(__func__, errorText, KAPIDestroyTask, Given{task}, Given{nullptr});
}

int32_t KrvDestroyTask110(HostRefnum refnum, HostStringHandle errorText)
{
    tEntryCall call(__func__, errorText);
    call.traceInputs(SessionTaskName{refnum});

    void* session = nullptr;
    // A refnum that cannot be looked up gives kErrorUnknownSession. One that is found but holds a
    // NULL session skips the destruction without an error.
    if (require(UDCookieToSesn(refnum, &session) >= 0, kErrorUnknownSession, call.status()) && session) {
        // Built from the refnum itself, so that the framework can unregister the reference while
        // it destroys the task.
        tTaskRegistrationCallback registrar(refnum);
        KAPIDestroyTask(static_cast<tTask*>(session), &registrar, call.status());
    }
    return call.finish();
}

} // namespace nVDWBAI100
