// Checking JSON text, value by value.
#pragma once

#include <korvo/containers.h>

#include <cstdint>
#include <string_view>

namespace nVDWBAI100 {

enum class tJsonKind : uint8_t { kError, kNull, kBoolean, kNumber, kString, kArray, kObject };

/// Why a text is not JSON.
enum class tJsonError : uint32_t {
    kNotALiteral = 1, ///< no number, true, false or null where one was tried
    kBadString = 2,   ///< no opening quote, a control byte, or no closing quote
    kBadObject = 3,   ///< no '{', or the text ends inside the object
    kBadArray = 4,    ///< no '[', or the text ends inside the array
    kNoColon = 5,
    kUnexpected = 6, ///< after a member or an element, or after the text's value
    kBadEscape = 7,
    kTrailingComma = 8,
    kTooDeep = 9, ///< containers nested beyond kMaxJsonDepth
};

constexpr uint32_t kMaxJsonDepth = 256;

/// One value, or the error that ended the text. `position` is an offset into the text.
struct tJsonRecord {
    tJsonKind kind;
    uint32_t position;
    /// The value's length in bytes, or for an error its tJsonError.
    uint32_t lengthOrError;
    /// A boolean's value, or whether a number has a fraction or an exponent.
    bool flag;
};

/// Appends a record for each value of `text`, a container before what it holds, and answers whether `text` is one
/// value with nothing but white space around it. A text that is not ends with the error that reached furthest into
/// it. Nothing beyond `text` is read. False also when the records cannot get memory.
bool readJson(std::string_view text, tVector<tJsonRecord>& records);

} // namespace nVDWBAI100
