// What a task tells of itself as a whole: its channels in the order in which they were made, the device Dev1 once it
// has a channel, and whether it is done, which it is whenever it is not running.
#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {
namespace {

constexpr uint32_t kChannelsAttribute = 0x1273;
constexpr uint32_t kChannelCountAttribute = 0x2181;
constexpr uint32_t kDevicesAttribute = 0x230E;
constexpr uint32_t kDeviceCountAttribute = 0x29BA;
constexpr uint32_t kDoneAttribute = 0x1274;

const tAttributeRow kSummaryAttributes[] = {
    {tAttributeID{kChannelsAttribute}, tVector<tWideString>()},
    {tAttributeID{kChannelCountAttribute}, 0U},
    {tAttributeID{kDevicesAttribute}, tVector<tWideString>()},
    {tAttributeID{kDeviceCountAttribute}, 0U},
    {tAttributeID{kDoneAttribute}, 1U},
};

template <class T>
T& valueOf(tAttributeSet& attributes, tAttributeID id)
{
    return static_cast<nVDMEL200::tAttributeOf<T>*>(attributes.find(id))->actualValue;
}

std::vector<std::u16string> devicesOf(const tSimulatedTask& task)
{
    return task.channels.empty() ? std::vector<std::u16string>() : std::vector{std::u16string(kDeviceName)};
}

void putNames(const std::vector<std::u16string>& names, tVector<tWideString>& value, tStatus2& status)
{
    value.clear();
    deliver(names, value, status);
}

} // namespace

tAttributeSet newTaskSummaryAttributes(nVDMEL200::iStateValidator& validator)
{
    return {kSummaryAttributes, validator};
}

/// The caller holds the task's lock, so the summary can be brought up to date as it is found.
nVDMEL200::iAttribute* findTaskAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    tSimulatedTask& task = simulated(owner.task);
    tAttributeSet& summary = task.summary;
    switch (static_cast<uint32_t>(id)) {
    case kChannelsAttribute: {
        std::vector<std::u16string> names;
        std::ranges::transform(task.channels, std::back_inserter(names), &tChannel::name);
        putNames(names, valueOf<tVector<tWideString>>(summary, id), status);
        break;
    }
    case kChannelCountAttribute:
        valueOf<uint32_t>(summary, id) = static_cast<uint32_t>(task.channels.size());
        break;
    case kDevicesAttribute:
        putNames(devicesOf(task), valueOf<tVector<tWideString>>(summary, id), status);
        break;
    case kDeviceCountAttribute:
        valueOf<uint32_t>(summary, id) = static_cast<uint32_t>(devicesOf(task).size());
        break;
    case kDoneAttribute:
        valueOf<uint32_t>(summary, id) = !task.isRunning();
        break;
    default:
        break;
    }
    return summary.find(id);
}

} // namespace nStandIn::korvo
