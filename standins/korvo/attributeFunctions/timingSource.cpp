#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

// Not yet kept.
nVDMEL200::iAttribute* findTimingSourceAttribute(const tOwner& /*owner*/, tAttributeID /*id*/, tStatus2& /*status*/)
{
    return nullptr;
}

} // namespace nStandIn::korvo
