/*
 * Turns a host refnum into a task. A session lookup comes first, without the lock; on a miss it is
 * repeated under creationLock, and only then is a task made from the refnum's name and the storage
 * location. The registrar handed to the framework carries the refnum.
 */
#include "channels/wbcreateChannel/taskLookup.h"

#include "frame/arguments.h"
#include "frame/host/manager.h"
#include "nextGen/wbProject/deployedTasks.h"
#include "tasks/wbTaskRegistration.h"
#include "tasks/wbutility/storageLocation.h"

namespace nVDWBAI100 {
namespace {

constinit tSlimLock creationLock;

tTask* createTaskFor(const HostApplicationRef* application, HostRefnum refnum)
{
    constexpr uint32_t kForChannelCreation = 1;

    tStatus2 dropped;
    tOwnedHostString hostName;
    UDCookieToName(hostName.variable(), refnum);
    tWideString name = Text{"name", hostName.get(), kTrimmed}.toFramework(dropped);

    // The deployed-task check has a status of its own, which goes into the creation; an unnamed
    // refnum skips the check and leaves it untouched.
    tStatus2 importStatus;
    if (!name.empty()) {
        checkDeployedTaskStatus(application, name, importStatus);
    }
    tWideString location;
    getStorageLocationWithStatus(application, location, dropped);

    tTask* task = nullptr;
    tTaskRegistrationCallback registrar(refnum);
    KAPIAutoCreateTask(&task, name, kForChannelCreation, importStatus, &registrar, location, dropped);
    return task;
}

} // namespace

tTask* getTaskForChannelCreation(const HostApplicationRef* application, HostRefnum refnum)
{
    if (tTask* task = findSessionTask(refnum)) {
        return task;
    }
    // Another thread may be making the task of this very refnum.
    const tGuard guard(creationLock);
    tTask* task = findSessionTask(refnum);
    return task ? task : createTaskFor(application, refnum);
}

} // namespace nVDWBAI100
