#include "support/fixture.h"

#include <vdwbai/deviceConfiguration.h>

namespace nTest {
namespace {

class NetworkDevices : public LibraryTest {
protected:
    HostText error{"old"};
};

TEST_F(NetworkDevices, AreAddedReservedAndDeletedByTheirCleanedNames)
{
    HostText nameOut("before");
    watch();
    EXPECT_EQ(KrvAddNetworkDevice(" 10.0.0.5\t"_h, 255, "Bench\n"_h, 2.5, nameOut.variable(), error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIAddNetworkDevice("10.0.0.5", 255, "Bench", 2.5))"));
    EXPECT_EQ(tracedCall(), "KrvAddNetworkDevice(ipAddressOrHostname:110=\" 10.0.0.5\t\", attemptReservation:21/1=255, "
                            "deviceName:110=\"Bench\n\", timeout:19=2.5) -> (deviceNameOut:110=\"Bench\", "
                            "extendedErrorInfoForPeek:110=\"\") = 0");
    EXPECT_EQ(nameOut.text(), "Bench");

    // Without a name the framework chooses one, which reaches the caller in a new handle.
    HostText chosen(nullptr);
    EXPECT_EQ(KrvAddNetworkDevice("lab-host"_h, 0, nullptr, 1, chosen.variable(), nullptr), 0);
    EXPECT_EQ(chosen.text(), "NetDev1");
    EXPECT_THAT(korvo::networkDevices(), ElementsAre("Bench at 10.0.0.5, reserved", "NetDev1 at lab-host"));
    (void)peek().take();
    (void)korvo::journal().take();

    EXPECT_EQ(KrvReserveNetworkDevice(" netdev1"_h, 3, error), 0);
    EXPECT_EQ(tracedCall(),
              R"(KrvReserveNetworkDevice(deviceName:110=" netdev1", overrideReservation:21/1=3))" + kTracedSuccess);
    EXPECT_EQ(KrvUnreserveNetworkDevice("Bench"_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvUnreserveNetworkDevice(deviceName:110="Bench"))" + kTracedSuccess);
    EXPECT_THAT(korvo::networkDevices(), ElementsAre("Bench at 10.0.0.5", "NetDev1 at lab-host, reserved"));
    EXPECT_EQ(KrvDeleteNetworkDevice("Bench"_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvDeleteNetworkDevice(deviceName:110="Bench"))" + kTracedSuccess);
    EXPECT_THAT(korvo::networkDevices(), ElementsAre("NetDev1 at lab-host, reserved"));
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIReserveNetworkDevice("netdev1", 3))", R"(KAPIUnreserveNetworkDevice("Bench"))",
                            R"(KAPIDeleteNetworkDevice("Bench"))"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(NetworkDevices, AFailedAddLeavesTheNameAsItWas)
{
    HostText added, nameOut("before");
    ASSERT_EQ(KrvAddNetworkDevice("10.0.0.5"_h, 0, "Bench"_h, 1, added.variable(), nullptr), 0);
    watch();
    EXPECT_EQ(KrvAddNetworkDevice("10.0.0.6"_h, 0, "bench"_h, 1, nameOut.variable(), error),
              korvo::kErrorChannelNameInUse);
    EXPECT_EQ(nameOut.text(), "before");
    EXPECT_THAT(error.text(), StartsWith("Error -290005"));
    EXPECT_THAT(tracedCall(),
                HasSubstr(R"( -> (deviceNameOut:110="before", extendedErrorInfoForPeek:110="Error -290005)"));

    // Nowhere for the name: refused before the framework is asked.
    EXPECT_EQ(KrvAddNetworkDevice("10.0.0.7"_h, 0, "Other"_h, 1, nullptr, error), -200604);
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIAddNetworkDevice("10.0.0.6", 0, "bench", 1))"));

    for (auto* const call : {KrvDeleteNetworkDevice, KrvUnreserveNetworkDevice}) {
        EXPECT_EQ(call("Dev9"_h, nullptr), korvo::kErrorUnknownDevice);
    }
    EXPECT_EQ(KrvReserveNetworkDevice(nullptr, 0, error), korvo::kErrorUnknownDevice);
    EXPECT_THAT(korvo::journal().take("KAPI"), Contains(R"(KAPIReserveNetworkDevice("", 0))"));
}

} // namespace
} // namespace nTest
