#include "frame/arguments.h"
#include "frame/text/nParseUtilities.h"
#include "frame/text/nString.h"
#include "support/fixture.h"

namespace nTest {
namespace {

using Texts = LibraryTest;

TEST_F(Texts, SurviveMalformedInput)
{
    tPlainStatusRecord record;
    tWideString wide;
    utf8ToWide("a\xFF", wide, record);
    EXPECT_EQ(wide.view(), u"a\uFFFD");

    tString ansi;
    wideToAnsi(u"a\u4E2D", ansi, record);
    EXPECT_EQ(ansi.view(), "a?");
    EXPECT_EQ(record.code, 0);
}

TEST_F(Texts, ReportWhatKeepsThemFromBeingConverted)
{
    const struct {
        std::string_view source;
        size_t capacity;
        uint32_t codePage;
        bool terminate;
        int32_t code;
        size_t count;
    } cases[] = {
        {"abc", 3, CP_UTF8, false, 0, 3},
        {"abc", 0, CP_UTF8, false, -52019, 0},
        {"abc", 2, CP_UTF8, false, -52019, 0},
        {"abc", 3, CP_UTF8, true, -52019, 3},
        {"ab\0c"sv, 3, CP_UTF8, true, 0, 2},
        {"abc", 3, 12345, false, -200811, 0},
        {{"", size_t{1} << 31}, 3, CP_UTF8, false, -52005, 0},
    };
    for (const auto& [source, capacity, codePage, terminate, code, count] : cases) {
        tPlainStatusRecord record;
        char16_t buffer[] = u"xxxx";
        EXPECT_EQ(multiByteToWide(source, buffer, capacity, codePage, record, terminate), count);
        EXPECT_EQ(record.code, code);
        EXPECT_EQ(buffer[count] == 0, terminate && code == 0);
    }

    tPlainStatusRecord record;
    wideToMultiByte(u"abc", nullptr, 0, 12345, record);
    EXPECT_EQ(record.code, -200810);
}

TEST_F(Texts, AreTrimmedAtTheirEndsOnly)
{
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u" \t name\r\n", u"name"}, {u"   ", u""}, {u"", u""}, {u"\f\va b\v\f", u"a b"}, {u"\u00A0a", u"\u00A0a"}};
    for (const auto& [before, after] : cases) {
        tWideString text(before);
        tStatus2 status;
        trimWhitespace(text, status);
        EXPECT_EQ(std::u16string_view(text.c_str()), after);
    }
}

TEST_F(Texts, AreCheckedAsNamesByKind)
{
    const struct {
        std::u16string name;
        int32_t kind;
        int32_t code;
        int64_t position;
    } cases[] = {
        {u"", 0, -200467, -1},
        {u"a::b c!", 0, 0, -1},
        {u"a:b", 1, -200552, 1},
        {u"a:::b", 5, -200552, 3},
        {u":a/", 0, -200552, 2},
        {u"::a", 0, -200552, -1},
        {u"a::", 0, -200552, -1},
        {u" a ", 0, -200553, -1},
        {u"_a ", 0, -200554, -1},
        {u"_a", 2, -200555, -1},
        {u"a-b_c\u00E9\x07", 3, 0, -1},
        {u"a b", 3, -200552, 1},
        {u"a", 6, -200552, 0},
        {std::u16string(254, u'a'), 4, 0, -1},
        {std::u16string(255, u'a'), 4, -201337, -1},
        {std::u16string(255, u'a'), 3, 0, -1},
        {std::u16string(255, u'_'), 4, -200555, -1},
    };
    for (const auto& [name, kind, code, position] : cases) {
        SCOPED_TRACE(toUtf8(name) + " as kind " + describe(kind));
        tPlainStatusRecord record;
        int64_t found = 99;
        checkName(name, kind, record, &found);
        EXPECT_EQ(record.code, code);
        EXPECT_EQ(found, position);
    }
}

TEST_F(Texts, MayHoldOnlyThesePrintableCharactersInsideAName)
{
    const auto punctuationOf = [](int32_t kind) {
        std::string allowed;
        for (char16_t unit = 8; unit < 0x80; ++unit) {
            tPlainStatusRecord record;
            checkName(std::u16string{u'a', unit, u'a'}, kind, record);
            allowed.append(record.code == 0 && !std::isalnum(unit) ? 1 : 0, static_cast<char>(unit));
        }
        return allowed;
    };
    EXPECT_EQ(punctuationOf(0), " !#$&'()+-;=@^_`{}~");
    EXPECT_EQ(punctuationOf(2), "-_");
}

TEST_F(Texts, ThatAreNoNamesAreReportedWithTheirPosition)
{
    tStatus2 status;
    checkNameWithReport(tWideString(u"a:b"), 0, status);
    EXPECT_THAT(reportOf(status), AllOf(StartsWith("Error -200552"), HasSubstr("\nPosition: 1\nName: a:b\n")));

    checkNameWithReport(tWideString(u"_a"), 0, clearStatus(status));
    EXPECT_THAT(reportOf(status), AllOf(HasSubstr("\nName: _a\n"), Not(HasSubstr("Position"))));
}

TEST_F(Texts, HoldAtMostOneNameWhereOneIsAsked)
{
    tStatus2 status;
    const auto clean = [&](HostStringInput text) {
        return toUtf8(SingleName{"source", tAttributeID{0x1407}, text}.toFramework(status));
    };
    EXPECT_EQ(clean(nullptr), "");
    EXPECT_EQ(clean(" Dev1/in0:3\t"_h), "Dev1/in0:3");
    EXPECT_EQ(status.getCode(), 0);

    status.setCode(5);
    clean("a, b"_h);
    EXPECT_THAT(reportOf(status), AllOf(StartsWith("Error -200098"), HasSubstr("wbutility"),
                                        HasSubstr("\nAttribute: 0x1407\nNumber of names: 2\n")));
}

TEST_F(Texts, AreReadAsNumbers)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {" \t\r42", 42}, {"0x1F", 31}, {"0X1F", 0}, {"16#FF", 255},    {"2#1012", 5}, {"12abc", 12},
        {"36#z", 35},    {"", 0},      {"-1", 0},   {"4294967297", 1}, {"0x2#1", 2},  {"4294967295#1!", 1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseUnsigned(text), value) << text;
    }
}

TEST_F(Texts, ShowAGuid)
{
    const tSSGUID guid{0x00ABCDEF, 0x12, 0xF456, {0, 0xA1, 2, 3, 4, 5, 6, 0xFF}};
    char text[37];
    int32_t code = 5;
    formatGuidString(guid, text, &code);
    EXPECT_STREQ(text, "00abcdef-0012-f456-00a1-0203040506ff");

    formatGuidString(guid, nullptr, nullptr);
    formatGuidString(guid, nullptr, &code);
    EXPECT_EQ(code, -50004);
    formatGuidString(guid, nullptr, &(code = -1));
    EXPECT_EQ(code, -1);
}

} // namespace
} // namespace nTest
