// Checking names, and numbers and GUIDs as text.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// Kinds 0, 1 and 5 allow blanks, most punctuation and "::". Kinds 2, 3 and 4 allow only "-" and "_", and kind 4
/// limits the length. No name is valid for any other kind.
///
/// `*badPosition`, if given, receives the index of the character that is not allowed, or -1.
void checkName(std::u16string_view name, int32_t kind, tPlainStatusRecord& record, int64_t* badPosition = nullptr);

/// Reports the name and the bad position with the code.
void checkNameWithReport(const tWideString& name, int32_t kind, tStatus2& status);

/// Reads "42", "0x2A" or "16#2A" after any white space, as far as the digits go. The value wraps at 32 bits.
uint32_t parseUnsigned(const char* text);

constexpr size_t kDecimalTextSize = 21;

/// `buffer` must hold kDecimalTextSize bytes. Answers the address of the terminator.
char* formatUnsignedDecimal(char* buffer, uint64_t value);

constexpr size_t kGuidTextSize = 37;

/// `buffer` must hold kGuidTextSize bytes. `code` may be NULL.
void formatGuidString(const tSSGUID& guid, char* buffer, int32_t* code);

} // namespace nVDWBAI100
