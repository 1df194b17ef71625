#include "frame/text/nString.h"

#include <windows.h>

namespace nVDWBAI100 {
namespace {

int convertBySystem(uint32_t codePage, const char* source, int length, char16_t* destination, int capacity)
{
    return MultiByteToWideChar(codePage, 0, source, length, reinterpret_cast<WCHAR*>(destination), capacity);
}

int convertBySystem(uint32_t codePage, const char16_t* source, int length, char* destination, int capacity)
{
    return WideCharToMultiByte(codePage, 0, reinterpret_cast<const WCHAR*>(source), length, destination, capacity,
                               nullptr, nullptr);
}

template <class From, class To>
size_t convertInto(std::basic_string_view<From> source, To* destination, size_t capacity, uint32_t codePage,
                   tPlainStatusRecord& record, bool terminate)
{
    constexpr int32_t kCannotConvert = sizeof(To) == 1 ? kErrorCannotConvertFromWide : kErrorCannotConvertToWide;

    if (!require(source.size() <= INT32_MAX, kErrorInvalidParameter, record)) {
        return 0;
    }
    if (terminate) {
        source = {source.begin(), std::ranges::find(source, From{})};
    }

    size_t count = 0;
    if (!source.empty()) {
        // The system takes a capacity of 0 as a request to measure.
        if (!require(!destination || capacity != 0, kErrorBufferTooSmall, record)) {
            return 0;
        }
        const int room = destination ? static_cast<int>(std::min<size_t>(capacity, INT32_MAX)) : 0;
        count = static_cast<size_t>(
            convertBySystem(codePage, source.data(), static_cast<int>(source.size()), destination, room));
        if (count == 0) {
            setStatus(record, GetLastError() == ERROR_INSUFFICIENT_BUFFER ? kErrorBufferTooSmall : kCannotConvert);
            return 0;
        }
    }
    if (terminate && destination && require(count < capacity, kErrorBufferTooSmall, record)) {
        destination[count] = To{};
    }
    return count;
}

template <class From, class To>
void convert(std::basic_string_view<From> source, tBasicString<To>& converted, uint32_t codePage,
             tPlainStatusRecord& record)
{
    const size_t count = convertInto<From, To>(source, nullptr, 0, codePage, record, false);
    if (record.isFatal()) {
        return;
    }
    converted.clear();
    if (require(converted.resize(count), kErrorMemoryFull, record)) {
        convertInto(source, converted.data(), count, codePage, record, false);
    }
}

} // namespace

void utf8ToWide(std::string_view text, tWideString& converted, tPlainStatusRecord& record)
{
    convert(text, converted, CP_UTF8, record);
}

void wideToUtf8(std::u16string_view text, tString& converted, tPlainStatusRecord& record)
{
    convert(text, converted, CP_UTF8, record);
}

void wideToAnsi(std::u16string_view text, tString& converted, tPlainStatusRecord& record)
{
    convert(text, converted, CP_ACP, record);
}

size_t multiByteToWide(std::string_view source, char16_t* destination, size_t capacity, uint32_t codePage,
                       tPlainStatusRecord& record, bool terminate)
{
    return convertInto(source, destination, capacity, codePage, record, terminate);
}

size_t wideToMultiByte(std::u16string_view source, char* destination, size_t capacity, uint32_t codePage,
                       tPlainStatusRecord& record, bool terminate)
{
    return convertInto(source, destination, capacity, codePage, record, terminate);
}

void trimWhitespace(tWideString& text, tStatus2& status)
{
    trimWhitespaceCore(text, tStatusScope(status));
}

void trimWhitespaceCore(tWideString& text, tPlainStatusRecord& record)
{
    constexpr std::u16string_view kWhitespace = u" \t\r\n\f\v";

    if (record.isFatal()) {
        return;
    }
    std::u16string_view kept = text;
    kept.remove_prefix(std::min(kept.find_first_not_of(kWhitespace), kept.size()));
    kept = {kept.data(), kept.find_last_not_of(kWhitespace) + 1};

    std::char_traits<char16_t>::move(text.data(), kept.data(), kept.size());
    text.resize(kept.size());
}

} // namespace nVDWBAI100
