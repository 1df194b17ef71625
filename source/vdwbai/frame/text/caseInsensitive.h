// Comparing, searching and hashing UTF-16 text after folding its case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nVDWBAI100 {

/// Unicode's full case folding for the Latin script; every other unit, Greek and Cyrillic included, folds to itself.
/// Answers the number of units written.
size_t foldChar(char16_t unit, char16_t (&folded)[3]);

/// -1, 0 or 1.
int compareCaseInsensitive(std::u16string_view first, std::u16string_view second);

/// The index of the first match at or after `start`, or -1. A match may end inside the folding of a unit, unless that
/// unit is its first: "ss" is found in "ß", and "s" is not.
ptrdiff_t findCaseInsensitive(std::u16string_view text, size_t start, std::u16string_view needle);

uint64_t hashCaseInsensitive(std::u16string_view text);

} // namespace nVDWBAI100
