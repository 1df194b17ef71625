#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> genericProcedures()
{
    return {
        {[](uint32_t h, HostStringHandle e) {
             return KrvCALPRPhysicalChannelOnlySetup(h, HostText("Dev2/ai0:3\0"s), e);
         },
         R"(calprPhysicalChannelOnlySetup({h}, "Dev2/ai0:3"))",
         "KrvCALPRPhysicalChannelOnlySetup(calHandle:1={h}, " + tracedText("physicalChannelNames", "Dev2/ai0:3\0"s) +
             ")"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRSetup(h, HostText(" Dev2/ai4 "), tCalMode{14724}, e); },
         R"(calprSetup({h}, "Dev2/ai4", 14724))",
         "KrvCALPRSetup(calHandle:1={h}, " + tracedText("physicalChannelNames", " Dev2/ai4 ") +
             R"(, calMode:110="CalModeNeg10Vto10V"))"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvCALPRSetup1_10(h, HostText("\tDev2/ai5"), tCalMode{14830}, tCalSubMode{14826}, e);
         },
         R"(calprSetup({h}, "Dev2/ai5", 14830, 14826))",
         "KrvCALPRSetup1_10(calHandle:1={h}, " + tracedText("physicalChannelNames", "\tDev2/ai5") +
             R"(, calMode:110="CalModeExternalCalibration", calSubMode:110="CalSubModeCompensationAtten"))"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRCalAdjust(h, e); }, "calprCalAdjust({h})",
         "KrvCALPRCalAdjust(calHandle:1={h})"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRCalAdjustUsingValue(h, -3.125, e); },
         "calprCalAdjustUsingValue({h}, -3.125)", "KrvCALPRCalAdjustUsingValue(calHandle:1={h}, value:19=-3.125)"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRCalGetAdjustmentPointsF64(h, HostNumbers<double>(), e); },
         "calprGetAdjustmentPointsf64({h})",
         R"(KrvCALPRCalGetAdjustmentPointsF64(calHandle:1={h}) -> (data.size:3=3, data:20=[-10, 0, 10], )"
         R"(extendedErrorInfoForPeek:110="") = 0)"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRCalGetAdjustmentPointsI32(h, HostNumbers<int32_t>(), e); },
         "calprGetAdjustmentPointsI32({h})",
         R"(KrvCALPRCalGetAdjustmentPointsI32(calHandle:1={h}) -> (data.size:3=3, data:4=[-10, 0, 10], )"
         R"(extendedErrorInfoForPeek:110="") = 0)"},
        {[](uint32_t h, HostStringHandle e) { return KrvCALPRCalUpdateI32(h, -7, e); }, "calprUpdateI32({h}, -7)",
         R"(KrvCALPRCalUpdateI32(calHandle:1={h}, value:3=-7) -> (extendedErrorInfoForPeek:110="", )"
         R"(extendedErrorInfo:110="old") = 0)"},
    };
}

} // namespace nTest
