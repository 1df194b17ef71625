#include "calibration/procedureCase.h"

namespace nTest {
namespace {

class Accessory : public LibraryTest {
protected:
    HostText error{"old"};
};

TEST_F(Accessory, TheConnectionsReplaceTheCallersArrayWhole)
{
    const std::vector<std::string>& offered = korvo::nCalibration::kAccessoryConnections;
    ASSERT_EQ(offered.size(), 7U);
    HostTexts connections(std::vector<std::string>(10, "stale"));
    watch();
    EXPECT_EQ(KrvGetAccessoryConnections(" Dev1\n"_h, "\tDev1/ai0:3 "_h, connections.variable(), error), 0);
    EXPECT_EQ(connections.texts(), offered);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIStrataGetPossibleCalAccConnections("Dev1", "Dev1/ai0:3"))"));
    std::string elements;
    for (size_t i = 0; i < 5; ++i) {
        elements += "possibleConnections[" + describe(i) + "]:110=\"" + offered[i] + "\", ";
    }
    EXPECT_EQ(tracedCall(), "KrvGetAccessoryConnections(" + tracedText("device", " Dev1\n") + ", " +
                                tracedText("physicalChannelNames", "\tDev1/ai0:3 ") +
                                ") -> (possibleConnections.size:3=7, " + elements +
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    // No channels are offered no connection: an empty array.
    EXPECT_EQ(KrvGetAccessoryConnections("Dev1"_h, nullptr, connections.variable(), error), 0);
    EXPECT_THAT(connections.texts(), IsEmpty());
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (possibleConnections.size:3=0, extendedErrorInfoForPeek:110="") = 0)"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Accessory, AFailureLeavesTheArrayAsItWas)
{
    HostTexts connections({"kept"});
    EXPECT_EQ(KrvGetAccessoryConnections("Dev9"_h, "Dev9/ai0"_h, connections.variable(), error),
              korvo::kErrorInvalidDevice);
    EXPECT_EQ(connections.texts(), std::vector<std::string>{"kept"});
    EXPECT_THAT(error.text(), StartsWith("Error " + describe(korvo::kErrorInvalidDevice)));

    // Nowhere to put the answer.
    EXPECT_EQ(KrvGetAccessoryConnections("Dev1"_h, "Dev1/ai0"_h, nullptr, error), -50352);
    EXPECT_THAT(error.text(), StartsWith("Error -50352"));
}

} // namespace
} // namespace nTest
