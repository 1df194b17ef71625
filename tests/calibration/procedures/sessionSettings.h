#pragma once

#include "calibration/procedureCase.h"

namespace nTest {

/// The temperatures of a session's calibration, and the Strata calibration accessory.
inline std::vector<ProcedureCase> sessionSettingProcedures()
{
    const auto temperature = [](const char* name, auto set, const char* framework, double value, const char* shown) {
        return ProcedureCase{[=](uint32_t h, HostStringHandle e) { return set(h, value, e); },
                             framework + "({h}, "s + shown + ")", name + "(calHandle:1={h}, value:19="s + shown + ")"};
    };
    return {
        temperature("KrvSonicSetCalTemp", KrvSonicSetCalTemp, "KAPISonicSetCalTemp", 23.5, "23.5"),
        temperature("KrvRowanSetCalTemp", KrvRowanSetCalTemp, "KAPIRowanSetCalTemp", -40.25, "-40.25"),
        temperature("KrvFieldNodeSetCalTemp", KrvFieldNodeSetCalTemp, "KAPIFieldNodeSetCalTemp", 0, "0"),
        {[](uint32_t h, HostStringHandle e) {
             return KrvConnectAccessoryChannels(h, HostText(" Dev1/ai0:3\n"), HostText("\tShunt "), e);
         },
         R"(KAPIStrataConnectCalAccChannels({h}, "Dev1/ai0:3", "Shunt"))",
         "KrvConnectAccessoryChannels(calHandle:1={h}, " + tracedText("physicalChannelNames", " Dev1/ai0:3\n") + ", " +
             tracedText("connection", "\tShunt ") + ")"},
        {[](uint32_t h, HostStringHandle e) { return KrvDisconnectAccessoryChannels(h, e); },
         "KAPIStrataDisconnectCalAccChannels({h})", "KrvDisconnectAccessoryChannels(calHandle:1={h})"},
        {[](uint32_t h, HostStringHandle e) { return KrvSetAccessoryBridgeOutput(h, -0.0025, e); },
         "KAPIStrataSetCalAccBridgeOutput({h}, -0.0025)",
         "KrvSetAccessoryBridgeOutput(calHandle:1={h}, voltsPerVolt:19=-0.0025)"},
    };
}

} // namespace nTest
