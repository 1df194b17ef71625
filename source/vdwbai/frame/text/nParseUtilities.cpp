#include "frame/text/nParseUtilities.h"

#include "frame/status/report.h"

#include <charconv>

namespace nVDWBAI100 {
namespace {

constexpr size_t kNowhere = std::u16string_view::npos;
constexpr int32_t kLengthLimitedKind = 4;
constexpr size_t kLengthLimit = 255;

bool isNeverAllowed(char16_t unit)
{
    return (unit >= 0x08 && unit <= 0x1F) || std::u16string_view(u"\x7F\"%*,./<>?[\\]|").find(unit) != kNowhere;
}

bool isAllowedInStrictName(char16_t unit)
{
    return unit != 0 && !isNeverAllowed(unit) && std::u16string_view(u" :!#$&'()+;=@^`{}~").find(unit) == kNowhere;
}

size_t findLoneColon(std::u16string_view name)
{
    size_t colon = name.find(u':');
    while (colon != kNowhere && colon + 1 < name.size() && name[colon + 1] == u':') {
        colon = name.find(u':', colon + 2);
    }
    return colon;
}

size_t findBadCharacter(std::u16string_view name, int32_t kind)
{
    const auto indexOf = [&](auto position) {
        return position == name.end() ? kNowhere : static_cast<size_t>(position - name.begin());
    };
    switch (kind) {
    case 0:
    case 1:
    case 5: {
        const size_t index = indexOf(std::ranges::find_if(name, isNeverAllowed));
        return index != kNowhere ? index : findLoneColon(name);
    }
    case 2:
    case 3:
    case 4:
        return indexOf(std::ranges::find_if_not(name, isAllowedInStrictName));
    default:
        return 0;
    }
}

/// The status code for the first and last character of a name.
int32_t judgeEnds(std::u16string_view name)
{
    if (name.front() == u' ') {
        return kErrorNameStartsWithBlank;
    }
    if (name.back() == u' ') {
        return kErrorNameEndsWithBlank;
    }
    if (name.front() == u'_') {
        return kErrorNameStartsWithUnderscore;
    }
    return name.front() == u':' || name.back() == u':' ? kErrorInvalidCharacterInName : 0;
}

/// No base is larger than the value of what is no digit.
uint32_t digitValue(char letter)
{
    if (letter >= '0' && letter <= '9') {
        return static_cast<uint32_t>(letter - '0');
    }
    const int lower = letter | 0x20;
    return lower >= 'a' && lower <= 'z' ? static_cast<uint32_t>(lower - 'a' + 10) : UINT32_MAX;
}

uint32_t readDigits(const char*& text, uint32_t base)
{
    uint32_t value = 0;
    for (; digitValue(*text) < base; ++text) {
        value = value * base + digitValue(*text);
    }
    return value;
}

} // namespace

void checkName(std::u16string_view name, int32_t kind, tPlainStatusRecord& record, int64_t* badPosition)
{
    if (badPosition) {
        *badPosition = -1;
    }
    if (!require(!name.empty(), kErrorEmptyName, record)) {
        return;
    }

    if (const size_t index = findBadCharacter(name, kind); index == kNowhere) {
        setStatus(record, judgeEnds(name));
    } else {
        setStatus(record, kErrorInvalidCharacterInName);
        if (badPosition) {
            *badPosition = static_cast<int64_t>(index);
        }
    }
    require(kind != kLengthLimitedKind || name.size() < kLengthLimit, kErrorNameTooLong, record);
}

void checkNameWithReport(const tWideString& name, int32_t kind, tStatus2& status)
{
    if (status.isFatal()) {
        return;
    }
    int64_t badPosition = -1;
    checkName(name, kind, tStatusScope(status), &badPosition);

    switch (status.getCode()) {
    case kErrorInvalidCharacterInName:
    case kErrorNameStartsWithBlank:
    case kErrorNameEndsWithBlank:
    case kErrorNameStartsWithUnderscore: {
        tReport report;
        if (badPosition >= 0) {
            report.add(kPositionItem, static_cast<uint32_t>(badPosition));
        }
        report.add(kNameItem, name).attachTo(status);
        break;
    }
    default:
        break;
    }
}

uint32_t parseUnsigned(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        ++text;
    }
    if (text[0] == '0' && text[1] == 'x') {
        text += 2;
        return readDigits(text, 16);
    }
    const uint32_t value = readDigits(text, 10);
    return *text == '#' ? readDigits(++text, value) : value;
}

char* formatUnsignedDecimal(char* buffer, uint64_t value)
{
    char* end = std::to_chars(buffer, buffer + kDecimalTextSize - 1, value).ptr;
    *end = '\0';
    return end;
}

void formatGuidString(const tSSGUID& guid, char* buffer, int32_t* code)
{
    if (buffer) {
        const uint8_t* bytes = guid.data4;
        plxSPrintf(buffer, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", guid.data1, guid.data2, guid.data3,
                   bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
    } else if (code && *code >= 0) {
        *code = kErrorBadPointer;
    }
}

} // namespace nVDWBAI100
