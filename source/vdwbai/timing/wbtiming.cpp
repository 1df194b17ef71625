// Sample timing.
#include "attributes/genericAttributes/timing.h"
#include "frame/tEntryCall.h"
#include "stream/hostWaveforms.h"

#include <vdwbai/timing.h>

#include <korvo/module.h>
#include <korvo/timing.h>

namespace nVDWBAI100 {
namespace {

// Configures a task's sample timing from a host's calls. Except for KrvTimingUseWDT, each entry
// point wraps its arguments with their trace names and leaves the locked framework call to
// callWithTaskLocked. KrvTimingUseWDT instead reads the sample interval and count out of a
// waveform and writes them as separate timing attributes. It therefore runs the steps of
// tEntryCall itself: trace the inputs, check the pointer, lock the task, do the work and finish.
// Failures gather in the call's status, and finish supplies the returned code.
constexpr tValueName<tAcquisitionType> kSampleModeNames[] = {
    {tAcquisitionType::kContinuous, "Continuous"},
    {tAcquisitionType::kFinite, "Finite"},
    {tAcquisitionType::kHardwareTimedSinglePoint, "HWTimedSinglePoint"},
};

// Shared body of the two sample clock entries, which differ only in the framework function they
// name. The caller passes its own __func__, since in here that would put this helper's name into
// the trace. The decltype ties `function` to one signature, so a framework function with other
// parameters does not compile.
int32_t configureSampleClock(const char* traceName, decltype(KAPICfgSampClkTiming)& function, tTask* task,
                             HostStringInput source, double rate, tEdge activeEdge, tAcquisitionType sampleMode,
                             uint64_t samplesPerChannel, HostStringHandle errorText)
{
    return callWithTaskLocked(traceName, task, errorText, function, Text{"source", source, kFiltered},
                              Value{"rate", rate}, Value{"activeEdge", activeEdge}, Value{"sampleMode", sampleMode},
                              Value{"samplesPerChannel", samplesPerChannel});
}

/// A waveform of which only the timing matters.
struct WaveformTiming {
    // May be null, because the inputs are traced before the entry point checks the pointer.
    iHostWaveformElement* waveform;

    void trace(tCallTrace& trace) const
    {
        // The view is asked first whether it can be traced, and its fields are read only then.
        // Otherwise the trace gets no line for the waveform, and the call itself goes on.
        if (const tReadView view(waveform); view.isTraced()) {
            Value{"hWaveform.Deltax", view->dt, PeekTypeCode::kF64Quantity}.trace(trace);
            Value{"hWaveform.Samples", view->count}.trace(trace);
        }
    }
};

// Turns a waveform into sample clock settings: a dt of 0.001 with 500 samples becomes a rate of
// 1000 and 500 samples per channel. The sample values themselves are never read.
void setTimingFromWaveform(tTask& task, tAcquisitionType sampleMode, iHostWaveformElement& waveform, tStatus2& status)
{
    const tReadView view(&waveform);
    setStatus(status, view.result());
    // The order matters: dt is read only from a filled view. Requiring dt > 0 keeps the division
    // below from giving an infinite or negative rate, and it turns away NaN too, for which the
    // comparison is false. Neither case touches the task.
    if (!require(view.isFilled(), kErrorMemoryFull, status) ||
        !require(view->dt > 0, kErrorInvalidWaveformDt, status)) {
        return;
    }
    // The four settings go out with the same empty name list and share one status.
    const tList<tWideString>& all = tConstCache::emptyListW;
    setTimingAttributeI32(task, all, kSampleTimingTypeAttribute, kSampleClockTiming, status);
    setTimingAttributeF64(task, all, kSampleRateAttribute, 1.0 / view->dt, status);
    setTimingAttributeU64(task, all, kSamplesPerChannelAttribute, static_cast<uint64_t>(view->count), status);
    setTimingAttributeI32(task, all, kSampleModeAttribute, static_cast<int32_t>(sampleMode), status);
}

} // namespace

int32_t KrvCfgSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                            tAcquisitionType sampleMode, uint64_t samplesPerChannel, HostStringHandle errorText)
{
    // __func__ has to be taken here, in the entry point, to be the name that the host called.
    return configureSampleClock(__func__, KAPICfgSampClkTiming, task, source, rate, activeEdge, sampleMode,
                                samplesPerChannel, errorText);
}

int32_t KrvCfgPipelinedSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                                     tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                     HostStringHandle errorText)
{
    return configureSampleClock(__func__, KAPICfgPipelinedSampClkTiming, task, source, rate, activeEdge, sampleMode,
                                samplesPerChannel, errorText);
}

int32_t KrvCfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgHandshakingTiming, Value{"sampleMode", sampleMode},
                              Value{"samplesPerChannel", samplesPerChannel});
}

int32_t KrvCfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                             HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgImplicitTiming, Value{"sampleMode", sampleMode},
                              Value{"samplesPerChannel", samplesPerChannel});
}

int32_t KrvCfgChangeDetectionTiming(tTask* task, HostStringInput risingEdgeChan, HostStringInput fallingEdgeChan,
                                    tAcquisitionType sampleMode, uint64_t samplesPerChannel, HostStringHandle errorText)
{
    // Both edge parameters are lists of names, so each is wrapped as a NameList, unlike the single
    // clock source of the sample clock entries.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgChangeDetectionTiming,
                              NameList{"risingEdgeChan", risingEdgeChan}, NameList{"fallingEdgeChan", fallingEdgeChan},
                              Value{"sampleMode", sampleMode}, Value{"samplesPerChannel", samplesPerChannel});
}

int32_t KrvCfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput source, tEdge activeEdge, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText)
{
    // The wrappers are positional. Mode, count and rate come before the clock source here, while
    // the sample clock entries begin with the source.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgBurstHandshakingTimingImportClock,
                              Value{"sampleMode", sampleMode}, Value{"samplesPerChannel", samplesPerChannel},
                              Value{"rate", rate}, Text{"source", source, kFiltered}, Value{"activeEdge", activeEdge},
                              Value{"pauseWhen", pauseWhen},
                              Value{"readyForTransferEventActiveLevel", readyForTransferEventActiveLevel});
}

int32_t KrvCfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput sampleClockOutputTerm,
                                                tPolarity sampleClockPulsePolarity, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgBurstHandshakingTimingExportClock,
                              Value{"sampleMode", sampleMode}, Value{"samplesPerChannel", samplesPerChannel},
                              Value{"rate", rate}, NameList{"sampleClockOutputTerm", sampleClockOutputTerm},
                              Value{"sampleClockPulsePolarity", sampleClockPulsePolarity},
                              Value{"pauseWhen", pauseWhen},
                              Value{"readyForTransferEventActiveLevel", readyForTransferEventActiveLevel});
}

int32_t KrvTimingUseWDT(tTask* task, tAcquisitionType sampleMode, iHostWaveformElement* waveform,
                        HostStringHandle errorText)
{
    // callWithTaskLocked is not used because the waveform must be checked for null and then read
    // by this module, not handed on to a framework function.
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, NamedValue{"acquisitionMode", kSampleModeNames, sampleMode},
                     WaveformTiming{waveform});

    // A null waveform fails before the lock is tried. Both pointers are dereferenced only once the
    // two checks have passed; otherwise finish reports what the status holds.
    if (requirePointer(waveform, call.status()) && call.lockTask()) {
        setTimingFromWaveform(*task, sampleMode, *waveform, call.status());
    }
    return call.finish();
}

} // namespace nVDWBAI100
