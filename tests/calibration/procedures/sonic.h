#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> sonicProcedures()
{
    using namespace korvo::nCalibration;
    const auto frequency = [](const char* name, auto adjust, const char* framework, double value, const char* shown) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return adjust(h, value, e); },
                             framework + "({h}, "s + shown + ")",
                             name + "(calHandle:1={h}, referenceFrequency:19="s + shown + ")"};
    };
    return {
        {[](uint32_t h, HostStringHandle e) {
             const HostNumbers<double> data({9});
             return KrvGet8120AdjustmentPoints(h, tTerminalConfiguration{10106}, 2.5, data, e);
         },
         "getSonic8120CalAdjustmentPoints({h}, 10106, 2.5)",
         "KrvGetSonic8120AdjustmentPoints(calHandle:1={h}, terminal configuration:103={0x188E, 10106}, gain:19=2.5) "
         "-> (data.size:3=3, data:20=[-10, 0, 10], " +
             kTracedSuccess.substr(5)},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjustSonicAICal(h, 1.25, e); },
         "adjustSonicAICal({h}, 0, 1.25)",
         "KrvAdjustSonicAICal(calHandle:1={h}, inputsShorted:21/1=0, referenceVoltage:19=1.25)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjustSonicAICal1_11(h, 2, -1.75, e); },
         "adjustSonicAICal({h}, 2, -1.75)",
         "KrvAdjustSonicAICal(calHandle:1={h}, inputsShorted:21/1=2, referenceVoltage:19=-1.75)"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvAdjustSonicAICalWithGainAndCoupling(h, tCoupling{10045}, 4.5, 0.75, e);
         },
         "adjustSonicAICal({h}, 10045, 4.5, 0.75)",
         "KrvAdjustSonicAICalWithGainAndCoupling(calHandle:1={h}, gain:19=4.5, referenceVoltage:19=0.75, "
         "coupling:103={0x0064, 10045})"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjustSonicAOCal(h, 3, -9.5, -9.25, 9.5, 9.75, 0.5, e); },
         "adjustSonicAOCal({h}, 3, -9.5, -9.25, 9.5, 9.75, 0.5)",
         "KrvAdjustSonicAOCal(calHandle:1={h}, channel:1=3, actualLowVoltage:19=-9.25, requestedHighVoltage:19=9.5, "
         "actualHighVoltage:19=9.75, gainSetting:19=0.5)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust8120Cal(h, HostText(" Dev1/ai3 "), 6.25, e); },
         R"(adjustSonic8120Cal({h}, "Dev1/ai3", 6.25))",
         "KrvAdjust8120Cal(calHandle:1={h}, " + tracedText("physicalChannelName", " Dev1/ai3 ") +
             ", referenceVoltage:19=6.25)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust8122Cal(h, -0.125, e); },
         "adjustSonic8122Cal({h}, -0.125)", "KrvAdjust8122Cal(calHandle:1={h}, referenceVoltage:19=-0.125)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust8160AOCal(h, HostText("Dev1/ao1\0"s), 1.01, -0.02, e); },
         R"(adjustSonic8160Cal({h}, "Dev1/ao1", 1.01, -0.02))",
         "KrvAdjust8160AOCal(calHandle:1={h}, " + tracedText("physicalChannelName", "Dev1/ao1\0"s) +
             ", gain:19=1.01, offset:19=-0.02)"},
        frequency("KrvAdjustSonicTimebaseCal", KrvAdjustSonicTimebaseCal, "adjustSonicTimebaseCal", 4096.5, "4096.5"),
        {[](uint32_t h, HostStringHandle e) {
             HostBoolean complete = 7;
             return KrvAdjustSonicAOTimebaseCal(h, 999.5, &complete, e);
         },
         "adjustSonicAOTimebaseCal({h}, 999.5)",
         "KrvAdjustSonicAOTimebaseCal(calHandle:1={h}, measuredFrequency:19=999.5) -> (*calComplete:21/1=1, " +
             kTracedSuccess.substr(5)},
        frequency("KrvAdjustSonicDeviceTimebaseCal", KrvAdjustSonicDeviceTimebaseCal, "adjustSonicDeviceTimebaseCal",
                  -20000.25, "-20000.25"),
        {[](uint32_t h, HostStringHandle e) {
             double expected = 0;
             return KrvSetupSonicAOTimebaseCal(h, &expected, e);
         },
         "setupSonicAOTimebaseCal({h})",
         "KrvSetupSonicAOTimebaseCal(calHandle:1={h}) -> (*expectedFrequency:19=" +
             describe(kExpectedSonicAOTimebaseFrequency) + ") = 0"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvSetup8120Cal(h, HostText("\tDev1/ai0:3"), tTerminalConfiguration{-1}, 8.5, 3.5, e);
         },
         R"(setupSonic8120Cal({h}, "Dev1/ai0:3", -1, 8.5, 3.5))",
         "KrvSetup8120Cal(calHandle:1={h}, " + tracedText("physicalChannelNames", "\tDev1/ai0:3") +
             ", terminal configuration:103={0x188E, -1}, gain:19=8.5, outputVoltage:19=3.5)"},
        {[](uint32_t h, HostStringHandle e) { return KrvSetup8130Cal(h, HostText("Dev1/ai1"), 12, e); },
         R"(setupSonic8130Cal({h}, "Dev1/ai1", 12))",
         "KrvSetup8130Cal(calHandle:1={h}, " + tracedText("physicalChannelNames", "Dev1/ai1") +
             ", calMode:103={0x0695, 12})"},
    };
}

} // namespace nTest
