// The system as a whole: the custom scales of the default store, the devices and the framework's version.
#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {
namespace {

constexpr tAttributeID kScalesAttribute{0x1266};
constexpr tAttributeID kDevicesAttribute{0x193B};

/// Dev1 and the switch device, as the catalogue of devices has them.
const std::vector<std::u16string> kDeviceNames = {u"Dev1", u"SwDev1"};

/// Nothing of the system's is ever blocked.
struct tNeverBlocked final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};
tNeverBlocked theValidator;

const tAttributeRow kSystemAttributes[] = {
    {kScalesAttribute, tVector<tWideString>()},      {kDevicesAttribute, tVector<tWideString>()},
    {tAttributeID{0x1272}, kFrameworkMajorVersion},  {tAttributeID{0x1923}, kFrameworkMinorVersion},
    {tAttributeID{0x2F22}, kFrameworkUpdateVersion},
};

/// Each thread has its own, so that a list brought up to date for one call is never read by another. They hold the
/// platform's memory until the next reset, or the end of their thread.
thread_local std::optional<tAttributeSet> theSystem;

void putNames(tAttributeSet& system, tAttributeID id, const std::vector<std::u16string>& names, tStatus2& status)
{
    auto& value = static_cast<nVDMEL200::tAttributeOf<tVector<tWideString>>*>(system.find(id))->actualValue;
    value.clear();
    deliver(names, value, status);
}

std::vector<std::u16string> scaleNames(tStatus2& status)
{
    std::vector<std::u16string> names;
    for (const tStoredObject& scale : topObjects(openStore(u"", status)->snapshot(), kScaleClass)) {
        names.push_back(scale.name);
    }
    return names;
}

} // namespace

void resetSystemAttributes()
{
    theSystem.reset();
}

nVDMEL200::iAttribute* findSystemAttribute(const tOwner& /*owner*/, tAttributeID id, tStatus2& status)
{
    if (!theSystem) {
        theSystem.emplace(kSystemAttributes, theValidator);
    }
    if (id == kScalesAttribute) {
        putNames(*theSystem, id, scaleNames(status), status);
    } else if (id == kDevicesAttribute) {
        putNames(*theSystem, id, kDeviceNames, status);
    }
    return theSystem->find(id);
}

} // namespace nStandIn::korvo
