#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

#include <regex>

namespace nTest {
namespace {

namespace sw = korvo::nSwitch;

constexpr tConfigSession kNoSession{};

/// What the framework's functions of single attributes were asked since the last look.
std::vector<std::string> attributeCalls()
{
    static const std::regex kAttributeCall("^(get|set)[0-9A-F]+\\(.*");
    std::vector<std::string> calls = korvo::journal().take();
    std::erase_if(calls, [](const std::string& call) { return !std::regex_match(call, kAttributeCall); });
    return calls;
}

/// As an export's name shows an ID.
std::string hex(uint32_t id)
{
    char digits[12];
    return {digits, static_cast<size_t>(std::snprintf(digits, sizeof digits, "%X", id))};
}

class SwitchAccessors : public LibraryTest {
protected:
    SwitchAccessors() { watch(); }

    HostText error{"old"};
    HostStringHandle* const errorText = error.variable();
};

using Getter = std::function<int32_t(const HostStringInput* name, uint32_t id, std::string& traced)>;

/// Calls a getter of a number and says how its value came out.
template <class T>
Getter number(int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID, T*, HostStringHandle*),
              HostStringHandle* errorText)
{
    return [=](const HostStringInput* name, uint32_t id, std::string& value) {
        T held{};
        const int32_t code = get(kNoSession, name, tAttributeID{id}, &held, errorText);
        value = describe(held);
        return code;
    };
}

Getter text(int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID, HostStringHandle*, HostStringHandle*),
            HostStringHandle* errorText)
{
    return [=](const HostStringInput* name, uint32_t id, std::string& value) {
        HostText held("before");
        const int32_t code = get(kNoSession, name, tAttributeID{id}, held.variable(), errorText);
        value = '"' + held.text() + '"';
        return code;
    };
}

TEST_F(SwitchAccessors, GettersReachTheirOwnAttributeAndTraceItUnderTheirOwnNames)
{
    const std::string channel = "SwDev1/ch3", device = "SwDev1";
    const struct {
        std::string name;
        Getter get;
        uint32_t id;
        std::string cookie, entry;
        std::string traced;
    } cases[] = {
        {channel, number(get18E4, errorText), 0x18E4, "getUsage", "*SwitchChanUsageValue:101", describe(sw::kUsage)},
        {channel, number(get2F9E, errorText), 0x2F9E, "getAnlgBusSharingEnable", "*AnlgBusSharingEnableValue:21/1",
         describe(sw::kSharesAnalogBus)},
        {channel, number(get648, errorText), 0x648, "getMaxACCarryCurrent", "*SwitchChanMaxACCarryCurrentValue:19",
         describe(sw::kMaxACCarryCurrent)},
        {channel, number(get646, errorText), 0x646, "getMaxACSwitchCurrent", "*SwitchChanMaxACSwitchCurrentValue:19",
         describe(sw::kMaxACSwitchCurrent)},
        {channel, number(get642, errorText), 0x642, "getMaxACCarryPwr", "*SwitchChanMaxACCarryPwrValue:19",
         describe(sw::kMaxACCarryPower)},
        {channel, number(get644, errorText), 0x644, "getMaxACSwitchPwr", "*SwitchChanMaxACSwitchPwrValue:19",
         describe(sw::kMaxACSwitchPower)},
        {channel, number(get647, errorText), 0x647, "getMaxDCCarryCurrent", "*SwitchChanMaxDCCarryCurrentValue:19",
         describe(sw::kMaxDCCarryCurrent)},
        {channel, number(get645, errorText), 0x645, "getMaxDCSwitchCurrent", "*SwitchChanMaxDCSwitchCurrentValue:19",
         describe(sw::kMaxDCSwitchCurrent)},
        {channel, number(get643, errorText), 0x643, "getMaxDCCarryPwr", "*SwitchChanMaxDCCarryPwrValue:19",
         describe(sw::kMaxDCCarryPower)},
        {channel, number(get649, errorText), 0x649, "getMaxDCSwitchPwr", "*SwitchChanMaxDCSwitchPwrValue:19",
         describe(sw::kMaxDCSwitchPower)},
        {channel, number(get651, errorText), 0x651, "getMaxACVoltage", "*SwitchChanMaxACVoltageValue:19",
         describe(sw::kMaxACVoltage)},
        {channel, number(get650, errorText), 0x650, "getMaxDCVoltage", "*SwitchChanMaxDCVoltageValue:19",
         describe(sw::kMaxDCVoltage)},
        {channel, number(get18E5, errorText), 0x18E5, "getWireMode", "*SwitchChanWireModeValue:1",
         describe(sw::kWireMode)},
        {channel, number(get640, errorText), 0x640, "getBandwidth", "*SwitchChanBandwidthValue:19",
         describe(sw::kBandwidth)},
        {channel, number(get641, errorText), 0x641, "getImpedance", "*SwitchChanImpedanceValue:19",
         describe(sw::kImpedance)},

        {device, number(get1244, errorText), 0x1244, "getSettlingTime", "*SwitchDevSettlingTimeValue:19",
         describe(sw::kSettlingTime)},
        {device, number(get17DA, errorText), 0x17DA, "getAutoConnAnlgBus", "*SwitchDevAutoConnAnlgBusValue:21/1",
         describe(sw::kConnectsAnalogBus)},
        {device, number(get22DB, errorText), 0x22DB, "getPwrDownLatchRelaysAfterSettling",
         "*SwitchDevPwrDownLatchRelaysAfterSettlingValue:21/1", describe(sw::kPowersDownLatchingRelays)},
        {device, number(get1243, errorText), 0x1243, "getSettled", "*SwitchDevSettledValue:21/1",
         describe(sw::kIsSettled)},
        {device, text(get17DC, errorText), 0x17DC, "getRelayList", "SwitchDevRelayListValue:110",
         '"' + std::string(sw::kRelayList) + '"'},
        {device, number(get18E6, errorText), 0x18E6, "getNumRelays", "*SwitchDevNumRelaysValue:1",
         describe(sw::kRelayCount)},
        {device, text(get18E7, errorText), 0x18E7, "getSwitchChanList", "SwitchDevSwitchChanListValue:110",
         '"' + std::string(sw::kChannelList) + '"'},
        {device, number(get18E8, errorText), 0x18E8, "getNumSwitchChans", "*SwitchDevNumSwitchChansValue:1",
         describe(sw::kChannelCount)},
        {device, number(get18E9, errorText), 0x18E9, "getNumRows", "*SwitchDevNumRowsValue:1", describe(sw::kRowCount)},
        {device, number(get18EA, errorText), 0x18EA, "getNumColumns", "*SwitchDevNumColumnsValue:1",
         describe(sw::kColumnCount)},
        {device, text(get193D, errorText), 0x193D, "getTopology", "SwitchDevTopologyValue:110",
         '"' + std::string(sw::kTopology) + '"'},
        // Not under a name made from its property.
        {device, number(get301A, errorText), 0x301A, "getTemp", "*SwitchDevTemperatureValue:19",
         describe(sw::kTemperature)},
    };
    for (const auto& [name, get, id, cookie, entry, expected] : cases) {
        SCOPED_TRACE(cookie);
        const bool isChannel = name == channel;
        const HostText given(name);
        std::string value;
        EXPECT_EQ(get(given.variable(), id, value), 0);
        EXPECT_EQ(value, expected);
        EXPECT_THAT(attributeCalls(), ElementsAre("get" + hex(id) + R"((")" + name + R"("))"));
        EXPECT_EQ(tracedCall(), cookie + (isChannel ? "(activeSwitchChannel" : "(activeDevice") + R"(:110=")" + name +
                                    R"(", attributeID:100=)" + describe(id) + ") -> (" + entry + "=" + expected +
                                    R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

} // namespace
} // namespace nTest
