// What the Sonic and Strata procedures hand back: adjustment points, the completion of the analog-output timebase
// and the frequency that it expects, and what they do with NULLs and failures.
#include "calibration/procedureCase.h"

namespace nTest {
namespace {

using namespace korvo::nCalibration;

class SonicStrata : public LibraryTest {
protected:
    SonicStrata() { EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0); }

    void closeSession() { ASSERT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCancel, nullptr), 0); }
    std::string handle() const { return describe(calHandle); }

    uint32_t calHandle = 0;
    HostText error{"old"};
};

/// Each query of adjustment points, with the framework call it makes.
const struct {
    std::function<int32_t(uint32_t, HostArrayHandle<double>, HostStringHandle)> query;
    const char* journaled;
} kQueries[] = {
    {[](uint32_t h, HostArrayHandle<double> d, HostStringHandle e) {
         return KrvGet8120AdjustmentPoints(h, tTerminalConfiguration{10083}, 1, d, e);
     },
     "getSonic8120CalAdjustmentPoints"},
    {Krv6579GetAdjustmentPoints, "KAPIStrata6579GetAdjustmentPointsF64"},
    {Krv6510GetAdjustmentPoints, "KAPIStrata6510GetAdjustmentPointsF64"},
    {Krv6512GetAdjustmentPoints, "KAPIStrata6512GetAdjustmentPointsF64"},
    {Krv6514GetAdjustmentPoints, "KAPIStrata6514GetAdjustmentPointsF64"},
    {Krv6516GetAdjustmentPoints, "KAPIStrata6516GetAdjustmentPointsF64"},
    {[](uint32_t h, HostArrayHandle<double> d, HostStringHandle e) {
         return Krv6540GetAdjustmentPoints(h, tUsageTypeAO{10322}, d, e);
     },
     "KAPIStrata6540GetAdjustmentPointsF64"},
};

TEST_F(SonicStrata, AQueryFillsTheCallersArrayAndTracesItsFirstEightPoints)
{
    const std::vector<double> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5};
    scriptAdjustmentPoints(twelve);
    watch();
    const HostNumbers<double> data({-1});
    EXPECT_EQ(KrvGet8120AdjustmentPoints(calHandle, tTerminalConfiguration{10083}, 1, data, error), 0);
    EXPECT_EQ(data.values(), twelve);
    EXPECT_EQ(tracedCall(), "KrvGetSonic8120AdjustmentPoints(calHandle:1=" + handle() +
                                ", terminal configuration:103={0x188E, 10083}, gain:19=1) -> (data.size:3=12, "
                                "data:20=[1, 2, 3, 4, 5, 6, 7, 8], " +
                                kTracedSuccess.substr(5));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(SonicStrata, AQueryWithoutAnArrayFailsAfterTheFrameworkAnswered)
{
    watch();
    for (const auto& [query, journaled] : kQueries) {
        SCOPED_TRACE(journaled);
        EXPECT_EQ(query(calHandle, nullptr, error), -52002);
        EXPECT_THAT(korvo::journal().take(), ElementsAre(StartsWith(journaled + "("s + handle())));
        EXPECT_THAT(error.text(), StartsWith("Error -52002"));
        // No data entries: the error entry follows the inputs.
        EXPECT_THAT(tracedCall(), HasSubstr(") -> (extendedErrorInfoForPeek:110=\"Error -52002"));
    }
}

TEST_F(SonicStrata, AFailedQueryLeavesTheArrayAsItWas)
{
    closeSession();
    for (const auto& [query, journaled] : kQueries) {
        SCOPED_TRACE(journaled);
        const HostNumbers<double> data({4, 5});
        EXPECT_EQ(query(calHandle, data, error), kErrorUnknownCalibration);
        EXPECT_EQ(data.values(), (std::vector<double>{4, 5}));
    }
}

TEST_F(SonicStrata, CompletionIsAnyFlagThatIsNotZero)
{
    for (const auto& [flag, expected] : {std::pair{0x100U, 1}, {0x80000000U, 1}, {1U, 1}, {0U, 0}}) {
        scriptCompletion(flag);
        HostBoolean complete = 7;
        EXPECT_EQ(KrvAdjustSonicAOTimebaseCal(calHandle, 1000, &complete, error), 0);
        EXPECT_EQ(complete, expected) << flag;
    }
    // A NULL flag is dropped, and its entry left out.
    watch();
    EXPECT_EQ(KrvAdjustSonicAOTimebaseCal(calHandle, 1000, nullptr, error), 0);
    EXPECT_EQ(tracedCall(),
              "KrvAdjustSonicAOTimebaseCal(calHandle:1=" + handle() + ", measuredFrequency:19=1000)" + kTracedSuccess);
    // A failed adjustment has not set the flag: false, whatever the caller held.
    closeSession();
    HostBoolean complete = 7;
    EXPECT_EQ(KrvAdjustSonicAOTimebaseCal(calHandle, 1000, &complete, error), kErrorUnknownCalibration);
    EXPECT_EQ(complete, 0);
}

TEST_F(SonicStrata, TheTimebaseSetupWritesTheFrequencyAndTracesNoErrorEntry)
{
    watch();
    double expected = 0;
    EXPECT_EQ(KrvSetupSonicAOTimebaseCal(calHandle, &expected, error), 0);
    EXPECT_EQ(expected, kExpectedSonicAOTimebaseFrequency);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("setupSonicAOTimebaseCal(" + handle() + ")"));
    EXPECT_EQ(tracedCall(), "KrvSetupSonicAOTimebaseCal(calHandle:1=" + handle() +
                                ") -> (*expectedFrequency:19=" + describe(kExpectedSonicAOTimebaseFrequency) + ") = 0");

    // The framework would write through a NULL pointer: refused before it is asked.
    EXPECT_EQ(KrvSetupSonicAOTimebaseCal(calHandle, nullptr, error), -200604);
    EXPECT_THAT(korvo::journal().take(), IsEmpty());
    EXPECT_THAT(error.text(), StartsWith("Error -200604"));
    EXPECT_EQ(tracedCall(), "KrvSetupSonicAOTimebaseCal(calHandle:1=" + handle() + ") = -200604");

    // On error too, the text reaches the caller but not the trace.
    closeSession();
    (void)peek().take();
    expected = -1;
    EXPECT_EQ(KrvSetupSonicAOTimebaseCal(calHandle, &expected, error), kErrorUnknownCalibration);
    EXPECT_EQ(expected, -1);
    EXPECT_THAT(error.text(), StartsWith("Error -290301"));
    EXPECT_EQ(tracedCall(),
              "KrvSetupSonicAOTimebaseCal(calHandle:1=" + handle() + ") -> (*expectedFrequency:19=-1) = -290301");
}

TEST_F(SonicStrata, ReferenceValuesReachTheFrameworkWholeAndTheTraceCut)
{
    watch();
    const HostNumbers<double> ten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(KrvAdjust6594AICal(calHandle, "SC1Mod1/ai0"_h, ten, error), 0);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("KAPIStrata6594CalAdjust(" + handle() +
                                                     R"(, "SC1Mod1/ai0", [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]))"));
    EXPECT_EQ(tracedCall(), "KrvAdjust6594AICal(calHandle:1=" + handle() +
                                R"(, physicalChannelNames:110="SC1Mod1/ai0", referenceValues.size:3=10, )"
                                "referenceValues:20=[1, 2, 3, 4, 5, 6, 7, 8])" +
                                kTracedSuccess);

    // None, and channels of blanks only, are empty.
    EXPECT_EQ(KrvAdjust6594AICal(calHandle, " \t\r\n"_h, nullptr, error), 0);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("KAPIStrata6594CalAdjust(" + handle() + R"(, "", []))"));
    EXPECT_EQ(tracedCall(), "KrvAdjust6594AICal(calHandle:1=" + handle() + ", physicalChannelNames:110=\" \t\r\n\")" +
                                kTracedSuccess);
}

} // namespace
} // namespace nTest
