/*
 * Tests the exported project functions that register, deploy, search and undeploy tasks for a host
 * application. What one call leaves for the next lives in a runtime that is found through the
 * application's settings and lasts as long as it holds a compiled name. Most tests therefore call
 * registerBench() first, and one shows what happens without it. Results are read back through the
 * search's JSON, the compiled-name lookup, the offline store and the settings themselves.
 */
#include "support/taskTest.h"

#include <vdwbai/project.h>

namespace nTest {
namespace {

constexpr HostApplicationRef kApplication{7};
// An application for calls that must fail early: its settings have to stay unset, which shows that
// no runtime was made for it.
constexpr HostApplicationRef kUntouched{9};
const std::string kBench = "14796 Bench\n 1 A;Dev1/in0\n";

/// A block that the library hands out, disposed by the test.
struct PointerBlock {
    PointerBlock() = default;
    // A copy would dispose the same block twice.
    PointerBlock(const PointerBlock&) = delete;
    PointerBlock& operator=(const PointerBlock&) = delete;
    ~PointerBlock()
    {
        // The block comes from the host's memory manager and has to go back to it.
        if (bytes) {
            HOST(nWirebench, DSDisposePtr)(bytes);
        }
    }

    char* bytes = nullptr;
};

class Project : public LibraryTest {
protected:
    // Each registration or deployment may hold a reference of its own, so every name is undeployed
    // several times. A runtime left over would reach into the next test; calls that find nothing
    // to undeploy are ignored.
    ~Project() override
    {
        for (const HostApplicationRef application : {kApplication, kUntouched}) {
            for (const char* name : {"Bench", "A", "B"}) {
                for (int reference = 0; reference < 4; ++reference) {
                    ngProject_UndeployTask(application, name);
                }
            }
        }
    }

    static std::string setting(HostApplicationRef application, const std::string& key)
    {
        return host().getSetting(application, "VD-Korvo." + key).value_or("none");
    }

    static std::string store() { return korvo::describeStore(setting(kApplication, "OfflineStorage")); }

    /// Keeps the application's runtime.
    static void registerBench() { EXPECT_EQ(ngProject_RegisterTask1(&kApplication, "Bench", "c", "m", "d"), 0); }

    static std::string search()
    {
        // Asks for the size first, which includes the terminator, and then for the text in a
        // buffer of just that size.
        const int32_t size = ngProject_SearchTaskResources(kApplication, 0, nullptr, 0);
        // A negative size is an error code, so the string gets at least one byte instead of a huge
        // length.
        std::string text(static_cast<size_t>(std::max(size, 1)), '#');
        EXPECT_EQ(ngProject_SearchTaskResources(kApplication, 0, text.data(), static_cast<uint32_t>(size)), 0);
        return text.c_str();
    }

    static std::pair<uint32_t, std::string> compiledNameOf(const char* name)
    {
        PointerBlock block;
        // Starts at 9, a value the call does not answer, so that a missing write shows.
        uint32_t found = 9;
        EXPECT_EQ(ngProject_ResourceNameToCompiledName(name, &block.bytes, &found, &kApplication), 0);
        return {found, block.bytes ? block.bytes : "no block"};
    }
};

// What the search lists after ngProject_DeployTask: no metadata or display text of the caller's,
// just these defaults.
const std::string kDeployedResource = R"({"metadata":"{}","display":"","status":{"code":0}})";

TEST_F(Project, DeploysADefinitionInPlaceOfAllThatWentByItsName)
{
    // Registers twice, so that there are two references for the deployment to sweep away.
    registerBench();
    registerBench();
    for (int deployment = 0; deployment < 2; ++deployment) {
        EXPECT_EQ(ngProject_DeployTask(kApplication, 3, kBench.c_str()), 0);
        EXPECT_EQ(store(), kBench);
        EXPECT_EQ(search(), "[" + kDeployedResource + "]");
        // The registered compiled name "c" has been replaced by an empty one, which still counts
        // as found.
        EXPECT_EQ(compiledNameOf("BENCH"), std::pair(1U, ""s));
    }
    // One reference of each is all that there is.
    EXPECT_EQ(ngProject_UndeployTask(kApplication, "bench"), 0);
    EXPECT_EQ(store(), "");
    // The one undeployment took the compiled name as well, so the runtime has gone and the setting
    // holds the value that stands for none.
    EXPECT_EQ(setting(kApplication, "ProjectStorage"), "3489660927");
}

TEST_F(Project, DeploysNothingFromADefinitionWithoutExactlyOneTask)
{
    // No task at all, two tasks, and an object that is not a task. A text that cannot be read as a
    // definition gets the importer's own error instead.
    for (const char* definition : {"", "14796 Bench\n14796 Other", "1 A;Dev1/in0"}) {
        EXPECT_EQ(ngProject_DeployTask(kUntouched, 3, definition), -224514) << definition;
    }
    EXPECT_EQ(ngProject_DeployTask(kUntouched, 3, "no definition"), korvo::kErrorBadDefinition);
    // Not even a runtime was made for it.
    EXPECT_EQ(setting(kUntouched, "ProjectStorage"), "none");
}

TEST_F(Project, CreatesADeployedTaskOnFirstUseWithItsImportStatus)
{
    registerBench();
    for (const auto& [definition, imported] : {std::pair(kBench, 0), {"no definition"s, korvo::kErrorBadDefinition}}) {
        // Returns 0 for the broken definition too. Its error is kept with the deployment, appears
        // in the search and is handed to the task on first use.
        EXPECT_EQ(ngProject_DeployTask1(&kApplication, "Bench", 3, definition.c_str(), "{}", 1), 0);
        EXPECT_EQ(search(), R"([{"metadata":"m","display":"d","status":{"code":)" + describe(imported) + "}}]");

        HostRefnum refnum{};
        // The name is taken even when the import has failed.
        EXPECT_EQ(KrvCreateTask140(&kApplication, &refnum, "bench"_h, nullptr, 1, nullptr, nullptr), -200089);
        // The refnum has only a name so far; the channel call finds no task for it and has the
        // deployed one created.
        refnum = host().newRefnum("bench");
        watch();
        KrvCreateAIVoltageChan(&kApplication, refnum, "Dev1/in5"_h, nullptr, {}, 0, 1, {}, nullptr, nullptr, nullptr);
        KrvDestroyTask110(refnum, nullptr);
        EXPECT_THAT(korvo::journal().take("KAPIAuto"),
                    AllOf(Not(IsEmpty()),
                          Each(StartsWith("KAPIAutoCreateTask(\"bench\", 1, " + describe(imported) + ", registrar"))));
        // Takes back the deployment but not the registration made before the loop, whose "m" and
        // "d" the second round finds again.
        EXPECT_EQ(ngProject_UndeployTask1(&kApplication, "Bench", 1), 0);
    }
}

TEST_F(Project, DeploysATaskSavedToAText)
{
    const HostRefnum saved = newTask("Saved");
    addAnalogInputs(saved, "Dev1/in3");
    const HostText text;
    ASSERT_EQ(KrvSaveTaskToString(&kApplication, taskOf(saved), "Bench"_h, {}, text, nullptr), 0);
    // The original is destroyed first, so the deployment has only the saved text to work from. The
    // text names the task "Bench", the name it was saved under.
    KrvDestroyTask110(saved, nullptr);

    registerBench();
    EXPECT_EQ(ngProject_DeployTask(kApplication, 0, textOf(text).c_str()), 0);
    EXPECT_EQ(store(), textOf(text));
    EXPECT_EQ(search(), "[" + kDeployedResource + "]");
    HostRefnum refnum{};
    EXPECT_EQ(KrvCreateTask140(&kApplication, &refnum, "Bench"_h, nullptr, 1, nullptr, nullptr), -200089);
}

TEST_F(Project, DropsADeploymentWithoutACompiledNameAtOnce)
{
    EXPECT_EQ(ngProject_DeployTask1(&kApplication, "Bench", 3, kBench.c_str(), "{}", 1), 0);
    // Without a compiled name the runtime ended with the call that made it, and the deployment
    // with it. The name is therefore free for the task created below.
    EXPECT_EQ(setting(kApplication, "ProjectStorage"), "3489660927");
    HostRefnum refnum{};
    EXPECT_EQ(KrvCreateTask140(&kApplication, &refnum, "Bench"_h, nullptr, 1, nullptr, nullptr), 0);
    EXPECT_EQ(KrvDestroyTask110(refnum, nullptr), 0);
}

TEST_F(Project, DeploysAndUndeploysByModeAsWirebenchSaysWhetherItIsBuilt)
{
    struct Case {
        const char* host;
        int32_t isBuilt;
        uint32_t mode;
        bool acts;
    };
    // Mode 1 acts here, mode 2 only where the host answers non-zero, as with 5, and mode 3 only
    // where it answers 0. Modes 0 and 4 do nothing, yet the calls still return 0.
    const Case cases[] = {
        {"wbrt.dll", 0, 0, false}, {"wbrt.dll", 0, 1, true},        {"wbrt.dll", 0, 2, false},
        {"wbrt.dll", 0, 3, true},  {"wbrt.dll", 0, 4, false},       {"wbrt.dll", 5, 2, true},
        {"wbrt.dll", 5, 3, false}, {"wbrt_older.dll", 0, 2, false}, {"wbrt_older.dll", 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.host) + ", built " + describe(c.isBuilt) + ", mode " + describe(c.mode));
        useHost(c.host);
        host().journal().script("IsFluxBuiltBinary", c.isBuilt);
        registerBench();
        EXPECT_EQ(ngProject_DeployTask1(&kApplication, "Bench", 3, kBench.c_str(), "{}", c.mode), 0);
        EXPECT_EQ(store(), c.acts ? kBench : "");
        // Where the mode does not act, mode 1 deploys instead, so that the undeployment below has
        // something it must leave in place.
        if (!c.acts) {
            EXPECT_EQ(ngProject_DeployTask1(&kApplication, "Bench", 3, kBench.c_str(), "{}", 1), 0);
        }
        EXPECT_EQ(ngProject_UndeployTask1(&kApplication, "Bench", c.mode), 0);
        EXPECT_EQ(store(), c.acts ? "" : kBench);

        // Removes the compiled name and whatever is still deployed while the settings still lead
        // to the runtime; the reset afterwards clears the host for the next case.
        ngProject_UndeployTask(kApplication, "Bench");
        host().reset();
    }
    // The choice of host would otherwise carry over into later tests.
    useHost("wbrt.dll");
}

TEST_F(Project, RegistersResourcesAndSearchesThemAsJson)
{
    // Two brackets and the terminator.
    EXPECT_EQ(ngProject_SearchTaskResources(kApplication, 0, nullptr, 0), 3);
    EXPECT_EQ(search(), "[]");

    EXPECT_EQ(ngProject_RegisterTask1(&kApplication, "A", "cA", "m\"1\n", "d"), 0);
    // This form takes no metadata or display text: the name serves as metadata and the display
    // stays empty.
    EXPECT_EQ(ngProject_RegisterTask2(1, "B", "cB", &kApplication), 0);
    const std::string a = R"({"metadata":"m\"1\n","display":"d","status":{"code":0}})";
    const std::string b = R"({"metadata":"B","display":"","status":{"code":0}})";
    const std::string both = search();
    // The search follows the order of the name table, not that of registration, so both orders are
    // accepted.
    EXPECT_THAT(both, AnyOf("[" + a + "," + b + "]", "[" + b + "," + a + "]"));

    const auto size = static_cast<uint32_t>(both.size() + 1);
    EXPECT_EQ(ngProject_SearchTaskResources(kApplication, 0, nullptr, 0), static_cast<int32_t>(size));
    std::string buffer(size, '#');
    EXPECT_EQ(ngProject_SearchTaskResources(kApplication, 0, buffer.data(), size - 1), -200228);
    EXPECT_EQ(buffer, std::string(size, '#'));

    EXPECT_EQ(compiledNameOf("b"), std::pair(1U, "cB"s));
    // A first argument of 0 unregisters, and then the compiled name may be null. With 1 a null is
    // refused.
    EXPECT_EQ(ngProject_RegisterTask2(0, "B", nullptr, &kApplication), 0);
    EXPECT_EQ(search(), "[" + a + "]");
    EXPECT_EQ(compiledNameOf("B"), std::pair(0U, "no block"s));
    // Both outputs may be null when the caller wants neither.
    EXPECT_EQ(ngProject_ResourceNameToCompiledName("A", nullptr, nullptr, &kApplication), 0);
}

TEST_F(Project, SaysWhetherAnythingChangedSinceItWasLastAsked)
{
    uint32_t changed = 7;
    EXPECT_EQ(ngProject_HaveTaskResourcesChanged(kApplication, nullptr), -50004);
    registerBench();
    // The registration counts as a change, and the first question uses it up.
    for (const uint32_t expected : {1U, 0U}) {
        EXPECT_EQ(ngProject_HaveTaskResourcesChanged(kApplication, &changed), 0);
        EXPECT_EQ(changed, expected);
    }
    // Undeploying a name that was never deployed counts as a change as well.
    ngProject_UndeployTask1(&kApplication, "Other", 1);
    EXPECT_EQ(ngProject_HaveTaskResourcesChanged(kApplication, &changed), 0);
    EXPECT_EQ(changed, 1U);

    // Without a runtime it stays 1.
    const std::string token = setting(kApplication, "ProjectStorage");
    host().setSetting(kApplication, "VD-Korvo.ProjectStorage", "12345");
    changed = 0;
    // The lookup fails on the foreign token, yet the output is set to 1, so a caller that ignores
    // the code assumes a change.
    EXPECT_EQ(ngProject_HaveTaskResourcesChanged(kApplication, &changed), -50020);
    EXPECT_EQ(changed, 1U);
    // Puts the real token back, without which the destructor could not find the runtime to empty
    // it.
    host().setSetting(kApplication, "VD-Korvo.ProjectStorage", token);
}

TEST_F(Project, KeepsARuntimeWhoseTokenWirebenchCouldNotDeliver)
{
    registerBench();
    // Lets the next read of the settings fail. That must not pass for an application without a
    // runtime, or a new one would take the place of the one that holds "Bench".
    host().journal().script("TargetAppGetConfigSettings", kHostOutOfMemory, 1);
    EXPECT_EQ(ngProject_RegisterTask1(&kApplication, "A", "cA", "m", "d"), -50150);
    EXPECT_EQ(compiledNameOf("Bench"), std::pair(1U, "c"s));
    EXPECT_EQ(compiledNameOf("A"), std::pair(0U, "no block"s));
}

TEST_F(Project, RefusesANullTextBeforeAnythingChanges)
{
    const HostApplicationRef* application = &kUntouched;
    char* block = nullptr;
    uint32_t found = 7;
    // Each call has a single null among otherwise usable arguments, so the refusal can come from
    // that one only.
    const std::function<int32_t()> calls[] = {
        [] { return ngProject_DeployTask(kUntouched, 3, nullptr); },
        [] { return ngProject_UndeployTask(kUntouched, nullptr); },
        [&] { return ngProject_RegisterTask1(application, nullptr, "c", "m", "d"); },
        [&] { return ngProject_RegisterTask1(application, "A", nullptr, "m", "d"); },
        [&] { return ngProject_RegisterTask1(application, "A", "c", nullptr, "d"); },
        [&] { return ngProject_RegisterTask1(application, "A", "c", "m", nullptr); },
        [&] { return ngProject_UnregisterTask1(application, nullptr); },
        [&] { return ngProject_RegisterTask2(1, nullptr, "c", application); },
        [&] { return ngProject_RegisterTask2(1, "A", nullptr, application); },
        [&] { return ngProject_RegisterTask2(0, nullptr, "c", application); },
        [&] { return ngProject_DeployTask1(application, nullptr, 3, kBench.c_str(), "{}", 1); },
        [&] { return ngProject_DeployTask1(application, "A", 3, nullptr, "{}", 1); },
        [&] { return ngProject_DeployTask1(application, "A", 3, kBench.c_str(), nullptr, 1); },
        [&] { return ngProject_UndeployTask1(application, nullptr, 1); },
        [&] { return ngProject_ResourceNameToCompiledName(nullptr, &block, &found, application); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(calls[i](), -50004) << "call " << i;
    }
    // The outputs keep their old values, and the settings below show that not even a runtime was
    // made.
    EXPECT_EQ(std::pair(block, found), std::pair(static_cast<char*>(nullptr), 7U));
    EXPECT_EQ(setting(kUntouched, "ProjectStorage"), "none");
    EXPECT_EQ(setting(kUntouched, "OfflineStorage"), "none");
}

TEST_F(Project, ReportsALackOfMemoryRatherThanAShortAnswer)
{
    EXPECT_EQ(ngProject_RegisterTask1(&kApplication, "A", "compiled", std::string(600, 'm').c_str(), "d"), 0);
    const std::string whole = search();
    std::string text;
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(),
        [&] {
            text.assign(2000, '#');
            code = ngProject_SearchTaskResources(kApplication, 0, text.data(), 2000);
        },
        [&] { EXPECT_EQ(std::pair(code, text), std::pair(-50352, std::string(2000, '#'))); });
    // The string is still 2000 bytes long; c_str() ends it at the terminator.
    EXPECT_EQ(text.c_str(), whole);

    PointerBlock block;
    uint32_t found = 9;
    failEachAllocation(
        host().allocations(),
        [&] { code = ngProject_ResourceNameToCompiledName("A", &block.bytes, &found, &kApplication); },
        [&] {
            EXPECT_THAT(code, AnyOf(-50352, -50150)); // the block, or the settings
            // Both outputs are reset on failure, so a caller never holds a block that was not
            // filled.
            EXPECT_EQ(std::pair(found, block.bytes), std::pair(0U, static_cast<char*>(nullptr)));
        });
    EXPECT_STREQ(block.bytes, "compiled");
}

TEST_F(Project, ServesThreadsOfOneApplicationAtOnce)
{
    registerBench();
    onThreads(4, [](int thread) {
        // Each thread registers and unregisters a name of its own, while "Bench" keeps the shared
        // runtime alive throughout.
        const std::string name = "T" + describe(thread);
        for (int round = 0; round < 20; ++round) {
            EXPECT_EQ(ngProject_RegisterTask1(&kApplication, name.c_str(), "c", "m", "d"), 0);
            // An empty array needs 3 bytes, so more than 3 means that something was listed.
            EXPECT_GT(ngProject_SearchTaskResources(kApplication, 0, nullptr, 0), 3);
            EXPECT_EQ(ngProject_UnregisterTask1(&kApplication, name.c_str()), 0);
        }
    });
    EXPECT_EQ(search(), R"([{"metadata":"m","display":"d","status":{"code":0}}])");
}

} // namespace
} // namespace nTest
