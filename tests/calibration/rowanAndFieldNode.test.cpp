#include "calibration/procedures/rowanAndFieldNode.h"

namespace nTest {
namespace {

using namespace korvo::nCalibration;

class RowanAndFieldNode : public LibraryTest {
protected:
    RowanAndFieldNode() { EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0); }

    void closeSession() { ASSERT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCancel, nullptr), 0); }

    uint32_t calHandle = 0;
    HostText error{"old"};
};

using PointReader = std::function<int32_t(uint32_t, HostArrayHandle<double>, HostStringHandle)>;

const std::pair<const char*, PointReader> kPointReaders[] = {
    {"KrvRowanGetAdjustmentPointsF64",
     [](uint32_t h, HostArrayHandle<double> data, HostStringHandle e) {
         return KrvRowanGetAdjustmentPointsF64(h, tCalFunction{15920}, data, e);
     }},
    {"KrvRowanGetAdjustmentPointsF64WithRange",
     [](uint32_t h, HostArrayHandle<double> data, HostStringHandle e) {
         return KrvRowanGetAdjustmentPointsF64WithRange(h, tCalFunction{15920}, 1, -1, data, e);
     }},
    {"KrvRowanGetAdjustmentPointsF64WithPhysicalChannels",
     [](uint32_t h, HostArrayHandle<double> data, HostStringHandle e) {
         return KrvRowanGetAdjustmentPointsF64WithPhysicalChannels(h, tCalFunction{15920}, "Mod1/ai0"_h, data, e);
     }},
    {"KrvRowanGetAdjustmentPointsF64WithCoupling",
     [](uint32_t h, HostArrayHandle<double> data, HostStringHandle e) {
         return KrvRowanGetAdjustmentPointsF64WithCoupling(h, tCalFunction{15920}, tCoupling{10050}, data, e);
     }},
    {"KrvFieldNodeGetAdjustmentPointsF64",
     [](uint32_t h, HostArrayHandle<double> data, HostStringHandle e) {
         return KrvFieldNodeGetAdjustmentPointsF64(h, tCalFunction{15920}, data, e);
     }},
};

TEST_F(RowanAndFieldNode, APointReaderFillsTheWholeArrayAndTracesEightPoints)
{
    const std::vector<double> twelve{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5};
    watch();
    for (const auto& [name, read] : kPointReaders) {
        SCOPED_TRACE(name);
        scriptAdjustmentPoints(twelve);
        HostNumbers<double> data({99});
        EXPECT_EQ(read(calHandle, data, error), 0);
        EXPECT_EQ(data.values(), twelve);
        EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=12, data:20=[0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5]"));

        scriptAdjustmentPoints({});
        EXPECT_EQ(read(calHandle, data, error), 0);
        EXPECT_THAT(data.sizes(), ElementsAre(0));
        EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=0, data:20=[]"));
    }
    // The whole-number points are the scripted ones cut.
    scriptAdjustmentPoints({-1.5, 2, 300.75});
    HostNumbers<int32_t> whole;
    EXPECT_EQ(KrvRowanGetAdjustmentPointsI32(calHandle, tCalFunction{15920}, whole, error), 0);
    EXPECT_THAT(whole.values(), ElementsAre(-1, 2, 300));
    EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=3, data:4=[-1, 2, 300]"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(RowanAndFieldNode, APointReaderWithoutAnArrayOrAfterAFailureWritesNothing)
{
    watch();
    for (const auto& [name, read] : kPointReaders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(calHandle, nullptr, error), -52002);
        EXPECT_THAT(tracedCall(), AllOf(Not(HasSubstr("data")), HasSubstr(" = -52002")));
        EXPECT_THAT(error.text(), StartsWith("Error -52002"));
    }

    closeSession();
    peek().take();
    for (const auto& [name, read] : kPointReaders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(calHandle, nullptr, error), kErrorUnknownCalibration);
        EXPECT_THAT(tracedCall(), Not(HasSubstr("data")));
        const HostNumbers<double> data({1, 2});
        EXPECT_EQ(read(calHandle, data, error), kErrorUnknownCalibration);
        EXPECT_EQ(data.values(), std::vector<double>({1, 2}));
        EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=2, data:20=[1, 2]"));
    }
    HostNumbers<int32_t> whole({4});
    EXPECT_EQ(KrvRowanGetAdjustmentPointsI32(calHandle, tCalFunction{15920}, whole, error), kErrorUnknownCalibration);
    EXPECT_THAT(whole.values(), ElementsAre(4));
}

TEST_F(RowanAndFieldNode, AFailureTracesTheErrorEntryOfItsExport)
{
    enum tForm { kCallerText, kOwnText, kNone };
    const std::map<std::string, tForm> forms = {
        {"KrvRowanGetAdjustmentPointsF64", kCallerText},
        {"KrvRowanGetAdjustmentPointsI32", kCallerText},
        {"KrvRowanGetAdjustmentPointsF64WithRange", kCallerText},
        {"KrvRowanGetAdjustmentPointsF64WithPhysicalChannels", kCallerText},
        {"KrvRowanGetAdjustmentPointsF64WithCoupling", kNone},
        {"KrvRowanAdjustPhysicalChannels", kNone},
        {"KrvRowanAdjustPhysicalChannelsWithTerminalConfig", kNone},
        {"KrvRowanAdjustPhysicalChannelsWithRange", kCallerText},
        {"KrvRowanAdjustPhysicalChannelsWithWaveform", kCallerText},
        {"KrvRowanAdjustPhysicalChannelsF64WithCoupling", kCallerText},
        {"KrvRowanOffsetAdjustPhysicalChannels", kCallerText},
        {"KrvRowanOffsetAdjustPhysicalChannelsWithRange", kCallerText},
        {"KrvRowanWriteSetupCodeToPhysicalChannels", kNone},
        {"KrvRowanCalSetupF64", kNone},
        {"Krv2640Setup", kOwnText},
        {"Krv2642Setup", kOwnText},
        {"KrvFieldNodeCalRangeSetup", kOwnText},
        {"KrvFieldNodeCalBridgeSetup", kOwnText},
        {"KrvFieldNodeGetAdjustmentPointsF64", kCallerText},
        {"KrvFieldNodeAdjustPhysicalChannels", kNone},
        {"KrvFieldNodeAdjustWithErrReport", kNone},
    };
    closeSession();
    watch();
    const std::vector<ProcedureCase> procedures = rowanAndFieldNodeProcedures();
    ASSERT_EQ(procedures.size(), forms.size());
    for (const ProcedureCase& procedure : procedures) {
        const std::string name = procedure.traced.substr(0, procedure.traced.find('('));
        SCOPED_TRACE(name);
        HostText text("old");
        EXPECT_EQ(procedure.call(calHandle, text), kErrorUnknownCalibration);
        const std::string traced = tracedCall();
        EXPECT_THAT(text.text(), StartsWith("Error -290301"));
        switch (forms.at(name)) {
        case kCallerText:
            EXPECT_THAT(traced, EndsWith(R"(extendedErrorInfo:110="old") = -290301)"));
            break;
        case kOwnText:
            EXPECT_THAT(traced, EndsWith(R"( -> (extendedErrorInfoForPeek:110=")" + text.text() + "\") = -290301"));
            break;
        case kNone:
            EXPECT_THAT(traced, AllOf(Not(HasSubstr("extendedErrorInfo")), EndsWith(") = -290301")));
            break;
        }
    }
}

TEST_F(RowanAndFieldNode, ValuesWithoutANamePassUnchangedAndTraceAsEmptyTexts)
{
    watch();
    for (const uint32_t function : {15919U, 15946U, 16163U, 16172U, 0U}) {
        HostNumbers<double> data;
        EXPECT_EQ(KrvFieldNodeGetAdjustmentPointsF64(calHandle, tCalFunction{function}, data, nullptr), 0);
        EXPECT_THAT(korvo::journal().take(), ElementsAre("KAPIFieldNodeGetAdjustmentPointsF64(" + describe(calHandle) +
                                                         ", " + describe(function) + ")"));
        EXPECT_THAT(tracedCall(), HasSubstr(R"(, calFunction:110="") -> ()"));
    }
    for (const uint32_t coupling : {10046U, 0U}) {
        EXPECT_EQ(KrvRowanAdjustPhysicalChannelsF64WithCoupling(calHandle, tCalFunction{15920}, nullptr,
                                                                tCoupling{coupling}, 1, nullptr),
                  0);
        EXPECT_THAT(korvo::journal().take(),
                    ElementsAre("KAPIRowanAdjustPhysicalChannelsF64WithCoupling(" + describe(calHandle) +
                                R"(, 15920, "", )" + describe(coupling) + ", 1)"));
        // A NULL channel list is an empty one, too.
        EXPECT_THAT(tracedCall(), HasSubstr(R"(physicalChannelNames:110="", couplingStr:110="", value)"));
    }
}

TEST_F(RowanAndFieldNode, AnAdjustmentWithErrorReportHandsTheCallerTheFrameworksResults)
{
    double result = 9, gainError = 1.5, offsetError = -2.5;
    EXPECT_EQ(
        KrvFieldNodeAdjustWithErrReport(calHandle, tCalFunction{16061}, 1, &result, &gainError, &offsetError, error),
        0);
    EXPECT_EQ(result, nFieldNode::kResultValue);
    EXPECT_EQ(gainError, nFieldNode::kAsFoundGainError);
    EXPECT_EQ(offsetError, nFieldNode::kAsFoundOffsetError);
}

TEST_F(RowanAndFieldNode, AnAdjustmentWithErrorReportNeedsAllThreeVariables)
{
    watch();
    for (const int missing : {0, 1, 2}) {
        SCOPED_TRACE(missing);
        double values[] = {9, 1.5, -2.5};
        double* pointers[] = {&values[0], &values[1], &values[2]};
        pointers[missing] = nullptr;
        EXPECT_EQ(KrvFieldNodeAdjustWithErrReport(calHandle, tCalFunction{16061}, 1, pointers[0], pointers[1],
                                                  pointers[2], error),
                  -200604);
        EXPECT_THAT(values, ElementsAre(9, 1.5, -2.5));
        EXPECT_THAT(korvo::journal().take(), IsEmpty());
        EXPECT_THAT(error.text(), StartsWith("Error -200604"));
        // A NULL error is traced as an empty entry.
        const std::string gain = missing == 1 ? "" : "1.5", offset = missing == 2 ? "" : "-2.5";
        EXPECT_EQ(tracedCall(), "KrvFieldNodeAdjustWithErrReport(calHandle:1=" + describe(calHandle) +
                                    R"(, calFunction:110="CalFunction2643", value:19=1, *asFoundGainError:19=)" + gain +
                                    ", *asFoundOffsetError:19=" + offset + ") = -200604");
    }
}

} // namespace
} // namespace nTest
