#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> strataProcedures()
{
    const auto adjust = [](const char* name, auto adjustment, const char* framework, double value, const char* shown) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return adjustment(h, value, e); },
                             framework + "({h}, "s + shown + ")",
                             name + "(calHandle:1={h}, referenceVoltage:19="s + shown + ")"};
    };
    const auto rangeSetup = [](const char* name, auto setup, const char* framework, const char* channels) {
        return ProcedureCase{
            [=](uint32_t h, HostStringHandle e) { return setup(h, HostText(channels), 10.5, -2.5, e); },
            framework + "({h}, \""s + channels + "\", 10.5, -2.5)",
            name + "(calHandle:1={h}, "s + tracedText("physicalChannelNames", channels) +
                ", rangeMax:19=10.5, rangeMin:19=-2.5)"};
    };
    const auto points = [](const char* name, auto query, const char* framework) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) {
                                 const HostNumbers<double> data;
                                 return query(h, data, e);
                             },
                             framework + "({h})"s,
                             name + "(calHandle:1={h}) -> (data.size:3=3, data:20=[-10, 0, 10], "s +
                                 kTracedSuccess.substr(5)};
    };
    return {
        {[](uint32_t h, HostStringHandle e) { return KrvSetup657xAICal(h, HostText(" SC1Mod1/ai0 "), 2.75, e); },
         R"(KAPIStrata657xCalSetup({h}, "SC1Mod1/ai0", 2.75))",
         "KrvSetup657xAICal(calHandle:1={h}, " + tracedText("physicalChannelNames", " SC1Mod1/ai0 ") +
             ", excitation:19=2.75)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust657xAICal(h, 1.125, -3.5, -7, e); },
         "KAPIStrata657xCalAdjust({h}, 1.125, -3.5, -7)",
         "KrvAdjust657xAICal(calHandle:1={h}, referenceVoltage:19=1.125)"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvSetup6579AICal(h, HostText("SC1Mod2/ai1\0"s), 10373, 5.25, -5.125, 0.625, e);
         },
         R"(KAPIStrata6579CalSetup({h}, "SC1Mod2/ai1", 10373, 5.25, -5.125, 0.625))",
         "KrvSetup6579AICal(calHandle:1={h}, " + tracedText("physicalChannelNames", "SC1Mod2/ai1\0"s) +
             ", calMode:103={0x0695, 10373}, rangeMax:19=5.25, rangeMin:19=-5.125, excitation:19=0.625)"},
        adjust("KrvAdjust6579AICal", KrvAdjust6579AICal, "KAPIStrata6579CalAdjust", 0.5, "0.5"),
        points("Krv6579GetAdjustmentPoints", Krv6579GetAdjustmentPoints, "KAPIStrata6579GetAdjustmentPointsF64"),
        adjust("KrvAdjust6500AICal", KrvAdjust6500AICal, "KAPIStrata6500CalAdjust", 1.5, "1.5"),
        rangeSetup("KrvSetup6510AICal", KrvSetup6510AICal, "KAPIStrata6510CalSetup", "SC1Mod3/ai0"),
        adjust("KrvAdjust6510AICal", KrvAdjust6510AICal, "KAPIStrata6510CalAdjust", 2.5, "2.5"),
        points("Krv6510GetAdjustmentPoints", Krv6510GetAdjustmentPoints, "KAPIStrata6510GetAdjustmentPointsF64"),
        rangeSetup("KrvSetup6512AICal", KrvSetup6512AICal, "KAPIStrata6512CalSetup", "SC1Mod4/ai0"),
        adjust("KrvAdjust6512AICal", KrvAdjust6512AICal, "KAPIStrata6512CalAdjust", 3.5, "3.5"),
        points("Krv6512GetAdjustmentPoints", Krv6512GetAdjustmentPoints, "KAPIStrata6512GetAdjustmentPointsF64"),
        rangeSetup("KrvSetup6514AICal", KrvSetup6514AICal, "KAPIStrata6514CalSetup", "SC1Mod5/ai0"),
        adjust("KrvAdjust6514AICal", KrvAdjust6514AICal, "KAPIStrata6514CalAdjust", 4.5, "4.5"),
        points("Krv6514GetAdjustmentPoints", Krv6514GetAdjustmentPoints, "KAPIStrata6514GetAdjustmentPointsF64"),
        rangeSetup("KrvSetup6516AICal", KrvSetup6516AICal, "KAPIStrata6516CalSetup", "SC1Mod6/ai0"),
        adjust("KrvAdjust6516AICal", KrvAdjust6516AICal, "KAPIStrata6516CalAdjust", 5.5, "5.5"),
        points("Krv6516GetAdjustmentPoints", Krv6516GetAdjustmentPoints, "KAPIStrata6516GetAdjustmentPointsF64"),
        adjust("KrvAdjust6518AICal", KrvAdjust6518AICal, "KAPIStrata6518CalAdjust", 6.5, "6.5"),
        adjust("KrvAdjust6520AICal", KrvAdjust6520AICal, "KAPIStrata6520CalAdjust", 7.5, "7.5"),
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust6590AICal(h, HostText("SC1Mod7/ai0:7\n"), 8.25, e); },
         R"(KAPIStrata6590CalAdjust({h}, "SC1Mod7/ai0:7", 8.25))",
         "KrvAdjust6590AICal(calHandle:1={h}, " + tracedText("physicalChannelNames", "SC1Mod7/ai0:7\n") +
             ", referenceVoltage:19=8.25)"},
        {[](uint32_t h, HostStringHandle e) {
             const HostNumbers<double> references({0.25, -0.5});
             return KrvAdjust6594AICal(h, HostText("SC1Mod8/ai0"), references, e);
         },
         R"(KAPIStrata6594CalAdjust({h}, "SC1Mod8/ai0", [0.25, -0.5]))",
         "KrvAdjust6594AICal(calHandle:1={h}, " + tracedText("physicalChannelNames", "SC1Mod8/ai0") +
             ", referenceValues.size:3=2, referenceValues:20=[0.25, -0.5])"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvSetup6540AOCal(h, HostText("SC1Mod9/ao0"), tUsageTypeAO{10134}, 0.02, e);
         },
         R"(KAPIStrata6540CalSetup({h}, "SC1Mod9/ao0", 10134, 0.02))",
         "KrvSetup6540AOCal(calHandle:1={h}, " + tracedText("physicalChannelNames", "SC1Mod9/ao0") +
             ", outputType:103={0x1108, 10134}, outputValue:19=0.02)"},
        {[](uint32_t h, HostStringHandle e) { return KrvAdjust6540AOCal(h, HostText(" SC1Mod9/ao1"), 0.019, e); },
         R"(KAPIStrata6540CalAdjust({h}, "SC1Mod9/ao1", 0.019))",
         "KrvAdjust6540AOCal(calHandle:1={h}, " + tracedText("physicalChannelNames", " SC1Mod9/ao1") +
             ", referenceValue:19=0.019)"},
        {[](uint32_t h, HostStringHandle e) {
             const HostNumbers<double> data({1, 2, 3, 4});
             return Krv6540GetAdjustmentPoints(h, tUsageTypeAO{10322}, data, e);
         },
         "KAPIStrata6540GetAdjustmentPointsF64({h}, 10322)",
         "Krv6540GetAdjustmentPoints(calHandle:1={h}, outputType:103={0x1108, 10322}) -> (data.size:3=3, "
         "data:20=[-10, 0, 10], " +
             kTracedSuccess.substr(5)},
    };
}

} // namespace nTest
