// The channels that a task's reads take, as one text that lists them.
//
// Unlike the generic accessors of the reader, these three trace `channels` without using it, take any attribute ID
// without looking at it, and trace the caller's error text as it stood before the call.
#include "attributes/genericAttributes/reader.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"
#include "frame/tTask.h"

#include <vdwbai/reads.h>

#include <korvo/nameLists.h>

namespace nVDWBAI100 {
namespace {

using tChannelList = tAttributeOf<tVector<tWideString>>;

constexpr tStreamSide kReader = tStreamSide::kReader;

/// An empty entry when the caller has no text.
Text tracedText(const char* name, const HostStringInput* text)
{
    return {name, text ? *text : nullptr};
}

/// The reader names its channels, and their list passes through the task's active channels on its way out.
void getChannelsToRead(tTask& task, HostStringHandle* channelsToRead, tStatus2& status)
{
    tVector<tWideString> names;
    if (iTaskReader* reader = getReader(&task, status)) {
        reader->getChannelNames(ReadChannelSelector::kAllKinds, names, status);
        checkAllocation(names, status);
    }
    cpVectorToStringWc(names, task.activeChannels, status);
    checkAllocation(task.activeChannels, status);
    convertWideToHostStringWithStatus(task.activeChannels, channelsToRead, status);
}

/// The caller's text stays in the task's active channels, whatever becomes of the setting.
void setChannelsToRead(tTask& task, HostStringInput channelsToRead, tStatus2& status)
{
    convertHostStringToWideWithStatus(channelsToRead, task.activeChannels, status);
    tVector<tWideString> names;
    parseStringToChannelVectorW(task.activeChannels, names, status);
    checkAllocation(names, status);
    setStreamAttribute<tChannelList, kReader>(task, kReadChannelsToReadListAttribute, names, status);
}

} // namespace

int32_t get1823(tTask* task, const HostStringInput* channels, tAttributeID /*attributeID*/,
                HostStringHandle* channelsToRead, HostStringHandle* errorText)
{
    tEntryCall call("getReadChannelsToRead", task, errorText, kCallerTextEntry);
    call.traceInputs(TaskName{task}, tracedText("channels", channels));

    if (call.lockTask() && requirePointer(channelsToRead, call.status())) {
        getChannelsToRead(*task, channelsToRead, call.status());
    }
    // Never a stale or partial list.
    if (call.status().isFatal()) {
        clearHostString(channelsToRead);
    }
    return call.finish(OnlyIf{channelsToRead != nullptr, tracedText("channelsToRead", channelsToRead)});
}

int32_t set1823(tTask* task, const HostStringInput* channels, tAttributeID /*attributeID*/,
                const HostStringInput* channelsToRead, HostStringHandle* errorText)
{
    tEntryCall call("setReadChannelsToRead", task, errorText, kCallerTextEntry);
    call.traceInputs(TaskName{task}, tracedText("channels", channels), tracedText("channelsToRead", channelsToRead));

    if (call.lockTask()) {
        setChannelsToRead(*task, channelsToRead ? *channelsToRead : nullptr, call.status());
    }
    return call.finish();
}

int32_t reset1823(tTask* task, const HostStringInput* channels, tAttributeID /*attributeID*/,
                  HostStringHandle* errorText)
{
    tEntryCall call("resetReadChannelsToRead", task, errorText, kCallerTextEntry);
    call.traceInputs(TaskName{task}, tracedText("channels", channels));

    if (call.lockTask()) {
        resetStreamAttribute<tChannelList, kReader>(*task, kReadChannelsToReadListAttribute, call.status());
    }
    return call.finish();
}

} // namespace nVDWBAI100
