// Sending a task's signals to terminals, and routing terminals outside any task. Blanks around a terminal's name, and
// one trailing zero byte, do not reach the framework.
#pragma once

#include <vdwbai/types.h>

#include <korvo/signals.h>

namespace nVDWBAI100 {
extern "C" {

/// Sends a clock, trigger or event of the task to the output terminal.
int32_t KrvExportHWSignalMostSignals(tTask* task, tExportableSignal signalID, HostStringInput outputTerminal,
                                     HostStringHandle errorText);
/// Sends a signal of the task, within the given context, to the output terminal.
int32_t KrvExportHWSignalWithContext(tTask* task, tExportableSignal signalID, HostStringInput signalContext,
                                     HostStringInput outputTerminal, HostStringHandle errorText);

/// Connects the source terminal to the destination terminal at once, inverting the signal if asked to.
int32_t KrvConnectTerminals(HostStringInput sourceTerminal, HostStringInput destinationTerminal,
                            tSignalModifiers modifySignal, HostStringHandle errorText);
/// Undoes a connection of the two terminals.
int32_t KrvDisconnectTerminals(HostStringInput sourceTerminal, HostStringInput destinationTerminal,
                               HostStringHandle errorText);
/// Puts the output terminal in its high-impedance state.
int32_t KrvTristateOutputTerminal(HostStringInput outputTerminal, HostStringHandle errorText);
}
} // namespace nVDWBAI100
