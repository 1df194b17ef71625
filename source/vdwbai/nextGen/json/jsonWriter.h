// Compact JSON text, written in place in a buffer of fixed size.
//
// The buffer holds zero-terminated text. Every byte after the terminator is zero but the last one, which holds the
// guard 'J', and those zeros are the buffer's free room. A position is a pointer into the text: at a bracket, or at
// the terminator of an empty text. An operation that does not fit answers NULL and leaves the text as it was.
#pragma once

#include <korvo/containers.h>

#include <cstdint>
#include <string_view>

namespace nVDWBAI100 {

constexpr char kJsonGuard = 'J';

/// Enlarges a buffer, keeping its text, and answers where `position` has gone; NULL when it cannot.
struct tJsonGrowth {
    char* (*grow)(void* context, const char* position);
    void* context;
};

/// Writes `text` into the buffer, or keeps the text that is there for NULL, and makes the rest free room. Answers the
/// position of the text's last character; NULL when the buffer is not larger than the text and its terminator.
char* jsonInit(char* buffer, size_t size, const char* text);

/// Makes room for `count` bytes in the container at `position`, with a comma when it holds something already: after
/// an opening bracket before its first element, or before a closing bracket after its last. Answers where the
/// room begins; its bytes are undefined until they are written.
char* jsonReserve(char* position, size_t count);

// These add a member when there is a key and an element otherwise, at a position as `jsonReserve` takes it. They
// answer the position just after what they wrote, which is the container's closing bracket when they wrote before it.
// An object is added empty: the position before the answer is its closing brace.
char* jsonAddString(char* position, const char* key, std::string_view value);
char* jsonAddInt(char* position, const char* key, int32_t value);
char* jsonAddObject(char* position, const char* key);

// The same, growing the buffer until the addition fits or the growth fails.
char* jsonAddString(char* position, const char* key, std::string_view value, const tJsonGrowth& growth);
char* jsonAddInt(char* position, const char* key, int32_t value, const tJsonGrowth& growth);
char* jsonAddObject(char* position, const char* key, const tJsonGrowth& growth);

/// The length of `text` once escaped for a JSON string.
size_t jsonEscapedLength(std::string_view text);
/// Writes `text` escaped, and answers the end of what it wrote.
char* jsonEscape(std::string_view text, char* destination);

/// A buffer of JSON text that grows by doubling. Its growth is a `tJsonGrowth` through `growJsonBuffer`.
class tJsonBuffer {
public:
    /// Starts the buffer with `size` bytes holding `text`. The answer is NULL when that failed, for lack of memory
    /// unless the text does not fit.
    char* init(size_t size, const char* text);

    tJsonGrowth growth() { return {growJsonBuffer, this}; }
    std::string_view text() const { return _bytes.empty() ? std::string_view() : _bytes.data(); }
    /// Whether the buffer ran out of memory.
    bool allocationFailed() const { return _bytes.allocationFailed(); }

    /// Doubles the buffer that `context` is, and answers the same offset in the new one.
    static char* growJsonBuffer(void* context, const char* position);

private:
    tVector<char> _bytes;
};

} // namespace nVDWBAI100
