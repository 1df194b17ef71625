#include "frame/trace/debugTrace.h"
#include "support/fixture.h"

#ifdef _WIN32
#include "support/patchImport.h"
#endif

namespace nTest {
namespace {

using namespace nVDAPLX000;

std::string prefix(const char* component, const std::string& file, uint32_t line, size_t size = 100)
{
    std::vector<char> buffer(size, 'x');
    formatLinePrefix(buffer, component, file.c_str(), line);
    return buffer.data();
}

TEST(DebugTrace, PrefixKeepsItsColumns)
{
    const std::string file(32, 'f');
    EXPECT_EQ(prefix("abc", "a.cpp", 7), "[       abc|                           a.cpp|0007] ");
    EXPECT_EQ(prefix("vdwbai_nr_utf8", "dir/" + file, 12345), "[ai_nr_utf8|" + file + "|2345] ");
    EXPECT_EQ(prefix("vdwbai_nr_utf8", file, 1, 6), "[ai_n");
}

TEST(DebugTrace, IndentsOnlyTheThreadOfAnEntryInUse)
{
    threadIndentations[0] = {GetCurrentThreadId() + 1, 1, 1};
    threadIndentations[1] = {GetCurrentThreadId(), 2, 0};
    threadIndentations[15] = {GetCurrentThreadId(), 3, 1};
    EXPECT_THAT(prefix("c", "f", 1), EndsWith("|0001]    "));
    std::ranges::fill(threadIndentations, tThreadIndentation{});
}

TEST(DebugTrace, ConsoleNamesItsOption)
{
    const tConsoleTraceDestination console;
    char buffer[8];
    uint32_t length = 0;
    EXPECT_EQ(console.getOptionText(buffer, sizeof buffer, &length), buffer + 7);
    EXPECT_STREQ(buffer, " --dest");
    EXPECT_EQ(length, sizeof " --destination aplx");
}

TEST(DebugTrace, ConsoleCutsWhatItSendsToTheDebugger)
{
    const auto write = [] {
#ifdef _WIN32
        patchImport(
            GetModuleHandleA(nullptr), "OutputDebugStringA", +[](const char* text) { std::cerr << text; });
#endif
        tConsoleTraceDestination().write("100%sure", 5);
        tConsoleTraceDestination().write(std::string(600, 'x').c_str());
        debugTrace.writeLine("reached");
        std::_Exit(0);
    };
    EXPECT_EXIT(write(), testing::ExitedWithCode(0),
                AllOf(HasSubstr("100%s" + std::string(511, 'x') + "[ai_nr_utf8| tests/frame/debugTrace.unit.cpp|"),
                      HasSubstr("] reached")));
}

} // namespace
} // namespace nTest
