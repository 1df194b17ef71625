// Between UTF-8, the framework's UTF-16 and the system's code page.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

// Malformed text is no error: the system replaces what it cannot convert.
void utf8ToWide(std::string_view text, tWideString& converted, tPlainStatusRecord& record);
void wideToUtf8(std::u16string_view text, tString& converted, tPlainStatusRecord& record);
void wideToAnsi(std::u16string_view text, tString& converted, tPlainStatusRecord& record);

// These answer the length of the converted text, and only measure it when `destination` is NULL. With `terminate` the
// source ends at its first zero, and the destination gets a zero too.
size_t multiByteToWide(std::string_view source, char16_t* destination, size_t capacity, uint32_t codePage,
                       tPlainStatusRecord& record, bool terminate = false);
size_t wideToMultiByte(std::u16string_view source, char* destination, size_t capacity, uint32_t codePage,
                       tPlainStatusRecord& record, bool terminate = false);

/// Removes blanks, tabs and line and page breaks from both ends.
void trimWhitespace(tWideString& text, tStatus2& status);
void trimWhitespaceCore(tWideString& text, tPlainStatusRecord& record);

} // namespace nVDWBAI100
