// A watchdog timer task's controls and the states that its channels take when it expires, and logging to a file.
//
// Only the older control and the older start of a new file take the task's lock. The others call the framework on
// the caller's thread while another thread may hold the lock, and the framework refuses a NULL or destroyed task.
#include "attributes/tAttribute.h"
#include "frame/tEntryCall.h"

#include <vdwbai/tasks.h>

#include <korvo/taskSetup.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<uint32_t> kWatchdogActionNames[] = {{0, "ResetTimer"}, {1, "ClearExpiration"}};

NamedValue<uint32_t> WatchdogAction(uint32_t action)
{
    return {"watchdogAction", kWatchdogActionNames, action};
}

/// One of the caller's arrays of expiration settings, which arrives as the address of the caller's handle.
template <class T>
Array<T, 1> ExpirationArray(const char* name, const HostArrayInput<T>* variable)
{
    return {name, handleIn(variable)};
}

/// The channels and their settings go to the framework together or not at all: when any one has no handle, all are
/// empty. A handle without a block is an empty array and empties nothing else. The trace still shows those that there
/// are.
template <class Function, class... Settings>
int32_t configureExpiration(const char* traceName, tTask* task, HostStringHandle errorText, Function& function,
                            TextArray channels, Settings... settings)
{
    tEntryCall call(traceName, task, errorText);
    call.traceInputs(TaskName{task}, channels, settings...);

    if (!channels.handle || !(settings.handle && ...)) {
        channels.handle = nullptr;
        ((settings.handle = nullptr), ...);
    }
    callFramework(function, call.status(), TaskName{task}, channels, settings...);
    return call.finish();
}

/// Sets the reader's attribute to 1 by the rule of every attribute: one with a commit is committed even when it holds
/// 1 already, so that each call starts a file; one without it that the user has set to 1 is left alone.
void startNewFile(tTask& task, tStatus2& status)
{
    iAttribute* const found = getReadAttributePtr(task, kLoggingStartNewFileAttribute, status);
    auto* const attribute = castToAttribute<tAttributeOf<uint32_t>>(found, status);
    if (attribute && setAttributeValueUnlessHeld(*attribute, 1U, status)) {
        setAttributeStateNotVerified(task, status);
    }
}

} // namespace

int32_t KrvWatchdogControl(tTask* task, uint32_t action, HostStringHandle errorText)
{
    return callWithTaskLocked<kConvertsBeforeLock>(__func__, task, errorText, WatchdogControl, WatchdogAction(action));
}

int32_t KrvWatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, HostStringHandle errorText)
{
    return callWithTaskUnlocked("KrvWatchdogControl", task, errorText, WatchdogControl1620, WatchdogAction(action),
                                Value{"incomingStatus", incomingStatus});
}

int32_t KrvCfgWatchdogAOExpirStates(tTask* task, const HostStringArrayInput* aoExpirChans,
                                    const HostArrayInput<double>* aoExpirValues,
                                    const HostArrayInput<tWatchdogAOExpirState>* aoExpirStates,
                                    HostStringHandle errorText)
{
    return configureExpiration(
        __func__, task, errorText, CfgWatchdogAOExpirStates, {"aoExpirChans", handleIn(aoExpirChans)},
        ExpirationArray("aoExpirValues", aoExpirValues), ExpirationArray("aoExpirStates", aoExpirStates));
}

int32_t KrvCfgWatchdogCOExpirStates(tTask* task, const HostStringArrayInput* coExpirChans,
                                    const HostArrayInput<tWatchdogCOExpirState>* coExpirStates,
                                    HostStringHandle errorText)
{
    return configureExpiration(__func__, task, errorText, CfgWatchdogCOExpirStates,
                               {"coExpirChans", handleIn(coExpirChans)},
                               ExpirationArray("coExpirStates", coExpirStates));
}

int32_t KrvCfgWatchdogDOExpirStates(tTask* task, const HostStringArrayInput* doExpirChans,
                                    const HostArrayInput<tLevel>* doExpirStates, HostStringHandle errorText)
{
    return configureExpiration(__func__, task, errorText, CfgWatchdogDOExpirStates,
                               {"doExpirChans", handleIn(doExpirChans)},
                               ExpirationArray("doExpirStates", doExpirStates));
}

int32_t KrvConfigureLogging(tTask* task, HostStringInput filePath, tLoggingMode loggingMode, HostStringInput groupName,
                            tLoggingOperation operation, HostStringHandle errorText)
{
    return callWithTaskUnlocked(__func__, task, errorText, KAPIConfigureLogging, Text{"filePath", filePath, kFiltered},
                                Enum{"loggingMode", kLoggingModeAttribute, loggingMode},
                                Text{"groupName", groupName, kFiltered},
                                Enum{"operation", kLoggingOperationAttribute, operation});
}

int32_t KrvStartNewFile(tTask* task, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task});

    if (call.lockTask()) {
        startNewFile(*task, call.status());
    }
    return call.finish();
}

int32_t KrvStartNewFile1620(tTask* task, HostStringInput filePath, HostStringHandle errorText)
{
    return callWithTaskUnlocked("KrvStartNewFile", task, errorText, KAPIStartNewFile,
                                Text{"filePath", filePath, kFiltered});
}

} // namespace nVDWBAI100
