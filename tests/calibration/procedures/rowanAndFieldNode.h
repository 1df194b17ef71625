#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> rowanAndFieldNodeProcedures()
{
    // The channels as the caller passes them, as the framework gets them trimmed, and as the trace shows them.
    const std::string given = " SC1Mod1/ai0:1\t", trimmed = R"("SC1Mod1/ai0:1")";
    const std::string channels = tracedText("physicalChannelNames", given);
    const auto function = [](const char* name) { return R"(calFunction:110=")"s + name + '"'; };
    const auto text = [](const std::string& channelText) { return HostText(channelText); };
    // The points that the stand-in answers unless told otherwise, and the caller's error text as the fixture has it.
    const std::string points = "data.size:3=3, data:20=[-10, 0, 10]";
    const std::string callerText = R"(extendedErrorInfo:110="old")";
    // Without an error entry, the code follows the inputs straight away.
    const std::string noOutputs = " = 0";
    const std::string calledBack = ") = 0";

    return {
        // Rowan modules: the point readers.
        {[](uint32_t h, HostStringHandle e) {
             HostNumbers<double> data;
             return KrvRowanGetAdjustmentPointsF64(h, tCalFunction{15920}, data, e);
         },
         "KAPIRowanGetAdjustmentPointsF64({h}, 15920)",
         "KrvRowanGetAdjustmentPointsF64(calHandle:1={h}, " + function("CalFunction2601") + ") -> (" + points + ", " +
             callerText + calledBack},
        {[](uint32_t h, HostStringHandle e) {
             HostNumbers<int32_t> data({5});
             return KrvRowanGetAdjustmentPointsI32(h, tCalFunction{16171}, data, e);
         },
         "KAPIRowanGetAdjustmentPointsI32({h}, 16171)",
         "KrvRowanGetAdjustmentPointsI32(calHandle:1={h}, " + function("CalFunction2683AO") +
             ") -> (data.size:3=3, data:4=[-10, 0, 10], " + callerText + calledBack},
        {[](uint32_t h, HostStringHandle e) {
             HostNumbers<double> data;
             return KrvRowanGetAdjustmentPointsF64WithRange(h, tCalFunction{15921}, 10.5, -9.5, data, e);
         },
         "KAPIRowanGetAdjustmentPointsF64WithRange({h}, 15921, 10.5, -9.5)",
         "KrvRowanGetAdjustmentPointsF64WithRange(calHandle:1={h}, " + function("CalFunction2605") +
             ", rangeMax:19=10.5, rangeMin:19=-9.5) -> (" + points + ", " + callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             HostNumbers<double> data;
             return KrvRowanGetAdjustmentPointsF64WithPhysicalChannels(h, tCalFunction{15922}, text(given), data, e);
         },
         "KAPIRowanGetAdjustmentPointsF64WithPhysicalChannels({h}, 15922, " + trimmed + ")",
         "KrvRowanGetAdjustmentPointsF64WithPhysicalChannels(calHandle:1={h}, " + function("CalFunction2607") + ", " +
             channels + ") -> (" + points + ", " + callerText + calledBack},
        {[](uint32_t h, HostStringHandle e) {
             HostNumbers<double> data;
             return KrvRowanGetAdjustmentPointsF64WithCoupling(h, tCalFunction{15923}, tCoupling{10477}, data, e);
         },
         "KAPIRowanGetAdjustmentPointsF64WithCoupling({h}, 15923, 10477)",
         "KrvRowanGetAdjustmentPointsF64WithCoupling(calHandle:1={h}, " + function("CalFunction2609") +
             R"(, couplingStr:110="CouplingACPlusHFReject") -> ()" + points + calledBack},

        // Rowan modules: adjustments and setups.
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanAdjustPhysicalChannels(h, tCalFunction{15924}, text(given), 2.5, e);
         },
         "KAPIRowanAdjustPhysicalChannels({h}, 15924, " + trimmed + ", 2.5)",
         "KrvRowanAdjustPhysicalChannels(calHandle:1={h}, " + function("CalFunction2615") + ", " + channels +
             ", value:19=2.5)" + noOutputs},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanAdjustPhysicalChannelsWithTerminalConfig(h, tCalFunction{15925}, text(given),
                                                                     tTerminalConfiguration{10083}, 3.5, e);
         },
         "KAPIRowanAdjustPhysicalChannelsWithTerminalConfig({h}, 15925, " + trimmed + ", 10083, 3.5)",
         "KrvRowanAdjustPhysicalChannelsWithTerminalConfig(calHandle:1={h}, " + function("CalFunction2619") + ", " +
             channels + ", value:19=3.5, terminal configuration:103={0x1097, 10083})" + noOutputs},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanAdjustPhysicalChannelsWithRange(h, tCalFunction{15926}, text(given), 5.25, -4.75, 1.125, e);
         },
         "KAPIRowanAdjustPhysicalChannelsWithRange({h}, 15926, " + trimmed + ", 5.25, -4.75, 1.125)",
         "KrvRowanAdjustPhysicalChannelsWithRange(calHandle:1={h}, " + function("CalFunction2621") + ", " + channels +
             ", rangeMax:19=5.25, rangeMin:19=-4.75, value:19=1.125) -> (" + callerText + calledBack},
        // A text whose last byte is zero is traced whole and converted without it.
        {[](uint32_t h, HostStringHandle e) {
             return KrvRowanAdjustPhysicalChannelsWithWaveform(h, tCalFunction{15927}, HostText("Mod1/ai0\0"s), 1000.5,
                                                               0.75, e);
         },
         R"(KAPIRowanAdjustPhysicalChannelsWithWaveform({h}, 15927, "Mod1/ai0", 1000.5, 0.75))",
         "KrvRowanAdjustPhysicalChannelsWithWaveform(calHandle:1={h}, " + function("CalFunction2623") + ", " +
             tracedText("physicalChannelNames", "Mod1/ai0\0"s) + ", frequency:19=1000.5, amplitude:19=0.75) -> (" +
             callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanAdjustPhysicalChannelsF64WithCoupling(h, tCalFunction{15928}, text(given), tCoupling{10045},
                                                                  -1.5, e);
         },
         "KAPIRowanAdjustPhysicalChannelsF64WithCoupling({h}, 15928, " + trimmed + ", 10045, -1.5)",
         "KrvRowanAdjustPhysicalChannelsF64WithCoupling(calHandle:1={h}, " + function("CalFunction2625") + ", " +
             channels + R"(, couplingStr:110="CouplingAC", value:19=-1.5) -> ()" + callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanOffsetAdjustPhysicalChannels(h, tCalFunction{15929}, text(given), e);
         },
         "KAPIRowanOffsetAdjustPhysicalChannels({h}, 15929, " + trimmed + ")",
         "KrvRowanOffsetAdjustPhysicalChannels(calHandle:1={h}, " + function("CalFunction2642") + ", " + channels +
             ") -> (" + callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanOffsetAdjustPhysicalChannelsWithRange(h, tCalFunction{15930}, text(given), 20.5, -19.5, e);
         },
         "KAPIRowanOffsetAdjustPhysicalChannelsWithRange({h}, 15930, " + trimmed + ", 20.5, -19.5)",
         "KrvRowanOffsetAdjustPhysicalChannelsWithRange(calHandle:1={h}, " + function("CalFunction2627") + ", " +
             channels + ", rangeMax:19=20.5, rangeMin:19=-19.5) -> (" + callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanWriteSetupCodeToPhysicalChannels(h, tCalFunction{15931}, text(given), -77, e);
         },
         "KAPIRowanWriteSetupCodeToPhysicalChannels({h}, 15931, " + trimmed + ", -77)",
         "KrvRowanWriteSetupCodeToPhysicalChannels(calHandle:1={h}, " + function("CalFunction2635") + ", " + channels +
             ", value:3=-77)" + noOutputs},
        // The one whose channels keep their blanks.
        {[=](uint32_t h, HostStringHandle e) {
             return KrvRowanCalSetupF64(h, tCalFunction{15932}, text(given), 6.5, e);
         },
         "KAPIRowanCalSetupF64({h}, 15932, \"" + given + "\", 6.5)",
         "KrvRowanCalSetupF64(calHandle:1={h}, " + function("CalFunction2637") + ", " + channels + ", value:19=6.5)" +
             noOutputs},
        // The range is traced low end first, and passed high end first.
        {[=](uint32_t h, HostStringHandle e) { return Krv2640Setup(h, text(given), 10, -10, 10322, e); },
         "KAPI2640Setup({h}, " + trimmed + ", 10, -10, 10322)",
         "Krv2640Setup(calHandle:1={h}, " + channels +
             ", rangeMin:19=-10, rangeMax:19=10, measType:103={0x0695, 10322})" + kTracedSuccess},
        {[=](uint32_t h, HostStringHandle e) { return Krv2642Setup(h, text(given), 0.5, -0.25, 10300, 10182, e); },
         "KAPI2642Setup({h}, " + trimmed + ", 0.5, -0.25, 10300, 10182)",
         "Krv2642Setup(calHandle:1={h}, " + channels +
             ", rangeMin:19=-0.25, rangeMax:19=0.5, measType:103={0x0695, 10300}, bridgeConfig:103={0x0087, 10182})" +
             kTracedSuccess},

        // FieldNode devices.
        {[](uint32_t h, HostStringHandle e) { return KrvFieldNodeCalRangeSetup(h, tCalFunction{16046}, 10, -10, e); },
         "KAPIFieldNodeCalRangeSetup({h}, 16046, 10, -10)",
         "KrvFieldNodeCalRangeSetup(calHandle:1={h}, " + function("CalFunction2640") +
             ", rangeMax:19=10, rangeMin:19=-10)" + kTracedSuccess},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvFieldNodeCalBridgeSetup(h, tCalFunction{16047}, text(given), 10182, 2.5, e);
         },
         "KAPIFieldNodeCalBridgeSetup({h}, 16047, " + trimmed + ", 10182, 2.5)",
         "KrvFieldNodeCalBridgeSetup(calHandle:1={h}, " + function("CalFunction2659") + ", " + channels +
             ", bridgeConfig:103={0x0087, 10182}, excitationValue:19=2.5)" + kTracedSuccess},
        {[](uint32_t h, HostStringHandle e) {
             HostNumbers<double> data({1, 2, 3, 4});
             return KrvFieldNodeGetAdjustmentPointsF64(h, tCalFunction{16048}, data, e);
         },
         "KAPIFieldNodeGetAdjustmentPointsF64({h}, 16048)",
         "KrvFieldNodeGetAdjustmentPointsF64(calHandle:1={h}, " + function("CalFunction2617") + ") -> (" + points +
             ", " + callerText + calledBack},
        {[=](uint32_t h, HostStringHandle e) {
             return KrvFieldNodeAdjustPhysicalChannels(h, tCalFunction{16060}, text(given), 4.5, e);
         },
         "KAPIFieldNodeAdjustPhysicalChannels({h}, 16060, " + trimmed + ", 4.5)",
         "KrvFieldNodeAdjustPhysicalChannels(calHandle:1={h}, " + function("CalFunction2611") + ", " + channels +
             ", value:19=4.5)" + noOutputs},
        // The errors are traced as the caller's variables held them, and the result not at all.
        {[](uint32_t h, HostStringHandle e) {
             double result = 9, gainError = 1.5, offsetError = -2.5;
             return KrvFieldNodeAdjustWithErrReport(h, tCalFunction{16061}, 7.25, &result, &gainError, &offsetError, e);
         },
         "KAPIFieldNodeAdjustWithErrorReporting({h}, 16061, 7.25)",
         "KrvFieldNodeAdjustWithErrReport(calHandle:1={h}, " + function("CalFunction2643") +
             ", value:19=7.25, *asFoundGainError:19=1.5, *asFoundOffsetError:19=-2.5)" + noOutputs},
    };
}

} // namespace nTest
