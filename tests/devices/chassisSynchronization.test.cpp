#include "support/fixture.h"

#include <vdwbai/deviceConfiguration.h>

#include <future>

namespace nTest {
namespace {

using namespace korvo::nChassisSync;
using testing::UnorderedElementsAre;

class ChassisSync : public LibraryTest {
protected:
    ~ChassisSync() override { EXPECT_EQ(openSessions(), 0); }

    HostText error{"old"};
    HostTexts result{{"old"}};
};

const std::vector<std::string> kSeven = {" C1/p0->C2/p0", "C1/p1->C2/p1 ", "C1/p2->C2/p2", "C1/p3->C2/p3",
                                         "C1/p4->C2/p4",  "C1/p5->C2/p5",  "C1/p6->C2/p6"};

TEST_F(ChassisSync, ConnectionsAreJoinedUntrimmedAndTracedAsFiveOfThem)
{
    HostTexts connections(kSeven);
    watch();
    EXPECT_EQ(KrvAddMRackSyncConnections(connections.variable(), error.variable()), 0);
    EXPECT_THAT(configuredConnections(), SizeIs(7));
    EXPECT_EQ(tracedCall(), R"(KrvAddMRackSyncConnections(connections.size:3=7, connections[0]:110=" C1/p0->C2/p0", )"
                            R"(connections[1]:110="C1/p1->C2/p1 ", connections[2]:110="C1/p2->C2/p2", )"
                            R"(connections[3]:110="C1/p3->C2/p3", connections[4]:110="C1/p4->C2/p4"))" +
                                kTracedSuccess);
    EXPECT_THAT(korvo::journal().take(), ElementsAre(R"(addMRackSyncConnections("", " C1/p0->C2/p0, C1/p1->C2/p1 , )"
                                                     R"(C1/p2->C2/p2, C1/p3->C2/p3, C1/p4->C2/p4, C1/p5->C2/p5, )"
                                                     R"(C1/p6->C2/p6"))"));

    HostTexts two({"C1/p1->C2/p1 ", "C1/p5->C2/p5"});
    EXPECT_EQ(KrvRemoveMRackSyncConnections(two.variable(), error.variable()), 0);
    EXPECT_THAT(configuredConnections(),
                ElementsAre("C1/p0->C2/p0", "C1/p2->C2/p2", "C1/p3->C2/p3", "C1/p4->C2/p4", "C1/p6->C2/p6"));
    EXPECT_THAT(tracedCall(), StartsWith("KrvRemoveMRackSyncConnections(connections.size:3=2, connections[0]"));

    // No list is an empty one, and traces no size.
    EXPECT_EQ(KrvRemoveMRackSyncConnections(nullptr, error.variable()), 0);
    EXPECT_EQ(tracedCall(), "KrvRemoveMRackSyncConnections()" + kTracedSuccess);
    EXPECT_THAT(korvo::journal().take(), ElementsAre(R"(removeMRackSyncConnections("", "C1/p1->C2/p1 , C1/p5->C2/p5"))",
                                                     R"(removeMRackSyncConnections("", ""))"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ChassisSync, AutoConfigurationRunsInASessionWithTheAbortButton)
{
    setCabling({"C1/p0->C2/p0", "C2/p1->C3/p0"});
    watch();
    host().journal().start();
    EXPECT_EQ(KrvAutoConfigureMRackSyncConnections(" C1, C2, C3\n"_h, 2.5, result.variable(), error.variable()), 0);
    EXPECT_THAT(result.texts(), ElementsAre("C1/p0->C2/p0", "C2/p1->C3/p0"));
    EXPECT_THAT(configuredConnections(), ElementsAre("C1/p0->C2/p0", "C2/p1->C3/p0"));
    const std::string session = describe(kFirstSyncSession);
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre(R"(openMRackSyncSession("", "C1, C2, C3"))", "doMRackSyncAutoConfig(" + session + ", 2.5)",
                            "closeMRackSyncSession(" + session + ")"));
    EXPECT_THAT(host().journal().take(), ElementsAre("RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)"));
    EXPECT_EQ(tracedCall(), "KrvAutoConfigureMRackSyncConnections(chassisDevicesPorts:110=\" C1, C2, C3\n\", "
                            "timeout:19=2.5) -> (configuredConnectionsOut.size:3=2, "
                            R"(configuredConnectionsOut[0]:110="C1/p0->C2/p0", )"
                            R"(configuredConnectionsOut[1]:110="C2/p1->C3/p0", extendedErrorInfoForPeek:110="") = 0)");

    // A failed session is closed all the same, and leaves the caller's list alone.
    EXPECT_EQ(KrvAutoConfigureMRackSyncConnections(" "_h, 1, result.variable(), error.variable()),
              korvo::kErrorUnknownDevice);
    EXPECT_THAT(result.texts(), ElementsAre("C1/p0->C2/p0", "C2/p1->C3/p0"));
    EXPECT_THAT(error.text(), StartsWith("Error -290003"));
    (void)peek().take();
}

TEST_F(ChassisSync, TheConfiguredConnectionsThatAreNotCabledAreDisconnected)
{
    HostTexts configured({"C1/p0->C2/p0", "C2/p1->C3/p0", "C3/p1->C1/p1"});
    ASSERT_EQ(KrvAddMRackSyncConnections(configured.variable(), nullptr), 0);
    setCabling({"C2/p1->C3/p0"});
    HostBoolean any = 7;
    watch();
    EXPECT_EQ(KrvAreConfiguredMRackSyncConnectionsDisconnected("C1, C2, C3"_h, 1, &any, result.variable(), nullptr), 0);
    EXPECT_EQ(any, 1);
    EXPECT_THAT(result.texts(), ElementsAre("C1/p0->C2/p0", "C3/p1->C1/p1"));
    EXPECT_EQ(tracedCall(),
              R"(KrvVerifyMRackSyncConnections(chassisDevicesPorts:110="C1, C2, C3", timeout:19=1) -> )"
              R"((*disconnectedPortsExistOut:21/1=1, disconnectedPortsOut.size:3=2, )"
              R"(disconnectedPortsOut[0]:110="C1/p0->C2/p0", disconnectedPortsOut[1]:110="C3/p1->C1/p1", )"
              R"(extendedErrorInfoForPeek:110="") = 0)");

    // Without the flag the list still comes; an empty list clears the flag and the array.
    setCabling({"C1/p0->C2/p0", "C2/p1->C3/p0"});
    EXPECT_EQ(KrvAreConfiguredMRackSyncConnectionsDisconnected("C1"_h, 1, nullptr, result.variable(), nullptr), 0);
    EXPECT_THAT(result.texts(), ElementsAre("C3/p1->C1/p1"));
    EXPECT_THAT(tracedCall(), HasSubstr(" -> (disconnectedPortsOut.size:3=1, "));
    setCabling({"C1/p0->C2/p0", "C2/p1->C3/p0", "C3/p1->C1/p1"});
    EXPECT_EQ(KrvAreConfiguredMRackSyncConnectionsDisconnected("C1"_h, 1, &any, result.variable(), nullptr), 0);
    EXPECT_EQ(any, 0);
    EXPECT_THAT(result.texts(), IsEmpty());
    (void)peek().take();

    // Nowhere for the list: a lack of memory once all else went well, but the flag is written.
    setCabling({});
    any = 7;
    EXPECT_EQ(KrvAreConfiguredMRackSyncConnectionsDisconnected("C1"_h, 1, &any, nullptr, error.variable()), -50352);
    EXPECT_EQ(any, 1);
    EXPECT_THAT(error.text(), HasSubstr("nWBConvert"));
    EXPECT_THAT(tracedCall(),
                HasSubstr(R"( -> (*disconnectedPortsExistOut:21/1=1, extendedErrorInfoForPeek:110="Error)"));
}

TEST_F(ChassisSync, TheAbortButtonEndsABlockedSearchFromOtherThreads)
{
    HostTexts configured({"C1/p0->C2/p0"});
    ASSERT_EQ(KrvAddMRackSyncConnections(configured.variable(), nullptr), 0);
    korvo::behaviour().blocks = true;
    watch();
    HostBoolean any = 7;
    auto search = std::async(std::launch::async, [&] {
        return KrvAreConfiguredMRackSyncConnectionsDisconnected("C1"_h, 600, &any, result.variable(), error.variable());
    });
    waitUntilBlocked();
    EXPECT_EQ(host().pressAbortButton(), 1);
    EXPECT_EQ(search.get(), korvo::kErrorAborted);
    EXPECT_EQ(any, 0);
    EXPECT_THAT(result.texts(), ElementsAre("old"));
    EXPECT_THAT(peek().take(),
                UnorderedElementsAre(
                    "KrvAbortMRackSyncOperation() = 0",
                    AllOf(StartsWith("KrvVerifyMRackSyncConnections(chassisDevicesPorts:110=\"C1\", "),
                          HasSubstr(R"(-> (*disconnectedPortsExistOut:21/1=0, disconnectedPortsOut.size:3=1, )"
                                    R"(disconnectedPortsOut[0]:110="old", extendedErrorInfoForPeek:110="Error )"
                                    "-290001"))));
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre(HasSubstr("openMRackSyncSession"), HasSubstr("doMRackSyncFindDisconnected"),
                            "abortMRackSyncSessionOperation(" + describe(kFirstSyncSession) + ")",
                            HasSubstr("closeMRackSyncSession")));
    EXPECT_EQ(host().pressAbortButton(), 0) << "still registered";

    // Without the button it waits for its timeout.
    EXPECT_EQ(KrvAutoConfigureMRackSyncConnections("C1"_h, 0.01, result.variable(), error.variable()),
              korvo::kErrorTimeout);
}

TEST_F(ChassisSync, TheSessionClosesWhenWirebenchRefusesTheButton)
{
    host().journal().script("RTSetCleanupProc", 1);
    watch();
    EXPECT_EQ(KrvAutoConfigureMRackSyncConnections("C1"_h, 1, result.variable(), error.variable()), -201452);
    EXPECT_THAT(error.text(), HasSubstr("wbmRackSyncConnections"));
    EXPECT_THAT(host().journal().take(), ElementsAre("RTSetCleanupProc(procedure, 6)"));
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre(HasSubstr("openMRackSyncSession"), HasSubstr("closeMRackSyncSession")));
    EXPECT_THAT(result.texts(), ElementsAre("old"));
    (void)peek().take();
}

TEST_F(ChassisSync, AListThatTheFrameworkLeftShortIsALackOfMemory)
{
    HostTexts configured({"C1/p0->C2/p0", "C2/p1->C3/p0"});
    ASSERT_EQ(KrvAddMRackSyncConnections(configured.variable(), nullptr), 0);
    korvo::behaviour().leavesMemoryMarks = true;
    int32_t code = 0;
    HostBoolean any = 0;
    failEachAllocation(
        korvo::allocations(),
        [&] { code = KrvAreConfiguredMRackSyncConnectionsDisconnected("C1"_h, 1, &any, result.variable(), nullptr); },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_THAT(result.texts(), ElementsAre("old"));
        });
    EXPECT_EQ(code, 0);
    EXPECT_THAT(result.texts(), SizeIs(2));

    failEachAllocation(
        korvo::allocations(), [&] { code = KrvAddMRackSyncConnections(configured.variable(), nullptr); },
        [&] { EXPECT_EQ(code, -50352); });
}

} // namespace
} // namespace nTest
