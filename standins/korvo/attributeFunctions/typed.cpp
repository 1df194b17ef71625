#include "standins/korvo/attributeFunctions/typed.h"

#include <map>

namespace nStandIn::korvo {
namespace {

std::atomic<bool> theInjectionsExist = false;
std::mutex theInjectionMutex;
std::map<uint32_t, tInjection> theInjections;

} // namespace

void inject(uint32_t id, tInjection injection)
{
    const std::lock_guard guard(theInjectionMutex);
    theInjections[id] = std::move(injection);
    theInjectionsExist = true;
}

void resetInjections()
{
    const std::lock_guard guard(theInjectionMutex);
    theInjections.clear();
    theInjectionsExist = false;
}

std::optional<tInjection> injectionFor(tAttributeID id)
{
    const std::lock_guard guard(theInjectionMutex);
    const auto found = theInjections.find(id);
    return found == theInjections.end() ? std::nullopt : std::optional(found->second);
}

bool tLookup::hasInjections()
{
    return theInjectionsExist.load(std::memory_order_relaxed);
}

nVDMEL200::iAttribute* tLookup::findAny(tStatus2& status) const
{
    static constexpr tFinder kFinders[] = {
        findBufferAttribute,
        findCalibrationInfoAttribute,
        findChannelAttribute,
        findDeviceAttribute,
        findPersistedChannelAttribute,
        findPersistedScaleAttribute,
        findPersistedTaskAttribute,
        findPhysicalChannelAttribute,
        findReadAttribute,
        findScaleAttribute,
        findSwitchChannelAttribute,
        findSwitchDeviceAttribute,
        findSystemAttribute,
        findTaskAttribute,
        findTimingSourceAttribute,
        findWriteAttribute,
        findChannelFlagAttribute,
        findLocatedFlagAttribute,
    };
    static_assert(std::size(kFinders) == size_t(tAttributeClass::kLocatedFlag) + 1);
    return kFinders[size_t(_kind)](_owner, _id, status);
}

} // namespace nStandIn::korvo
