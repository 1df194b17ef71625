// Work on the channels that a task already has. The task's active-channel text and list serve as working storage
// here, as they do for the attribute accessors; both are touched only under the task's lock.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"
#include "frame/text/nString.h"
#include "tasks/taskInterfaces.h"

#include <vdwbai/channels.h>

#include <korvo/channelMaintenance.h>
#include <korvo/nameLists.h>
#include <korvo/task.h>

namespace nVDWBAI100 {
namespace {

using nVDMAS100::iChannelManager;
using nVDMSEL200::iCustomAttributesWriter;

/// The names under which the channel manager knows the caller's active channels. A name that cannot be kept is
/// -50352, so that nothing is written to fewer channels than were named.
tList<tWideString> channelsForCustomAttributes(tTask& task, HostStringInput activeChannels, tStatus2& status)
{
    if (hostStringData(activeChannels).empty()) {
        task.activeChannels.clear();
    } else {
        convertHostStringToWideWithStatus(activeChannels, task.activeChannels, status);
    }
    const tList<tWideString>& expanded = task.channelListCache.getChannelList(task.activeChannels, status);

    tList<tWideString> names;
    if (!checkAllocation(expanded, status)) {
        return names;
    }
    if (iChannelManager* manager = findInterface<iChannelManager>(task, status)) {
        for (const tWideString& channel : expanded) {
            manager->getChannelNameForCustomAttributes(channel, task.activeChannels, status);
            if (status.isFatal()) {
                break;
            }
            names.push_back(task.activeChannels);
        }
        checkAllocation(names, status);
    }
    return names;
}

tString narrowText(HostStringInput handle, tStatus2& status)
{
    tString text;
    convertHostStringToStdString(handle, text, tStatusScope(status));
    return text;
}

// What the writer is given for a value of the caller's.
template <class T>
T writerValue(T value, tStatus2& /*status*/)
{
    return value;
}
tString writerValue(HostStringInput value, tStatus2& status)
{
    return narrowText(value, status);
}

template <class Value>
using tWrite = void (iCustomAttributesWriter::*)(const tList<tWideString>&, const tString&, Value, tStatus2&);

/// The whole of a custom-attribute setter. These are not traced.
template <class Value, class Given>
int32_t setCustomAttribute(tTask* task, HostStringInput activeChannels, HostStringInput attribute, tWrite<Value> write,
                           Given given, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, task, errorText);
    call.traceInputs();

    if (call.lockTask()) {
        tStatus2& status = call.status();
        const tList<tWideString> channels = channelsForCustomAttributes(*task, activeChannels, status);
        tString name = narrowText(attribute, status);
        if (status.isNotFatal()) {
            filterWhiteSpacemb(name, status);
        }
        const auto value = writerValue(given, status);
        iCustomAttributesWriter* writer = findInterface<iCustomAttributesWriter>(*task, status);
        if (writer && status.isNotFatal()) {
            (writer->*write)(channels, name, value, status);
        }
    }
    return call.finish();
}

} // namespace

int32_t KrvRollbackFailedChannelCreations(tTask* task, HostStringInput channelNames, HostStringHandle errorText)
{
    const Text names{"channelNames", channelNames};
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, names);

    if (call.lockTask()) {
        KAPIRollbackFailedChannelCreations(task, names.toFramework(call.status()), call.status());
    }
    return call.finish();
}

int32_t KrvSetCJCParameters(tTask* task, HostStringInput activeChannel, tCJCSource cjcSource,
                            HostStringInput cjcChannel, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, Text{"activeChannel", activeChannel},
                     Enum{"cjcSource", kCJCSourceAttribute, cjcSource}, Text{"cjcChannel", cjcChannel});

    if (call.lockTask()) {
        tStatus2& status = call.status();
        // The channels are parsed as the caller wrote them; the cold-junction channel alone is trimmed. The list lives
        // on between calls and the parse adds to it, so it starts empty: only the channels of this call are set, and
        // a list cut short would set fewer.
        task->activeChannelList.clear();
        if (!hostStringData(activeChannel).empty()) {
            convertHostStringToWideWithStatus(activeChannel, task->activeChannels, status);
            parseColonSyntaxStringToListW(task->activeChannels, task->activeChannelList, status);
            checkAllocation(task->activeChannelList, status);
        }
        convertHostStringToWideWithStatus(cjcChannel, task->activeChannels, status);
        trimWhitespace(task->activeChannels, status);
        KAPISetCJCParameters(task, task->activeChannelList, cjcSource, task->activeChannels, status);
    }
    return call.finish();
}

int32_t KrvSetCustomChannelAttributeBool(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                         uint32_t value, HostStringHandle errorText)
{
    return setCustomAttribute<uint32_t>(task, activeChannel, attributeName, &iCustomAttributesWriter::writeBool, value,
                                        errorText);
}

int32_t KrvSetCustomChannelAttributeI32(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                        int32_t value, HostStringHandle errorText)
{
    return setCustomAttribute<int32_t>(task, activeChannel, attributeName, &iCustomAttributesWriter::writeI32, value,
                                       errorText);
}

int32_t KrvSetCustomChannelAttributeF64(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                        double value, HostStringHandle errorText)
{
    return setCustomAttribute<double>(task, activeChannel, attributeName, &iCustomAttributesWriter::writeF64, value,
                                      errorText);
}

int32_t KrvSetCustomChannelAttributeString(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                           HostStringInput value, HostStringHandle errorText)
{
    return setCustomAttribute<const tString&>(task, activeChannel, attributeName, &iCustomAttributesWriter::writeString,
                                              value, errorText);
}

} // namespace nVDWBAI100
