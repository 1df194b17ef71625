// The attributes of a task's reader and of its writer, which the framework finds by ID alone.
#include "standins/korvo/tasks/task.h"

using namespace nStandIn::korvo;
using namespace nVDMEL200;

namespace nStandIn::korvo {
namespace {

/// The writer has no channels yet, but its attributes are there all the same.
const tAttributeRow kWriterAttributes[] = {
    {kWriteOffsetAttribute, 0},
    {kWriteLongOffsetAttribute, int64_t{5}},
    {kWriteRegenerationModeAttribute, 10097},
    {kWriteSpaceAvailableAttribute, 4096U},
    {kWriteTotalSamplesAttribute, uint64_t{1} << 33},
};

} // namespace

tAttributeSet newWriterAttributes(iStateValidator& validator)
{
    return {kWriterAttributes, validator};
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

iAttribute* getReadAttributePtr(tTask& task, tAttributeID id, tStatus2& status)
{
    const tTaskUse use = enterTask(status, &task, id);
    return use ? use->input.attributes.find(id) : nullptr;
}

iAttribute* getWriteAttributePtr(tTask& task, tAttributeID id, tStatus2& status)
{
    const tTaskUse use = enterTask(status, &task, id);
    return use ? use->output.find(id) : nullptr;
}

} // namespace nVDMSAI100
