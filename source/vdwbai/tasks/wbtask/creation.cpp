// Every generation of task creation.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"
#include "nextGen/wbProject/deployedTasks.h"
#include "tasks/wbTaskRegistration.h"
#include "tasks/wbutility/storageLocation.h"

#include <vdwbai/tasks.h>

namespace nVDWBAI100 {
namespace {

/// What every creator starts with: it checks the caller's out-pointer and converts the name, which is also the one
/// that an error text shows.
struct tNewTask {
    // A failure here does not stop the creator. A NULL out-pointer, for example, puts an error
    // into the status, the name is still converted, and the creator goes on to hand that same
    // status to the framework.
    tNewTask(tEntryCall& call, const Text& callersName, const void* outPointer) : status(call.status())
    {
        // Comes before the check and the conversion, so that an error from either of them already
        // has a task name to show.
        call.setTaskName(callersName.handle);
        requirePointer(outPointer, status);
        name = callersName.toFramework(status);
    }

    // Needs the converted name, so it can run only once the constructor is done. KrvCreateTask and
    // createTask call it just before the framework; the other creators here do not check for
    // deployed names. The older generations have no application to give and pass NULL.
    void refuseDeployedName(const HostApplicationRef* application)
    {
        require(!isTaskDeployed(application, name, status), kErrorTaskNameInUse, status);
    }

    // Refers to the status inside the entry call, so this object must not outlive that call.
    // Conversion, name check and creation thereby report to one place.
    tStatus2& status;
    tWideString name;
    tTask* task = nullptr;
};

/// A task that reaches the caller as a refnum, which Wirebench writes while the framework registers the task.
struct tRegisteredTask : tNewTask {
    // The refnum pointer plays two parts: the base checks it as the out-pointer, then the
    // registrar keeps it as the place to write to. The base is built first, but the registrar is
    // built even when the check has failed.
    tRegisteredTask(tEntryCall& call, const Text& callersName, HostRefnum* refnum, bool autoCleanup)
        : tNewTask(call, callersName, refnum), registrar(refnum, autoCleanup)
    {}

    // The framework gets the address of this member, so the object has to stay in place until the
    // creating call returns.
    tTaskRegistrationCallback registrar;
};

/// A task that reaches the caller as itself, together with its name.
struct tBareTask : tNewTask {
    using tNewTask::tNewTask;

    // Runs after failures too. The task starts as nullptr, so a creation that sets nothing gives
    // the caller NULL rather than an old pointer. The name written back is the member that was
    // passed to the framework, not a second reading of the caller's handle.
    void handBack(tTask** callersTask, tStringOutput& callersName)
    {
        // Still needed after requirePointer, which only records the error and lets the creator run
        // on to this point.
        if (callersTask) {
            *callersTask = task;
        }
        callersName.write(name, status);
    }
};

/// Where Wirebench is to write the new refnum, traced as its address. NULL leaves the entry out.
struct RefnumOut {
    const char* name;
    HostRefnum* pointer;

    void trace(tCallTrace& trace) const { OnlyIf{pointer != nullptr, Value{name, pointer}}.trace(trace); }
};

/// The store of the application, as an argument.
struct StorageLocation {
    const HostApplicationRef* application;

    // Deliberately empty: createTask passes its locations to the trace as well as to the
    // framework, and this one adds no entry there.
    void trace(tCallTrace& /*trace*/) const {}
    // The same conversion call that Text offers, so callFramework can take either as the location.
    // The store is looked up at the moment of conversion, and a failure goes into the status
    // given.
    tWideString toFramework(tStatus2& status) const
    {
        tWideString location;
        getStorageLocationWithStatus(application, location, status);
        return location;
    }
};

/// The generations from 110 to 140, which differ in where the location comes from, if there is one.
template <class... Location>
void createTask(tEntryCall& call, const HostApplicationRef* application, const RefnumOut& refnum, const Text& name,
                HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channelList,
                const Location&... location)
{
    const Text original{"taskToCopy", taskToCopy, kFiltered};
    const Text channels{"channelList", channelList, kFiltered};
    // Tracing comes before the new task is set up, so a call that is then refused for a NULL
    // refnum pointer or a name in use has its inputs in the trace all the same.
    call.traceInputs(refnum, name, original, Flag("autoCleanup", autoCleanup), channels, location...);

    tRegisteredTask created(call, name, refnum.pointer, autoCleanup);
    // The trailing pack holds whatever callFramework passes after the two texts. Without a
    // location it is the status alone, as for KrvCreateTask110; with one it is the converted
    // location and then the status, as for KrvCreateTask120. The pack thus picks the matching form
    // of KAPICreateTask.
    const auto create = [&](const tWideString& copied, const tWideString& added, auto&... locationAndStatus) {
        // Stands inside the callable so that it runs after the texts are converted and directly
        // before the task is made.
        created.refuseDeployedName(application);
        KAPICreateTask(&created.task, created.name, copied, added, &created.registrar, locationAndStatus...);
    };
    callFramework(create, call.status(), original, channels, location...);
}

// Shared by the local and the remote export, which differ only in the type of location. The
// cleanup flag goes to the registrar and is not an argument of the framework call.
template <class Location>
int32_t createDummyTask(HostRefnum* refnum, HostStringInput name, HostStringInput first, HostBoolean autoCleanup,
                        HostStringInput second, const Location& location, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    tRegisteredTask created(call, {"name", name, kFiltered}, refnum, autoCleanup);
    // The order here is the framework's, not the caller's: both texts come before the registrar,
    // and the location comes last. Given marks what is passed on without a conversion from a host
    // type.
    callFramework(KAPICreateDummyTask, call.status(), Given{&created.task}, Given{created.name},
                  Text{"first", first, kFiltered}, Text{"second", second, kFiltered}, Given{&created.registrar},
                  location);
    return call.finish();
}

/// For a framework function that takes one text between the name and the registrar.
template <class Function>
int32_t createTaskFromText(const char* traceName, Function& function, HostRefnum* refnum, HostStringInput name,
                           const Text& text, HostBoolean autoCleanup, HostStringHandle errorText)
{
    // One description of the name serves the trace, the conversion and the error text, so the
    // three cannot drift apart.
    const Text taskName{"taskName", name, kFiltered};
    tEntryCall call(traceName, errorText);
    call.traceInputs(RefnumOut{"taskRefObjPtr", refnum}, taskName, text, Flag("autoCleanup", autoCleanup));

    tRegisteredTask created(call, taskName, refnum, autoCleanup);
    // The text is converted while the arguments are evaluated, which is complete before the
    // function is entered. The status it receives therefore already holds any conversion error.
    function(&created.task, created.name, text.toFramework(call.status()), &created.registrar, call.status());
    return call.finish();
}

} // namespace

// The name handle is both input and output: it is read at the start and written again by handBack.
// No registrar is involved, so the task reaches the caller as a pointer and no refnum is made.
int32_t KrvCreateTask(HostStringHandle name, HostStringInput taskToCopy, tTask** task, HostStringInput channels,
                      HostStringHandle errorText)
{
    const Text taskName{"wbtask", name, kFiltered};
    const Text original{"taskToCopy", taskToCopy, kFiltered};
    const Text channelList{"channels", channels, kFiltered};
    tEntryCall call(__func__, errorText);
    call.traceInputs(taskName, original, channelList);

    tBareTask created(call, taskName, task);
    const tWideString copied = original.toFramework(call.status());
    const tWideString added = channelList.toFramework(call.status());
    // This generation has no application argument, so the check runs with NULL in its place.
    created.refuseDeployedName(nullptr);
    KAPICreateTask(&created.task, created.name, copied, added, nullptr, call.status());

    tStringOutput nameOut(name);
    created.handBack(task, nameOut);
    return call.finish(Pointee{"*taskID", task, PeekTypeCode::kU32});
}

// Passes no location, so the pack in createTask is empty and the framework call ends with the
// registrar and the status.
int32_t KrvCreateTask110(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringHandle errorText)
{
    tEntryCall call(__func__, errorText);
    createTask(call, nullptr, {"refObjPtr", refnum}, {"newTaskName", name, kFiltered}, taskToCopy, autoCleanup,
               channels);
    return call.finish();
}

// The caller names the location itself through remoteTarget, which is traced and converted like
// the other texts.
int32_t KrvCreateTask120(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy, HostBoolean autoCleanup,
                         HostStringInput channels, HostStringInput remoteTarget, HostStringHandle errorText)
{
    tEntryCall call(__func__, errorText);
    createTask(call, nullptr, {"refObjPtr", refnum}, {"newTaskName", name, kFiltered}, taskToCopy, autoCleanup,
               channels, Text{"remoteTarget", remoteTarget, kFiltered});
    return call.finish();
}

int32_t KrvCreateTask130(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText)
{
    // Same arguments, same behaviour. The entry is opened in KrvCreateTask140, so a call through
    // here is traced under that name.
    return KrvCreateTask140(application, refnum, name, taskToCopy, autoCleanup, channels, errorText);
}

int32_t KrvCreateTask140(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                         HostStringInput taskToCopy, HostBoolean autoCleanup, HostStringInput channels,
                         HostStringHandle errorText)
{
    const Text taskName{"newTaskName", name, kFiltered};
    tEntryCall call(__func__, errorText);
    // The application is used twice: for the check against deployed names, and through
    // StorageLocation for the store in which the task is created.
    createTask(call, application, {"taskRefObjPtr", refnum}, taskName, taskToCopy, autoCleanup, channels,
               StorageLocation{application});
    return call.finish(taskName);
}

int32_t KrvCreateAssistantTask(HostRefnum* refnum, HostStringInput name, HostStringInput taskToCopy,
                               HostBoolean autoCleanup, HostStringInput location, HostStringHandle errorText)
{
    const Text taskName{"newTaskName", name, kFiltered};
    const Text original{"taskToCopy", taskToCopy, kFiltered};
    // Traced under the name KrvCreateTask and not under its own. The refnum and the location are
    // left out of the trace.
    tEntryCall call("KrvCreateTask", errorText);
    call.traceInputs(taskName, original, Flag("autoCleanup", autoCleanup));

    tRegisteredTask created(call, taskName, refnum, autoCleanup);
    // Unlike in createTask, the framework takes one text to copy from and no channel list. The
    // location again follows the registrar.
    callFramework(KAPICreateAssistantTask, call.status(), Given{&created.task}, Given{created.name}, original,
                  Given{&created.registrar}, Text{"location", location, kFiltered});
    return call.finish(taskName);
}

int32_t KrvCreateTaskFromString(HostRefnum* refnum, HostStringInput name, nVDMS100::tURL::tFileFormat fileFormat,
                                HostStringInput definition, HostBoolean autoCleanup, HostStringHandle errorText)
{
    const Text taskName{"newTaskName", name, kFiltered};
    tEntryCall call("KrvCreateTask", errorText);
    // Only the name is traced; the definition and its format are left out.
    call.traceInputs(taskName);

    tRegisteredTask created(call, taskName, refnum, autoCleanup);
    // Converted in a statement of its own, after the name, so that both conversions have reported
    // to the status before the framework is called.
    const tWideString text = Text{"definition", definition, kFiltered}.toFramework(call.status());
    KAPICreateTaskFromString(&created.task, created.name, fileFormat, text, &created.registrar, call.status());
    return call.finish();
}

int32_t KrvCreateTaskFromINI(HostRefnum* refnum, HostStringInput nameHint, HostStringInput definition)
{
    const Text taskName{"taskNameHint", nameHint, kFiltered};
    tEntryCall call("KrvCreateTask");
    call.traceInputs(taskName);

    // There is no flag for the caller to set, so cleanup is always on for these tasks. There is no
    // error text either, which leaves the return value to report a failure.
    tRegisteredTask created(call, taskName, refnum, true);
    const tWideString text = Text{"definition", definition, kFiltered}.toFramework(call.status());
    // The registrar comes before the text here, the reverse of KAPICreateTaskFromString.
    KAPICreateTaskFromINI(&created.task, created.name, &created.registrar, text, call.status());
    return call.finish();
}

int32_t KrvCreateDummyTask(const HostApplicationRef* application, HostRefnum* refnum, HostStringInput name,
                           HostStringInput first, HostBoolean autoCleanup, HostStringInput second,
                           HostStringHandle errorText)
{
    // The location comes from the application's store; in the remote export it is the caller's
    // text.
    return createDummyTask(refnum, name, first, autoCleanup, second, StorageLocation{application}, errorText);
}

int32_t KrvCreateRemoteDummyTask(HostRefnum* refnum, HostStringInput name, HostStringInput first,
                                 HostBoolean autoCleanup, HostStringInput second, HostStringInput remoteTarget,
                                 HostStringHandle errorText)
{
    return createDummyTask(refnum, name, first, autoCleanup, second, Text{"remoteTarget", remoteTarget, kFiltered},
                           errorText);
}

int32_t KrvCreateSwitchScanlist(HostStringHandle name, HostStringInput scanList, tTask** task,
                                HostStringHandle errorText)
{
    const Text taskName{"taskName", name, kFiltered};
    const Text list{"wbScanlist", scanList, kFiltered};
    tEntryCall call(__func__, errorText);
    call.traceInputs(taskName, list);

    tBareTask created(call, taskName, task);
    // The nullptr stands where the registrar would go: as in KrvCreateTask, the caller gets the
    // task itself. KrvCreateSwitchScanlist110 uses the same framework function with a registrar.
    KAPICreateSwitchScanlist(&created.task, created.name, list.toFramework(call.status()), nullptr, call.status());

    tStringOutput nameOut(name);
    created.handBack(task, nameOut);
    // Traces the name as it stands in the output after handBack, not the text that came in.
    return call.finish(Text{"taskName", nameOut.get()}, Pointee{"*deviceTaskID", task, PeekTypeCode::kU32});
}

int32_t KrvCreateSwitchScanlist110(HostRefnum* refnum, HostStringInput name, HostStringInput scanList,
                                   HostBoolean autoCleanup, HostStringHandle errorText)
{
    return createTaskFromText(__func__, KAPICreateSwitchScanlist, refnum, name, {"wbScanlist", scanList, kFiltered},
                              autoCleanup, errorText);
}

int32_t KrvCreateWatchdogTimerTask(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                   HostBoolean autoCleanup, HostStringHandle errorText)
{
    // The same path as the scan list, with the device as the one text between name and registrar.
    return createTaskFromText(__func__, CreateWatchdogTimerTask, refnum, name, {"device", device, kFiltered},
                              autoCleanup, errorText);
}

int32_t KrvCreateWatchdogTimerTask1620(HostRefnum* refnum, HostStringInput name, HostStringInput device,
                                       int32_t autoCleanup, double timeout, HostStringArrayInput expirationChannels,
                                       HostArrayInput<int32_t> expirationStates, HostStringHandle errorText)
{
    const Text taskName{"taskName", name, kFiltered};
    const Text deviceName{"device", device, kFiltered};
    const Value expiration{"timeout", timeout, PeekTypeCode::kF64Quantity};
    // The channels and states are not const, unlike the descriptions above, because their handles
    // may be cleared below.
    TextArray channels{"doExpirChans", expirationChannels};
    Array states{"doExpirStates", expirationStates};
    tEntryCall call("KrvCreateWatchdogTimerTask", errorText);
    call.traceInputs(RefnumOut{"taskRefObjPtr", refnum}, taskName, deviceName, Flag("autoCleanup", autoCleanup),
                     expiration, channels, states);

    // The two arrays are used as a pair, so if either has no block both are passed as NULL. With
    // two channels and no block of states, for instance, the framework gets neither. This follows
    // the tracing, so the trace shows what the caller really passed.
    if (!hasBlock(expirationChannels) || !hasBlock(expirationStates)) {
        channels.handle = nullptr;
        states.handle = nullptr;
    }
    // The flag is a 32-bit integer in this generation, and any nonzero value counts as true.
    tRegisteredTask created(call, taskName, refnum, autoCleanup != 0);
    callFramework(CreateWatchdogTimerTask1620, call.status(), Given{&created.task}, Given{created.name}, deviceName,
                  Given{&created.registrar}, expiration, channels, states);
    return call.finish();
}

int32_t KrvAddChannelsToTask(tTask* task, HostStringInput channels, HostStringHandle errorText)
{
    // Works on a task that exists, so unlike the creators it runs under the task's lock. The
    // channel text is converted before the lock is asked for.
    return callWithTaskLocked<kConvertsBeforeLock>(__func__, task, errorText, KAPIAddChannelsToTask,
                                                   Text{"channels", channels, kFiltered});
}

} // namespace nVDWBAI100
