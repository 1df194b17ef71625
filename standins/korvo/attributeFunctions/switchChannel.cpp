/*
 * Finds the channel's attribute set by name and answers the attribute of the ID in it, or null
 * without a channel.
 */
#include "standins/korvo/attributeFunctions/switches.h"
#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findSwitchChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tAttributeSet* const channel = findSwitchChannel(owner.name->view(), status);
    return channel ? channel->find(id) : nullptr;
}

} // namespace nStandIn::korvo
