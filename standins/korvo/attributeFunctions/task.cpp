// What a task tells of itself as a whole: its channels in the order in which they were made, the device Dev1 once it
// has a channel, and whether it is done, which it is whenever it is not running.
#include "standins/korvo/attributeFunctions/named.h"

namespace nStandIn::korvo {
namespace {

constexpr uint32_t kChannelsAttribute = 0x1273;
constexpr uint32_t kDevicesAttribute = 0x230E;

} // namespace

/// The caller holds the task's lock.
nVDMEL200::iAttribute* findTaskAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tSimulatedTask& task = simulated(owner.task);
    std::vector<std::u16string> channels;
    std::ranges::transform(task.channels, std::back_inserter(channels), &tChannel::name);
    const std::vector<std::u16string> devices =
        channels.empty() ? std::vector<std::u16string>() : std::vector{std::u16string(kDeviceName)};

    std::vector<tAttributeRow> rows = {
        {tAttributeID{0x2181}, static_cast<uint32_t>(channels.size())},
        {tAttributeID{0x29BA}, static_cast<uint32_t>(devices.size())},
        {tAttributeID{0x1274}, uint32_t{!task.isRunning()}},
    };
    // Only the list that is asked for is made.
    if (id == kChannelsAttribute) {
        rows.push_back({id, listOf(channels, status)});
    } else if (id == kDevicesAttribute) {
        rows.push_back({id, listOf(devices, status)});
    }
    return attributeForCall(owner, std::move(rows), id, status);
}

} // namespace nStandIn::korvo
