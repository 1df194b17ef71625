// Nothing here reads back what signals and terminals were given, so each function only journals its call.
#include "standins/korvo/tasks/task.h"

#include <korvo/signals.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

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
