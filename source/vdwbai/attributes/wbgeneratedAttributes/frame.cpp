#include "attributes/wbgeneratedAttributes/frame.h"

#include <korvo/nameLists.h>

namespace nVDWBAI100 {

void setActiveChannels(tTask& task, const HostStringInput* activeProperty, tStatus2& status)
{
    if (activeProperty && !hostStringData(*activeProperty).empty()) {
        convertHostStringToWideWithStatus(*activeProperty, task.activeChannels, status);
    } else {
        task.activeChannels.clear();
    }
}

const tList<tWideString>& selectChannels(tTask& task, const HostStringInput* activeProperty, tStatus2& status)
{
    setActiveChannels(task, activeProperty, status);
    const tList<tWideString>& channels = task.channelListCache.getChannelList(task.activeChannels, status);
    // A list cut short would reach fewer channels than those named.
    checkAllocation(channels, status);
    return channels;
}

void selectTimingNames(tTask& task, const HostStringInput* activeProperty, tList<tWideString>& names, tStatus2& status)
{
    setActiveChannels(task, activeProperty, status);
    parseColonSyntaxStringToListW(task.activeChannels, names, status);
    checkAllocation(names, status);
}

} // namespace nVDWBAI100
