// Triggers fired from software.
#include "frame/tEntryCall.h"

#include <vdwbai/triggers.h>

#include <korvo/triggers.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tSoftwareTrigger> kSoftwareTriggerNames[] = {
    {tSoftwareTrigger{12488}, "SoftwareTriggerAdvanceTrigger"},
    {tSoftwareTrigger{12489}, "SoftwareTriggerPauseTrigger"},
    {tSoftwareTrigger{12490}, "SoftwareTriggerReferenceTrigger"},
    {tSoftwareTrigger{12491}, "SoftwareTriggerStartTrigger"},
    {tSoftwareTrigger{12496}, "SoftwareTriggerArmReferenceTrigger"},
    {tSoftwareTrigger{12497}, "SoftwareTriggerScriptTrigger"},
    {tSoftwareTrigger{14651}, "SoftwareLevelTriggerScriptTrigger"},
    {tSoftwareTrigger{14653}, "SoftwareLevelTriggerAdvanceTrigger"},
    {tSoftwareTrigger{14654}, "SoftwareLevelTriggerPauseTrigger"},
    {tSoftwareTrigger{14655}, "SoftwareLevelTriggerReferenceTrigger"},
    {tSoftwareTrigger{14656}, "SoftwareLevelTriggerStartTrigger"},
    {tSoftwareTrigger{14657}, "SoftwareLevelTriggerArmReferenceTrigger"},
    {tSoftwareTrigger{14834}, "SoftwareTriggerStopTrigger"},
};

using tSend = void(tTask*, tSoftwareTrigger, tStatus2&);
using tSendWithContext = void(tTask*, tSoftwareTrigger, const tCaseInsensitiveBasicString&, tStatus2&);

} // namespace

int32_t KrvSendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, static_cast<tSend&>(KAPISendSoftwareTrigger),
                              NamedValue{"softwareTrigger", kSoftwareTriggerNames, trigger});
}

int32_t KrvSendSoftwareTriggerWithContext(tTask* task, tSoftwareTrigger trigger, HostStringInput triggerContext,
                                          HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, static_cast<tSendWithContext&>(KAPISendSoftwareTrigger),
                              NamedValue{"softwareTrigger", kSoftwareTriggerNames, trigger},
                              Text{"triggerContext", triggerContext, kTrimmed});
}

} // namespace nVDWBAI100
