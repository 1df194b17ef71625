// What the tests of the exports of one attribute share.
#pragma once

#include "support/fixture.h"

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace nTest {

/// As an export's name shows an ID: upper-case hexadecimal without leading zeros.
inline std::string hex(uint32_t id)
{
    char digits[12];
    return {digits, static_cast<size_t>(std::snprintf(digits, sizeof digits, "%X", id))};
}

/// What the framework's functions of single attributes were asked since the last look.
inline std::vector<std::string> attributeCalls()
{
    static const std::regex kAttributeCall("^(get|set)[0-9A-F]+\\(.*");
    std::vector<std::string> calls = korvo::journal().take();
    std::erase_if(calls, [](const std::string& call) { return !std::regex_match(call, kAttributeCall); });
    return calls;
}

} // namespace nTest
