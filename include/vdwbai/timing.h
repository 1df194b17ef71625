// How a task takes its samples.
#pragma once

#include <vdwbai/types.h>

#include <wirebench/waveforms.h>

namespace nVDWBAI100 {
extern "C" {

int32_t KrvCfgSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                            tAcquisitionType sampleMode, uint64_t samplesPerChannel, HostStringHandle errorText);
int32_t KrvCfgPipelinedSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                                     tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                     HostStringHandle errorText);
int32_t KrvCfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                HostStringHandle errorText);
int32_t KrvCfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                             HostStringHandle errorText);
int32_t KrvCfgChangeDetectionTiming(tTask* task, HostStringInput risingEdgeChan, HostStringInput fallingEdgeChan,
                                    tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                    HostStringHandle errorText);
int32_t KrvCfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput source, tEdge activeEdge, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText);
int32_t KrvCfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput sampleClockOutputTerm,
                                                tPolarity sampleClockPulsePolarity, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText);

/// Sets a sample clock from the waveform's dt and its number of samples.
int32_t KrvTimingUseWDT(tTask* task, tAcquisitionType sampleMode, iHostWaveformElement* waveform,
                        HostStringHandle errorText);
}
} // namespace nVDWBAI100
