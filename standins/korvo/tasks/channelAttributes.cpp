// The attributes of a task's channels, and the transactions in which they change.
#include "standins/korvo/tasks/task.h"

#include <korvo/reportItems.h>

using namespace nStandIn::korvo;
using namespace nVDMEL200;

namespace nStandIn::korvo {
namespace {

using enum tAttributeForm;

const tAttributeRow kChannelAttributes[] = {
    {kChannelTypeAttribute, 0},
    {kAnalogInputUsageAttribute, 10322, kObservable},
    {kTerminalConfigAttribute, 10083},
    {kVoltageUnitsAttribute, 10348},
    {kChannelDescriptionAttribute, tWideString()},
    {kChannelMinimumAttribute, -10.0},
    {kChannelMaximumAttribute, 10.0, kObservable},
    {kChannelScaleNameAttribute, tWideString(), kScaleName},
    {kPhysicalChannelNameAttribute, tWideString(), kObservableChannelName},
    {kInvertLinesAttribute, 0U},
    {kDataTransferThresholdAttribute, 8U},
    {kSampleLimitAttribute, uint64_t{1} << 32},
    {kChannelOffsetAttribute, int64_t{-7}},
    {kScaleCoefficientsAttribute, tVector<double>()},
    {kAllowedModesAttribute, tVector<int32_t>()},
    {kInputTerminalAttribute, tWideString()},
    {kTerminalNamesAttribute, tVector<tWideString>()},
    {kChannelCalibrationDateAttribute, tSSTimeAbsolute{}},
    {kPulseOutputTerminalAttribute, tWideString()},
    {kPulseTicksActiveEdgeAttribute, 10280},
    // The units of a sensor description, which no channel here has.
    {tAttributeID{0x21E0}, tWideString()},
};

/// Those that the hand-written accessors reach besides the calibration date above.
const tAttributeRow kHandWrittenChannelAttributes[] = {
    {tAttributeID{0x229B}, tSSTimeAbsolute{}}, // the calibration's expiration date
    {tAttributeID{0x2304}, 0U},                // a flag
};

/// Nothing that a caller can see. It only has to be there.
struct tTransaction final : iAttributeTransaction {};
tTransaction theTransaction;

/// The named channels in the order of their names; all of them for no names.
std::vector<const tChannel*> findChannels(const tSimulatedTask& task, const tList<tWideString>& names, tStatus2& status)
{
    std::vector<const tChannel*> found;
    for (const tChannel& channel : task.channels) {
        found.push_back(&channel);
    }
    if (names.empty()) {
        return found;
    }
    std::vector<const tChannel*> named;
    for (const tWideString& name : names) {
        const auto same = [&](const tChannel* channel) { return isSameName(channel->name, name); };
        if (const auto channel = std::ranges::find_if(found, same); channel != found.end()) {
            named.push_back(*channel);
        } else {
            reportName(status, kErrorUnknownChannel, name);
            return {};
        }
    }
    return named;
}

void listChannelAttributes(tCall call, tTask& target, tAttributeID id, const tList<tWideString>& names,
                           tAttributeList& attributes, tAttributeTransactionList* transactions)
{
    const tTaskUse task = enterTask(call, &target, id, names);
    if (!task) {
        return;
    }
    for (const tChannel* channel : findChannels(*task.operator->(), names, call.status)) {
        iAttribute* attribute = channel->attributes->find(id);
        if (!attribute) {
            reportAttribute(call.status, kErrorNoSuchAttribute, id);
            return;
        }
        expectMemory(attributes.push_back(attribute), call.status);
        expectMemory(!transactions || transactions->push_back(&theTransaction), call.status);
    }
}

} // namespace

std::shared_ptr<tAttributeSet> newChannelAttributes(tChannelType type, std::u16string_view physicalChannel,
                                                    iStateValidator& validator, tStatus2& status)
{
    std::vector<tAttributeRow> table(std::begin(kChannelAttributes), std::end(kChannelAttributes));
    table.insert(table.end(), std::begin(kHandWrittenChannelAttributes), std::end(kHandWrittenChannelAttributes));
    table.front().defaultValue = static_cast<int32_t>(type);
    auto attributes = std::make_shared<tAttributeSet>(table, validator);
    auto& physical = *nVDORB100::classCast<tAttribute<tWideString, tChannelNameAttributeSerializationStrategy>>(
        attributes->find(kPhysicalChannelNameAttribute));
    for (tWideString* value : {&physical.defaultValue, &physical.desiredValue, &physical.actualValue}) {
        deliver(physicalChannel, *value, status);
    }
    return attributes;
}

iAttribute* findChannelAttribute(tTask* task, const std::string& channel, uint32_t id)
{
    for (const tChannel& candidate : simulated(task).channels) {
        if (isSameName(candidate.name, toUtf16(channel))) {
            return candidate.attributes->find(tAttributeID{id});
        }
    }
    return nullptr;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

const tList<tWideString>& tChannelListCache::getChannelList(const tWideString& specification, tStatus2& status)
{
    _expanded.clear();
    if (enter(status, specification)) {
        deliver(expandNames(specification, status), _expanded, status);
    }
    return _expanded;
}

void getChannelAttributeList(tTask& task, tAttributeID id, const tList<tWideString>& channels,
                             tAttributeList& attributes, tStatus2& status)
{
    listChannelAttributes(status, task, id, channels, attributes, nullptr);
}

void getChannelAttributeList(tTask& task, tAttributeID id, const tList<tWideString>& channels,
                             tAttributeList& attributes, tAttributeTransactionList& transactions, tStatus2& status)
{
    listChannelAttributes(status, task, id, channels, attributes, &transactions);
}

void beginAttributeTransaction(tAttributeTransactionList& transactions, tAttributeID id, tStatus2& status)
{
    enter(status, transactions.size(), id);
}

void endAttributeTransaction(tAttributeTransactionList& transactions, tAttributeID id, tStatus2& status)
{
    report(status, theJournal.record(__func__, transactions.size(), id, status.getCode()));
}

void getChannelAttributeErrorContext(tTask& task, tAttributeID id, const tList<tWideString>& channels, uint32_t index,
                                     tWideString& context, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id, channels, index)) {
        const std::vector found = findChannels(*use.operator->(), channels, status);
        if (expect(index < found.size(), kErrorInvalidValue, status)) {
            deliver(found[index]->name, context, status);
        }
    }
}

} // namespace nVDMSAI100
