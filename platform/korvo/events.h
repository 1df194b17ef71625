// The events of a task, and the actions that the framework calls when one occurs.
//
// The framework calls an action on a thread of its own, possibly while other calls on the task run. Once it has
// accepted an action it owns it: it never destroys one while a call of it runs, and destroys it when its event is
// unregistered or the task is destroyed. An action that it refuses stays with the caller.
#pragma once

#include <korvo/platformLayer.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

/// The kinds of event that a task has. Wirebench knows them by the same codes.
enum class tTaskEventKind : int32_t {
    kSignal = 12575,
    kDoneStatus = 12576,
    kEveryNSamplesAcquiredIntoBuffer = 12580,
    kEveryNSamplesTransferredFromBuffer = 12581,
};

class iSignalEventAction : public tPlatformAllocated {
public:
    virtual ~iSignalEventAction() = default;
    /// The signal has occurred `count` times.
    virtual void action(const uint64_t& count) = 0;
};

class iDoneEventAction : public tPlatformAllocated {
public:
    virtual ~iDoneEventAction() = default;
    /// The task is done, and all went well.
    virtual void done() = 0;
    virtual void done(const tStatus2& status) = 0;
};

class iEveryNSamplesEventAction : public tPlatformAllocated {
public:
    virtual ~iEveryNSamplesEventAction() = default;
    /// Another `samples` samples have passed, `count` times over.
    virtual void action(const uint64_t& count, const uint32_t& samples) = 0;
};

// Each needs the task's lock, and an action that is not NULL. A task has at most one event of each kind. `options` is
// 0, and the result is of no use.
uint32_t registerSignalEvent(tTask& task, int32_t signal, iSignalEventAction* action, uint32_t options,
                             tStatus2& status);
uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action, uint32_t options, tStatus2& status);
uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t samples, iEveryNSamplesEventAction* action,
                                                 uint32_t options, tStatus2& status);
uint32_t registerEveryNSamplesTransferredFromBufferEvent(tTask& task, uint32_t samples,
                                                         iEveryNSamplesEventAction* action, uint32_t options,
                                                         tStatus2& status);

/// Needs the task's lock. A kind that the task has no event of is no error.
void unregisterEvent(tTask& task, tTaskEventKind kind, tStatus2& status);

} // namespace nVDMSAI100
