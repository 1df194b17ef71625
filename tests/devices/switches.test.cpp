#include "support/fixture.h"
#include "support/taskTest.h"

#include <vdwbai/deviceConfiguration.h>

namespace nTest {
namespace {

constexpr int32_t kOpen = 10437;
constexpr int32_t kClosed = 10438;

class Switches : public LibraryTest {
protected:
    HostText error{"old"};
};

TEST_F(Switches, EachPassesItsTrimmedTextsAndTracesThemAsTheyCame)
{
    const struct {
        std::function<int32_t()> call;
        std::string journaled;
        std::string traced;
    } cases[] = {
        {[&] { return KrvSwitchSetTopologyAndReset(" SwDev1\t"_h, "1-Wire 32x1 Mux\n"_h, error); },
         R"(KAPISwitchSetTopologyAndReset("SwDev1", "1-Wire 32x1 Mux"))",
         "KrvSwitchSetTopologyAndReset(devices:110=\" SwDev1\t\", newTopology:110=\"1-Wire 32x1 Mux\n\")"},
        {[&] { return KrvSwitchConnect(" SwDev1/ch0"_h, "SwDev1/ch4 "_h, 0x100, error); },
         R"(KAPISwitchConnect("SwDev1/ch0", "SwDev1/ch4", 256))",
         R"(KrvSwitchConnect(switchChannel1:110=" SwDev1/ch0", switchChannel2:110="SwDev1/ch4 ", )"
         "waitForSettling:21/4=256)"},
        {[&] { return KrvSwitchDisconnect("SwDev1/ch1"_h, "\vSwDev1/ch5"_h, 0, error); },
         R"(KAPISwitchDisconnect("SwDev1/ch1", "SwDev1/ch5", 0))",
         "KrvSwitchDisconnect(switchChannel1:110=\"SwDev1/ch1\", switchChannel2:110=\"\vSwDev1/ch5\", "
         "waitForSettling:21/4=0)"},
        {[&] { return KrvSwitchConnectMultiple(" SwDev1/ch0->SwDev1/ch4, SwDev1/ch1->SwDev1/ch5"_h, 1, error); },
         R"(KAPISwitchConnectMultiple("SwDev1/ch0->SwDev1/ch4, SwDev1/ch1->SwDev1/ch5", 1))",
         R"(KrvSwitchConnectMultiple(switchChannels:110=" SwDev1/ch0->SwDev1/ch4, SwDev1/ch1->SwDev1/ch5", )"
         "waitForSettling:21/4=1)"},
        {[&] { return KrvSwitchDisconnectMultiple("SwDev1/ch2->SwDev1/ch6\r\n"_h, 2, error); },
         R"(KAPISwitchDisconnectMultiple("SwDev1/ch2->SwDev1/ch6", 2))",
         "KrvSwitchDisconnectMultiple(switchChannels:110=\"SwDev1/ch2->SwDev1/ch6\r\n\", waitForSettling:21/4=2)"},
        {[&] { return KrvSwitchOpenRelays("\fSwDev1/k3"_h, 3, error); }, R"(KAPISwitchOpenRelays("SwDev1/k3", 3))",
         "KrvSwitchOpenRelays(relays:110=\"\fSwDev1/k3\", waitForSettling:21/4=3)"},
        {[&] { return KrvSwitchCloseRelays("SwDev1/k4 "_h, 4, error); }, R"(KAPISwitchCloseRelays("SwDev1/k4", 4))",
         R"(KrvSwitchCloseRelays(relays:110="SwDev1/k4 ", waitForSettling:21/4=4))"},
        {[&] { return KrvSwitchWaitForSettling(nullptr, error); }, R"(KAPISwitchWaitForSettling(""))",
         R"(KrvSwitchWaitForSettling(devices:110=""))"},
        {[&] { return KrvSwitchDisconnectAll(" swdev1"_h, 5, error); }, R"(KAPISwitchDisconnectAll("swdev1", 5))",
         R"(KrvSwitchDisconnectAll(deviceID:110=" swdev1", waitForSettling:21/4=5))"},
    };
    for (const auto& each : cases) {
        watch();
        EXPECT_EQ(each.call(), 0) << each.journaled;
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(each.journaled));
        EXPECT_EQ(tracedCall(), each.traced + kTracedSuccess);
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Switches, RelaysKeepTheirPositionsAndCountTheirOperations)
{
    ASSERT_EQ(KrvSwitchCloseRelays("SwDev1/k0:6, SwDev1/k9"_h, 0, nullptr), 0);
    ASSERT_EQ(KrvSwitchOpenRelays("SwDev1/k1"_h, 0, nullptr), 0);
    ASSERT_EQ(KrvSwitchCloseRelays("SwDev1/k1"_h, 0, nullptr), 0);
    watch();

    int32_t position = 7;
    EXPECT_EQ(KrvSwitchGetSingleRelayPosition(" SwDev1/k9 "_h, &position, error), 0);
    EXPECT_EQ(position, kClosed);
    EXPECT_EQ(tracedCall(), R"(KrvSwitchGetSingleRelayPosition(devices:110=" SwDev1/k9 ") -> )"
                            R"((relayPosition:110="RelayPositionClosed", extendedErrorInfoForPeek:110="") = 0)");
    uint32_t count = 7;
    EXPECT_EQ(KrvSwitchGetSingleRelayCount("SwDev1/k1"_h, &count, error), 0);
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(tracedCall(), R"(KrvSwitchGetSingleRelayCount(devices:110="SwDev1/k1", count:65=)" + addressOf(&count) +
                                R"() -> ((*count):1=3, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPISwitchGetSingleRelayPosition("SwDev1/k9"))",
                                                           R"(KAPISwitchGetSingleRelayCount("SwDev1/k1"))"));

    // Seven positions, of which five are traced by their names.
    HostNumbers<int32_t> positions({1, 2});
    EXPECT_EQ(KrvSwitchGetMultipleRelayPositions("SwDev1/k9:3"_h, positions, error), 0);
    EXPECT_THAT(positions.values(), ElementsAre(kClosed, kOpen, kOpen, kClosed, kClosed, kClosed, kClosed));
    EXPECT_EQ(tracedCall(), R"(KrvSwitchGetMultipleRelayPositions(devices:110="SwDev1/k9:3") -> (positions.size:3=7, )"
                            R"(relayPosition:110="RelayPositionClosed", relayPosition:110="RelayPositionOpen", )"
                            R"(relayPosition:110="RelayPositionOpen", relayPosition:110="RelayPositionClosed", )"
                            R"(relayPosition:110="RelayPositionClosed", extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(KrvSwitchGetMultipleRelayPositions("SwDev1/k1:3"_h, positions, error), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"((positions.size:3=3, relayPosition:110="RelayPositionClosed", )"
                                        R"(relayPosition:110="RelayPositionClosed", )"
                                        R"(relayPosition:110="RelayPositionClosed", extendedErrorInfoForPeek)"));

    // Twelve counts, of which eight are traced.
    HostNumbers<uint32_t> counts;
    EXPECT_EQ(KrvSwitchGetMultipleRelayCounts("SwDev1/k0:11"_h, counts, error), 0);
    EXPECT_THAT(counts.values(), ElementsAre(1, 3, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0));
    EXPECT_EQ(tracedCall(),
              R"(KrvSwitchGetMultipleRelayCounts(devices:110="SwDev1/k0:11") -> )"
              R"((counts.size:3=12, counts:2=[1, 3, 1, 1, 1, 1, 1, 0], extendedErrorInfoForPeek:110="") = 0)");

    // Disconnecting all opens every relay, and so does a new topology; each counts the relays that moved.
    EXPECT_EQ(KrvSwitchDisconnectAll("SwDev1"_h, 0, nullptr), 0);
    EXPECT_EQ(KrvSwitchGetMultipleRelayPositions("SwDev1/k0:15"_h, positions, nullptr), 0);
    EXPECT_THAT(positions.values(), AllOf(SizeIs(16), Each(kOpen)));
    ASSERT_EQ(KrvSwitchCloseRelays("SwDev1/k15"_h, 0, nullptr), 0);
    EXPECT_EQ(KrvSwitchSetTopologyAndReset("SwDev1"_h, "2x4 matrix"_h, nullptr), 0);
    EXPECT_EQ(KrvSwitchGetMultipleRelayCounts("SwDev1/k9, SwDev1/k15, SwDev1/k14"_h, counts, nullptr), 0);
    EXPECT_THAT(counts.values(), ElementsAre(2, 2, 0));
    (void)peek().take();
}

TEST_F(Switches, FindPathWritesThePathAndItsStatusButNeedsTheStatus)
{
    HostText path("old path");
    int32_t pathStatus = 7;
    watch();
    EXPECT_EQ(KrvSwitchFindPath(" SwDev1/ch0"_h, "SwDev1/ch4\t"_h, path, &pathStatus, error), 0);
    EXPECT_EQ(path.text(), "SwDev1/ch0->SwDev1/ch4");
    EXPECT_EQ(pathStatus, korvo::nRelays::kPathAvailable);
    EXPECT_EQ(tracedCall(),
              "KrvSwitchFindPath(switchChannel1:110=\" SwDev1/ch0\", switchChannel2:110=\"SwDev1/ch4\t\", "
              "desiredPath:110=\"old path\") -> (*pathStatus:3=10375, extendedErrorInfoForPeek:110=\"\") "
              "= 0");
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPISwitchFindPath("SwDev1/ch0", "SwDev1/ch4"))"));

    // A path for a caller who has no handle for it is made and thrown away.
    EXPECT_EQ(KrvSwitchFindPath("SwDev1/ch1"_h, "SwDev1/ch5"_h, nullptr, &pathStatus, error), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(desiredPath:110="") -> (*pathStatus:3=10375)"));

    // Without a place for its status the framework is not asked, and the path is left alone.
    EXPECT_EQ(KrvSwitchFindPath("SwDev1/ch2"_h, "SwDev1/ch6"_h, path, nullptr, error), -200604);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(desiredPath:110="SwDev1/ch0->SwDev1/ch4") -> )"
                                        R"((extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_EQ(path.text(), "SwDev1/ch0->SwDev1/ch4");
    EXPECT_THAT(error.text(), HasSubstr("wbimmediateSwitching"));
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPISwitchFindPath("SwDev1/ch1", "SwDev1/ch5"))"));
}

TEST_F(Switches, FindPathConvertsBothNamesBeforeItRefusesAMissingStatus)
{
    HostText path("old path");
    korvo::journal().start();
    for (const int64_t failing : {1, 2}) {
        SCOPED_TRACE(failing);
        korvo::allocations().fail(failing);
        EXPECT_EQ(KrvSwitchFindPath("SwDev1/ch0"_h, "SwDev1/ch4"_h, path, nullptr, error), -50352);
        korvo::allocations().fail(0);
        EXPECT_THAT(error.text(), StartsWith("Error -50352"));
        EXPECT_EQ(path.text(), "old path");
    }
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

TEST_F(Switches, QueriesRefuseAMissingPlaceAndReportAMissingArrayAfterTheCall)
{
    watch();
    EXPECT_EQ(KrvSwitchGetSingleRelayPosition("SwDev1/k0"_h, nullptr, error), -200604);
    EXPECT_EQ(tracedCall(), R"(KrvSwitchGetSingleRelayPosition(devices:110="SwDev1/k0") -> )"
                            R"((extendedErrorInfoForPeek:110=")" +
                                error.text() + "\") = -200604");
    // The count's pointer is traced even when it is NULL.
    EXPECT_EQ(KrvSwitchGetSingleRelayCount("SwDev1/k0"_h, nullptr, error), -200604);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(count:65=0) -> (extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());

    EXPECT_EQ(KrvSwitchGetMultipleRelayPositions("SwDev1/k0:1"_h, nullptr, error), -52002);
    EXPECT_THAT(error.text(), HasSubstr("nWBConvert"));
    EXPECT_THAT(tracedCall(), HasSubstr(R"(="SwDev1/k0:1") -> (extendedErrorInfoForPeek:110="Error -52002)"));
    EXPECT_EQ(KrvSwitchGetMultipleRelayCounts("SwDev1/k0"_h, nullptr, error), -52002);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(KrvSwitchGetMultipleRelayCounts(devices:110="SwDev1/k0") -> )"
                                        R"((extendedErrorInfoForPeek:110="Error -52002)"));
    EXPECT_THAT(korvo::journal().take("KAPI"), SizeIs(2));

    // The framework's error stands, and the array is left as it was.
    HostNumbers<int32_t> positions({1, 2});
    EXPECT_EQ(KrvSwitchGetMultipleRelayPositions("SwDev1/k16"_h, positions, error), korvo::kErrorUnknownChannel);
    EXPECT_THAT(positions.values(), ElementsAre(1, 2));
    EXPECT_EQ(KrvSwitchGetMultipleRelayCounts("SwDev1/k16"_h, nullptr, error), korvo::kErrorUnknownChannel);
    int32_t position = 7;
    EXPECT_EQ(KrvSwitchGetSingleRelayPosition("Dev1/k0"_h, &position, error), korvo::kErrorUnknownChannel);
    EXPECT_EQ(position, 7);
    EXPECT_THAT(error.text(), StartsWith("Error -290016"));
    (void)peek().take();
}

} // namespace
} // namespace nTest
