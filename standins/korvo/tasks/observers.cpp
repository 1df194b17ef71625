// The observers of a task's signal, and the steps through which a timing source drives its task.
#include "standins/korvo/tasks/task.h"

#include <wirebench/timingLibrary.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

/// A class that the broker never makes: it only tells what a task is asked for.
constexpr nVDORB100::tClass kObserverManagerClass([]() -> nVDORB100::tObject* { return nullptr; });

} // namespace

namespace nStandIn::korvo {

uint32_t tObserverManager::addObserver(nVDMAS100::iObserver& observer, tStatus2& status)
{
    if (!enter(status, describeTask(&_task))) {
        return 0;
    }
    _observers.emplace(++_made, &observer);
    return _made;
}

void tObserverManager::removeObserver(uint32_t id, tStatus2& status)
{
    if (enter(status, describeTask(&_task), id) && _observers.erase(id) == 0) {
        report(status, kErrorInvalidValue);
    }
}

uint32_t tObserverManager::isEventInUse(int32_t event, tStatus2& status)
{
    // Wirebench's own events on the signal use it as much as a timing source's observer does.
    return enter(status, describeTask(&_task), event) && event == nVDMAS100::kSignalEvent &&
           (!_observers.empty() || simulated(&_task).events.find(nVDMSAI100::tTaskEventKind::kSignal));
}

int tObserverManager::fire(uint64_t value)
{
    for (const auto& [id, observer] : _observers) {
        static_cast<tSignalEventObserverExpert&>(*observer).onSignal(value);
    }
    return static_cast<int>(_observers.size());
}

std::vector<uint32_t> tObserverManager::ids() const
{
    std::vector<uint32_t> ids;
    for (const auto& [id, observer] : _observers) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<uint32_t> observersOf(tTask* task)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    if (!use) {
        return {};
    }
    const std::lock_guard guard(use.mutex());
    return use->observers.ids();
}

int fireSignalEvent(tTask* task, uint64_t value)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    if (!use) {
        return 0;
    }
    const std::lock_guard guard(use.mutex());
    return use->observers.fire(value);
}

} // namespace nStandIn::korvo

namespace nVDMAS100 {

const nVDORB100::tClass& iObserverManager::staticGetClass()
{
    return kObserverManagerClass;
}

} // namespace nVDMAS100

namespace nVDMSAI100 {

tSignalEventObserverExpert::tSignalEventObserverExpert(nVDWBTL100::iSchedulerAction& action, tEnvironment environment)
    : _action(&action), _environment(environment)
{}

tSignalEventObserverExpert::tSignalEventObserverExpert(tEnvironment environment, const tString& taskName)
    : _environment(environment), _taskName(taskName)
{}

tSignalEventObserverExpert::~tSignalEventObserverExpert() = default;

/// One that the kernel waits for tells nobody here.
void tSignalEventObserverExpert::onSignal(uint64_t value)
{
    if (_action) {
        _action->schedule(value);
    }
}

} // namespace nVDMSAI100

namespace nStandIn::korvo {

/// Only a task that is not running can be committed; committing a committed task is nothing.
void tSimulatedTask::commit(tStatus2& status)
{
    if (enter(status, describeTask(this))) {
        advance(nVDMAS100::tTaskState::kCommitted, status);
    }
}

void tSimulatedTask::start(tStatus2& status)
{
    if (enter(status, describeTask(this))) {
        advance(nVDMAS100::tTaskState::kRunning, status);
    }
}

void tSimulatedTask::stop(tStatus2& status)
{
    if (enter(status, describeTask(this))) {
        retreat(nVDMAS100::tTaskState::kCommitted, nVDMAS100::tRuntimeState::kIdle);
    }
}

void tSimulatedTask::uncommit(tStatus2& status)
{
    if (enter(status, describeTask(this))) {
        retreat(nVDMAS100::tTaskState::kVerified, nVDMAS100::tRuntimeState::kIdle);
    }
}

} // namespace nStandIn::korvo
