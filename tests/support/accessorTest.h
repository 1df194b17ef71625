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

/// After a call refused with `code` by the accessors themselves: the caller's error text names the code and their
/// source file, and is disposed; the trace ends with the code and holds `valueEntry`, or no value entry when that is
/// empty.
inline void expectRefusalReported(int32_t code, const std::string& valueEntry, HostText& error)
{
    using namespace testing;
    EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), HasSubstr("wbgeneratedAttributes")));
    error.dispose();
    const std::string traced = tracedCall();
    EXPECT_THAT(traced, EndsWith(") = " + describe(code)));
    if (valueEntry.empty()) {
        EXPECT_THAT(traced, Not(HasSubstr("Value:")));
    } else {
        EXPECT_THAT(traced, HasSubstr(valueEntry));
    }
}

} // namespace nTest
