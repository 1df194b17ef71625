// The exports for which the sweep's usual arguments do not make a good call.
//
// Usually every text is "Dev1/in1", which is a physical channel and also the name of a saved task and of a global
// channel, and every number is 2. The task is clocked and has one analog and one digital input channel, or two of each
// for an export with "NChan" in its name.
#pragma once

#include <map>
#include <string>

namespace nTest {

struct Recipe {
    // By the position of the parameter, from 0.
    std::map<size_t, std::string> texts = {};
    std::map<size_t, double> numbers = {};
    /// What a good call returns.
    int32_t code = 0;
};

inline const std::map<std::string, Recipe> kRecipes = {
    {"areEventsSupported", {.code = 1}},
    {"KrvCheckName", {.texts = {{0, "name"}}}},
    {"KrvCommitDebugSession", {.code = -223842}},
    {"KrvCreateAssistantTask", {.texts = {{4, "h:INMEMORY=0"}}}},
    {"KrvCreateTask120", {.texts = {{5, "h:INMEMORY=0"}}}},
    {"KrvCreateTaskFromINI", {.texts = {{2, "14796 Saved\n 1 Left;Dev1/in0"}}}},
    {"KrvCreateTaskFromString", {.texts = {{3, "14796 Saved\n 1 Left;Dev1/in0"}}}},
    {"KrvDeviceReset", {.texts = {{0, "Dev1"}}}},
    {"KrvDeviceSelfTest", {.texts = {{0, "Dev1"}}}},
    {"KrvDeviceSelfTest110", {.texts = {{0, "Dev1"}}}},
    {"KrvGetDebugTargets", {.code = -223842}},
    {"SetWBRTTLSIndex", {.numbers = {{0, 0xFFFFFFFF}}}},
};

} // namespace nTest
