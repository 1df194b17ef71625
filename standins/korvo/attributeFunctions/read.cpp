// The fault conditions that a task's reads have met, which its reader keeps.
#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findReadAttribute(const tOwner& owner, tAttributeID id, tStatus2& /*status*/)
{
    return simulated(owner.task).input.faults.find(id);
}

} // namespace nStandIn::korvo
