#include "support/fixture.h"
#include "support/textSink.h"

namespace nTest {
namespace {

using Module = LibraryTest;

constexpr uint32_t kCurrent = 0x1530C0A1;
constexpr uint32_t kOldest = 17842179;

TEST_F(Module, AnswersItsVersions)
{
    long status = -7;
    EXPECT_EQ(getCurrentVersion(status).value, kCurrent);
    EXPECT_EQ(getOldestCompatibleVersion(status).value, kOldest);
    EXPECT_EQ(status, -7);
}

TEST_F(Module, ComparesVersionRanges)
{
    const struct {
        uint32_t newest, oldest;
        long before, after;
    } cases[] = {
        {kCurrent, kOldest, 0, 0},    {kOldest, 0, 0, 0},
        {0xF0000000, kCurrent, 0, 0}, {kOldest, kCurrent, 0, -50000},
        {kOldest - 1, 1, 0, -50253},  {kCurrent + 2, kCurrent + 1, 0, -50252},
        {kCurrent, kOldest, 5, 5},    {kOldest, kCurrent, 5, -50000},
        {kOldest, kCurrent, -3, -3},
    };
    for (const auto& [newest, oldest, before, after] : cases) {
        korvo::takeLog();
        long status = before;
        compareVersion({newest}, {oldest}, status, nullptr);
        EXPECT_EQ(status, after) << newest << " " << oldest;
        EXPECT_THAT(korvo::takeLog(), SizeIs(after != before ? 1 : 0));
    }
}

TEST_F(Module, AnnouncesAVersionMismatchWhenTheStatusLibraryWantsIt)
{
    const auto compare = [](const char* component) {
        long status = 0;
        compareVersion({0x17000002}, {0x16000001}, status, component);
        return korvo::takeLog();
    };
    const std::string start = "source/package/version.cpp: version check failed with status = -50252. ";
    const std::string ranges =
        " desires the range 22.0.0.1 - 23.0.0.2 however the installed range is 1.1.0.3 - 21.3.0.161";
    korvo::takeLog();
    watch();

    EXPECT_THAT(compare("Bench"), ElementsAre(start + "Component 'Bench'" + ranges));
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre("evalCheck(1, \"CHECK(plxStatusIsNonfatal(status))\", \"vdwbai_nr_utf8\")",
                            "notificationAction()", "continuationAction()"));
    EXPECT_THAT(compare(nullptr), ElementsAre(start + "The calling component" + ranges));

    korvo::journal().script("evalCheck", 1);
    EXPECT_THAT(compare(nullptr), IsEmpty());
}

TEST_F(Module, IdleExportsIgnoreTheirArguments)
{
    const HMODULE library = GetModuleHandleA("vdwbai_nr_utf8.dll");
    EXPECT_EQ(findIn<int32_t(int, void*)>(library, "KrvGetTaskID")(5, nullptr), 0);
    EXPECT_EQ(GetProcAddress(library, "clearCaches"), GetProcAddress(library, "KrvGetTaskID"));
    findIn<void(void*)>(library, "SetWBRTModuleHook")(nullptr);
    EXPECT_EQ(GetProcAddress(library, "SetWBRTModuleHook"), GetProcAddress(library, "SetWBRTTLSIndexHook"));
}

TEST_F(Module, GivesAuxiliaryTermsInTheLanguageOfTheMoment)
{
    const std::pair<const char*, const char*> cases[] = {
        {"English", "English"}, {"French", "French"},    {"German", "German"},    {"Japanese", "Japanese"},
        {"Korean", "Korean"},   {"ChineseS", "Chinese"}, {"ChineseT", "English"}, {"Frenc", "English"},
    };
    for (const auto& [language, pack] : cases) {
        host().setLanguage(language);
        TextSink sink;
        tStatus2 status;
        getAuxiliaryTermStringFromLexi(42, &sink, status);
        EXPECT_EQ(sink.text, pack + " 5.42"s);
        EXPECT_EQ(status.getCode(), 0);
    }
}

TEST_F(Module, ReportsWhyThereIsNoAuxiliaryTerm)
{
    TextSink sink;
    const auto codeAfter = [](int32_t before, TextSink* target) {
        tStatus2 status;
        status.setCode(before);
        getAuxiliaryTermStringFromLexi(42, target, status);
        return status.getCode();
    };
    EXPECT_EQ(codeAfter(-1, &sink), -1);
    EXPECT_EQ(codeAfter(0, nullptr), -200604);
    korvo::behaviour().hasBrokenStringPacks = true;
    EXPECT_EQ(codeAfter(0, &sink), -89000);
    EXPECT_EQ(sink.text, "not called");

    korvo::behaviour().hasBrokenStringPacks = false;
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(), [&] { code = codeAfter(0, &sink); }, [&] { EXPECT_EQ(code, -50352); });
}

} // namespace
} // namespace nTest
