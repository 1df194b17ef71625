#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> brixProcedures()
{
    const std::string channels = tracedText("physicalChannelNames", " Dev3/ai1\n");
    const auto gainSetup = [=](const char* name, auto setUp, const std::string& function) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return setUp(h, HostText(" Dev3/ai1\n"), 2.5, e); },
                             R"(brixAIChanGainCalSetup({h}, "Dev3/ai1", 2.5, )" + function + ")",
                             name + "(calHandle:1={h}, "s + channels + ", gain:19=2.5)"};
    };
    const auto fixedGainSetup = [=](const char* name, auto setUp, const std::string& gain,
                                    const std::string& function) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return setUp(h, HostText(" Dev3/ai1\n"), e); },
                             R"(brixAIChanGainCalSetup({h}, "Dev3/ai1", )" + gain + ", " + function + ")",
                             name + "(calHandle:1={h}, "s + channels + ")"};
    };
    const auto gainAdjust = [](const char* name, auto adjust, const std::string& function) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return adjust(h, 1.25, -0.5, e); },
                             "brixAIChanGainCalAdjust({h}, 1.25, -0.5, " + function + ")",
                             name + "(calHandle:1={h}, refInputValue:19=1.25, outputValue:19=-0.5)"s};
    };
    return {
        {[](uint32_t h, HostStringHandle e) { return KrvMapleCalAdjust(h, 4.5, e); }, "KAPIMapleCalAdjust({h}, 4.5)",
         "KrvMapleCalAdjust(calHandle:1={h}, referenceVoltage:19=4.5)"},
        gainSetup("KrvBrix3510CalSetup", KrvBrix3510CalSetup, "13593"),
        gainAdjust("KrvBrix3510CalAdjust", KrvBrix3510CalAdjust, "13594"),
        fixedGainSetup("KrvBrix3514CalSetup", KrvBrix3514CalSetup, "100", "14664"),
        gainAdjust("KrvBrix3514CalAdjust", KrvBrix3514CalAdjust, "14665"),
        fixedGainSetup("KrvBrix3512CalSetup", KrvBrix3512CalSetup, "0.1", "14666"),
        gainAdjust("KrvBrix3512CalAdjust", KrvBrix3512CalAdjust, "14667"),
        gainSetup("KrvBrix3520CalSetup", KrvBrix3520CalSetup, "14759"),
        gainAdjust("KrvBrix3520CalAdjust", KrvBrix3520CalAdjust, "14760"),
        gainSetup("KrvBrix3524CalSetup", KrvBrix3524CalSetup, "13595"),
        gainAdjust("KrvBrix3524CalAdjust", KrvBrix3524CalAdjust, "13596"),
        gainSetup("KrvBrix3620CalSetup", KrvBrix3620CalSetup, "13597"),
        gainAdjust("KrvBrix3620CalAdjust", KrvBrix3620CalAdjust, "13598"),
        fixedGainSetup("KrvBrix3622CalSetup", KrvBrix3622CalSetup, "42", "14761"),
        gainAdjust("KrvBrix3622CalAdjust", KrvBrix3622CalAdjust, "14762"),
        gainSetup("KrvBrix3610CalSetup", KrvBrix3610CalSetup, "14625"),
        gainAdjust("KrvBrix3610CalAdjust", KrvBrix3610CalAdjust, "14626"),
        gainSetup("KrvBrix3612CalSetup", KrvBrix3612CalSetup, "14627"),
        gainAdjust("KrvBrix3612CalAdjust", KrvBrix3612CalAdjust, "14628"),
        {[](uint32_t h, HostStringHandle e) {
             return KrvBrix3612CurrentExcitCalAdjust(h, HostText(" Dev3/ai1\n"), 0.25, e);
         },
         R"(brixAIChanCurrentExcitCalAdjust({h}, "Dev3/ai1", 0.25, 14622))",
         "KrvBrix3612CurrentExcitCalAdjust(calHandle:1={h}, " + channels + ", measuredCurrent:19=0.25)"},
        {[](uint32_t h, HostStringHandle e) {
             return KrvBrix3522CalSetup(h, HostText("Dev3/ao0 "), tBrix3522Range{3}, 2048, e);
         },
         R"(brixAOChanRangeCalSetup({h}, "Dev3/ao0", 3, 2048, 14623))",
         "KrvBrix3522CalSetup(calHandle:1={h}, " + tracedText("physicalChannelNames", "Dev3/ao0 ") +
             ", range:103={0x2971, 3}, dacValue:1=2048)"},
        {[](uint32_t h, HostStringHandle e) { return KrvBrix3522CalAdjust(h, 9.75, e); },
         "brixAOChanRangeCalAdjust({h}, 9.75, 14624)", "KrvBrix3522CalAdjust(calHandle:1={h}, measuredOutput:19=9.75)"},
        gainSetup("KrvBrix3530CalSetup", KrvBrix3530CalSetup, "14675"),
        gainAdjust("KrvBrix3530CalAdjust", KrvBrix3530CalAdjust, "14676"),
        gainSetup("KrvBrix3532CalSetup", KrvBrix3532CalSetup, "14677"),
        gainAdjust("KrvBrix3532CalAdjust", KrvBrix3532CalAdjust, "14678"),
        gainSetup("KrvBrix3534CalSetup", KrvBrix3534CalSetup, "14679"),
        gainAdjust("KrvBrix3534CalAdjust", KrvBrix3534CalAdjust, "14680"),
        gainSetup("KrvBrix363xCalSetup", KrvBrix363xCalSetup, "14671"),
        gainAdjust("KrvBrix363xCalAdjust", KrvBrix363xCalAdjust, "14672"),
        {[](uint32_t h, HostStringHandle e) { return KrvBrix3640CalSetup(h, HostText(" Dev3/ai1\n"), 2.5, 1000, e); },
         R"(brixAIChanExcitVoltageFreqCalSetup({h}, "Dev3/ai1", 2.5, 1000, 14673))",
         "KrvBrix3640CalSetup(calHandle:1={h}, " + channels + ", excitationVoltage:19=2.5, excitationFreq:19=1000)"},
        // The source keeps its blanks.
        {[](uint32_t h, HostStringHandle e) { return KrvBrix3640CalAdjust(h, 1.5, 2.75, HostText(" Src1\t"), e); },
         "brixAIChanExcitVoltageFreqCalAdjust({h}, 1.5, 2.75, \" Src1\t\", 14674)",
         "KrvBrix3640CalAdjust(calHandle:1={h}, refInputValue:19=1.5, outputValue:19=2.75, " +
             tracedText("inputCalSrc", " Src1\t") + ")"},
        {[](uint32_t h, HostStringHandle e) { return KrvBrix3526CalSetup(h, HostText(" Dev3/ai1\n"), 20000.5, e); },
         R"(brixAIChanFreqCalSetup({h}, "Dev3/ai1", 20000.5, 14669))",
         "KrvBrix3526CalSetup(calHandle:1={h}, " + channels + ", highFreqLimit:19=20000.5)"},
        {[](uint32_t h, HostStringHandle e) { return KrvBrix3526CalAdjust(h, 100.5, 99.25, e); },
         "brixAIChanFreqCalAdjust({h}, 100.5, 99.25, 14670)",
         "KrvBrix3526CalAdjust(calHandle:1={h}, refInputValue:19=100.5, measuredOutput:19=99.25)"},
    };
}

} // namespace nTest
