// A task's events. The actions are called on a thread of the framework's as the task runs: every N samples as a read
// acquires them or a write transfers them, done when a running task stops or is aborted, and the start signal when it
// starts. Tests may also report an event themselves.
#include "standins/korvo/tasks/task.h"

#include <thread>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

using enum tTaskEventKind;

/// Runs `work` on a thread of its own, and waits for it.
template <class Work>
void onFrameworkThread(Work work)
{
    std::jthread(work).join();
}

/// The journal shows the task, the parameter unless it is `kNone`, the action and the options.
constexpr uint32_t kNone = UINT32_MAX;

template <class Action>
uint32_t registerAction(tCall call, tTask& task, tTaskEventKind kind, uint32_t parameter, Action* action,
                        uint32_t options)
{
    const tWord actionWord{action ? "action" : "NULL"};
    const tTaskUse use = parameter == kNone ? enterTask(call, &task, actionWord, options)
                                            : enterTask(call, &task, parameter, actionWord, options);
    if (use && expect(action != nullptr, kErrorInvalidValue, call.status)) {
        use->events.add(kind, parameter, action, call.status);
    }
    return 0;
}

} // namespace

namespace nStandIn::korvo {

tRegisteredEvent::~tRegisteredEvent()
{
    std::visit([](auto* accepted) { delete accepted; }, action);
}

void tTaskEvents::add(tTaskEventKind kind, uint32_t parameter, tRegisteredEvent::tAction action, tStatus2& status)
{
    const std::lock_guard guard(_mutex);
    if (expect(std::ranges::find(_events, kind, &tRegisteredEvent::kind) == _events.end(), kErrorEventRegistered,
               status)) {
        (kind == kEveryNSamplesAcquiredIntoBuffer ? _acquired : _transferred) = 0;
        _events.push_back(std::make_shared<tRegisteredEvent>(kind, parameter, action));
        _hasEvents = true;
    }
}

void tTaskEvents::remove(tTaskEventKind kind)
{
    std::shared_ptr<tRegisteredEvent> removed;
    const std::lock_guard guard(_mutex);
    const auto found = std::ranges::find(_events, kind, &tRegisteredEvent::kind);
    if (found != _events.end()) {
        removed = std::move(*found); // destroyed after the lock is released
        _events.erase(found);
    }
    _hasEvents = !_events.empty();
}

void tTaskEvents::clear()
{
    std::vector<std::shared_ptr<tRegisteredEvent>> removed;
    const std::lock_guard guard(_mutex);
    removed.swap(_events);
    _hasEvents = false;
}

std::shared_ptr<tRegisteredEvent> tTaskEvents::find(tTaskEventKind kind)
{
    if (!_hasEvents.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    const std::lock_guard guard(_mutex);
    const auto found = std::ranges::find(_events, kind, &tRegisteredEvent::kind);
    return found == _events.end() ? nullptr : *found;
}

bool tTaskEvents::signal(int32_t signal, uint64_t count)
{
    const std::shared_ptr event = find(kSignal);
    if (!event || std::bit_cast<int32_t>(event->parameter) != signal) {
        return false;
    }
    onFrameworkThread([&] { std::get<iSignalEventAction*>(event->action)->action(count); });
    return true;
}

bool tTaskEvents::done(std::optional<int32_t> code)
{
    const std::shared_ptr event = find(kDoneStatus);
    if (!event) {
        return false;
    }
    onFrameworkThread([&] {
        iDoneEventAction& action = *std::get<iDoneEventAction*>(event->action);
        if (code) {
            tStatus2 status;
            status.setCode(*code); // bare, so that a firing is seen to allocate nothing of its own
            action.done(status);
        } else {
            action.done();
        }
    });
    return true;
}

bool tTaskEvents::everyNSamples(tTaskEventKind kind, uint64_t count, uint32_t samples)
{
    const std::shared_ptr event = find(kind);
    if (!event || kind == kSignal || kind == kDoneStatus) {
        return false;
    }
    onFrameworkThread([&] { std::get<iEveryNSamplesEventAction*>(event->action)->action(count, samples); });
    return true;
}

bool tTaskEvents::passSamples(tTaskEventKind kind, uint64_t samples)
{
    const std::shared_ptr event = find(kind);
    if (!event || event->parameter == 0) {
        return false;
    }
    const uint64_t before = (kind == kEveryNSamplesAcquiredIntoBuffer ? _acquired : _transferred).fetch_add(samples);
    const uint64_t intervals = (before + samples) / event->parameter - before / event->parameter;
    return intervals != 0 && everyNSamples(kind, intervals, event->parameter);
}

bool fireSignal(tTask* task, int32_t signal, uint64_t count)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    return use && use->events.signal(signal, count);
}

bool fireDone(tTask* task, std::optional<int32_t> code)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    return use && use->events.done(code);
}

bool fireEveryNSamples(tTask* task, tTaskEventKind kind, uint64_t count, uint32_t samples)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    return use && use->events.everyNSamples(kind, count, samples);
}

std::optional<uint32_t> findEvent(tTask* task, tTaskEventKind kind)
{
    tStatus2 status;
    const tTaskUse use(task, status);
    const std::shared_ptr event = use ? use->events.find(kind) : nullptr;
    return event ? std::optional(event->parameter) : std::nullopt;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

uint32_t registerSignalEvent(tTask& task, int32_t signal, iSignalEventAction* action, uint32_t options,
                             tStatus2& status)
{
    return registerAction({status, __func__}, task, kSignal, std::bit_cast<uint32_t>(signal), action, options);
}

uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action, uint32_t options, tStatus2& status)
{
    return registerAction({status, __func__}, task, kDoneStatus, kNone, action, options);
}

uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t samples, iEveryNSamplesEventAction* action,
                                                 uint32_t options, tStatus2& status)
{
    return registerAction({status, __func__}, task, kEveryNSamplesAcquiredIntoBuffer, samples, action, options);
}

uint32_t registerEveryNSamplesTransferredFromBufferEvent(tTask& task, uint32_t samples,
                                                         iEveryNSamplesEventAction* action, uint32_t options,
                                                         tStatus2& status)
{
    return registerAction({status, __func__}, task, kEveryNSamplesTransferredFromBuffer, samples, action, options);
}

void unregisterEvent(tTask& task, tTaskEventKind kind, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, kind)) {
        use->events.remove(kind);
    }
}

} // namespace nVDMSAI100
