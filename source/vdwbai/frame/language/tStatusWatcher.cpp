#include "frame/language/tStatusWatcher.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/language/tWBLEXIStringPackClassNameAccessor.h"

#include <korvo/errorReporter.h>
#include <korvo/taskSync.h>

namespace nVDWBAI100 {

void reportStatusToHost(const tStatus2& status, tTask* task, HostStringInput taskName, HostStringHandle* variable)
{
    if (!variable) {
        return;
    }
    nVDLEXI100::tErrorReporter reporter(getHostLanguageStringPackClass());
    reporter.setDebugMode(0);

    tStatus2 ownStatus;
    tWideString name;
    bool isNamed = false;
    if (task) {
        // A task that is gone has no name, and that is often the very error to explain.
        tStatus2 dropped;
        tTaskSyncManager::getInstance().getTaskName(task, name, dropped);
        isNamed = !name.empty();
    } else if (taskName) {
        convertHostStringToWideWithStatus(taskName, name, ownStatus);
        isNamed = true;
    }

    tWideString text;
    if (ownStatus.isNotFatal()) {
        reporter.createErrorReport(status, isNamed ? &name : nullptr, text);
        checkAllocation(text, ownStatus);
    }
    convertWideToHostStringWithStatus(text, variable, ownStatus);
}

} // namespace nVDWBAI100
