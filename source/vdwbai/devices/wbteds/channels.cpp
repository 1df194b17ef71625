// Analog inputs whose sensors the framework takes from their descriptions: the generic creator in its other form.
#include "channels/wbcreateChannel/tChannelCreation.h"

#include <vdwbai/devices/sensorDescriptions.h>

#include <korvo/sensorDescriptions.h>

namespace nVDWBAI100 {
namespace {

/// This form of the framework's creator takes the channel names before the physical channels, so the frame's first
/// text is the name here. Neither text is trimmed.
constexpr tChannelTexts kNamesFirst{
    .physicalChannelLabel = "channelNameIn", .nameLabel = "physicalChannelName", .tracesPhysicalChannelFirst = true};

/// Tells the framework to read the channels' sensors from their descriptions.
constexpr uint32_t kFromDescription = 1;

} // namespace

int32_t KrvCreateChannelAITeds140(const HostApplicationRef* application, HostRefnum task, HostStringInput channelNameIn,
                                  HostStringInput physicalChannelName, int32_t usageType, tChannelType channelType,
                                  tLineGrouping lineGroupingType, HostStringInput customScale,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {"KrvCreateChannelAITeds", application, task, channelNameIn, physicalChannelName, channelNamesOut, errorText,
         kNamesFirst},
        overloadOf<void(tTask*, const tWideString&, const tWideString&, int32_t, tChannelType, tLineGrouping,
                        const tWideString&, uint32_t, tList<tWideString>&, tStatus2&)>(KAPICreateChannel),
        Enum{"usageType", kAnalogInputUsageAttribute, usageType},
        Enum{"channelType", kChannelTypeAttribute, channelType},
        NamedValue{"lineGroupingType", kLineGroupingNames, lineGroupingType},
        Text{"customScale", customScale, kTrimmed}, Given{kFromDescription});
}

int32_t KrvCreateChannelAITeds(HostRefnum task, HostStringInput channelNameIn, HostStringInput physicalChannelName,
                               int32_t usageType, tChannelType channelType, tLineGrouping lineGroupingType,
                               HostStringInput customScale, HostStringHandle channelNamesOut,
                               HostStringHandle errorText)
{
    return KrvCreateChannelAITeds140(nullptr, task, channelNameIn, physicalChannelName, usageType, channelType,
                                     lineGroupingType, customScale, channelNamesOut, errorText);
}

} // namespace nVDWBAI100
