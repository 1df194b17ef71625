// The zero-terminated UTF-8 texts of the next-generation exports, which are required.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

#include <string_view>

namespace nVDWBAI100 {

/// The text; a NULL one is -50004, from `where`.
std::string_view requiredText(const char* text, tStatus2& status, tWhere where = tWhere::current());

/// The text in UTF-16. A lack of memory is -50352, from `where`.
tWideString wideTextOf(std::string_view text, tStatus2& status, tWhere where = tWhere::current());

/// The text as it is in UTF-16, untrimmed. A NULL one is -50004, and a lack of memory -50352, both from `where`.
tWideString requiredWideText(const char* text, tStatus2& status, tWhere where = tWhere::current());

} // namespace nVDWBAI100
