#include "frame/text/caseInsensitive.h"

#include <algorithm>

namespace nVDWBAI100 {
namespace {

/// Hands out the folded units of a text one by one.
class tFoldedText {
public:
    static constexpr int32_t kEnd = -1; ///< orders before every unit

    explicit tFoldedText(std::u16string_view text) : _rest(text) {}

    int32_t next()
    {
        if (_taken == _count) {
            if (_rest.empty()) {
                return kEnd;
            }
            _count = foldChar(_rest.front(), _folded);
            _taken = 0;
            _rest.remove_prefix(1);
        }
        return _folded[_taken++];
    }

private:
    std::u16string_view _rest;
    char16_t _folded[3] = {};
    size_t _count = 0;
    size_t _taken = 0;
};

bool matchesAtStart(std::u16string_view text, std::u16string_view needle)
{
    tFoldedText foldedText(text);
    tFoldedText foldedNeedle(needle);
    size_t matched = 0;
    for (int32_t unit = foldedNeedle.next(); unit != tFoldedText::kEnd; unit = foldedNeedle.next(), ++matched) {
        if (unit != foldedText.next()) {
            return false;
        }
    }
    char16_t first[3];
    return matched >= foldChar(text.front(), first);
}

} // namespace

int compareCaseInsensitive(std::u16string_view first, std::u16string_view second)
{
    const auto [restOfFirst, restOfSecond] = std::ranges::mismatch(first, second);
    tFoldedText foldedFirst({restOfFirst, first.end()});
    tFoldedText foldedSecond({restOfSecond, second.end()});
    while (true) {
        const int32_t a = foldedFirst.next();
        const int32_t b = foldedSecond.next();
        if (a != b) {
            return a < b ? -1 : 1;
        }
        if (a == tFoldedText::kEnd) {
            return 0;
        }
    }
}

ptrdiff_t findCaseInsensitive(std::u16string_view text, size_t start, std::u16string_view needle)
{
    for (size_t index = start; index < text.size(); ++index) {
        if (matchesAtStart({text.begin() + index, text.end()}, needle)) {
            return static_cast<ptrdiff_t>(index);
        }
    }
    return -1;
}

uint64_t hashCaseInsensitive(std::u16string_view text)
{
    uint64_t hash = 5381;
    tFoldedText folded(text);
    for (int32_t low = folded.next(); low != tFoldedText::kEnd; low = folded.next()) {
        const int32_t high = std::max(folded.next(), 0);
        hash = hash * 33 + (static_cast<uint32_t>(high) << 16 | static_cast<uint32_t>(low));
    }
    return hash;
}

} // namespace nVDWBAI100
