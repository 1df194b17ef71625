// Sample timing. All of it needs the task's lock.
#pragma once

#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

using namespace nVDKVXA100;

void KAPICfgSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                          tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
void KAPICfgPipelinedSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                                   tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
void KAPICfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
void KAPICfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
void KAPICfgChangeDetectionTiming(tTask* task, const tVector<tWideString>& rising, const tVector<tWideString>& falling,
                                  tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
void KAPICfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                              double rate, const tWideString& source, tEdge activeEdge,
                                              tLevel pauseWhen, tPolarity readyLevel, tStatus2& status);
void KAPICfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                              double rate, const tVector<tWideString>& outputTerminals,
                                              tPolarity pulsePolarity, tLevel pauseWhen, tPolarity readyLevel,
                                              tStatus2& status);

} // namespace nVDMSAI100
