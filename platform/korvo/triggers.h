// Start, reference and software triggers. All of it needs the task's lock.
#pragma once

#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/platformLayer.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

using namespace nVDKVXA100;

void KAPIDisableStartTrig(tTask* task, tStatus2& status);
void KAPIDisableRefTrig(tTask* task, tStatus2& status);

void KAPICfgDigEdgeStartTrig(tTask* task, const tWideString& source, tEdge edge, tStatus2& status);
void KAPICfgDigEdgeRefTrig(tTask* task, const tWideString& source, tEdge edge, uint32_t pretriggerSamples,
                           tStatus2& status);

void KAPICfgAnlgEdgeStartTrig(tTask* task, const tWideString& source, tSlope slope, double level, tStatus2& status);
void KAPICfgAnlgEdgeRefTrig(tTask* task, const tWideString& source, tSlope slope, double level,
                            uint32_t pretriggerSamples, tStatus2& status);

// `sources` lists the channels; `slopes` and `levels` hold one value for each of them, in the list's order.
void KAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                   const tVector<double>& levels, tStatus2& status);
void KAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                 const tVector<double>& levels, uint32_t pretriggerSamples, tStatus2& status);

void KAPICfgAnlgWindowStartTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when, double top,
                                double bottom, tStatus2& status);
void KAPICfgAnlgWindowRefTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when, double top,
                              double bottom, uint32_t pretriggerSamples, tStatus2& status);

void KAPICfgDigPatternStartTrig(tTask* task, const tVector<tWideString>& sources, const tWideString& pattern,
                                int32_t when, tStatus2& status);
void KAPICfgDigPatternRefTrig(tTask* task, const tVector<tWideString>& sources, const tWideString& pattern,
                              int32_t when, uint32_t pretriggerSamples, tStatus2& status);

void KAPICfgTimeStartTrig(tTask* task, tSSTimeAbsolute when, tTimescale timescale, tStatus2& status);

void KAPISendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, tStatus2& status);
void KAPISendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, const tCaseInsensitiveBasicString& context,
                             tStatus2& status);

} // namespace nVDMSAI100
