// Triggers are only journaled: nothing here reads them back.
#include "standins/korvo/tasks/task.h"

#include <korvo/triggers.h>

#include <array>
#include <bit>

using namespace nStandIn::korvo;

namespace nVDMSAI100 {

void KAPIDisableStartTrig(tTask* task, tStatus2& status)
{
    journalTask(status, task);
}

void KAPIDisableRefTrig(tTask* task, tStatus2& status)
{
    journalTask(status, task);
}

void KAPICfgDigEdgeStartTrig(tTask* task, const tWideString& source, tEdge edge, tStatus2& status)
{
    journalTask(status, task, source, edge);
}

void KAPICfgDigEdgeRefTrig(tTask* task, const tWideString& source, tEdge edge, uint32_t pretriggerSamples,
                           tStatus2& status)
{
    journalTask(status, task, source, edge, pretriggerSamples);
}

void KAPICfgAnlgEdgeStartTrig(tTask* task, const tWideString& source, tSlope slope, double level, tStatus2& status)
{
    journalTask(status, task, source, slope, level);
}

void KAPICfgAnlgEdgeRefTrig(tTask* task, const tWideString& source, tSlope slope, double level,
                            uint32_t pretriggerSamples, tStatus2& status)
{
    journalTask(status, task, source, slope, level, pretriggerSamples);
}

void KAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                   const tVector<double>& levels, tStatus2& status)
{
    journalTask(status, task, sources, slopes, levels);
}

void KAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                 const tVector<double>& levels, uint32_t pretriggerSamples, tStatus2& status)
{
    journalTask(status, task, sources, slopes, levels, pretriggerSamples);
}

void KAPICfgAnlgWindowStartTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when, double top,
                                double bottom, tStatus2& status)
{
    journalTask(status, task, source, when, top, bottom);
}

void KAPICfgAnlgWindowRefTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when, double top,
                              double bottom, uint32_t pretriggerSamples, tStatus2& status)
{
    journalTask(status, task, source, when, top, bottom, pretriggerSamples);
}

void KAPICfgDigPatternStartTrig(tTask* task, const tVector<tWideString>& sources, const tWideString& pattern,
                                int32_t when, tStatus2& status)
{
    journalTask(status, task, sources, pattern, when);
}

void KAPICfgDigPatternRefTrig(tTask* task, const tVector<tWideString>& sources, const tWideString& pattern,
                              int32_t when, uint32_t pretriggerSamples, tStatus2& status)
{
    journalTask(status, task, sources, pattern, when, pretriggerSamples);
}

/// The moment is journaled as its four 32-bit words in address order.
void KAPICfgTimeStartTrig(tTask* task, tSSTimeAbsolute when, tTimescale timescale, tStatus2& status)
{
    journalTask(status, task, std::bit_cast<std::array<uint32_t, 4>>(when), timescale);
}

void KAPISendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, tStatus2& status)
{
    journalTask(status, task, trigger);
}

void KAPISendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, const tCaseInsensitiveBasicString& context,
                             tStatus2& status)
{
    journalTask(status, task, trigger, context);
}

} // namespace nVDMSAI100
