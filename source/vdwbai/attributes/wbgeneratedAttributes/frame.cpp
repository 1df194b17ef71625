#include "attributes/wbgeneratedAttributes/frame.h"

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
    return task.channelListCache.getChannelList(task.activeChannels, status);
}

} // namespace nVDWBAI100
