// Nothing here reads back what signals and terminals were given, so each function only journals its call.
#include "standins/korvo/tasks/task.h"

#include <korvo/signals.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

/// Callers hand these functions a status that already holds an error, and rely on them to do nothing then. Such a
/// call is journaled all the same, with "after" and the code first, so that a test sees that it came. Answers
/// whether the status holds an error.
template <class... Arguments>
bool arrivesFailed(tCall call, const Arguments&... arguments)
{
    if (call.status.isNotFatal()) {
        return false;
    }
    theJournal.record(call.function, tWord{"after " + describe(call.status.getCode())}, arguments...);
    return true;
}

} // namespace

namespace nVDMSAI100 {

void KAPIExportHWSignalMostSignals(tTask* task, tExportableSignal signal, const tCaseInsensitiveBasicString& terminal,
                                   tStatus2& status)
{
    if (!arrivesFailed(status, describeTask(task), signal, terminal)) {
        (void)enterTask(status, task, signal, terminal);
    }
}

void KAPIExportHWSignalWithContext(tTask* task, tExportableSignal signal, const tCaseInsensitiveBasicString& context,
                                   const tCaseInsensitiveBasicString& terminal, tStatus2& status)
{
    if (!arrivesFailed(status, describeTask(task), signal, context, terminal)) {
        (void)enterTask(status, task, signal, context, terminal);
    }
}

void KAPIKrvConnectTerminals(const tCaseInsensitiveBasicString& source, const tCaseInsensitiveBasicString& destination,
                             tSignalModifiers modifiers, tStatus2& status)
{
    if (!arrivesFailed(status, source, destination, modifiers)) {
        enter(status, source, destination, modifiers);
    }
}

void KAPIKrvDisconnectTerminals(const tCaseInsensitiveBasicString& source,
                                const tCaseInsensitiveBasicString& destination, tStatus2& status)
{
    if (!arrivesFailed(status, source, destination)) {
        enter(status, source, destination);
    }
}

void KAPIKrvTristateOutputTerminal(const tCaseInsensitiveBasicString& terminal, tStatus2& status)
{
    if (!arrivesFailed(status, terminal)) {
        enter(status, terminal);
    }
}

} // namespace nVDMSAI100
