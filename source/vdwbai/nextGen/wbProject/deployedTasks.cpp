#include "nextGen/wbProject/deployedTasks.h"

#include "nextGen/tDeploymentRuntimeManager.h"

namespace nVDWBAI100 {

bool isTaskDeployed(const HostApplicationRef* application, const tWideString& name, tStatus2& status)
{
    const tDeploymentAccess runtime(application, status);
    return runtime && runtime->findDeployedTask(name);
}

void checkDeployedTaskStatus(const HostApplicationRef* application, const tWideString& name, tStatus2& importStatus)
{
    const tDeploymentAccess runtime(application, importStatus);
    const tDeployedTaskRecord* task = runtime ? runtime->findDeployedTask(name) : nullptr;
    if (task && task->importStatus != kErrorIgnoredOnImport) {
        setStatus(importStatus, task->importStatus);
    }
}

} // namespace nVDWBAI100
