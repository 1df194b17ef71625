// Tasks as the framework keeps them: their state, their events, and the faults that their reads and writes meet.
#pragma once

#include "standins/korvo/control/core.h"

#include <korvo/events.h>

#include <optional>

namespace nStandIn::korvo {

/// Destroyed tasks count until nobody holds a reference on them.
int liveTasks();
bool isLocked(nVDMSAI100::tTask* task);
/// Whether somebody holds the lock of a task, on any thread.
bool isAnyTaskLocked();
bool isReferenced(nVDMSAI100::tTask* task);
/// Whether a thread waits for the lock that another holds.
bool isContended(nVDMSAI100::tTask* task);
bool isRunning(nVDMSAI100::tTask* task);

} // namespace nStandIn::korvo

// Task events. The framework calls a task's actions on a thread of its own, and waits for them: every N samples as a
// read acquires them or a write transfers them, counted from the registration on; done, without a status, when a
// running task stops, and with the abort's code when it is aborted; the start signal when it starts. A destroyed task
// calls nothing, and its actions are destroyed with it.

namespace nStandIn::korvo {

/// A second registration of one kind of event on a task.
constexpr int32_t kErrorEventRegistered = -290101;
/// The signal that a task reports as it starts.
constexpr int32_t kStartSignal = 1;

// Each reports an event of the task from a thread of the framework's, and answers whether an action was called.
bool fireSignal(nVDMSAI100::tTask* task, int32_t signal, uint64_t count);
/// Without a code, the action is told only that the task is done.
bool fireDone(nVDMSAI100::tTask* task, std::optional<int32_t> code);
bool fireEveryNSamples(nVDMSAI100::tTask* task, nVDMSAI100::tTaskEventKind kind, uint64_t count, uint32_t samples);

/// The signal or number of samples of the task's event of that kind; none when it has no such event.
std::optional<uint32_t> findEvent(nVDMSAI100::tTask* task, nVDMSAI100::tTaskEventKind kind);

} // namespace nStandIn::korvo

// The fault conditions that a task's reads and writes meet.

namespace nStandIn::korvo {

/// From now on the task's reader or writer reports the fault whose channels the attribute `names` lists as shown by
/// those channels, and by none when there are none. Answers false, and changes nothing, when there is no such fault.
bool raiseFault(nVDMSAI100::tTask* task, uint32_t names, const std::vector<std::string>& channels);

} // namespace nStandIn::korvo
