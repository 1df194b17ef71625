#include "standins/korvo/tasks/task.h"

namespace nStandIn::korvo {
namespace {

constexpr tFaultPair kRead[] = {
    {tAttributeID{0x2A98}, tAttributeID{0x2A99}}, // common-mode range
    {tAttributeID{0x3088}, tAttributeID{0x3089}}, // excitation
    {tAttributeID{0x29E6}, tAttributeID{0x29E7}}, // overcurrent
    {tAttributeID{0x3081}, tAttributeID{0x3082}}, // overtemperature
    {tAttributeID{0x3100}, tAttributeID{0x3101}}, // open channel
    {tAttributeID{0x2A09}, tAttributeID{0x2A0A}}, // open current loop
    {tAttributeID{0x2A96}, tAttributeID{0x2A97}}, // open thermocouple
    {tAttributeID{0x2174}, tAttributeID{0x2175}}, // overload
    {tAttributeID{0x318F}, tAttributeID{0x3190}}, // input limits
    {tAttributeID{0x3118}, tAttributeID{0x3119}}, // phase-locked loop unlocked
    {tAttributeID{0x3192}, tAttributeID{0x3193}}, // power supply
    {tAttributeID{0x313D}, tAttributeID{0x313E}}, // synchronization unlocked
    {tAttributeID{0x2F70}, tAttributeID{0x2F71}}, // an accessory inserted or removed, by device
};

constexpr tFaultPair kWrite[] = {
    {tAttributeID{0x29E8}, tAttributeID{0x29E9}}, // overcurrent
    {tAttributeID{0x2A84}, tAttributeID{0x3083}}, // overtemperature
    {tAttributeID{0x30BB}, tAttributeID{0x30BC}}, // external overvoltage
    {tAttributeID{0x3084}, tAttributeID{0x3085}}, // overload
    {tAttributeID{0x29EA}, tAttributeID{0x29EB}}, // open current loop
    {tAttributeID{0x29EC}, tAttributeID{0x29ED}}, // power supply
    {tAttributeID{0x313F}, tAttributeID{0x3140}}, // synchronization unlocked
};

/// Answers false when the faults have no pair of that ID.
bool raiseIn(tAttributeSet& attributes, std::span<const tFaultPair> faults, tAttributeID id,
             const std::vector<std::string>& channels)
{
    const auto pair = std::ranges::find_if(faults, [id](const tFaultPair& fault) { return fault.names == id; });
    if (pair == faults.end()) {
        return false;
    }
    std::vector<std::u16string> names;
    std::ranges::transform(channels, std::back_inserter(names), [](const std::string& name) { return toUtf16(name); });
    tVector<tWideString> held;
    tStatus2 status;
    deliver(names, held, status);
    attributes.set(pair->names, std::move(held));
    attributes.set(pair->exists, uint32_t{!channels.empty()});
    return true;
}

} // namespace

const std::span<const tFaultPair> kReadFaults = kRead;
const std::span<const tFaultPair> kWriteFaults = kWrite;

tAttributeSet newFaultAttributes(std::span<const tFaultPair> faults, nVDMEL200::iStateValidator& validator)
{
    std::vector<tAttributeRow> rows;
    for (const tFaultPair& fault : faults) {
        rows.push_back({fault.exists, 0U});
        rows.push_back({fault.names, tVector<tWideString>()});
    }
    return {rows, validator};
}

bool raiseFault(tTask* task, uint32_t names, const std::vector<std::string>& channels)
{
    tSimulatedTask& owner = simulated(task);
    return raiseIn(owner.input.faults, kReadFaults, tAttributeID{names}, channels) ||
           raiseIn(owner.output.faults, kWriteFaults, tAttributeID{names}, channels);
}

} // namespace nStandIn::korvo
