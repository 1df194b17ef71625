// The name of a task, as the framework keeps it.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"

#include <vdwbai/handWrittenAccessors.h>

namespace nVDWBAI100 {

/// Traced without the task's name, which is its output.
int32_t get1276(tTask* task, tAttributeID attributeID, HostStringHandle* value, HostStringHandle* errorText)
{
    constexpr tAttributeID kOwnID{0x1276};

    tEntryCall call("getTaskName", task, errorText);
    call.traceInputs(Value{"attributeID", attributeID, PeekTypeCode::kReadAttributeID});
    if (call.lockTask() && require(attributeID == kOwnID, kErrorNotThisAttribute, call.status())) {
        tWideString name;
        tTaskSyncManager::getInstance().getTaskName(task, name, call.status());
        if (checkAllocation(name, call.status())) {
            convertWideToHostStringWithStatus(name, value, call.status());
        }
    }
    return call.finish(Text{"taskNameValue", value ? *value : nullptr});
}

} // namespace nVDWBAI100
