// The object broker's data reader over an array of bytes, whose numbers are big-endian.
//
// `tVirtualDataReader<tDataReader<tArrayReader<uint8_t>>>` reads what another process wrote into memory that the caller
// keeps. Reading past the end of the array gives zeros and the warning `kWarningEndOfData`, once for each value, so a
// cut stream reads as one whose missing bytes are all 0. Reading numbers allocates nothing.
#pragma once

#include "frame/status/status.h"

#include <korvo/objectReader.h>

#include <bit>
#include <concepts>

namespace nVDQXSL100 {

using nVDWBAI100::tWhere;

/// The stream ended before the value that was read from it.
constexpr int32_t kWarningEndOfData = 88800;

/// The elements of an array, from the first on.
template <class Element>
class tArrayReader {
public:
    tArrayReader(const Element* data, uint32_t size) : _data(data), _size(size) {}

    uint32_t size() const { return _size; }
    uint32_t position() const { return _position; }

    /// Answers false, and takes nothing, at the end of the array.
    bool take(Element& element)
    {
        if (_position >= _size) {
            return false;
        }
        element = _data[_position++];
        return true;
    }

private:
    const Element* _data;
    uint32_t _size;
    uint32_t _position = 0;
};

/// Numbers and texts from the bytes that `Source` gives. Its failures go into a status word by the merge rule.
template <class Source>
class tDataReader {
public:
    template <class... Arguments>
    explicit tDataReader(Arguments&&... arguments) : _source(std::forward<Arguments>(arguments)...)
    {}

    const Source& source() const { return _source; }

    /// An integer or a floating-point number of 1, 2, 4 or 8 bytes.
    template <class Value>
    Value read(int32_t* status)
    {
        using tBits = decltype(bitsOf<sizeof(Value)>());
        tBits bits;
        if (!readBigEndian(bits)) {
            record(status, kWarningEndOfData);
        }
        return std::bit_cast<Value>(bits);
    }

    /// A u32 length and as many units. A length that the whole array could not hold is a lack of memory, and gives the
    /// empty text without reserving anything; units beyond the end of the array are 0, so the text always has the
    /// length that the stream declares.
    template <class Unit>
    tBasicString<Unit> readText(int32_t* status)
    {
        uint32_t length;
        if (!readBigEndian(length)) {
            record(status, kWarningEndOfData);
            return {};
        }
        tBasicString<Unit> text;
        if (length > _source.size() / sizeof(Unit) || !text.resize(length)) {
            record(status, nVDWBAI100::kErrorMemoryFull);
            return {};
        }
        if (!takeUnits(text.data(), length)) {
            record(status, kWarningEndOfData);
        }
        return text;
    }

    /// Whether the last code that this reader put into a status word is `code`.
    bool hasRecorded(int32_t code) const { return _recorded == code; }
    /// Where it found that code.
    tWhere recordedAt() const { return _recordedAt; }

private:
    template <size_t Size>
    static auto bitsOf()
    {
        if constexpr (Size == 1) {
            return uint8_t{};
        } else if constexpr (Size == 2) {
            return uint16_t{};
        } else if constexpr (Size == 4) {
            return uint32_t{};
        } else {
            static_assert(Size == 8);
            return uint64_t{};
        }
    }

    /// The most significant byte first. Answers false when the array ended before the value, whose bytes from there on
    /// are 0.
    template <std::unsigned_integral Bits>
    bool readBigEndian(Bits& value)
    {
        bool complete = true;
        value = 0;
        for (size_t i = 0; i < sizeof value; ++i) {
            uint8_t byte = 0;
            complete = complete && _source.take(byte);
            value = static_cast<Bits>(value << 8 | byte);
        }
        return complete;
    }

    /// Answers false at the end of the array, leaving the rest of `units` as it is.
    bool takeUnits(char* units, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t byte;
            if (!_source.take(byte)) {
                return false;
            }
            units[i] = static_cast<char>(byte);
        }
        return true;
    }

    bool takeUnits(char16_t* units, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i) {
            uint16_t unit;
            const bool complete = readBigEndian(unit);
            units[i] = static_cast<char16_t>(unit);
            if (!complete) {
                return false;
            }
        }
        return true;
    }

    void record(int32_t* status, int32_t code, tWhere where = tWhere::current())
    {
        if (nVDWBAI100::mergeRuleAccepts(*status, code)) {
            *status = code;
            _recorded = code;
            _recordedAt = where;
        }
    }

    Source _source;
    int32_t _recorded = 0;
    tWhere _recordedAt;
};

/// `Reader` as the object broker's data reader. Its interface can be deleted, so one made on the heap would live in the
/// platform's memory.
template <class Reader>
class tVirtualDataReader final : public nVDORB100::iDataReader, public tPlatformAllocated {
public:
    template <class... Arguments>
    explicit tVirtualDataReader(Arguments&&... arguments) : _reader(std::forward<Arguments>(arguments)...)
    {}

    const Reader& reader() const { return _reader; }

    tString readString(int32_t* status) override { return readText<char>(status); }
    tWideString readWideString(int32_t* status) override { return readText<char16_t>(status); }
    uint8_t readU8(int32_t* status) override { return read<uint8_t>(status); }
    int8_t readI8(int32_t* status) override { return read<int8_t>(status); }
    uint16_t readU16(int32_t* status) override { return read<uint16_t>(status); }
    int16_t readI16(int32_t* status) override { return read<int16_t>(status); }
    uint32_t readU32(int32_t* status) override { return read<uint32_t>(status); }
    int32_t readI32(int32_t* status) override { return read<int32_t>(status); }
    uint64_t readU64(int32_t* status) override { return read<uint64_t>(status); }
    int64_t readI64(int32_t* status) override { return read<int64_t>(status); }
    float readF32(int32_t* status) override { return read<float>(status); }
    double readF64(int32_t* status) override { return read<double>(status); }

private:
    template <class Value>
    Value read(int32_t* status)
    {
        return *status < 0 ? Value{} : _reader.template read<Value>(status);
    }

    template <class Unit>
    tBasicString<Unit> readText(int32_t* status)
    {
        return *status < 0 ? tBasicString<Unit>() : _reader.template readText<Unit>(status);
    }

    Reader _reader;
};

} // namespace nVDQXSL100
