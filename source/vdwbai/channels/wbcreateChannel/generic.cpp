// The creator that takes the type of its channels as a parameter.
#include "channels/nUtilities.h"
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {
namespace {

/// Its trace has always shown each of the two texts under the other's label.
constexpr tChannelTexts kCrossedLabels{
    .physicalChannelLabel = "channelNameIn", .nameLabel = "physicalChannelName", .tracesPhysicalChannelFirst = true};

/// Left out of the trace for a channel type that has no usage.
struct Usage {
    tChannelType channelType;
    int32_t value;

    void trace(tCallTrace& trace) const
    {
        tStatus2 dropped;
        if (const tAttributeID attribute = getUsageAttributeForChannelType(channelType, dropped)) {
            Enum{"usageType", attribute, value}.trace(trace);
        }
    }
    int32_t toFramework(tStatus2& /*status*/) const { return value; }
};

} // namespace

int32_t KrvCreateChannel140(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                            HostStringInput nameToAssign, int32_t usage, tChannelType channelType,
                            tLineGrouping lineGrouping, HostStringInput customScale, HostStringHandle channelNamesOut,
                            HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText, kCrossedLabels},
        KAPICreateChannel, Usage{channelType, usage}, Enum{"channelType", kChannelTypeAttribute, channelType},
        NamedValue{"lineGroupingType", kLineGroupingNames, lineGrouping}, Text{"customScale", customScale, kTrimmed});
}

int32_t KrvCreateChannel(HostRefnum task, HostStringInput physicalChannel, HostStringInput nameToAssign, int32_t usage,
                         tChannelType channelType, tLineGrouping lineGrouping, HostStringInput customScale,
                         HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return KrvCreateChannel140(nullptr, task, physicalChannel, nameToAssign, usage, channelType, lineGrouping,
                               customScale, channelNamesOut, errorText);
}

} // namespace nVDWBAI100
