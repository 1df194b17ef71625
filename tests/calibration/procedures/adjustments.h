#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

inline std::vector<ProcedureCase> adjustmentProcedures()
{
    const auto gain = [](const char* name, auto adjust, const std::string& function) {
        return ProcedureCase{
            [=](uint32_t h, HostStringHandle e) { return adjust(h, HostText(" Dev1/ai0:1\t"), 1.5, -2.25, e); },
            R"(aiChanGainCalAdjust({h}, "Dev1/ai0:1", 1.5, -2.25, )" + function + ")",
            name + "(calHandle:1={h}, "s + tracedText("physicalChannelNames", " Dev1/ai0:1\t") +
                ", gain:19=1.5, refInputValue:19=-2.25)"};
    };
    const auto family = [](const char* name, auto adjust, const char* framework, const char* entry, double value,
                           const char* shown) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return adjust(h, value, e); },
                             framework + "({h}, "s + shown + ")",
                             name + "(calHandle:1={h}, "s + entry + ":19=" + shown + ")"};
    };
    return {
        gain("Krv7320CalAdjust", Krv7320CalAdjust, "12568"),
        gain("Krv7322CalAdjust", Krv7322CalAdjust, "12569"),
        gain("Krv7324CalAdjust", Krv7324CalAdjust, "12570"),
        {[](uint32_t h, HostStringHandle e) {
             return Krv7310CalAdjust(h, HostText("Dev1/ai2\0"s), 1000.5, 2, 3.75, e);
         },
         R"(module7310CalAdjust({h}, "Dev1/ai2", 1000.5, 2, 3.75))",
         "Krv7310CalAdjust(calHandle:1={h}, " + tracedText("physicalChannelNames", "Dev1/ai2\0"s) +
             ", lowPassFreq:19=1000.5, trackHoldEnabled:21/1=2, refInputValue:19=3.75)"},
        family("KrvAlderCalAdjust", KrvAlderCalAdjust, "KAPIAlderCalAdjust", "referenceVoltage", 5.5, "5.5"),
        family("KrvBirchCalAdjust", KrvBirchCalAdjust, "KAPIBirchCalAdjust", "referenceVoltage", -6.5, "-6.5"),
        family("KrvCedarCalAdjust", KrvCedarCalAdjust, "KAPICedarCalAdjust", "referenceVoltage", 7.5, "7.5"),
        family("KrvLarchCalAdjust", KrvLarchCalAdjust, "KAPILarchCalAdjust", "referenceVoltage", 0, "0"),
        family("KrvAdjustQtmTimebaseCal", KrvAdjustQtmTimebaseCal, "KAPIQtmCalTimebaseAdjust", "referenceFrequency",
               12345678.5, "12345678.5"),
    };
}

} // namespace nTest
