// The attributes of a task itself, which the framework exchanges through value holders.
#include "standins/korvo/tasks/task.h"

#include <korvo/taskAttributes.h>

using namespace nStandIn::korvo;

namespace nStandIn::korvo {

tValueTable newTaskAttributes()
{
    return {
        {tAttributeID{kTaskFlagAttribute}, uint32_t{0}},
        {tAttributeID{kTaskCountAttribute}, int32_t{3}},
        {tAttributeID{kTaskWideCountAttribute}, int64_t{4}},
        {tAttributeID{kTaskModeAttribute}, int32_t{10178}},
        {tAttributeID{kTaskNoteAttribute}, u"note"},
        {tAttributeID{kTaskTagsAttribute}, std::vector<std::u16string>{u"first", u"second"}},
    };
}

std::optional<tHeldValue> readTaskAttribute(tTask* task, uint32_t id)
{
    const tValueEntry* entry = findEntry(simulated(task).ownAttributes, tAttributeID{id});
    return entry ? std::optional(entry->value) : std::nullopt;
}

bool putTaskAttribute(tTask* task, uint32_t id, tHeldValue value)
{
    return putEntry(simulated(task).ownAttributes, tAttributeID{id}, std::move(value));
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void getTaskAttribute(tTask& task, tAttributeID id, nVDAVL100::iValue& value, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id, describeHolder(value, false))) {
        if (const tValueEntry* entry = findEntry(use->ownAttributes, id, status)) {
            readEntry(*entry, value, status);
        }
    }
}

void setTaskAttribute(tTask& task, tAttributeID id, const nVDAVL100::iValue& value, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id, describeHolder(value, theJournal.isOn()))) {
        if (tValueEntry* entry = findEntry(use->ownAttributes, id, status)) {
            writeEntry(*entry, value, status);
            if (status.isNotFatal()) {
                use->attributeState = nVDMAS100::tAttributeState::kNotVerified;
            }
        }
    }
}

void resetTaskAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id)) {
        if (tValueEntry* entry = findEntry(use->ownAttributes, id, status)) {
            entry->value = entry->defaultValue;
            use->attributeState = nVDMAS100::tAttributeState::kNotVerified;
        }
    }
}

} // namespace nVDMSAI100
