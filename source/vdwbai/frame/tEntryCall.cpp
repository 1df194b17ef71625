#include "frame/tEntryCall.h"

#include "frame/host/manager.h"
#include "frame/language/tStatusWatcher.h"

namespace nVDWBAI100 {

bool tEntryCall::lockAfterFailure()
{
    tStatus2 locking;
    (void)_lock.lock(_task, locking);
    mergeStatus(_status, locking);
    return false;
}

bool tEntryCall::referenceTask()
{
    return _lock.reference(_task, _status);
}

void tEntryCall::explainOnce()
{
    if (hasErrorText() && !std::exchange(_errorTextWritten, true)) {
        explain(_errorText.variable());
    }
}

bool tEntryCall::hasErrorText() const
{
    const int32_t code = _status.getCode();
    return code != 0 && (code < 0 || code == _policy.explainedWarning);
}

void tEntryCall::explain(HostStringHandle* variable) const
{
    reportStatusToHost(_status, _policy.withoutTaskName ? nullptr : _task, _taskName, variable);
}

void tEntryCall::endTrace()
{
    if (_policy.tracesOwnText) {
        tOwnedHostString text;
        if (hasErrorText()) {
            explain(text.variable());
        }
        Text{"extendedErrorInfoForPeek", text.get()}.trace(_trace);
    }
    if (_policy.callerTextEntry) {
        Text{_policy.callerTextEntry, _errorText.get()}.trace(_trace);
    }
    _trace.endOutputs(_status.getCode());
}

} // namespace nVDWBAI100
