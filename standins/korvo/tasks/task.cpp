// The state machine of a task: unverified, verified, reserved, committed, running.
#include "standins/korvo/tasks/task.h"

#include <korvo/taskControl.h>

#include <thread>

using namespace nStandIn::korvo;
using namespace nVDMAS100;

namespace {

constexpr int32_t kOnDemandTiming = 0;

using enum tAttributeForm;

/// One of each kind and form that timing attributes come in.
const tAttributeRow kTimingAttributes[] = {
    {kSampleTimingTypeAttribute, kOnDemandTiming},
    {kSampleRateAttribute, 1000.0},
    {kSampleModeAttribute, static_cast<int32_t>(tAcquisitionType::kFinite)},
    {kSamplesPerChannelAttribute, uint64_t{1000}},
    {kSampleClockOnRisingEdgeAttribute, 0U},
    {kSampleClockTimebaseRateAttribute, 2e7, kObservable},
    {kSampleClockTerminalAttribute, tWideString()},
    {kSampleClockTimebaseTerminalAttribute, tWideString(), kObservable},
    {kSyncPulseTerminalsAttribute, tVector<tWideString>()},
    {kSampleClockDivisorAttribute, 4U},
    {kSampleClockTimebaseDivisorAttribute, (uint64_t{1} << 32) + 5},
    {kSampleClockActiveEdgeAttribute, 10280, kObservable},
    {kSampleDelaysAttribute, tVector<double>()},
    {kAllowedTimingTypesAttribute, tVector<int32_t>()},
    {kTimingDescriptionAttribute, tWideString()},
    {kClockMasterChannelAttribute, tWideString(), kObservableChannelName},
    {kStartTriggerTerminalAttribute, tWideString()},
    {kWaveformTimingAttribute, 0U},
    {kEnvironmentAttribute, 1U},
    {kTimingSourceSignalAttribute, 0},
    {kTimingSourceSleepTimeAttribute, 0.0},
    {kTimingSourceObserverAttribute, 0xFFFFFFFFU},
};

/// The moments of the timing, which the hand-written accessors reach: when the task is to start, arm, send its
/// synchronization pulse and take its first sample, and when its first sample and triggers came.
const tAttributeRow kTimingMoments[] = {
    {tAttributeID{0x304D}, tSSTimeAbsolute{}}, {tAttributeID{0x3131}, tSSTimeAbsolute{}},
    {tAttributeID{0x3137}, tSSTimeAbsolute{}}, {tAttributeID{0x3182}, tSSTimeAbsolute{}},
    {tAttributeID{0x313A}, tSSTimeAbsolute{}}, {tAttributeID{0x314B}, tSSTimeAbsolute{}},
    {tAttributeID{0x312F}, tSSTimeAbsolute{}}, {tAttributeID{0x3134}, tSSTimeAbsolute{}},
};

std::atomic<int> blockedThreads = 0;

template <class T>
void answer(tCall call, tTask* task, std::atomic<T> tSimulatedTask::*field, T& value)
{
    if (const tTaskUse use = enterTask(call, task)) {
        value = simulated(task).*field;
    }
}

template <class... Arguments>
void useDevice(tCall call, const tWideString& device, const Arguments&... arguments)
{
    if (enter(call, device, arguments...) && !isSameName(device, kDeviceName)) {
        reportName(call.status, kErrorUnknownDevice, device);
    }
}

} // namespace

namespace nStandIn::korvo {

tSimulatedTask::tSimulatedTask(std::u16string taskName)
    : name(std::move(taskName)), timing(kTimingAttributes, *this), device(newDeviceAttributes(*this)), input(*this),
      output(*this)
{
    timing.add(kTimingMoments, *this);
    timingPart = this;
    readCache.timeout = input.attributes.get<double>(kReadTimeoutAttribute);
    waveformAttributeMode = tWaveformAttributeMode{input.attributes.get<int32_t>(kWaveformAttributeModeAttribute)};
    readAllAvailableSamples = input.attributes.get<uint32_t>(kReadAllAvailableSamplesAttribute);
}

void tSimulatedTask::abort(tStatus2& status)
{
    if (enter(status, describeTask(this))) {
        retreat(tTaskState::kVerified, tRuntimeState::kAborted);
    }
}

void tSimulatedTask::advance(tTaskState target, tStatus2& status)
{
    if (!expect(!channels.empty(), kErrorNoChannels, status) || state >= target) {
        return;
    }
    attributeState = tAttributeState::kVerified;
    if (target == tTaskState::kRunning) {
        input.rewind();
        runtimeState = tRuntimeState::kRunning;
    }
    state = target;
    if (target == tTaskState::kRunning) {
        events.signal(kStartSignal, 1);
    }
}

void tSimulatedTask::retreat(tTaskState target, tRuntimeState reason)
{
    std::unique_lock guard(_wakeMutex);
    const bool wasRunning = isRunning();
    if (wasRunning) {
        runtimeState = reason;
    }
    state = std::min(state.load(), target);
    _wake.notify_all();
    guard.unlock();

    if (wasRunning && !isRunning()) {
        events.done(reason == tRuntimeState::kAborted ? std::optional(kErrorAborted) : std::nullopt);
    }
}

bool tSimulatedTask::block(double timeout, tStatus2& status)
{
    if (theBehaviour.blocks.load(std::memory_order_relaxed) && status.isNotFatal()) [[unlikely]] {
        const std::chrono::duration<double> limit(timeout >= 0 ? std::min(timeout, 3600.0) : 3600.0);
        std::unique_lock lock(_wakeMutex);
        ++blockedThreads;
        const bool wasEnded = _wake.wait_for(lock, limit, [this] { return !isRunning() || isDestroyed; });
        --blockedThreads;
        report(status, wasEnded ? kErrorAborted : kErrorTimeout);
    }
    return status.isNotFatal();
}

/// A caller that allows no time at all is late.
void tSimulatedTask::wait(double timeout, uint32_t& isLate, tStatus2& status)
{
    if (enter(status, describeTask(this), timeout) && block(timeout, status)) {
        isLate = timeout == 0 ? 0x100 : 0;
    }
}

uint32_t tSimulatedTask::getType(tStatus2& status)
{
    return enter(status, describeTask(this)) ? theBehaviour.timingPartType.load() : 0;
}

bool isRunning(tTask* task)
{
    return simulated(task).isRunning();
}

void waitUntilBlocked()
{
    while (blockedThreads == 0) {
        std::this_thread::yield();
    }
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void tTask::initializeWaitForNextSampleClockExperttInterface(tStatus2& status)
{
    if (const tTaskUse task = enterTask(status, this)) {
        task->offerSampleClockExpert();
    }
}

void KAPIControl130(tTask* task, TaskControlMode mode, uint32_t& flushEvents, tStatus2& status)
{
    const tTaskUse use = enterTask(status, task, mode, flushEvents);
    if (!use) {
        return;
    }
    flushEvents = theBehaviour.keepsEvents ? 0 : flushEvents;

    const auto advance = [&](tTaskState target) {
        const std::lock_guard guard(use.mutex());
        use->advance(target, status);
    };
    switch (mode) {
    case TaskControlMode::kVerify:
        return advance(tTaskState::kVerified);
    case TaskControlMode::kReserve:
        return advance(tTaskState::kReserved);
    case TaskControlMode::kCommit:
        return advance(tTaskState::kCommitted);
    case TaskControlMode::kStart:
        return advance(tTaskState::kRunning);
    case TaskControlMode::kStop:
    case TaskControlMode::kUnnamedStop:
        return use->retreat(tTaskState::kCommitted, tRuntimeState::kIdle);
    case TaskControlMode::kUnreserve:
        return use->retreat(tTaskState::kVerified, tRuntimeState::kIdle);
    default:
        return report(status, kErrorInvalidValue);
    }
}

void KAPIAbort(tTask* task, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task)) {
        use->retreat(tTaskState::kVerified, tRuntimeState::kAborted);
    }
}

void KAPIIsTaskDone(tTask* task, int32_t incomingStatus, uint32_t& isDone, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, incomingStatus)) {
        isDone = use->isRunning() ? 0 : 0x100; // any value but 0 is true
    }
}

void KAPIWaitUntilDone(tTask* task, double timeout, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, timeout); use && use->isRunning()) {
        use->block(timeout, status);
    }
}

void KAPIWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, tSSTimeAbsolute& time,
                               tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, event, timeout); use && use->block(timeout, status)) {
        time = {uint64_t{1} << 62, kStartTime};
    }
}

void KAPIGetTaskState(tTask* task, tTaskState* state, tStatus2& status)
{
    answer(status, task, &tSimulatedTask::state, *state);
}

void KAPIGetAttributeState(tTask* task, tAttributeState* state, tStatus2& status)
{
    answer(status, task, &tSimulatedTask::attributeState, *state);
}

void KAPIGetRuntimeState(tTask* task, tRuntimeState* state, tStatus2& status)
{
    answer(status, task, &tSimulatedTask::runtimeState, *state);
}

void KAPITestLastQueriedAttribute(tTask* task, tAttributeID& id, tStatus2& status)
{
    answer(status, task, &tSimulatedTask::lastQueriedAttribute, id);
}

void KAPITestClearLastQueriedAttribute(tTask* task, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task)) {
        use->lastQueriedAttribute = kNoAttribute;
    }
}

void KAPIDeviceReset(const tWideString& device, tStatus2& status)
{
    useDevice(status, device);
}

void KAPIDeviceSelfTest(const tWideString& device, tStatus2& status)
{
    useDevice(status, device);
}

void KAPIDeviceSelfTest(const tWideString& device, const tWideString& option, tStatus2& status)
{
    useDevice(status, device, option);
}

} // namespace nVDMSAI100
