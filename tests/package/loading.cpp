// Loading, pinning, binding and stopping, each in a process of its own that starts with nothing but the framework.
#include "standins/korvo/control.h"
#include "standins/peek/control.h"
#include "standins/wirebench/control.h"
#include "support/freshProcess.h"
#include "support/patchImport.h"
#include "support/textSink.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace nTest;
using namespace testing;
namespace korvo = nStandIn::korvo;

std::filesystem::path binaries()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return std::filesystem::path(path).parent_path().parent_path();
}

HMODULE load(const std::string& file)
{
    return LoadLibraryA((binaries() / file).string().c_str());
}

/// Loads a copy of `file` as a module of another name, from a folder that is this test's own.
HMODULE loadAs(const std::string& file, const std::string& name)
{
    const auto folder = std::filesystem::path("bare") / UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(binaries() / folder);
    CopyFileA((binaries() / file).string().c_str(), (binaries() / folder / name).string().c_str(), FALSE);
    return load((folder / name).string());
}

template <class Function>
Function* find(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

/// The library, with its message boxes sent to the standard error stream.
class Library {
public:
    Library() { patchImport(module, "MessageBoxA", showMessage); }

    void useHost(HMODULE host) const { find<void(HMODULE)>(module, "SetWBRTModule")(host); }

    /// Needs the host for its language.
    std::string term() const
    {
        TextSink sink;
        nVDMDBG100::tStatus2 status;
        find<decltype(nVDWBAI100::getAuxiliaryTermStringFromLexi)>(module, "getAuxiliaryTermStringFromLexi")(1, &sink,
                                                                                                             status);
        return sink.text;
    }

    const HMODULE module = load("vdwbai_nr_utf8.dll");

private:
    static int showMessage(HWND owner, const char* text, const char* title, UINT style)
    {
        std::fprintf(stderr, "[%s|%s|%d|%x]", title, text, owner != nullptr, style);
        std::fflush(stderr);
        return IDOK;
    }
};

auto isFatalBox(const std::string& text)
{
    return HasSubstr("[Fatal Error|" + text + "|0|2010]");
}

auto isPhase(int phase)
{
    return StartsWith("ssMain phase " + std::to_string(phase) + " of vdwbai_nr_utf8.dll, 21.3.0");
}

auto isRefusal(const std::string& file, int code)
{
    return AllOf(StartsWith("rtpack32u level 10: source/package/windows/tmplW32.cpp:"),
                 HasSubstr(" - DllMain(DLL_PROCESS_ATTACH) of "),
                 EndsWith(file + " failed with status " + std::to_string(code) + "\n"));
}

HMODULE loadHostSpeaking(const std::string& name, const std::string& language)
{
    const HMODULE host = loadAs("wbrt.dll", name);
    find<decltype(nStandIn::getHostControl)>(host, "getHostControl")()->setLanguage(language);
    return host;
}

TEST(Loading, AnnouncesItsPhasesAndPinsItself)
{
    inFreshProcess([] {
        korvo::journal().start();
        const HMODULE library = load("vdwbai_nr_utf8.dll");
        ASSERT_NE(library, nullptr);
        FreeLibrary(library);
        EXPECT_EQ(GetModuleHandleA("vdwbai_nr_utf8.dll"), library);
        EXPECT_THAT(korvo::takeLog(), ElementsAre(isPhase(0), isPhase(2)));
        EXPECT_THAT(korvo::journal().take(), ElementsAre("verifyCacheCreation()"));

        FreeLibrary(library); // takes the pin away, which only the end of the process would do
        EXPECT_THAT(korvo::takeLog(), ElementsAre(isPhase(3), isPhase(1)));
        EXPECT_THAT(korvo::journal().take(), ElementsAre("hideLeaks()"));
        EXPECT_EQ(korvo::allocations().live(), 0);
    });
}

TEST(Loading, IsRefusedWhenTheFrameworkIsNotReady)
{
    inFreshProcess([] {
        korvo::journal().script("verifyCacheCreation", -50001);
        EXPECT_EQ(load("vdwbai_nr_utf8.dll"), nullptr);
        EXPECT_THAT(korvo::takeLog(),
                    ElementsAre(isPhase(0), isPhase(2), isRefusal("vdwbai_nr_utf8.dll", -50001), isPhase(1)));
    });
}

TEST(Loading, IsRefusedWhenAStringPackNameCannotBeMade)
{
    for (const int name : {1, 6}) {
        inFreshProcess([name] {
            korvo::allocations().fail(name);
            EXPECT_EQ(load("vdwbai_nr_utf8.dll"), nullptr);
            EXPECT_THAT(korvo::takeLog(), Contains(isRefusal("vdwbai_nr_utf8.dll", -50352)));
        });
    }
}

TEST(Loading, IsRefusedWhenItCannotPinItself)
{
    inFreshProcess([] {
        EXPECT_EQ(loadAs("vdwbai_nr_utf8.dll", "renamed.dll"), nullptr);
        EXPECT_THAT(korvo::takeLog(), Contains(isRefusal("renamed.dll", -52005)));
    });
}

TEST(Binding, PrefersTheRunTimeToTheSecondRunTime)
{
    inFreshProcess([] {
        const Library library;
        loadHostSpeaking("wbffrt.dll", "French");
        EXPECT_EQ(library.term(), "French 5.1");
        loadHostSpeaking("wbrt.dll", "German");
        EXPECT_EQ(library.term(), "German 5.1");
    });
}

TEST(Binding, ResolvesOncePerModuleAndImageVersion)
{
    inFreshProcess([] {
        static int lookups = 0;
        const Library library;
        const HMODULE host = load("wbrt.dll");
        library.useHost(host);
        patchImport(
            library.module, "GetProcAddress", +[](HMODULE module, const char* name) {
                ++lookups;
                return GetProcAddress(module, name);
            });

        // More versions than there are slots: a module at the same address reuses its slot.
        for (WORD version = 0; version < 10; ++version) {
            overwrite(headersOf(host).OptionalHeader.MinorImageVersion, version);
            library.term();
            library.term();
            EXPECT_EQ(std::exchange(lookups, 0), 2) << "GetLangStr and PStrCmp";
        }
    });
}

std::vector<HMODULE> useEightHosts(const Library& library)
{
    std::vector<HMODULE> hosts;
    for (int i = 0; i < 8; ++i) {
        library.useHost(hosts.emplace_back(loadHostSpeaking("host" + std::to_string(i) + ".dll", "French")));
        library.term();
    }
    return hosts;
}

TEST(Binding, TakesOverTheSlotOfAHostThatIsGone)
{
    inFreshProcess([] {
        const Library library;
        const std::vector hosts = useEightHosts(library);
        const HMODULE ninth = loadHostSpeaking("ninth.dll", "Korean");
        FreeLibrary(hosts[3]);

        library.useHost(ninth);
        EXPECT_EQ(library.term(), "Korean 5.1");
        library.useHost(hosts[0]);
        EXPECT_EQ(library.term(), "French 5.1");
    });
}

/// A traced export that needs nothing of the host.
int32_t callTraced(const Library& library)
{
    return find<int32_t(void*)>(library.module, "KrvTestClearLastQueriedAttribute")(nullptr);
}

nStandIn::iPeekControl& switchOn(HMODULE tool)
{
    nStandIn::iPeekControl& control = *find<decltype(nStandIn::getPeekControl)>(tool, "getPeekControl")();
    control.setTracing(true);
    return control;
}

TEST(TracingTool, ThatIsAbsentAtTheFirstCallIsNeverLookedForAgain)
{
    inFreshProcess([] {
        const Library library;
        EXPECT_EQ(callTraced(library), -200604);
        nStandIn::iPeekControl& late = switchOn(load("VdPeekLog.dll"));
        EXPECT_EQ(callTraced(library), -200604);
        EXPECT_THAT(late.take(), IsEmpty());
    });
}

TEST(TracingTool, ThatLacksAFunctionIsLetGo)
{
    inFreshProcess([] {
        const HMODULE tool = loadAs("VdPeekLog_incomplete.dll", "VdPeekLog.dll");
        nStandIn::iPeekControl& control = switchOn(tool);
        EXPECT_EQ(callTraced(Library()), -200604);
        EXPECT_THAT(control.take(), IsEmpty());
        FreeLibrary(tool);
        EXPECT_EQ(GetModuleHandleA("VdPeekLog.dll"), nullptr);
    });
}

TEST(TracingTool, ThatIsInUseStaysLoaded)
{
    inFreshProcess([] {
        const Library library;
        const HMODULE tool = load("VdPeekLog.dll");
        nStandIn::iPeekControl& control = switchOn(tool);
        callTraced(library);
        FreeLibrary(tool);
        callTraced(library);
        EXPECT_THAT(control.take(), SizeIs(2));
    });
}

TEST(Binding, FindsOptionalFunctionsAbsentWithoutAHost)
{
    inFreshProcess([] { EXPECT_EQ(find<uint32_t()>(Library().module, "areEventsSupported")(), 0U); });
}

TEST(FatalStop, WithoutAHost)
{
    EXPECT_EXIT(Library().term(), ExitedWithCode(1),
                isFatalBox("wirebenchv.lib was not called from a Wirebench process."));
}

TEST(FatalStop, WhenTheHostLacksAFunction)
{
    const auto callWrongHost = [] {
        const Library library;
        library.useHost(GetModuleHandleA("kernel32.dll"));
        library.term();
    };
    EXPECT_EXIT(callWrongHost(), ExitedWithCode(1), isFatalBox("wirebenchv.lib could not locate \"GetLangStr\"."));
}

TEST(FatalStop, WithANinthLiveHost)
{
    const auto callNineHosts = [] {
        const Library library;
        useEightHosts(library);
        library.useHost(loadHostSpeaking("ninth.dll", "Korean"));
        library.term();
    };
    EXPECT_EXIT(callNineHosts(), ExitedWithCode(1),
                isFatalBox("wirebenchv.lib was unable to locate a suitable location to resolve \"GetLangStr\". This "
                           "may happen when too many instances of Wirebench have been loaded into the same process."));
}

} // namespace
