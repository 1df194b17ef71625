// The timing sources: each has the attributes of its kind, taken from its task when the task was configured as it.
// The stand-in keeps no pulse frequency and no terminal of a task's channels, so those of a source are 0 and empty.
#include "standins/korvo/attributeFunctions/timingSource.h"

#include "standins/korvo/attributeFunctions/named.h"

namespace nStandIn::korvo {
namespace {

constexpr tAttributeID kSourceType{0x2269};
constexpr tAttributeID kSleepTime{0x2554};
constexpr tAttributeID kFrequencyCounter{0x226A};
constexpr tAttributeID kFrequency{0x224A};
constexpr tAttributeID kRisingEdgeLines{0x226F};
constexpr tAttributeID kFallingEdgeLines{0x2270};
constexpr tAttributeID kEdgeCounter{0x226C};
constexpr tAttributeID kEdge{0x224C};
constexpr tAttributeID kEdgeCount{0x224D};
constexpr tAttributeID kEdgeTerminal{0x224E};
constexpr tAttributeID kSignal{0x224F};

constexpr int32_t kRisingEdge = 10280;

const tChannel* firstOfType(const tSimulatedTask& task, std::initializer_list<tChannelType> types)
{
    const auto found = std::ranges::find_if(
        task.channels, [&](const tChannel& channel) { return std::ranges::find(types, channel.type) != types.end(); });
    return found == task.channels.end() ? nullptr : &*found;
}

tWideString counterOf(const tSimulatedTask& task, tStatus2& status)
{
    const tChannel* counter = firstOfType(task, {tChannelType::kCounterOutput, tChannelType::kCounterInput});
    tWideString name;
    deliver(counter ? toUtf16("Dev1/counter" + describe(counter->number)) : u"", name, status);
    return name;
}

struct tChangeDetection {
    std::vector<std::u16string> rising;
    std::vector<std::u16string> falling;
};

std::mutex theChangeDetectionMutex;
/// By task, that of its last change-detection timing.
std::map<const tTask*, tChangeDetection> theChangeDetections;

std::vector<std::u16string> copied(const tVector<tWideString>& names)
{
    std::vector<std::u16string> copy;
    std::ranges::transform(names, std::back_inserter(copy),
                           [](const tWideString& name) { return std::u16string(name.view()); });
    return copy;
}

tVector<tWideString> linesOf(const tSimulatedTask& task, std::vector<std::u16string> tChangeDetection::*edge,
                             tStatus2& status)
{
    std::vector<std::u16string> names;
    {
        const std::lock_guard guard(theChangeDetectionMutex);
        const auto found = theChangeDetections.find(&task);
        if (found != theChangeDetections.end()) {
            names = found->second.*edge;
        }
    }
    tVector<tWideString> lines;
    deliver(names, lines, status);
    return lines;
}

int32_t edgeOf(const tSimulatedTask& task, const tTimingSourceSettings& settings)
{
    const tChannel* pulse = firstOfType(task, {tChannelType::kCounterOutput});
    return settings.edgeCount >= 2 && pulse ? pulse->attributes->get<int32_t>(kPulseTicksActiveEdgeAttribute)
                                            : kRisingEdge;
}

} // namespace

void noteChangeDetection(tTask* task, const tVector<tWideString>& rising, const tVector<tWideString>& falling)
{
    const std::lock_guard guard(theChangeDetectionMutex);
    theChangeDetections.insert_or_assign(task, tChangeDetection{copied(rising), copied(falling)});
}

void forgetChangeDetections()
{
    const std::lock_guard guard(theChangeDetectionMutex);
    theChangeDetections.clear();
}

std::shared_ptr<const tAttributeSet> newTimingSourceAttributes(const tSimulatedTask& task,
                                                               const tTimingSourceSettings& settings, tStatus2& status)
{
    std::vector<tAttributeRow> rows;
    if (settings.kind == "Frequency") {
        rows.push_back({kSourceType, int32_t{kFrequencySource}});
        rows.push_back({kFrequencyCounter, counterOf(task, status)});
        rows.push_back({kFrequency, 0.0});
    } else if (settings.kind == "DigitalEdgeUsingCounter") {
        rows.push_back({kSourceType, int32_t{kDigitalEdgeCounterSource}});
        rows.push_back({kEdgeCounter, counterOf(task, status)});
        rows.push_back({kEdge, edgeOf(task, settings)});
        rows.push_back({kEdgeCount, settings.edgeCount});
        rows.push_back({kEdgeTerminal, tWideString()});
    } else if (settings.kind == "DigitalChangeDetection") {
        rows.push_back({kSourceType, int32_t{kChangeDetectionSource}});
        rows.push_back({kRisingEdgeLines, linesOf(task, &tChangeDetection::rising, status)});
        rows.push_back({kFallingEdgeLines, linesOf(task, &tChangeDetection::falling, status)});
    } else {
        rows.push_back({kSourceType, int32_t{kSignalFromTaskSource}});
        rows.push_back({kSignal, settings.signal});
        rows.push_back({kSleepTime, task.timing.get<double>(kTimingSourceSleepTimeAttribute)});
    }
    return status.isFatal() ? nullptr : std::make_shared<const tAttributeSet>(rows, readOnly());
}

nVDMEL200::iAttribute* findTimingSourceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tDecoratedName name = splitDecoratedName(owner.name->view());
    std::shared_ptr attributes = findTimingSourceAttributes(name.object);
    if (!attributes) {
        reportName(status, kErrorUnknownObject, name.object);
        return nullptr;
    }
    nVDMEL200::iAttribute* const attribute = attributes->find(id);
    owner.held = std::move(attributes);
    return attribute;
}

} // namespace nStandIn::korvo
