// Sending a task's signals to terminals, and routing terminals outside any task.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDKVXA100 {

/// A clock, trigger or event of a task that can be sent to a terminal.
enum class tExportableSignal : int32_t {};

/// What a connection does to the signal on its way.
enum class tSignalModifiers : uint32_t {
    kNone = 0,
    kInvertPolarity = 1,
};

} // namespace nVDKVXA100

namespace nVDMSAI100 {

class tTask;

using namespace nVDKVXA100;

// These need the task's lock.

void KAPIExportHWSignalMostSignals(tTask* task, tExportableSignal signal, const tCaseInsensitiveBasicString& terminal,
                                   tStatus2& status);
void KAPIExportHWSignalWithContext(tTask* task, tExportableSignal signal, const tCaseInsensitiveBasicString& context,
                                   const tCaseInsensitiveBasicString& terminal, tStatus2& status);

// These work on the devices and need no task.

void KAPIKrvConnectTerminals(const tCaseInsensitiveBasicString& source, const tCaseInsensitiveBasicString& destination,
                             tSignalModifiers modifiers, tStatus2& status);
void KAPIKrvDisconnectTerminals(const tCaseInsensitiveBasicString& source,
                                const tCaseInsensitiveBasicString& destination, tStatus2& status);
/// Puts the terminal in its high-impedance state.
void KAPIKrvTristateOutputTerminal(const tCaseInsensitiveBasicString& terminal, tStatus2& status);

} // namespace nVDMSAI100
