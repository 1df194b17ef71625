#include "support/accessorTest.h"

#include <vdwbai/vdwbai.h>

#include <regex>

namespace nTest {
namespace {

namespace sw = korvo::nSwitch;

constexpr tConfigSession kNoSession{};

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

TEST_F(SwitchAccessors, SettersHandTheFrameworkTheirValueWhichTheGetterThenReads)
{
    const HostText channel("SwDev1/ch0"), device("SwDev1");
    const int32_t usage = 10612;
    const double settling = 0.125;
    // Any byte but 0 is true, and reaches the framework as 1.
    const HostBoolean two = 2, all = 255;
    const struct {
        std::function<int32_t()> set;
        Getter get;
        std::string traced, passed, read;
    } cases[] = {
        {[&] { return set18E4(kNoSession, channel.variable(), tAttributeID{0x18E4}, &usage, errorText); },
         number(get18E4, errorText),
         R"(setUsage(activeSwitchChannel:110="SwDev1/ch0", attributeID:99=6372, )"
         R"(*SwitchChanUsageValue:101=10612))",
         R"(set18E4("SwDev1/ch0", 10612))", "10612"},
        {[&] { return set2F9E(kNoSession, channel.variable(), tAttributeID{0x2F9E}, &two, errorText); },
         number(get2F9E, errorText),
         R"(setAnlgBusSharingEnable(activeSwitchChannel:110="SwDev1/ch0", attributeID:99=12190, )"
         R"(*AnlgBusSharingEnableValue:21/1=2))",
         R"(set2F9E("SwDev1/ch0", 1))", "1"},
        {[&] { return set1244(kNoSession, device.variable(), tAttributeID{0x1244}, &settling, errorText); },
         number(get1244, errorText),
         R"(setSettlingTime(activeDevice:110="SwDev1", attributeID:99=4676, )"
         R"(*SwitchDevSettlingTimeValue:19=0.125))",
         R"(set1244("SwDev1", 0.125))", "0.125"},
        {[&] { return set17DA(kNoSession, device.variable(), tAttributeID{0x17DA}, &all, errorText); },
         number(get17DA, errorText),
         R"(setAutoConnAnlgBus(activeDevice:110="SwDev1", attributeID:99=6106, )"
         R"(*SwitchDevAutoConnAnlgBusValue:21/1=255))",
         R"(set17DA("SwDev1", 1))", "1"},
        {[&] { return set22DB(kNoSession, device.variable(), tAttributeID{0x22DB}, &two, errorText); },
         number(get22DB, errorText),
         R"(setPwrDownLatchRelaysAfterSettling(activeDevice:110="SwDev1", attributeID:99=8923, )"
         R"(*SwitchDevPwrDownLatchRelaysAfterSettlingValue:21/1=2))",
         R"(set22DB("SwDev1", 1))", "1"},
    };
    for (const auto& [set, get, traced, passed, read] : cases) {
        SCOPED_TRACE(traced);
        EXPECT_EQ(set(), 0);
        EXPECT_THAT(attributeCalls(), ElementsAre(passed));
        EXPECT_EQ(tracedCall(), traced + kTracedSuccess);
        std::string value;
        const bool isChannel = traced.find("SwDev1/ch0") != std::string::npos;
        EXPECT_EQ(get((isChannel ? channel : device).variable(), std::stoul(passed.substr(3, 4), nullptr, 16), value),
                  0);
        EXPECT_EQ(value, read);
        attributeCalls();
        peek().take();
    }
    // Another channel keeps its own.
    std::string value;
    EXPECT_EQ(number(get18E4, errorText)("swdev1/CH1"_h.variable(), 0x18E4, value), 0);
    EXPECT_EQ(value, describe(sw::kUsage));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(SwitchAccessors, ABooleanIsTrueForAnyValueButZero)
{
    korvo::inject(0x1243, {.value = uint64_t{7}});
    HostBoolean settled = 9;
    EXPECT_EQ(get1243(kNoSession, "SwDev1"_h.variable(), tAttributeID{0x1243}, &settled, errorText), 0);
    EXPECT_EQ(settled, 1);
    // After a failure the framework's value is still delivered.
    korvo::inject(0x2F9E, {.code = -200452});
    settled = 9;
    EXPECT_EQ(get2F9E(kNoSession, "SwDev1/ch0"_h.variable(), tAttributeID{0x2F9E}, &settled, errorText), -200452);
    EXPECT_EQ(settled, 0);
}

TEST_F(SwitchAccessors, AnotherIDOrAMissingValueIsRefusedBeforeTheFrameworkIsAsked)
{
    const HostText channel("SwDev1/ch0"), device("SwDev1");
    double rating = 7;
    int32_t usage = 7;
    uint32_t count = 7;
    HostText list("kept");
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string traced;
    } cases[] = {
        {[&] { return get648(kNoSession, channel.variable(), tAttributeID{0x646}, &rating, errorText); }, -200233,
         "*SwitchChanMaxACCarryCurrentValue:19=0"},
        {[&] { return get18E4(kNoSession, channel.variable(), tAttributeID{0x18E5}, &usage, errorText); }, -200233,
         "*SwitchChanUsageValue:101=-1"},
        // A plain number, whose preset is 0.
        {[&] { return get18E5(kNoSession, channel.variable(), tAttributeID{0x18E4}, &count, errorText); }, -200233,
         "*SwitchChanWireModeValue:1=0"},
        {[&] { return get18E5(kNoSession, channel.variable(), tAttributeID{0x18E5}, nullptr, errorText); }, -200604,
         ""},
        {[&] { return get18E9(kNoSession, device.variable(), tAttributeID{0x18E9}, nullptr, errorText); }, -200604, ""},
        {[&] { return set18E4(kNoSession, channel.variable(), tAttributeID{0x18E5}, &usage, errorText); }, -200233,
         "*SwitchChanUsageValue:101=-1"},
        {[&] { return set2F9E(kNoSession, channel.variable(), tAttributeID{0x2F9E}, nullptr, errorText); }, -200604,
         ""},
        // The caller's text stays, and is traced.
        {[&] { return get17DC(kNoSession, device.variable(), tAttributeID{0x18E7}, list.variable(), errorText); },
         -200233, R"(SwitchDevRelayListValue:110="kept")"},
    };
    for (const auto& [call, code, traced] : cases) {
        SCOPED_TRACE(traced);
        EXPECT_EQ(call(), code);
        EXPECT_THAT(attributeCalls(), IsEmpty());
        expectRefusalReported(code, traced, error);
    }
    EXPECT_EQ(list.text(), "kept");
}

TEST_F(SwitchAccessors, AnErrorOfTheFrameworksEmptiesATextAndReachesTheCaller)
{
    korvo::inject(0x193D, {.code = -200452});
    HostText topology("old topology");
    EXPECT_EQ(get193D(kNoSession, "SwDev1"_h.variable(), tAttributeID{0x193D}, topology.variable(), errorText),
              -200452);
    EXPECT_EQ(topology.text(), "");
    EXPECT_THAT(error.text(), HasSubstr("-200452"));
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr(R"(SwitchDevTopologyValue:110="")"), EndsWith(" = -200452")));

    // Without a value pointer nothing is delivered, and that is no error.
    EXPECT_EQ(get17DC(kNoSession, "SwDev1"_h.variable(), tAttributeID{0x17DC}, nullptr, errorText), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(SwitchDevRelayListValue:110="")"));
}

TEST_F(SwitchAccessors, TheNameIsCleanedAndCompletedByTheSessionUnlessItSaysWhereItIs)
{
    const uintptr_t session = korvo::openConfigSession("lab");
    const auto usageOf = [&](tConfigSession in, const HostText& name) {
        int32_t usage = 0;
        return get18E4(in, name.variable(), tAttributeID{0x18E4}, &usage, errorText);
    };
    const struct {
        tConfigSession session;
        HostText name;
        int32_t code;
        std::string passed;
    } cases[] = {
        {tConfigSession{session}, HostText(" SwDev1/ch2 "), 0, R"(get18E4("SwDev1/ch2::||::URL=lab"))"},
        {tConfigSession{session}, HostText("SwDev1/ch2::||::elsewhere"), 0, R"(get18E4("SwDev1/ch2::||::elsewhere"))"},
        // A last zero byte is not part of the name.
        {kNoSession, HostText(std::string("SwDev1/ch2\0", 11)), 0, R"(get18E4("SwDev1/ch2"))"},
        {tConfigSession{session}, HostText(nullptr), korvo::kErrorUnknownPhysicalChannel,
         R"(get18E4("::||::URL=lab"))"},
        {kNoSession, HostText("SwDev1/ch8"), korvo::kErrorUnknownPhysicalChannel, R"(get18E4("SwDev1/ch8"))"},
    };
    for (const auto& [in, name, code, passed] : cases) {
        SCOPED_TRACE(passed);
        EXPECT_EQ(usageOf(in, name), code);
        EXPECT_THAT(attributeCalls(), ElementsAre(passed));
        peek().take();
    }
    // Dev1 is a device, but no switch; any other name is none.
    uint32_t rows = 0;
    EXPECT_EQ(get18E9(kNoSession, "Dev1"_h.variable(), tAttributeID{0x18E9}, &rows, errorText), -200452);
    EXPECT_EQ(get18E9(kNoSession, "Dev9"_h.variable(), tAttributeID{0x18E9}, &rows, errorText),
              korvo::kErrorInvalidDevice);
    EXPECT_THAT(error.text(), HasSubstr("Dev9"));
}

TEST_F(SwitchAccessors, ATextThatTheFrameworkCouldNotFillWholeIsNoResult)
{
    // The framework leaves the text short and marked, and says nothing.
    korvo::behaviour().leavesMemoryMarks = true;
    HostText list("old");
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(),
        [&] { code = get17DC(kNoSession, "SwDev1"_h.variable(), tAttributeID{0x17DC}, list.variable(), errorText); },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_EQ(list.text(), "");
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(list.text(), sw::kRelayList);
}

} // namespace
} // namespace nTest
