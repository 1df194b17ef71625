// The attributes of a task's reader and of its writer, which the framework finds by ID alone.
#include "standins/korvo/tasks/task.h"

using namespace nStandIn::korvo;
using namespace nVDMEL200;

namespace nVDMSAI100 {

// A scripted warning hides the attribute.

iAttribute* getReadAttributePtr(tTask& task, tAttributeID id, tStatus2& status)
{
    const int32_t before = status.getCode();
    const tTaskUse use = enterTask(status, &task, id);
    return use && status.getCode() == before ? use->input.attributes.find(id) : nullptr;
}

iAttribute* getWriteAttributePtr(tTask& task, tAttributeID id, tStatus2& status)
{
    const int32_t before = status.getCode();
    const tTaskUse use = enterTask(status, &task, id);
    return use && status.getCode() == before ? use->output.attributes.find(id) : nullptr;
}

} // namespace nVDMSAI100
