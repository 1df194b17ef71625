// What the sweep needs to know of an export for which its usual arguments do not make a good call.
#pragma once

#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nTest {

struct Recipe {
    // By the position of the parameter, from 0.
    std::map<size_t, std::string> texts = {};
    std::map<size_t, double> numbers = {};
    /// What a good call returns.
    int32_t code = 0;
    /// The output channels of a write's task: analog ones as one text, and digital ones each of its lines.
    std::string analogOutputs = "Dev1/out0";
    std::vector<std::string> digitalOutputs = {"Dev1/port2"};
    /// The positions of required parameters whose flaws the export need not refuse, because it does not use what
    /// they hold.
    std::set<size_t> overlooked = {};
    /// What the scene needs beyond the usual, made before each call.
    void (*prepare)() = nullptr;
    /// Numbers and texts that only the scene can give, asked for after `prepare`, by position.
    std::map<size_t, double (*)()> madeNumbers = {};
    std::map<size_t, std::string (*)()> madeTexts = {};
    /// Undoes what the scene and the call left, after each call.
    void (*cleanup)() = nullptr;
};

} // namespace nTest
