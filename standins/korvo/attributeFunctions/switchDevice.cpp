// SwDev1: its own attributes and those of its channels, which keep what is set until the framework is reset.
#include "standins/korvo/attributeFunctions/named.h"
#include "standins/korvo/attributeFunctions/switches.h"
#include "standins/korvo/control/attributes.h"

namespace nStandIn::korvo {
namespace {

using namespace nSwitch;

constexpr std::u16string_view kSwitchDeviceName = u"SwDev1";
constexpr std::u16string_view kOtherDeviceName = u"Dev1";

// The empty texts settle the type of their attributes; switchDevice fills them in.
const tAttributeRow kDeviceAttributes[] = {
    {tAttributeID{0x1244}, kSettlingTime},
    {tAttributeID{0x17DA}, kConnectsAnalogBus},
    {tAttributeID{0x22DB}, kPowersDownLatchingRelays},
    {tAttributeID{0x1243}, kIsSettled},
    {tAttributeID{0x17DC}, tWideString{}},
    {tAttributeID{0x18E6}, kRelayCount},
    {tAttributeID{0x18E7}, tWideString{}},
    {tAttributeID{0x18E8}, kChannelCount},
    {tAttributeID{0x18E9}, kRowCount},
    {tAttributeID{0x18EA}, kColumnCount},
    {tAttributeID{0x193D}, tWideString{}},
    {tAttributeID{0x301A}, kTemperature},
};
/// Given once the device is made, since they take memory.
const std::pair<uint32_t, const char*> kDeviceTexts[] = {
    {0x17DC, kRelayList},
    {0x18E7, kChannelList},
    {0x193D, kTopology},
};

// Every channel gets a set of its own from these rows, so they are the values that each channel
// starts with.
const tAttributeRow kChannelAttributes[] = {
    {tAttributeID{0x18E4}, kUsage},
    {tAttributeID{0x2F9E}, kSharesAnalogBus},
    {tAttributeID{0x648}, kMaxACCarryCurrent},
    {tAttributeID{0x646}, kMaxACSwitchCurrent},
    {tAttributeID{0x642}, kMaxACCarryPower},
    {tAttributeID{0x644}, kMaxACSwitchPower},
    {tAttributeID{0x647}, kMaxDCCarryCurrent},
    {tAttributeID{0x645}, kMaxDCSwitchCurrent},
    {tAttributeID{0x643}, kMaxDCCarryPower},
    {tAttributeID{0x649}, kMaxDCSwitchPower},
    {tAttributeID{0x651}, kMaxACVoltage},
    {tAttributeID{0x650}, kMaxDCVoltage},
    {tAttributeID{0x18E5}, kWireMode},
    {tAttributeID{0x640}, kBandwidth},
    {tAttributeID{0x641}, kImpedance},
};

/// Nothing ever blocks a change of a switch's attributes.
class tNoBlock final : public nVDMEL200::iStateValidator {
public:
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};
// Shared by the device and all its channels. It has to outlive theSwitchDevice, whose sets are
// made with it.
tNoBlock theValidator;

struct tSwitchDevice {
    tAttributeSet device{kDeviceAttributes, theValidator};
    std::vector<tAttributeSet> channels;
};

// Held while the device is made or reset, so that two first calls at once do not both make it.
std::mutex theSwitchMutex;
// Empty until the first lookup that needs it. Pointers handed out lead into it, so they must not
// be used after resetSwitches.
std::optional<tSwitchDevice> theSwitchDevice;

/// Made whole or not at all.
const tSwitchDevice* switchDevice(tStatus2& status)
{
    const std::lock_guard guard(theSwitchMutex);
    if (!theSwitchDevice) {
        // Built apart and moved into place at the end. If a text lacks memory, theSwitchDevice
        // stays empty and the next call starts afresh.
        tSwitchDevice made;
        for (uint32_t channel = 0; channel < kChannelCount; ++channel) {
            made.channels.emplace_back(kChannelAttributes, theValidator);
        }
        for (const auto& [id, text] : kDeviceTexts) {
            // The cast needs every ID in kDeviceTexts to have a tWideString row in
            // kDeviceAttributes.
            auto* const attribute =
                static_cast<nVDMEL200::tAttributeOf<tWideString>*>(made.device.find(tAttributeID{id}));
            // The default and the actual value both get the text, so the two agree from the start.
            const bool isWhole =
                attribute->defaultValue.assign(toUtf16(text)) && attribute->actualValue.assign(toUtf16(text));
            if (!expect(isWhole, kErrorMemoryFull, status)) {
                return nullptr;
            }
        }
        theSwitchDevice.emplace(std::move(made));
    }
    return &*theSwitchDevice;
}

} // namespace

void resetSwitches()
{
    // The next lookup makes a new device with the starting values, which is how everything that
    // was set is dropped.
    const std::lock_guard guard(theSwitchMutex);
    theSwitchDevice.reset();
}

// Null has two meanings: for Dev1 it comes without an error, while for an unknown name, or when
// memory is lacking, the error is in `status`.
const tAttributeSet* findSwitchDevice(std::u16string_view name, tStatus2& status)
{
    const std::u16string device = splitDecoratedName(name).object;
    if (isSameName(device, kOtherDeviceName)) {
        return nullptr;
    }
    if (!isSameName(device, kSwitchDeviceName)) {
        reportName(status, kErrorInvalidDevice, device);
        return nullptr;
    }
    const tSwitchDevice* const made = switchDevice(status);
    return made ? &made->device : nullptr;
}

nVDMEL200::iAttribute* findSwitchDeviceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tAttributeSet* const device = findSwitchDevice(owner.name->view(), status);
    return device ? device->find(id) : nullptr;
}

const tAttributeSet* findSwitchChannel(std::u16string_view name, tStatus2& status)
{
    // Kept in a variable because `channel` and `number` below are views into it.
    const std::u16string object = splitDecoratedName(name).object;
    const std::u16string_view channel = object;
    const size_t slash = channel.find(u'/');
    const std::u16string_view number = slash == channel.npos ? u"" : channel.substr(slash + 1);
    // kChannelCount is one past the last channel and stands for no valid number until a digit is
    // read.
    uint32_t index = kChannelCount;
    // Takes "ch" and exactly one digit: SwDev1/ch3 gives index 3, while SwDev1/ch12 has four
    // characters after the slash and is refused.
    if (number.size() == 3 && isSameName(number.substr(0, 2), u"ch") && number[2] >= u'0' && number[2] <= u'9') {
        index = number[2] - u'0';
    }
    // Without a slash the whole text is compared, but the index is still kChannelCount, so the
    // bare name of the device is refused too. A digit beyond the last channel fails the same
    // check.
    if (!isSameName(channel.substr(0, slash), kSwitchDeviceName) || index >= kChannelCount) {
        reportName(status, kErrorUnknownPhysicalChannel, channel);
        return nullptr;
    }
    const tSwitchDevice* const made = switchDevice(status);
    // In range, because the index was checked against kChannelCount, the number of channels that
    // switchDevice makes.
    return made ? &made->channels[index] : nullptr;
}

} // namespace nStandIn::korvo
