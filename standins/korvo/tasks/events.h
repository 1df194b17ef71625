// The events of a task: the actions registered for them, and their delivery on a thread of the framework's.
#pragma once

#include "standins/korvo/framework.h"

#include <korvo/events.h>

#include <memory>
#include <optional>
#include <variant>

namespace nStandIn::korvo {

/// An action that the framework has accepted. It is destroyed with the last holder, so never while a call of it runs.
struct tRegisteredEvent {
    using tAction = std::variant<iSignalEventAction*, iDoneEventAction*, iEveryNSamplesEventAction*>;

    tRegisteredEvent(tTaskEventKind eventKind, uint32_t eventParameter, tAction eventAction)
        : kind(eventKind), parameter(eventParameter), action(eventAction)
    {}
    tRegisteredEvent(const tRegisteredEvent&) = delete;
    tRegisteredEvent& operator=(const tRegisteredEvent&) = delete;
    ~tRegisteredEvent();

    const tTaskEventKind kind;
    const uint32_t parameter; ///< the signal, or the number of samples
    const tAction action;
};

/// Needs no lock of the task's: it has its own.
class tTaskEvents {
public:
    /// Takes the action, unless the task has an event of that kind already.
    void add(tTaskEventKind kind, uint32_t parameter, tRegisteredEvent::tAction action, tStatus2& status);
    void remove(tTaskEventKind kind);
    void clear();

    /// The event of that kind, if there is one; it lives at least as long as the answer.
    std::shared_ptr<tRegisteredEvent> find(tTaskEventKind kind);

    // Each calls the action of its kind, if there is one, on a thread of the framework's, and waits for it. Each
    // answers whether it called one.
    bool signal(int32_t signal, uint64_t count);
    bool done(std::optional<int32_t> code);
    /// Counts the samples from the registration on, and calls the action for each N of them that pass.
    bool passSamples(tTaskEventKind kind, uint64_t samples);
    bool everyNSamples(tTaskEventKind kind, uint64_t count, uint32_t samples);

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<tRegisteredEvent>> _events;
    std::atomic<bool> _hasEvents = false; ///< so that a read or write without events costs one load
    std::atomic<uint64_t> _acquired = 0;
    std::atomic<uint64_t> _transferred = 0;
};

} // namespace nStandIn::korvo
