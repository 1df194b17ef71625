// Handing numbers and text back in a buffer that the caller supplies.
//
// A NULL buffer or a capacity of 0 asks for the size needed: the number of elements, or the length of the text and
// its terminator (0 for an empty text). A buffer that is too small receives nothing, and the status says how large it
// must be. Each answers what the export returns: the size asked for, when the status holds no error and the size is
// not 0, or else the status code.
#pragma once

#include "frame/status/status.h"

#include <span>
#include <string_view>

namespace nVDWBAI100 {

constexpr int32_t kErrorTextBufferTooSmall = -200228;
constexpr int32_t kErrorNumberBufferTooSmall = -200234;

/// `capacity` counts elements.
int32_t answerNumbers(std::span<const uint32_t> numbers, uint32_t* buffer, uint32_t capacity, tStatus2& status);
/// `capacity` counts bytes, the terminator's among them.
int32_t answerText(std::string_view text, char* buffer, uint32_t capacity, tStatus2& status);
/// The text goes as UTF-8.
int32_t answerText(std::u16string_view text, char* buffer, uint32_t capacity, tStatus2& status);

} // namespace nVDWBAI100
