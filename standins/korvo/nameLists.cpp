// Lists split at commas, trim their entries and drop the empty ones; they join with ", ". An entry such as "in0:3" is
// a range, which may run in either direction.
#include "standins/korvo/framework.h"

#include <korvo/nameLists.h>

#include <optional>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

constexpr uint32_t kLongestRange = 10000;

std::u16string_view trimmed(std::u16string_view text)
{
    constexpr std::u16string_view kBlanks = u" \t\r\n\f\v";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::u16string> split(std::u16string_view list)
{
    std::vector<std::u16string> entries;
    for (const auto piece : std::views::split(list, u',')) {
        if (const std::u16string_view entry = trimmed({piece.begin(), piece.end()}); !entry.empty()) {
            entries.emplace_back(entry);
        }
    }
    return entries;
}

template <class Names>
std::u16string join(const Names& names)
{
    std::u16string list;
    for (const auto& name : names) {
        list.append(list.empty() ? u"" : u", ").append(std::u16string_view(name));
    }
    return list;
}

/// A name that ends in a number.
struct tNumbered {
    std::u16string stem;
    uint32_t number;

    std::u16string name() const { return stem + toUtf16(describe(number)); }
};

std::optional<tNumbered> splitNumber(std::u16string_view name)
{
    const size_t start = name.find_last_not_of(u"0123456789") + 1;
    const std::string digits = toUtf8(name.substr(start));
    uint32_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return tNumbered{std::u16string(name.substr(0, start)), number};
}

} // namespace

std::vector<std::u16string> nStandIn::korvo::expandNames(std::u16string_view list, tStatus2& status)
{
    std::vector<std::u16string> names;
    for (const std::u16string& entry : split(list)) {
        const std::optional last = splitNumber(entry);
        std::optional first = last && last->stem.ends_with(u':')
                                  ? splitNumber(last->stem.substr(0, last->stem.size() - 1))
                                  : std::nullopt;
        if (!first || !last) {
            names.push_back(entry);
            continue;
        }
        if (std::max(first->number, last->number) - std::min(first->number, last->number) >= kLongestRange) {
            reportName(status, kErrorBadRange, entry);
            return {};
        }
        for (names.push_back(first->name()); first->number != last->number; names.push_back(first->name())) {
            first->number += first->number < last->number ? 1 : -1;
        }
    }
    return names;
}

namespace nVDMSAI100 {

void filterWhiteSpaceW(tWideString& text, tStatus2& status)
{
    if (enter(status, text)) {
        deliver(std::u16string(trimmed(text)), text, status);
    }
}

/// Every blank, tab and line break goes, also those between words.
void filterWhiteSpacemb(tString& text, tStatus2& status)
{
    if (enter(status, text)) {
        std::string kept(text.view());
        std::erase_if(
            kept, [](char letter) { return std::string_view(" \t\r\n\f\v").find(letter) != std::string_view::npos; });
        expectMemory(text.assign(kept), status);
    }
}

void cpStringWcToVector(const tWideString& text, tVector<tWideString>& entries, tStatus2& status)
{
    deliver(split(text), entries, status);
}

void parseColonSyntaxStringToVectorW(const tWideString& text, tVector<tWideString>& names, tStatus2& status)
{
    deliver(expandNames(text, status), names, status);
}

void parseStringToChannelVectorW(const tWideString& text, tVector<tWideString>& names, tStatus2& status)
{
    if (enter(status, text)) {
        deliver(expandNames(text, status), names, status);
    }
}

void parseStringToChannelListW(const tWideString& text, tList<tWideString>& names, tStatus2& status)
{
    deliver(expandNames(text, status), names, status);
}

void parseColonSyntaxStringToListW(const tWideString& text, tList<tWideString>& names, tStatus2& status)
{
    if (enter(status, text)) {
        deliver(expandNames(text, status), names, status);
    }
}

void cpVectorToStringWc(const tVector<tWideString>& names, tWideString& text, tStatus2& status)
{
    deliver(join(names), text, status);
}

void cpListToStringW(const tList<tWideString>& names, tWideString& text, tStatus2& status)
{
    if (enter(status, names)) {
        deliver(join(names), text, status);
    }
}

void combineChannelListUsingRangeSyntaxW(tWideString& text, tStatus2& status)
{
    const std::vector names = expandNames(text, status);
    std::vector<std::u16string> entries;
    for (size_t i = 0; i < names.size(); ++i) {
        entries.push_back(names[i]);
        const std::optional first = splitNumber(names[i]);
        if (!first || first->name() != names[i]) {
            continue;
        }
        uint32_t last = first->number;
        for (; i + 1 < names.size() && names[i + 1] == tNumbered{first->stem, last + 1}.name(); ++i) {
            ++last;
        }
        entries.back() += last == first->number ? u"" : tNumbered{u":", last}.name();
    }
    deliver(join(entries), text, status);
}

/// By letters, and then by the number at the end.
bool tChannelNameLessThan::operator()(const tWideString& first, const tWideString& second) const
{
    const auto key = [](std::u16string_view name) {
        const tNumbered parts = splitNumber(name).value_or(tNumbered{std::u16string(name), 0});
        return std::pair(lowerCase(parts.stem), parts.number);
    };
    return key(first) < key(second);
}

} // namespace nVDMSAI100
