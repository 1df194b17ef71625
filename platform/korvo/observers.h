// The observers of a task's events: the task's observer manager, and the observer that turns a task's signal event
// into the timed loops of Wirebench's timing library.
#pragma once

#include <korvo/broker.h>

namespace nVDWBTL100 {
class iSchedulerAction;
}

namespace nVDMRL100 {

struct tEnvironmentID {
    /// Where a timed loop runs. Only environment 2 has its events waited for in the kernel.
    enum tEnvironment : uint32_t { kKernelEnvironment = 2 };
};

} // namespace nVDMRL100

namespace nVDMAS100 {

using nVDMDBG100::tStatus2;

/// Something that a task tells of its events. It lives in the platform's memory.
class iObserver : public tPlatformAllocated {
public:
    virtual ~iObserver() = default;
};

/// The event of a task's signal, which a timing source observes.
constexpr int32_t kSignalEvent = 12575;

/// The observers of one task, which the task offers through its interface query. Each operation needs the task's
/// lock.
class iObserverManager : public virtual nVDORB100::tObject {
public:
    static const nVDORB100::tClass& staticGetClass();

    /// Takes `observer` and answers its id, which is never 0. The manager owns an observer that it accepts until it is
    /// removed or the task ends; one that it refuses stays the caller's.
    virtual uint32_t addObserver(iObserver& observer, tStatus2& status) = 0;
    /// Deletes the observer of that id.
    virtual void removeObserver(uint32_t id, tStatus2& status) = 0;
    /// Whether an observer of the event is there already.
    virtual uint32_t isEventInUse(int32_t event, tStatus2& status) = 0;
};

} // namespace nVDMAS100

namespace nVDMSAI100 {

/// Observes the signal event of a timing source's task. It is made in the platform's memory by the caller and handed
/// to the task's observer manager.
class tSignalEventObserverExpert final : public nVDMAS100::iObserver {
public:
    using tEnvironment = nVDMRL100::tEnvironmentID::tEnvironment;

    /// Runs `action` at each event.
    tSignalEventObserverExpert(nVDWBTL100::iSchedulerAction& action, tEnvironment environment);
    /// Has the kernel wait for each event of the task of that name, in the system code page.
    tSignalEventObserverExpert(tEnvironment environment, const tString& taskName);
    ~tSignalEventObserverExpert() override;

    /// Tells the observer of one event.
    void onSignal(uint64_t value);

    tEnvironment environment() const { return _environment; }
    const tString& taskName() const { return _taskName; }

private:
    nVDWBTL100::iSchedulerAction* _action = nullptr;
    tEnvironment _environment;
    tString _taskName;
};

} // namespace nVDMSAI100
