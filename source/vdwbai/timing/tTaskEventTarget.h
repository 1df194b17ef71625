// What the notifiers of a task's events share: the task reference that they fire on, and Wirebench's function that
// fires. A notifier is called by the framework on threads of its own, so it takes no lock, allocates nothing and reads
// only what it was given when it was made.
#pragma once

#include <vdwbai/types.h>

#include <korvo/events.h>
#include <wirebench/manager.h>

namespace nVDWBAI100 {

class tTaskEventTarget {
public:
    /// Finds out how this Wirebench fires events. One that cannot fires nothing.
    explicit tTaskEventTarget(tTask* task);
    tTaskEventTarget(const tTaskEventTarget&) = delete;
    tTaskEventTarget& operator=(const tTaskEventTarget&) = delete;
    /// Forgets the task and the function, so that a late call could fire nothing.
    ~tTaskEventTarget();

    bool canFire() const { return _eventFired != nullptr; }

    /// Fires one event of the task's reference, with the address of a pointer to its data. Whether Wirebench
    /// delivers it is its own concern: a failure is dropped.
    void fire(tTaskEventKind kind, void* data) const;

private:
    tTask* _task; ///< also the session value of its reference
    decltype(nWirebench::OMEventFired)* _eventFired;
    bool _useTypesUdr = false;
};

} // namespace nVDWBAI100
