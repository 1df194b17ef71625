#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

// Not yet kept.
nVDMEL200::iAttribute* findPersistedChannelAttribute(const tOwner& /*owner*/, tAttributeID /*id*/, tStatus2& /*status*/)
{
    return nullptr;
}

// Not yet kept.
nVDMEL200::iAttribute* findPersistedScaleAttribute(const tOwner& /*owner*/, tAttributeID /*id*/, tStatus2& /*status*/)
{
    return nullptr;
}

// Not yet kept.
nVDMEL200::iAttribute* findPersistedTaskAttribute(const tOwner& /*owner*/, tAttributeID /*id*/, tStatus2& /*status*/)
{
    return nullptr;
}

} // namespace nStandIn::korvo
