// The fault conditions that a task's writes have met, which its writer keeps.
#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findWriteAttribute(const tOwner& owner, tAttributeID id, tStatus2& /*status*/)
{
    return simulated(owner.task).output.faults.find(id);
}

} // namespace nStandIn::korvo
