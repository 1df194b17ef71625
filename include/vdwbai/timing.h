// How a task takes its samples.
#pragma once

#include <vdwbai/types.h>

#include <wirebench/waveforms.h>

namespace nVDWBAI100 {
extern "C" {

/// Takes a sample on each active edge of the clock at `source`, which runs at `rate`.
int32_t KrvCfgSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                            tAcquisitionType sampleMode, uint64_t samplesPerChannel, HostStringHandle errorText);
/// The same with a pipelined sample clock, which hands the samples on with a delay.
int32_t KrvCfgPipelinedSampClkTiming(tTask* task, HostStringInput source, double rate, tEdge activeEdge,
                                     tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                     HostStringHandle errorText);
/// Takes or gives each sample on a handshake with an external device.
int32_t KrvCfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                HostStringHandle errorText);
/// Takes the samples at the pace that the channels set themselves, as counters do.
int32_t KrvCfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                             HostStringHandle errorText);
/// Takes a sample whenever one of the listed lines rises or falls.
int32_t KrvCfgChangeDetectionTiming(tTask* task, HostStringInput risingEdgeChan, HostStringInput fallingEdgeChan,
                                    tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                    HostStringHandle errorText);
/// Moves the samples in bursts on a handshake, clocked from the terminal at `source`.
int32_t KrvCfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput source, tEdge activeEdge, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText);
/// Moves the samples in bursts on a handshake, giving its own clock out at `sampleClockOutputTerm`.
int32_t KrvCfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                                double rate, HostStringInput sampleClockOutputTerm,
                                                tPolarity sampleClockPulsePolarity, tLevel pauseWhen,
                                                tPolarity readyForTransferEventActiveLevel, HostStringHandle errorText);

/// Sets a sample clock from the waveform's dt and its number of samples.
int32_t KrvTimingUseWDT(tTask* task, tAcquisitionType sampleMode, iHostWaveformElement* waveform,
                        HostStringHandle errorText);
}
} // namespace nVDWBAI100
