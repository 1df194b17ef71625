#pragma once

#include "standins/korvo/tasks/events.h"
#include "standins/korvo/tasks/observers.h"
#include "standins/korvo/tasks/reader.h"
#include "standins/korvo/tasks/writer.h"
#include "standins/korvo/values.h"

#include <korvo/task.h>
#include <korvo/taskSync.h>

#include <condition_variable>

namespace nStandIn::korvo {

/// The attributes of a task itself, as they are when it is made.
tValueTable newTaskAttributes();

/// What is atomic here may be used with only a reference on the task; the rest needs its lock.
class tSimulatedTask final : public tTask,
                             private nVDMEL200::iStateValidator,
                             private iWaitForNextSampleClockExpert,
                             private iTimingPart {
public:
    explicit tSimulatedTask(std::u16string taskName);

    void abort(tStatus2& status) override;
    void commit(tStatus2& status) override;
    void start(tStatus2& status) override;
    void stop(tStatus2& status) override;
    void uncommit(tStatus2& status) override;

    /// Adds all of the channels or none, and answers their names.
    std::vector<std::u16string> addChannels(std::u16string_view physicalChannels, std::u16string_view names,
                                            tChannelType type, tLineGrouping grouping, tStatus2& status);

    /// Moves the task up to `target`.
    void advance(nVDMAS100::tTaskState target, tStatus2& status);
    /// Moves the task down to `target` and wakes whoever waits for it. It needs no lock.
    void retreat(nVDMAS100::tTaskState target, nVDMAS100::tRuntimeState reason);

    /// Returns at once, unless calls are to block. Answers whether the status is free of errors afterwards.
    bool block(double timeout, tStatus2& status);

    bool isRunning() const { return state.load(std::memory_order_relaxed) == nVDMAS100::tTaskState::kRunning; }
    bool isClocked() const { return timing.get<int32_t>(kSampleTimingTypeAttribute) == kSampleClockTiming; }
    void offerSampleClockExpert() { waitForNextSampleClockExpert = isClocked() ? this : nullptr; }

    const std::u16string name;
    std::vector<tChannel> channels;
    tAttributeSet timing;
    std::map<tAttributeID, std::vector<nVDMEL200::iAttribute*>> timingOverrides;
    /// Those of Dev1, which the task uses once it has a channel.
    tAttributeSet device;
    std::map<tAttributeID, std::vector<nVDMEL200::iAttribute*>> deviceOverrides;
    tReader input;
    tWriter output;
    tValueTable ownAttributes = newTaskAttributes();
    tTaskEvents events;
    tObserverManager observers{*this};

    std::atomic<bool> isDestroyed = false;
    std::atomic<nVDMAS100::tTaskState> state = nVDMAS100::tTaskState::kUnverified;
    std::atomic<nVDMAS100::tAttributeState> attributeState = nVDMAS100::tAttributeState::kNotVerified;
    std::atomic<nVDMAS100::tRuntimeState> runtimeState = nVDMAS100::tRuntimeState::kIdle;
    std::atomic<tAttributeID> lastQueriedAttribute = kNoAttribute;

private:
    /// Timing cannot change while the task runs.
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return isRunning(); }
    void wait(double timeout, uint32_t& isLate, tStatus2& status) override;
    uint32_t getType(tStatus2& status) override;

    std::mutex _wakeMutex;
    std::condition_variable _wake;
};

/// The attributes of a new channel on `physicalChannel`, which `validator` blocks while its task runs.
std::shared_ptr<tAttributeSet> newChannelAttributes(tChannelType type, std::u16string_view physicalChannel,
                                                    nVDMEL200::iStateValidator& validator, tStatus2& status);
/// The attributes of the device as one task sees it, which `validator` blocks while that task runs.
tAttributeSet newDeviceAttributes(nVDMEL200::iStateValidator& validator);

/// For a task that is known to be in memory.
inline tSimulatedTask& simulated(tTask* task)
{
    return *static_cast<tSimulatedTask*>(task);
}

/// A reference on a task, or on none when it is NULL or destroyed.
class [[nodiscard]] tTaskUse {
public:
    tTaskUse(tTask* task, tStatus2& status)
        : _mutex(tTaskSyncManager::getInstance().getTaskMutex(task, status)), _task(task)
    {}
    tTaskUse(tTaskUse&& other) noexcept : _mutex(std::exchange(other._mutex, nullptr)), _task(other._task) {}
    ~tTaskUse() { drop(); }

    void drop()
    {
        if (_mutex) {
            std::exchange(_mutex, nullptr)->dropReference();
        }
    }

    explicit operator bool() const { return _mutex != nullptr; }
    tSimulatedTask* operator->() const { return &simulated(_task); }
    tMutexWrapper& mutex() const { return *_mutex; }

private:
    tMutexWrapper* _mutex;
    tTask* _task;
};

inline tWord describeTask(tTask* task)
{
    return {isLocked(task) ? "locked task" : "task"};
}

/// `enter` for a function whose first argument is a task.
template <class... Arguments>
tTaskUse enterTask(tCall call, tTask* task, const Arguments&... arguments)
{
    tTaskUse use(task, call.status);
    if (use && theJournal.isOn() && !enter(call, describeTask(task), arguments...)) {
        use.drop();
    }
    return use;
}

/// For a function of a task that only the journal keeps.
template <class... Arguments>
void journalTask(tCall call, tTask* task, const Arguments&... arguments)
{
    static_cast<void>(enterTask(call, task, arguments...));
}

/// Makes up a name when `name` is empty.
tTaskUse newTask(std::u16string_view name, tStatus2& status);
void destroyTask(tTask* task);

} // namespace nStandIn::korvo
