// Resetting and testing devices, and the debug sessions that there are none of.
#include "frame/tEntryCall.h"

#include <vdwbai/tasks.h>

#include <korvo/taskControl.h>

namespace nVDWBAI100 {
namespace {

// An overloaded function cannot be passed as a template argument by its bare name. The lambda
// leaves the choice to the call: one text and the status, or two texts and the status.
constexpr auto selfTest = [](auto&... arguments) { KAPIDeviceSelfTest(arguments...); };

// Makes no framework call: the task serves only to open the entry, and the result is
// kErrorNotSupported with its error text.
int32_t refuseDebugSession(tTask* task, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, task, errorText);
    setStatus(call.status(), kErrorNotSupported);
    return call.finish();
}

} // namespace

int32_t KrvDeviceReset(HostStringInput device, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIDeviceReset, Text{"deviceID", device, kFiltered});
}

int32_t KrvDeviceSelfTest(HostStringInput device, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, selfTest, Text{"deviceID", device, kFiltered});
}

int32_t KrvDeviceSelfTest110(HostStringInput device, HostStringInput option, HostStringHandle errorText)
{
    // The extra option selects the longer form of the self-test. This entry is untraced, unlike
    // KrvDeviceSelfTest.
    return callWithoutTask(kUntraced, errorText, selfTest, Text{"deviceID", device, kFiltered},
                           Text{"option", option, kFiltered});
}

int32_t KrvCommitDebugSession(tTask* task, HostStringHandle errorText)
{
    return refuseDebugSession(task, errorText);
}

int32_t KrvGetDebugTargets(void* /*unused*/, HostStringHandle errorText)
{
    // The first argument is ignored, so the entry is opened without a task.
    return refuseDebugSession(nullptr, errorText);
}

} // namespace nVDWBAI100
