// Registering a task's events. Each registration makes a notifier, which the framework owns from then on and calls
// whenever the event occurs.
#include "frame/tEntryCall.h"
#include "tasks/taskReferenceClass.h"
#include "timing/tDoneStatusEventNotifier.h"
#include "timing/tEveryNSamplesEventNotifier.h"
#include "timing/tSignalEventNotifier.h"

#include <vdwbai/events.h>

namespace nVDWBAI100 {
namespace {

using enum tTaskEventKind;

constexpr tValueName<tTaskEventKind> kEventNames[] = {
    {kSignal, "Signal"},
    {kDoneStatus, "DoneStatus"},
    {kEveryNSamplesAcquiredIntoBuffer, "EveryNSamplesAcqIntoBuffer"},
    {kEveryNSamplesTransferredFromBuffer, "EveryNSamplesTransferredFromBuffer"},
};

constexpr uint32_t kNoOptions = 0;

/// The value that the first parameter points at; NULL, and -200604, when there is none to read.
const uint32_t* firstParameter(uint32_t nParams, void* const* params, tStatus2& status)
{
    const auto* first = nParams > 0 && params ? static_cast<const uint32_t*>(params[0]) : nullptr;
    requirePointer(first, status);
    return first;
}

/// Hands a new notifier to the framework, which owns it once it has accepted it. One that it refuses is deleted.
template <class Notifier, class Registration, class... Parameters>
void hand(Notifier* notifier, Registration& registration, tTask& task, tStatus2& status, Parameters... parameters)
{
    if (require(notifier != nullptr, kErrorMemoryFull, status)) {
        registration(task, parameters..., notifier, kNoOptions, status);
        if (status.isFatal()) {
            delete notifier;
        }
    }
}

void registerEvent(tTask& task, tTaskEventKind kind, uint32_t nParams, void* const* params, tStatus2& status)
{
    switch (kind) {
    case kSignal:
        if (const uint32_t* signal = firstParameter(nParams, params, status)) {
            hand(new tSignalEventNotifier(&task), registerSignalEvent, task, status, static_cast<int32_t>(*signal));
        }
        return;
    case kDoneStatus:
        return hand(new tDoneStatusEventNotifier(&task), registerDoneStatusEvent, task, status);
    case kEveryNSamplesAcquiredIntoBuffer:
        if (const uint32_t* samples = firstParameter(nParams, params, status)) {
            hand(new tEveryNSamplesEventNotifier(&task, kind), registerEveryNSamplesAcqIntoBufferEvent, task, status,
                 *samples);
        }
        return;
    case kEveryNSamplesTransferredFromBuffer:
        if (const uint32_t* samples = firstParameter(nParams, params, status)) {
            hand(new tEveryNSamplesEventNotifier(&task, kind), registerEveryNSamplesTransferredFromBufferEvent, task,
                 status, *samples);
        }
        return;
    }
    // Wirebench may ask for a kind that tasks do not have: there is nothing to register then.
}

} // namespace

int32_t KrvRegisterEvent(tTask* task, tTaskEventKind eventKind, uint32_t nParams, void* const* params,
                         HostStringHandle* errorText)
{
    tEntryCall call(__func__, task, errorText, kCallerTextEntry);
    call.traceInputs(TaskName{task}, NamedValue{"event", kEventNames, eventKind},
                     Value{"nParams", static_cast<int32_t>(nParams)});

    if (call.lockTask() && require(hostDeliversTaskEvents(), kErrorEventsNotSupported, call.status())) {
        registerEvent(*task, eventKind, nParams, params, call.status());
    }
    return call.finish();
}

int32_t KrvUnregisterEvent(tTask* task, tTaskEventKind eventKind)
{
    tEntryCall call(__func__, task);
    call.traceInputs(TaskName{task}, NamedValue{"event", kEventNames, eventKind});

    if (call.lockTask()) {
        unregisterEvent(*task, eventKind, call.status());
    }
    return call.finish();
}

} // namespace nVDWBAI100
