#include "nextGen/json/jsonWriter.h"

#include <cstdio>
#include <cstring>

namespace nVDWBAI100 {
namespace {

bool isBlank(char unit)
{
    return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r';
}

bool isOpening(char unit)
{
    return unit == '[' || unit == '{';
}

/// The place at which an addition goes, and whether it needs a comma there.
struct tInsertion {
    char* place;
    bool needsComma;
};

tInsertion findInsertion(char* position)
{
    if (isOpening(*position)) {
        char* next = position + 1;
        while (isBlank(*next)) {
            ++next;
        }
        return {position + 1, *next != ']' && *next != '}'};
    }
    if (*position == '\0') {
        return {position, false};
    }
    // A closing bracket: the container is empty when its opening bracket comes first.
    const char* previous = position;
    do {
        --previous;
    } while (isBlank(*previous));
    return {position, !isOpening(*previous)};
}

/// The free room that follows the text at `position`, and where the text ends.
size_t freeRoomAfter(char* position, char*& end)
{
    end = position + std::strlen(position);
    size_t room = 0;
    while (end[1 + room] == '\0') {
        ++room;
    }
    return room;
}

char* writeString(char* destination, std::string_view text)
{
    *destination = '"';
    destination = jsonEscape(text, destination + 1);
    *destination = '"';
    return destination + 1;
}

size_t keyLength(const char* key)
{
    return key ? jsonEscapedLength(key) + 3 : 0;
}

char* writeKey(char* destination, const char* key)
{
    if (!key) {
        return destination;
    }
    destination = writeString(destination, key);
    *destination = ':';
    return destination + 1;
}

/// What an addition writes after its key.
struct tStringValue {
    std::string_view text;
    size_t length() const { return jsonEscapedLength(text) + 2; }
    char* write(char* destination) const { return writeString(destination, text); }
};

struct tIntValue {
    explicit tIntValue(int32_t value) : size(static_cast<size_t>(std::snprintf(digits, sizeof digits, "%i", value))) {}
    size_t length() const { return size; }
    char* write(char* destination) const { return std::copy_n(digits, size, destination); }

    char digits[12];
    size_t size;
};

struct tObjectValue {
    size_t length() const { return 2; }
    char* write(char* destination) const { return std::copy_n("{}", 2, destination); }
};

template <class Value>
char* add(char* position, const char* key, const Value& value)
{
    char* room = jsonReserve(position, keyLength(key) + value.length());
    return room ? value.write(writeKey(room, key)) : nullptr;
}

template <class Value>
char* addGrowing(char* position, const char* key, const Value& value, const tJsonGrowth& growth)
{
    char* added = add(position, key, value);
    while (!added && position) {
        position = growth.grow(growth.context, position);
        added = position ? add(position, key, value) : nullptr;
    }
    return added;
}

} // namespace

char* jsonInit(char* buffer, size_t size, const char* text)
{
    const size_t length = std::strlen(text ? text : buffer);
    if (size <= length + 1) {
        return nullptr;
    }
    if (text) {
        std::memcpy(buffer, text, length);
    }
    std::memset(buffer + length, 0, size - 1 - length);
    buffer[size - 1] = kJsonGuard;
    return length == 0 ? buffer : buffer + length - 1;
}

char* jsonReserve(char* position, size_t count)
{
    const tInsertion insertion = findInsertion(position);
    const size_t needed = count + (insertion.needsComma ? 1 : 0);
    char* end = nullptr;
    if (freeRoomAfter(position, end) < needed) {
        return nullptr;
    }
    std::memmove(insertion.place + needed, insertion.place, static_cast<size_t>(end - insertion.place));
    end[needed] = '\0';
    if (!insertion.needsComma) {
        return insertion.place;
    }
    if (isOpening(*position)) {
        insertion.place[count] = ',';
        return insertion.place;
    }
    insertion.place[0] = ',';
    return insertion.place + 1;
}

char* jsonAddString(char* position, const char* key, std::string_view value)
{
    return add(position, key, tStringValue{value});
}

char* jsonAddInt(char* position, const char* key, int32_t value)
{
    return add(position, key, tIntValue(value));
}

char* jsonAddObject(char* position, const char* key)
{
    return add(position, key, tObjectValue());
}

char* jsonAddString(char* position, const char* key, std::string_view value, const tJsonGrowth& growth)
{
    return addGrowing(position, key, tStringValue{value}, growth);
}

char* jsonAddInt(char* position, const char* key, int32_t value, const tJsonGrowth& growth)
{
    return addGrowing(position, key, tIntValue(value), growth);
}

char* jsonAddObject(char* position, const char* key, const tJsonGrowth& growth)
{
    return addGrowing(position, key, tObjectValue(), growth);
}

namespace {

/// The letter of an escape of two bytes; 0 for a byte that needs six, and 1 for one that is copied.
char escapeOf(unsigned char unit)
{
    switch (unit) {
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return unit < 0x20 || unit == 0x7F ? 0 : 1;
    }
}

} // namespace

size_t jsonEscapedLength(std::string_view text)
{
    size_t length = 0;
    for (const char unit : text) {
        const char escape = escapeOf(static_cast<unsigned char>(unit));
        length += escape == 1 ? 1 : escape == 0 ? 6 : 2;
    }
    return length;
}

char* jsonEscape(std::string_view text, char* destination)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        const char escape = escapeOf(byte);
        if (escape == 1) {
            *destination++ = unit;
        } else if (escape != 0) {
            *destination++ = '\\';
            *destination++ = escape;
        } else {
            destination = std::copy_n("\\u00", 4, destination);
            *destination++ = kHexDigits[byte >> 4];
            *destination++ = kHexDigits[byte & 0xF];
        }
    }
    return destination;
}

char* tJsonBuffer::init(size_t size, const char* text)
{
    if (!_bytes.resize(size)) {
        return nullptr;
    }
    return jsonInit(_bytes.data(), size, text);
}

char* tJsonBuffer::growJsonBuffer(void* context, const char* position)
{
    tVector<char>& bytes = static_cast<tJsonBuffer*>(context)->_bytes;
    const size_t offset = static_cast<size_t>(position - bytes.data());
    const size_t size = bytes.size();
    if (size > SIZE_MAX / 2 || !bytes.resize(2 * size)) {
        return nullptr;
    }
    jsonInit(bytes.data(), bytes.size(), nullptr);
    return bytes.data() + offset;
}

} // namespace nVDWBAI100
