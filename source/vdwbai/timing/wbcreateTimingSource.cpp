// Timing sources: tasks offered to Wirebench's timing library, which paces its timed loops by their signals.
//
// Every creator takes the same road: find or build the task, make the source under the task's lock and configure the
// task for it, then register the source with the timing library after unlocking. A source that the timing library
// does not take is released at once, or, when it was never offered, deleted without touching the task.
#include "attributes/genericAttributes/channel.h"
#include "attributes/genericAttributes/device.h"
#include "attributes/genericAttributes/timing.h"
#include "channels/wbcreateChannel/taskLookup.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/system/synchronization.h"
#include "frame/tEntryCall.h"
#include "frame/text/nString.h"
#include "tasks/taskInterfaces.h"
#include "tasks/wbTaskRegistration.h"
#include "tasks/wbutility/storageLocation.h"
#include "timing/tBlockingTimingSource.h"

#include <vdwbai/timingSources.h>

#include <korvo/channels.h>
#include <korvo/module.h>
#include <korvo/taskCreation.h>
#include <korvo/taskSync.h>
#include <korvo/timing.h>
#include <korvo/timingSources.h>

#include <optional>

namespace nVDWBAI100 {
namespace {

using namespace nVDWBTL100;
using nVDMAS100::iObserverManager;

// The signals of the sources whose creators choose them.
constexpr int32_t kSampleClockSignal = 12487;
constexpr int32_t kCounterOutputSignal = 12494;
constexpr int32_t kChangeDetectionSignal = 12511;

constexpr int32_t kControlLoopDeviceMode = 12524;
constexpr uint32_t kFlagsInKernel = 3;
constexpr uint32_t kFlagsElsewhere = 1;

// What the task-building creators give their channels and timing.
constexpr tAcquisitionType kContinuous = tAcquisitionType::kContinuous;
constexpr uint64_t kSamplesPerChannel = 1000;
constexpr tLevel kIdleLow{10214};
constexpr tEdge kRisingEdge{10280};

/// The timing library's entry points and what it can do, made once and published whole.
struct tTimingLibrary {
    iLibrary* library;
    tRegisterTimingSource* registerSource;
    tSetTimingSourceInfo* setSourceInfo;
    uint32_t capabilities;
};

constinit tSlimLock bindingLock;
constinit tTimingLibrary theBinding{};
constinit std::atomic<const tTimingLibrary*> theBoundLibrary = nullptr;

template <class Function>
Function* findEntry(iLibrary& library, const char* name, int32_t* word)
{
    return reinterpret_cast<Function*>(library.getFunction(name, word));
}

/// Binds on first use, and answers NULL while the binding cannot be made. One that was made is read without a lock.
const tTimingLibrary* bindTimingLibrary(tStatus2& status)
{
    if (const tTimingLibrary* bound = theBoundLibrary.load(std::memory_order_acquire)) [[likely]] {
        return bound;
    }
    if (status.isFatal()) {
        return nullptr;
    }
    const tGuard guard(bindingLock);
    int32_t word = 0;
    if (!theBoundLibrary.load(std::memory_order_relaxed)) {
        // The library stays loaded when its entries are missing, and they are looked for again next time.
        if (!theBinding.library) {
            theBinding.library = libLoad({.location = kTimingLibraryLocation}, &word);
        }
        if (iLibrary* library = theBinding.library) {
            auto* registerSource = findEntry<tRegisterTimingSource>(*library, kRegisterTimingSourceName, &word);
            auto* setSourceInfo = findEntry<tSetTimingSourceInfo>(*library, kSetTimingSourceInfoName, &word);
            int32_t capabilityWord = 0;
            auto* capabilities =
                findEntry<tGetClientCapabilities>(*library, kGetClientCapabilitiesName, &capabilityWord);
            if (word >= 0 && (capabilityWord >= 0 || capabilityWord == kErrorNoSuchEntry)) {
                theBinding.registerSource = registerSource;
                theBinding.setSourceInfo = setSourceInfo;
                theBinding.capabilities = capabilities ? capabilities() : 0;
                theBoundLibrary.store(&theBinding, std::memory_order_release);
            } else if (word >= 0) {
                word = capabilityWord;
            }
        }
    }
    setStatus(status, word);
    return theBoundLibrary.load(std::memory_order_relaxed);
}

/// A new source of the task's `signal`, with the task's name and the flags of its registration. NULL when none could
/// be made; otherwise the caller disposes of the source, also after a failure. The caller holds the task's lock.
iTimingSource* createTimingSourceObject(HostRefnum refnum, tTask& task, int32_t signal, uint32_t autoCleanup,
                                        tWideString& taskName, uint32_t& flags, tStatus2& status)
{
    if (!require(task.timingPart != nullptr, kErrorSoftwareFault, status) ||
        !require(task.timingPart->getType(status) != kFixedTimingPart, kErrorNotATimingSource, status)) {
        return nullptr;
    }
    auto* manager = findInterface<iObserverManager>(task, status);
    if (!manager ||
        !require(manager->isEventInUse(nVDMAS100::kSignalEvent, status) == 0, kErrorSignalEventInUse, status)) {
        return nullptr;
    }
    const tTimingLibrary* library = bindTimingLibrary(status);
    if (!library) {
        return nullptr;
    }

    iTimingSource* source = nullptr;
    if (library->capabilities & kDrivesBlockingSources) {
        source = new tBlockingTimingSource(refnum, &task, autoCleanup, status);
    } else {
        source = new tTimingSource(refnum, &task, autoCleanup);
    }
    require(source != nullptr, kErrorMemoryFull, status);
    setTimingAttributeI32(task, tConstCache::emptyListW, kTimingSourceSignalAttribute, signal, status);
    if (status.isNotFatal()) {
        tTaskSyncManager::getInstance().getTaskName(&task, taskName, status);
        checkAllocation(taskName, status);
    }
    // Read here, while the task is locked; a task that cannot tell counts as running in the kernel.
    flags = readEnvironment(task) == nVDMRL100::tEnvironmentID::kKernelEnvironment ? kFlagsInKernel : kFlagsElsewhere;
    return source;
}

/// Hands the source to the timing library under `name`, and answers whether it was taken. A source that is not taken
/// is released, which ends its task if it is to end it.
bool registerTimingSourceWithHost(const tWideString& name, uint32_t flags, iTimingSource* source, tStatus2& status)
{
    const tTimingLibrary* library = bindTimingLibrary(status);
    int32_t error = 0;
    if (library && status.isNotFatal()) {
        tString ansiName;
        wideToAnsi(name, ansiName, tStatusScope(status));
        if (status.isNotFatal()) {
            uint32_t id = 0;
            library->registerSource(ansiName.c_str(), &id, flags, &error);
            if (error == 0) {
                library->setSourceInfo(id, source, &error);
            }
            // A refusal is what the caller hears, also after a warning, since no source is made. No error is held
            // here, for none would have let the source be offered.
            if (error != 0) {
                clearStatus(status);
                setStatus(status, error);
            }
        }
    }
    // A warning from the timing library is a refusal too: it keeps no source then.
    const bool isTaken = error == 0 && status.isNotFatal();
    if (!isTaken) {
        source->release();
    }
    return isTaken;
}

/// The task behind the refnum, traced as "taskName" even when its name is empty. A task-building creator asks
/// Wirebench only, so that the trace never makes a task.
struct RefnumTask {
    const HostApplicationRef* application;
    HostRefnum refnum;
    bool isLookedUp;

    void trace(tCallTrace& trace) const
    {
        tTask* task = isLookedUp ? getTaskForChannelCreation(application, refnum) : findSessionTask(refnum);
        TaskName{task, TaskName::kKept}.trace(trace);
    }
};

/// The parameters that all creators share. A creator of the signal family writes the name back into `name`.
struct tSourceRequest {
    const char* traceName;
    const HostApplicationRef* application;
    HostRefnum refnum;
    HostStringInput name;
    HostStringHandle nameOut;
    HostStringHandle errorText;
};

/// What sets the three families apart.
struct tFamily {
    /// Whether the task is the refnum's, or one that the creator builds.
    bool looksTaskUp;
    /// Whether the source goes to the timing library only while there is no error.
    bool registersOnlyWhenWell;
    const tErrorPolicy& errorPolicy;
};

constexpr tErrorPolicy kWithoutTaskName{.tracesOwnText = true, .withoutTaskName = true};
constexpr tFamily kSignalFamily{true, true, kOwnTextEntry};
constexpr tFamily kFromTaskFamily{true, false, kWithoutTaskName};
constexpr tFamily kTaskBuildingFamily{false, false, kWithoutTaskName};

/// One call of a creator, in the order of its steps.
class [[nodiscard]] tSourceCreation {
public:
    tSourceCreation(const tSourceRequest& request, const tFamily& family)
        : _request(request), _family(family), _nameOut(request.nameOut),
          _call(request.traceName, request.errorText, family.errorPolicy)
    {}

    template <class... Arguments>
    void traceInputs(const Arguments&... arguments)
    {
        _call.traceInputs(RefnumTask{_request.application, _request.refnum, _family.looksTaskUp}, arguments...);
    }

    tStatus2& status() { return _call.status(); }
    tTask& task() const { return *_call.task(); }

    /// Locks the refnum's task, which is a fault when there is none. Answers whether there is a task.
    bool lockRefnumTask()
    {
        tTask* task = getTaskForChannelCreation(_request.application, _request.refnum);
        if (!require(task != nullptr, kErrorUnknownSession, status())) {
            return false;
        }
        _call.setTask(task);
        return _call.lockTask();
    }

    /// Builds an empty task, registered under the refnum, and locks it. Answers whether there is a task.
    bool lockNewTask()
    {
        tWideString location;
        getStorageLocationWithStatus(_request.application, location, status());
        tTask* task = nullptr;
        tWideString name;
        tTaskRegistrationCallback registrar(_request.refnum);
        KAPICreateTask(&task, name, {}, {}, &registrar, location, status());
        if (!task) {
            return false;
        }
        _call.setTask(task);
        return _call.lockTask();
    }

    /// Makes the source, and settles its name: the caller's, or else the task's.
    void createSource(int32_t signal, uint32_t autoCleanup)
    {
        if (!_family.errorPolicy.withoutTaskName) {
            keepTaskNameForErrorText();
        }
        tWideString taskName;
        _source = createTimingSourceObject(_request.refnum, task(), signal, autoCleanup, taskName, _flags, status());
        convertHostStringToWideWithStatus(_request.name, _name, status());
        if (_name.empty() && status().isNotFatal()) {
            checkAllocation(_name = taskName, status());
        }
    }

    const tWideString& name() const { return _name; }

    /// Unlocks the task and hands the source over.
    void offerSource()
    {
        _call.unlockTask();
        // Once the source is offered, the task may be destroyed: the error text names it by the name kept earlier.
        if (!_family.errorPolicy.withoutTaskName) {
            _call.setTask(nullptr);
            _call.setTaskName(_taskName.get());
        }
        if (!_source) {
            return;
        }
        if (_family.registersOnlyWhenWell && status().isFatal()) {
            delete _source; // never offered, so the caller's task is left as it is
            return;
        }
        if (registerTimingSourceWithHost(_name, _flags, _source, status())) {
            _nameOut.write(_name, status());
        }
    }

    [[nodiscard]] int32_t finish() { return _call.finish(); }
    [[nodiscard]] int32_t finishWithName() { return _call.finish(Text{"timingSourceOut", _nameOut.get()}); }

private:
    /// Takes the task's name before anything can fail, on a status of its own, so that every error text of the call
    /// names the task. A name that is empty, or that cannot be read whole or kept, leaves the text without a task.
    void keepTaskNameForErrorText()
    {
        tStatus2 own;
        tWideString name;
        tTaskSyncManager::getInstance().getTaskName(&task(), name, own);
        if (own.isNotFatal() && !name.allocationFailed() && !name.empty()) {
            tOwnedHostString kept;
            tPlainStatusRecord record;
            wideToHostString(name, kept.variable(), record);
            if (record.isNotFatal()) {
                _taskName = std::move(kept);
            }
        }
    }

    const tSourceRequest& _request;
    const tFamily& _family;
    tStringOutput _nameOut;
    tEntryCall _call;
    iTimingSource* _source = nullptr;
    uint32_t _flags = kFlagsElsewhere;
    tWideString _name;
    tOwnedHostString _taskName;
};

/// The signal family: the refnum's task as it is.
int32_t createFromSignal(const tSourceRequest& request, int32_t signal, std::optional<double> sleepTime,
                         uint32_t autoCleanup)
{
    tSourceCreation creation(request, kSignalFamily);
    creation.traceInputs(Enum{"signal", kTimingSourceSignalAttribute, signal},
                         OnlyIf{sleepTime.has_value(), Value{"sleepTime", sleepTime.value_or(0)}},
                         Text{"timingSourceName", request.name}, Flag("autoCleanup", autoCleanup));

    if (creation.lockRefnumTask()) {
        creation.createSource(signal, autoCleanup);
        if (sleepTime) {
            setTimingAttributeF64(creation.task(), tConstCache::emptyListW, kTimingSourceSleepTimeAttribute, *sleepTime,
                                  creation.status());
        }
    }
    creation.offerSource();
    return creation.finish();
}

/// The family of tasks that the framework configures as timing sources; such a task is never destroyed with its
/// source. `configure` takes the task, the source's name and the status.
template <class Configure, class... Arguments>
int32_t createFromTask(const tSourceRequest& request, int32_t signal, Configure configure, const Arguments&... traced)
{
    tSourceCreation creation(request, kFromTaskFamily);
    creation.traceInputs(traced..., Text{"timingSourceName", request.name});

    if (creation.lockRefnumTask()) {
        creation.createSource(signal, 0);
        configure(creation.task(), creation.name(), creation.status());
    }
    creation.offerSource();
    return creation.finishWithName();
}

/// The family of sources that come with a task of their own, which `build` gives its channel and timing and
/// answers the signal of. The task is registered under the refnum, and is destroyed with its source.
template <class Build, class Configure, class... Arguments>
int32_t createWithTask(const tSourceRequest& request, Build build, Configure configure, const Arguments&... traced)
{
    tSourceCreation creation(request, kTaskBuildingFamily);
    creation.traceInputs(traced..., Text{"timingSourceName", request.name});

    if (creation.lockNewTask()) {
        const int32_t signal = build(creation.task(), creation.status());
        if (creation.status().isNotFatal()) {
            creation.createSource(signal, 1);
            configure(creation.task(), creation.name(), signal, creation.status());
        }
    }
    creation.offerSource();
    return creation.finishWithName();
}

/// A counter output's terminal is left to the framework.
void clearPulseTerminal(tTask& task, tStatus2& status)
{
    setChannelAttributeWstring(task, tConstCache::emptyListW, kPulseOutputTerminalAttribute, tWideString(), status);
}

void configureFrequency(tTask& task, const tWideString& name, int32_t signal, tStatus2& status)
{
    configureTimingSourceFrequency(&task, name, signal, status);
}

void configureChangeDetection(tTask& task, const tWideString& name, int32_t signal, tStatus2& status)
{
    configureTimingSourceDigitalChangeDetection(&task, name, signal, status);
}

} // namespace

int32_t KrvCreateTimingSourceSignal(HostRefnum refnum, int32_t signal, HostStringHandle timingSourceName,
                                    uint32_t autoCleanup, HostStringHandle errorText)
{
    return KrvCreateTimingSourceSignal_150(nullptr, refnum, signal, timingSourceName, autoCleanup, errorText);
}

int32_t KrvCreateTimingSourceSignal_140(HostRefnum refnum, int32_t signal, double sleepTime,
                                        HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText)
{
    return KrvCreateTimingSourceSignal_160(nullptr, refnum, signal, sleepTime, timingSourceName, autoCleanup,
                                           errorText);
}

int32_t KrvCreateTimingSourceSignal_150(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                        HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText)
{
    return createFromSignal({__func__, application, refnum, timingSourceName, timingSourceName, errorText}, signal,
                            std::nullopt, autoCleanup);
}

int32_t KrvCreateTimingSourceSignal_160(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                        double sleepTime, HostStringHandle timingSourceName, uint32_t autoCleanup,
                                        HostStringHandle errorText)
{
    return createFromSignal({__func__, application, refnum, timingSourceName, timingSourceName, errorText}, signal,
                            sleepTime, autoCleanup);
}

int32_t KrvCreateTimingSourceControlLoopFromTask(const HostApplicationRef* application, HostRefnum refnum,
                                                 double sleepTime, HostStringInput timingSourceName,
                                                 HostStringHandle timingSourceOut, HostStringHandle errorText)
{
    const auto configure = [sleepTime](tTask& task, const tWideString& name, tStatus2& status) {
        setTimingAttributeF64(task, tConstCache::emptyListW, kTimingSourceSleepTimeAttribute, sleepTime, status);
        configureTimingSourceSignalFromTask(&task, name, kSampleClockSignal, status);
        setDeviceAttributeI32(task, kTimingSourceDeviceModeAttribute, &kControlLoopDeviceMode, status);
    };
    return createFromTask({__func__, application, refnum, timingSourceName, timingSourceOut, errorText},
                          kSampleClockSignal, configure, Value{"sleepTime", sleepTime});
}

int32_t KrvCreateTimingSourceSignalFromTask(const HostApplicationRef* application, HostRefnum refnum, int32_t signal,
                                            HostStringInput timingSourceName, HostStringHandle timingSourceOut,
                                            HostStringHandle errorText)
{
    const auto configure = [signal](tTask& task, const tWideString& name, tStatus2& status) {
        configureTimingSourceSignalFromTask(&task, name, signal, status);
    };
    return createFromTask({__func__, application, refnum, timingSourceName, timingSourceOut, errorText}, signal,
                          configure, Enum{"signal", kTimingSourceSignalAttribute, signal});
}

int32_t KrvCreateTimingSourceFrequency(const HostApplicationRef* application, HostRefnum refnum,
                                       HostStringInput counter, double frequency, HostStringInput timingSourceName,
                                       HostStringHandle timingSourceOut, HostStringHandle errorText)
{
    const Text counterName{"lstrCounter", counter};
    // The counter toggles its output twice in each period of the loop.
    const auto build = [&](tTask& task, tStatus2& status) {
        tList<tWideString> created;
        KAPICreateCOPulseChanFreq(&task, counterName.toFramework(status), {}, tFrequencyUnits{10373}, kIdleLow, 0.0,
                                  frequency * 0.5, 0.5, created, status);
        clearPulseTerminal(task, status);
        KAPICfgImplicitTiming(&task, kContinuous, kSamplesPerChannel, status);
        return kCounterOutputSignal;
    };
    return createWithTask({__func__, application, refnum, timingSourceName, timingSourceOut, errorText}, build,
                          configureFrequency, counterName, Value{"frequency", frequency});
}

int32_t KrvCreateTimingSourceDigitalEdgeUsingCounter(const HostApplicationRef* application, HostRefnum refnum,
                                                     HostStringInput counter, HostStringInput source, tEdge edge,
                                                     uint32_t edgeCount, HostStringInput timingSourceName,
                                                     HostStringHandle timingSourceOut, HostStringHandle errorText)
{
    const Text counterName{"lstrCounter", counter};
    const Text sourceName{"lstrSource", source};
    // One edge is a sample of a counter of edges; more are counted out by a pulse of that many ticks each way.
    const auto build = [&](tTask& task, tStatus2& status) {
        tList<tWideString> created;
        const tWideString counterText = counterName.toFramework(status);
        if (edgeCount < 2) {
            KAPICreateCICountEdgesChan(&task, counterText, {}, kRisingEdge, 0, tCountDirection{10128}, created, status);
            KAPICfgSampClkTiming(&task, sourceName.toFramework(status), 1000.0, edge,
                                 tAcquisitionType::kHardwareTimedSinglePoint, kSamplesPerChannel, status);
            return kSampleClockSignal;
        }
        KAPICreateCOPulseChanTicks(&task, counterText, {}, sourceName.toFramework(status), kIdleLow, edgeCount + 1,
                                   edgeCount, edgeCount, created, status);
        clearPulseTerminal(task, status);
        KAPICfgImplicitTiming(&task, kContinuous, kSamplesPerChannel, status);
        setChannelAttributeI32(task, tConstCache::emptyListW, kPulseTicksActiveEdgeAttribute,
                               static_cast<int32_t>(edge), status);
        return kCounterOutputSignal;
    };
    const auto configure = [edgeCount](tTask& task, const tWideString& name, int32_t signal, tStatus2& status) {
        configureTimingSourceDigitalEdgeUsingCounter(&task, name, signal, edgeCount, status);
    };
    return createWithTask({__func__, application, refnum, timingSourceName, timingSourceOut, errorText}, build,
                          configure, counterName, sourceName, Enum{"edge", kSampleClockOnRisingEdgeAttribute, edge},
                          Value{"edgeCount", edgeCount});
}

int32_t KrvCreateTimingSourceDigitalChangeDetection(const HostApplicationRef* application, HostRefnum refnum,
                                                    HostStringInput fallingEdgeLines, HostStringInput risingEdgeLines,
                                                    HostStringInput timingSourceName, HostStringHandle timingSourceOut,
                                                    HostStringHandle errorText)
{
    const NameList falling{"lstrFallingEdgePhysicalChannels", fallingEdgeLines};
    const NameList rising{"lstrRisingEdgePhysicalChannels", risingEdgeLines};
    // The port channel takes the rising lines, or the falling ones when there are none.
    const auto build = [&](tTask& task, tStatus2& status) {
        tList<tWideString> created;
        const bool hasRising = !hostStringText(risingEdgeLines).empty();
        KAPICreateDIPortChan(&task, Text{"", hasRising ? risingEdgeLines : fallingEdgeLines}.toFramework(status), {},
                             created, status);
        // In the order of the parameters, which the order of the arguments would not fix.
        const tVector<tWideString> fallingList = falling.toFramework(status);
        const tVector<tWideString> risingList = rising.toFramework(status);
        KAPICfgChangeDetectionTiming(&task, risingList, fallingList, kContinuous, kSamplesPerChannel, status);
        return kChangeDetectionSignal;
    };
    return createWithTask({__func__, application, refnum, timingSourceName, timingSourceOut, errorText}, build,
                          configureChangeDetection, falling, rising);
}

} // namespace nVDWBAI100
