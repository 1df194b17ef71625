// The flags of the hand-written accessors: 0x2304 of a task's channels, which each channel keeps with its other
// attributes, and 0x2307 and 0x2308 of Dev1, which no caller can change.
#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/tasks/channel.h"

namespace nStandIn::korvo {
namespace {

struct tUnblocked final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};

const tAttributeSet& deviceFlags()
{
    static tUnblocked validator;
    static const tAttributeRow kFlags[] = {
        {tAttributeID{0x2307}, 1U},
        {tAttributeID{0x2308}, 0U},
    };
    static const tAttributeSet flags(kFlags, validator);
    return flags;
}

} // namespace

/// The attribute of the first channel named, or of the task's first channel for no names. Every name must be one of
/// the task's channels.
nVDMEL200::iAttribute* findChannelFlagAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const std::vector<tChannel>& channels = simulated(owner.task).channels;
    const tChannel* first = channels.empty() ? nullptr : &channels.front();
    for (size_t i = 0; i < owner.channels->size(); ++i) {
        const tWideString& name = (*owner.channels)[i];
        const auto same = [&](const tChannel& channel) { return isSameName(channel.name, name); };
        const auto found = std::ranges::find_if(channels, same);
        if (found == channels.end()) {
            reportName(status, kErrorUnknownChannel, name);
            return nullptr;
        }
        first = i == 0 ? &*found : first;
    }
    if (!expect(first != nullptr, kErrorNoChannels, status)) {
        return nullptr;
    }
    return first->attributes->find(id);
}

/// Dev1's, whatever its configuration location.
nVDMEL200::iAttribute* findLocatedFlagAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const std::u16string_view name = owner.name->view();
    if (!isSameName(objectNameOf(name), kDeviceName)) {
        reportName(status, kErrorUnknownDevice, name);
        return nullptr;
    }
    return deviceFlags().find(id);
}

} // namespace nStandIn::korvo
