#include "standins/korvo/tasks/task.h"

#include <korvo/reportItems.h>

using namespace nStandIn::korvo;
using namespace nVDMEL200;

namespace nStandIn::korvo {

namespace {

struct tJournalledCommit final : iAttributeStrategy {
    uint32_t invoke(iAttribute& attribute, tStatus2& status) override
    {
        return enter(tCall(status, "commit"), attribute.getID(status)) ? 1 : 0;
    }
};
tJournalledCommit theJournalledCommit;

template <class Attribute>
std::shared_ptr<iAttribute> makeAttribute(tAttributeID id, const typename Attribute::tValue& value,
                                          iStateValidator& validator)
{
    const auto attribute = std::make_shared<Attribute>(id);
    attribute->stateValidator = &validator;
    attribute->state = tValueState::kDefault;
    attribute->defaultValue = attribute->desiredValue = attribute->actualValue = value;
    return attribute;
}

template <class T>
std::shared_ptr<iAttribute> makeAttribute(const tAttributeRow& row, const T& value, iStateValidator& validator)
{
    using enum tAttributeForm;
    if constexpr (std::is_same_v<T, tWideString>) {
        using tChannelName = tChannelNameAttributeSerializationStrategy;
        switch (row.form) {
        case kChannelName:
            return makeAttribute<tAttribute<T, tChannelName>>(row.id, value, validator);
        case kObservableChannelName:
            return makeAttribute<tAttributeObservable<T, tChannelName>>(row.id, value, validator);
        case kScaleName:
            return makeAttribute<tAttribute<T, tScaleNameAttributeSerializationStrategy>>(row.id, value, validator);
        default:
            break;
        }
    }
    if constexpr (std::is_same_v<T, tWideString> || std::is_same_v<T, int32_t> || std::is_same_v<T, double>) {
        if (row.form == kObservable) {
            return makeAttribute<tObservableOf<T>>(row.id, value, validator);
        }
    }
    auto attribute = makeAttribute<tAttributeOf<T>>(row.id, value, validator);
    if (row.form == kCommitted) {
        static_cast<tAttributeBase&>(*attribute).committalStrategy = &theJournalledCommit;
    }
    return attribute;
}

} // namespace

tAttributeSet::tAttributeSet(std::span<const tAttributeRow> table, iStateValidator& validator)
{
    add(table, validator);
}

void tAttributeSet::add(std::span<const tAttributeRow> table, iStateValidator& validator)
{
    for (const tAttributeRow& row : table) {
        std::visit([&](const auto& value) { _attributes[row.id] = makeAttribute(row, value, validator); },
                   row.defaultValue);
    }
}

iAttribute* tAttributeSet::find(tAttributeID id) const
{
    const auto found = _attributes.find(id);
    return found == _attributes.end() ? nullptr : found->second.get();
}

iAttribute* findAttribute(tTask* task, uint32_t id)
{
    for (const tAttributeSet* owner :
         {&simulated(task).timing, &simulated(task).input.attributes, &simulated(task).output.attributes}) {
        if (iAttribute* attribute = owner->find(tAttributeID{id})) {
            return attribute;
        }
    }
    return nullptr;
}

void setTimingAttributes(tTask* task, uint32_t id, std::vector<iAttribute*> attributes)
{
    simulated(task).timingOverrides[tAttributeID{id}] = std::move(attributes);
}

namespace {

/// A task has one timing object, which is its own master.
void listTimingAttributes(tCall call, tTask& target, const tList<tWideString>& names, tAttributeID id,
                          tAttributeList& attributes)
{
    const tTaskUse task = enterTask(call, &target, names, id);
    if (!task) {
        return;
    }
    task->lastQueriedAttribute = id;
    if (const auto found = task->timingOverrides.find(id); found != task->timingOverrides.end()) {
        expectMemory(attributes.assign(found->second), call.status);
    } else if (iAttribute* attribute = task->timing.find(id); expect(attribute, kErrorNoSuchAttribute, call.status)) {
        expectMemory(attributes.push_back(attribute), call.status);
    }
}

} // namespace
} // namespace nStandIn::korvo

uint32_t tAttributeBase::_invokeCommittalStrategy(tStatus2& status)
{
    return committalStrategy && status.isNotFatal() ? committalStrategy->invoke(*this, status) : 0;
}

void tAttributeBase::_invokeRetrievalStrategy(tStatus2& status)
{
    if (retrievalStrategy && status.isNotFatal()) {
        retrievalStrategy->invoke(*this, status);
    }
}

void tAttributeBase::setStatusAndDescription(int32_t code, tStatus2& status) const
{
    reportAttribute(status, code, ID);
}

void nStandIn::korvo::reportAttribute(tStatus2& status, int32_t code, tAttributeID id, std::source_location where)
{
    constexpr int32_t kAttributeKey = 43;

    tStatus2 dropped;
    tStatus2Description description(dropped);
    description.addReportItem(kAttributeKey, tPropertyIDReportable(id, dropped), dropped);
    report(status, code, &description, where);
}

namespace nVDMSAI100 {

void verifyAttributes(tTask& task, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task)) {
        use->attributeState = nVDMAS100::tAttributeState::kVerified;
    }
}

void setAttributeStateNotVerified(tTask& task, tStatus2& status)
{
    const int32_t scripted = theJournal.record(__func__);
    report(status, scripted);
    if (scripted >= 0) {
        simulated(&task).attributeState = nVDMAS100::tAttributeState::kNotVerified;
    }
}

void getTimingAttributePtrList(tTask& task, const tList<tWideString>& names, tAttributeID id,
                               tAttributeList& attributes, tStatus2& status)
{
    listTimingAttributes(status, task, names, id, attributes);
}

void getClockMasterTimingAttributePtrList(tTask& task, const tList<tWideString>& names, tAttributeID id,
                                          tAttributeList& attributes, tStatus2& status)
{
    listTimingAttributes(status, task, names, id, attributes);
}

void getTriggerMasterTimingAttributePtrList(tTask& task, const tList<tWideString>& names, tAttributeID id,
                                            tAttributeList& attributes, tStatus2& status)
{
    listTimingAttributes(status, task, names, id, attributes);
}

} // namespace nVDMSAI100
