// The sizes of a task's buffers: the input's those of its reader, the output's those of its writer.
#include "standins/korvo/attributeFunctions/typed.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findBufferAttribute(const tOwner& owner, tAttributeID id, tStatus2& /*status*/)
{
    tSimulatedTask& task = simulated(owner.task);
    nVDMEL200::iAttribute* const input = task.input.attributes.find(id);
    return input ? input : task.output.attributes.find(id);
}

} // namespace nStandIn::korvo
