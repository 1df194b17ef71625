// Sending a task's hardware signals to terminals.
#include "frame/tEntryCall.h"

#include <vdwbai/signals.h>

#include <korvo/signals.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tExportableSignal> kSignalNames[] = {
    {tExportableSignal{12484}, "SignalAIConvertClock"},
    {tExportableSignal{12486}, "Signal20MHzTimebaseClock"},
    {tExportableSignal{12487}, "SignalSampleClock"},
    {tExportableSignal{12488}, "SignalAdvanceTrigger"},
    {tExportableSignal{12489}, "SignalPauseTrigger"},
    {tExportableSignal{12490}, "SignalReferenceTrigger"},
    {tExportableSignal{12491}, "SignalStartTrigger"},
    {tExportableSignal{12492}, "SignalAdvCmpltEvent"},
    {tExportableSignal{12493}, "SignalAIHoldCmpltEvent"},
    {tExportableSignal{12494}, "SignalCounterOutputEvent"},
    {tExportableSignal{12498}, "SignalReferenceClock"},
    {tExportableSignal{12499}, "SignalScriptTrigger"},
    {tExportableSignal{12500}, "SignalDataValidEvent"},
    {tExportableSignal{12501}, "SignalReadyForStartEvent"},
    {tExportableSignal{12502}, "SignalMarkerEvent"},
    {tExportableSignal{12503}, "SignalASyncReferenceTrigger"},
    {tExportableSignal{12511}, "SignalChangeDetectionEvent"},
    {tExportableSignal{12512}, "SignalWatchdogTimerExpiredEvent"},
    {tExportableSignal{12520}, "SignalStartedEvent"},
    {tExportableSignal{12521}, "SignalDoneEvent"},
    {tExportableSignal{12530}, "SignalSampleComplete"},
    {tExportableSignal{12536}, "Signal10MHzRefClock"},
    {tExportableSignal{12564}, "SignalEndOfRecEvent"},
    {tExportableSignal{12565}, "SignalRdyForStartOrAdvEvent"},
    {tExportableSignal{12566}, "SignalRdyForAdvEvent"},
    {tExportableSignal{14638}, "SignalDataMarkerEvent"},
    {tExportableSignal{14639}, "SignalSampleClockTimebase"},
    {tExportableSignal{14640}, "SignalRdyForRefEvent"},
    {tExportableSignal{14833}, "SignalStopTrigger"},
};

NamedValue<tExportableSignal> Signal(tExportableSignal signal)
{
    return {"signal", kSignalNames, signal};
}

} // namespace

// The framework does nothing with a failed status, so it is called even when the task cannot be locked.

int32_t KrvExportHWSignalMostSignals(tTask* task, tExportableSignal signalID, HostStringInput outputTerminal,
                                     HostStringHandle errorText)
{
    return callWithTaskLocked<kCallsFramework>(__func__, task, errorText, KAPIExportHWSignalMostSignals,
                                               Signal(signalID), Text{"outputTerminal", outputTerminal, kTrimmed});
}

int32_t KrvExportHWSignalWithContext(tTask* task, tExportableSignal signalID, HostStringInput signalContext,
                                     HostStringInput outputTerminal, HostStringHandle errorText)
{
    return callWithTaskLocked<kCallsFramework>(__func__, task, errorText, KAPIExportHWSignalWithContext,
                                               Signal(signalID), Text{"signalContext", signalContext, kTrimmed},
                                               Text{"outputTerminal", outputTerminal, kTrimmed});
}

} // namespace nVDWBAI100
