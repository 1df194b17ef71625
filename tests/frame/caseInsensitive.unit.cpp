#include "frame/text/caseInsensitive.h"
#include "support/fixture.h"

#include <fstream>
#include <random>

namespace nTest {
namespace {

bool isInFoldedRange(uint32_t point)
{
    const std::pair<uint32_t, uint32_t> ranges[] = {{0x0041, 0x0232}, {0x1E00, 0x1E9B}, {0x2160, 0x216F},
                                                    {0x24B6, 0x24CF}, {0xFF21, 0xFF3A}, {0xFB00, 0xFB06}};
    return std::ranges::any_of(ranges,
                               [&](const auto& range) { return point >= range.first && point <= range.second; });
}

/// Unicode's own full folding, within the ranges that the library folds.
const std::map<char16_t, std::u16string>& unicodeFolding()
{
    static const auto folding = [] {
        std::map<char16_t, std::u16string> table;
        std::ifstream file(CASE_FOLDING_FILE);
        for (std::string line; std::getline(file, line);) {
            unsigned point = 0;
            char kind = 0;
            unsigned units[3] = {};
            const int fields =
                std::sscanf(line.c_str(), "%x; %c; %x %x %x", &point, &kind, units, units + 1, units + 2);
            if (fields >= 3 && (kind == 'C' || kind == 'F') && isInFoldedRange(point)) {
                table[static_cast<char16_t>(point)].assign(units, units + fields - 2);
            }
        }
        return table;
    }();
    return folding;
}

std::u16string fold(std::u16string_view text)
{
    std::u16string folded;
    for (const char16_t unit : text) {
        const auto found = unicodeFolding().find(unit);
        folded += found == unicodeFolding().end() ? std::u16string(1, unit) : found->second;
    }
    return folded;
}

TEST(CaseFolding, IsUnicodesWithinItsRangesAndNoneOutside)
{
    ASSERT_GT(unicodeFolding().size(), 300U) << "cannot read " CASE_FOLDING_FILE;
    for (uint32_t point = 0; point <= 0xFFFF; ++point) {
        const auto unit = static_cast<char16_t>(point);
        char16_t folded[3];
        const size_t count = foldChar(unit, folded);
        ASSERT_EQ(std::u16string(folded, count), fold({&unit, 1})) << std::hex << point;
    }
}

ptrdiff_t findByFolding(std::u16string_view text, size_t start, std::u16string_view needle)
{
    for (size_t i = start; i < text.size(); ++i) {
        if (fold(needle).starts_with(fold(text.substr(i, 1))) && fold(text.substr(i)).starts_with(fold(needle))) {
            return static_cast<ptrdiff_t>(i);
        }
    }
    return -1;
}

uint64_t hashByFolding(std::u16string_view text)
{
    const std::u16string folded = fold(text);
    uint64_t hash = 5381;
    for (size_t i = 0; i < folded.size(); i += 2) {
        hash = hash * 33 + folded[i] + 0x10000ULL * folded.c_str()[i + 1];
    }
    return hash;
}

TEST(CaseFolding, CompareFindAndHashAgreeWithFoldingFirst)
{
    // Few letters, and most of them fold into each other, so that texts often match across their units.
    constexpr std::u16string_view kLetters = u"sS\u00DF\u017FfFiI\uFB00\uFB01\uFB03\u0130\u0307\u03A3\u03C3\uFFFF\0"sv;
    std::mt19937 random(1);
    const auto generate = [&](size_t shortest, size_t longest) {
        std::u16string text(shortest + random() % (longest - shortest + 1), u' ');
        std::ranges::generate(text, [&] { return kLetters[random() % kLetters.size()]; });
        return text;
    };

    int equal = 0;
    int found = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::u16string a = generate(0, 2);
        const std::u16string b = generate(1, 2);
        const std::u16string text = generate(0, i % 100 == 0 ? 300 : 6);
        const size_t start = random() % 3;

        const int order = std::clamp(fold(text + a).compare(fold(text + b)), -1, 1);
        ASSERT_EQ(compareCaseInsensitive(text + a, text + b), order) << i;
        ASSERT_EQ(compareCaseInsensitive(fold(text) + b, text + a), -order) << i;
        ASSERT_EQ(findCaseInsensitive(text, start, b), findByFolding(text, start, b)) << i;
        ASSERT_EQ(hashCaseInsensitive(text), hashByFolding(text)) << i;
        equal += order == 0;
        found += findCaseInsensitive(text, start, b) >= 0;
    }
    EXPECT_GT(equal, 100);
    EXPECT_GT(found, 1000);
}

} // namespace
} // namespace nTest
