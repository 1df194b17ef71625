// The generic procedure: the names under which the trace shows modes and sub-modes, the points that its readers
// write, and the two error entries of its update.
#include "calibration/procedureCase.h"

namespace nTest {
namespace {

using namespace korvo::nCalibration;

class GenericProcedure : public LibraryTest {
protected:
    GenericProcedure() { EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0); }

    std::string traceOf(const std::string& inputs) const
    {
        return "(calHandle:1=" + describe(calHandle) + ", " + inputs + ")";
    }

    uint32_t calHandle = 0;
    HostText error{"old"};
};

TEST_F(GenericProcedure, ModesAreTracedByTheirNamesAndPassedOnWhateverTheyAre)
{
    // The first and the last of each run of names, and values around them.
    const std::pair<uint32_t, std::string> modes[] = {
        {14723, ""},
        {14724, "CalModeNeg10Vto10V"},
        {14734, "CalModeSelfCal"},
        {14735, ""},
        {14744, "CalModeDCEstimation"},
        {14746, "CalModeACSquareWaveGainEstimation"},
        {14747, ""},
        {14748, "CalModeCalReferenceVoltage"},
        {14749, "CalModeCalReferenceWaveVoltage"},
        {14763, "CalModeVPSVoltage"},
        {14766, "CalModeNeg1Vto1V"},
        {14767, ""},
        {14768, "CalMode200mVrms"},
        {14781, "CalModeFuncGenSineOffsetDACNullOffset"},
        {14793, "CalModeImpedanceAnalyzer3Wire"},
        {14814, "CalModeLeakageCorrection"},
        {14815, "CalMode0to500mArms"},
        {14816, ""},
        {14817, "CalModeNeg20Vto20V"},
        {14822, "CalModeNeg20mVto20mV"},
        {14823, ""},
        {14827, "CalModeNeg500mVto500mV"},
        {14830, "CalModeExternalCalibration"},
        {14841, "CalModeDCCoupledExternalCalibration"},
        {14842, ""},
        {0, ""},
    };
    watch();
    for (const auto& [mode, name] : modes) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(KrvCALPRSetup(calHandle, "Dev1/ai0"_h, tCalMode{mode}, error), 0);
        EXPECT_THAT(korvo::journal().take(),
                    ElementsAre(R"(calprSetup()" + describe(calHandle) + R"(, "Dev1/ai0", )" + describe(mode) + ")"));
        EXPECT_EQ(tracedCall(), "KrvCALPRSetup" +
                                    traceOf(R"(physicalChannelNames:110="Dev1/ai0", calMode:110=")" + name + "\"") +
                                    kTracedSuccess);
    }
}

TEST_F(GenericProcedure, FourSubModesAreTracedByTheirNames)
{
    const std::pair<uint32_t, std::string> subModes[] = {
        {14822, ""},
        {14823, "CalSubModeScope"},
        {14824, "CalSubModeScopeRange"},
        {14825, "CalSubModeOffsetRange"},
        {14826, "CalSubModeCompensationAtten"},
        {14827, ""},
    };
    watch();
    for (const auto& [subMode, name] : subModes) {
        SCOPED_TRACE(subMode);
        EXPECT_EQ(KrvCALPRSetup1_10(calHandle, nullptr, tCalMode{14724}, tCalSubMode{subMode}, error), 0);
        EXPECT_THAT(korvo::journal().take(),
                    ElementsAre(R"(calprSetup()" + describe(calHandle) + R"(, "", 14724, )" + describe(subMode) + ")"));
        EXPECT_EQ(tracedCall(), "KrvCALPRSetup1_10" +
                                    traceOf(R"(physicalChannelNames:110="", calMode:110="CalModeNeg10Vto10V", )"
                                            R"(calSubMode:110=")" +
                                            name + "\"") +
                                    kTracedSuccess);
    }
}

TEST_F(GenericProcedure, AReaderWritesAllThePointsAndTracesTheFirstEight)
{
    scriptAdjustmentPoints({-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5});
    watch();
    HostNumbers<double> points({7});
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsF64(calHandle, points, error), 0);
    EXPECT_THAT(points.values(), ElementsAre(-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5));
    EXPECT_EQ(tracedCall(), "KrvCALPRCalGetAdjustmentPointsF64(calHandle:1=" + describe(calHandle) +
                                ") -> (data.size:3=12, data:20=[-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5], "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    // Whole numbers.
    scriptAdjustmentPoints({-3, 2, 1000000, 4, 5, 6, 7, 8, 9});
    HostNumbers<int32_t> whole({7, 7});
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsI32(calHandle, whole, error), 0);
    EXPECT_THAT(whole.values(), ElementsAre(-3, 2, 1000000, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(tracedCall(), "KrvCALPRCalGetAdjustmentPointsI32(calHandle:1=" + describe(calHandle) +
                                ") -> (data.size:3=9, data:4=[-3, 2, 1000000, 4, 5, 6, 7, 8], "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    // None.
    scriptAdjustmentPoints({});
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsF64(calHandle, points, error), 0);
    EXPECT_THAT(points.sizes(), ElementsAre(0));
    EXPECT_THAT(tracedCall(), HasSubstr("-> (data.size:3=0, data:20=[], "));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(GenericProcedure, AFailedReaderLeavesTheArrayAsItWas)
{
    HostNumbers<double> points({1, 2});
    korvo::journal().script("calprGetAdjustmentPointsf64", -200077);
    watch();
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsF64(calHandle, points, error), -200077);
    EXPECT_THAT(points.values(), ElementsAre(1, 2));
    EXPECT_THAT(tracedCall(),
                HasSubstr("-> (data.size:3=2, data:20=[1, 2], extendedErrorInfoForPeek:110=\"Error -200077"));
    EXPECT_THAT(error.text(), StartsWith("Error -200077"));

    // A missing array is -52002, unless the framework has failed first.
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsF64(calHandle, nullptr, error), -200077);
    korvo::journal().script("calprGetAdjustmentPointsf64", 0);
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsF64(calHandle, nullptr, error), -52002);
    EXPECT_EQ(KrvCALPRCalGetAdjustmentPointsI32(calHandle, nullptr, error), -52002);
    EXPECT_THAT(error.text(), StartsWith("Error -52002"));
    const std::vector<std::string> traces = peek().take();
    ASSERT_THAT(traces, SizeIs(3));
    EXPECT_THAT(traces, Each(Not(HasSubstr("data"))));
}

TEST_F(GenericProcedure, AnUpdateTracesTheCallersTextAsItWasBeforeItsOwn)
{
    korvo::journal().script("calprUpdateI32", -200077);
    watch();
    EXPECT_EQ(KrvCALPRCalUpdateI32(calHandle, 3, error), -200077);
    EXPECT_THAT(error.text(), StartsWith("Error -200077"));
    EXPECT_EQ(tracedCall(), "KrvCALPRCalUpdateI32" + traceOf("value:3=3") + R"( -> (extendedErrorInfoForPeek:110=")" +
                                error.text() + R"(", extendedErrorInfo:110="old") = -200077)");

    // A missing handle is an empty entry.
    EXPECT_EQ(KrvCALPRCalUpdateI32(calHandle, 4, nullptr), -200077);
    EXPECT_THAT(tracedCall(), EndsWith(R"(", extendedErrorInfo:110="") = -200077)"));
}

} // namespace
} // namespace nTest
