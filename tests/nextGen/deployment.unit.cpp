/*
 * Exercises the deployment runtime that is kept for each host application, from the token map and
 * name table beneath it up to the task creators that consult it. A tDeploymentAccess finds or
 * makes the runtime through a token in the application's settings, and on its end drops a runtime
 * that holds no compiled names. The fixture's deploy() therefore adds a compiled name before it
 * deploys. Imported objects land in an offline store, which the tests read back as text. The
 * destructor gives the references back, as runtimes outlive a single access.
 */
#include "frame/host/manager.h"
#include "frame/tTokenMap.h"
#include "nextGen/tDeploymentRuntimeManager.h"
#include "support/taskTest.h"

namespace nTest {
namespace {

using TokenMap = LibraryTest;

TEST_F(TokenMap, CountsUpAndAfterWrappingRestsWhatWasFreedLately)
{
    // The range holds 103 tokens, 1000 to 1102, both ends included.
    tTokenMap<int, 1000, 1102> map;
    int object = 0;
    tStatus2 status;
    // Issues a token and frees it at once, so that it goes straight to the resting ones.
    const auto cycle = [&] {
        const uint32_t token = map.issueToken(&object, status);
        map.releaseToken(token, status);
        return token;
    };
    EXPECT_EQ(map.issueToken(&object, status), 1000U);
    for (uint32_t token = 1001; token <= 1102; ++token) {
        ASSERT_EQ(cycle(), token);
    }
    // 1000 is live and the last hundred rest, which leaves two.
    EXPECT_EQ(map.issueToken(&object, status), 1001U);
    EXPECT_EQ(map.issueToken(&object, status), 1002U);
    // With no token to give, the answer is 1103, one past the range, and the status holds the
    // error.
    EXPECT_EQ(map.issueToken(&object, status), 1103U);
    EXPECT_EQ(status.getCode(), -50150);

    EXPECT_EQ(map.releaseToken(1001, clearStatus(status)), &object);
    // Freeing 1001 makes it the newest of the resting hundred, which pushes out the oldest, 1003.
    // So 1003 is issued next, while 1001 still rests and its lookup finds nothing.
    EXPECT_EQ(map.issueToken(&object, status), 1003U);
    EXPECT_EQ(map.lookupToken(1002, status), &object);
    EXPECT_EQ(map.lookupToken(1001, status), nullptr);
    EXPECT_EQ(status.getCode(), -50020);
}

using NameTable = LibraryTest;

TEST_F(NameTable, FindsNamesInAnyCaseAndKeepsThemInBucketOrderAsItGrows)
{
    tNameTable<int> table;
    tStatus2 status;
    // Recomputes each name's bucket in the order of the walk. Names that share a bucket give equal
    // numbers, which still count as sorted.
    const auto isInBucketOrder = [&](uint64_t buckets) {
        std::vector<uint64_t> order;
        table.forEach([&](std::u16string_view name, int) { order.push_back(hashCaseInsensitive(name) % buckets); });
        return std::ranges::is_sorted(order);
    };
    for (int i = 1; i <= 400; ++i) {
        *table.insert(toUtf16("Maß " + describe(i)), status) = i;
        // The table grows when the names outnumber the buckets: name 193 still fits 193 buckets,
        // name 194 brings 389, and name 390 brings 769.
        ASSERT_TRUE(isInBucketOrder(i <= 193 ? 193 : i <= 389 ? 389 : 769)) << i;
    }
    // Case folding turns "ß" into "SS", so "MASS 7" is the name inserted as "Maß 7". Inserting it
    // again returns the value already there, 7, rather than a new one.
    for (int i = 1; i <= 400; ++i) {
        const std::u16string name = toUtf16("MASS " + describe(i));
        ASSERT_EQ(*table.insert(name, status), i);
        table.erase(name);
        ASSERT_EQ(table.find(name), nullptr);
    }
    EXPECT_TRUE(table.empty());
}

constexpr HostApplicationRef kApplication{7};
// What the ProjectStorage setting reads once the runtime has gone.
const std::string kNoRuntime = "3489660927";
// Two tasks, of which the tests deploy Bench. The indentation puts A and B below Bench, and Deep
// below A.
const std::string kDefinition = "14796 Other\n14796 Bench\n 1 A;Dev1/in0\n  9 Deep\n 1 B;Dev1/in1\n";

class Deployment : public LibraryTest {
protected:
    // A release returns true while references remain, so the loop runs until the last one has gone
    // and the runtime can end with this access. The default application is included because one
    // test deploys to it, and the status is cleared because a test may leave an error in it.
    ~Deployment() override
    {
        for (const HostApplicationRef application : {HostApplicationRef{}, kApplication}) {
            const tDeploymentAccess runtime(&application, clearStatus(status));
            while (runtime && runtime->releaseTableReference(tDeploymentRuntime::kCompiledNames, name)) {
            }
        }
    }

    static std::string setting(const std::string& key)
    {
        return host().getSetting(kApplication, "VD-Korvo." + key).value_or("none");
    }

    static std::string store() { return korvo::describeStore(setting("OfflineStorage")); }

    // The temporary ends within the statement, so the code returned also covers what went wrong
    // while the access was ending.
    int32_t access()
    {
        static_cast<void>(tDeploymentAccess(&kApplication, clearStatus(status)));
        return status.getCode();
    }

    // The compiled name comes first, for without one the runtime and the deployment would go when
    // this access ends. Returns true for a definition that could not be imported and false for one
    // that was. The status is not cleared here.
    bool deploy(const std::string& definition, HostApplicationRef application = kApplication)
    {
        const tDeploymentAccess runtime(&application, status);
        runtime->addCompiledName(name, "compiled", status);
        return runtime->addDeployedTask(name, definition, tFileFormat{3}, "{}", status);
    }

    const tWideString name{u"Bench"};
    tStatus2 status;
};

TEST_F(Deployment, ARuntimeWithoutCompiledNamesLastsForOneAccess)
{
    // The exact tokens can be expected only where no earlier test has used any up.
    inFreshProcess([&] {
        for (const char* token : {"3221225472", "3221225473"}) {
            {
                const tDeploymentAccess runtime(&kApplication, status);
                EXPECT_EQ(setting("ProjectStorage"), token);
            }
            // Read after the inner scope, since it is the end of the access that removes the
            // runtime. The second round then gets the next token, not the first one again.
            EXPECT_EQ(setting("ProjectStorage"), kNoRuntime);
            EXPECT_EQ(setting("OfflineStorage"), "127.0.0.1:INMEMORY=1");
        }
        EXPECT_EQ(status.getCode(), 0);
    });
}

TEST_F(Deployment, ATokenOfNoRuntimeIsRefused)
{
    // No runtime was ever issued this token. The access must report that rather than make a new
    // runtime in its place, and creating a task must fail with the same code and leave no task
    // behind.
    host().setSetting(kApplication, "VD-Korvo.ProjectStorage", "12345");
    EXPECT_EQ(access(), -50020);
    HostRefnum refnum{};
    EXPECT_EQ(KrvCreateTask140(&kApplication, &refnum, nullptr, nullptr, 1, nullptr, nullptr), -50020);
    EXPECT_EQ(korvo::liveTasks(), 0);
}

TEST_F(Deployment, ARuntimeStaysUntilItsSettingHasBeenCleared)
{
    // The third call of each is the one made at the end of the first access.
    for (const char* function : {"TargetAppGetConfigSettings", "TargetAppSetConfigSettings"}) {
        // Starts the settings and the count of calls afresh, so that the third call is the same
        // one in both rounds.
        host().reset();
        host().journal().script(function, 1, 3);
        EXPECT_EQ(access(), -50150);
        EXPECT_NE(setting("ProjectStorage"), kNoRuntime);
        // The setting still names the runtime, so this access finds it again and its end can clear
        // the setting that the first one could not.
        EXPECT_EQ(access(), 0);
        EXPECT_EQ(setting("ProjectStorage"), kNoRuntime);
    }
}

TEST_F(Deployment, ALackOfMemoryDoesNotLoseARuntime)
{
    deploy(kDefinition);
    const std::string token = setting("ProjectStorage");
    // Repeats the access with one allocation after another failing, and checks the status after
    // each failure. An unchanged token afterwards shows that the runtime was neither dropped nor
    // replaced.
    failEachAllocation(
        korvo::allocations(), [&] { access(); }, [&] { EXPECT_EQ(status.getCode(), -50352); });
    EXPECT_EQ(setting("ProjectStorage"), token);
}

TEST_F(Deployment, ImportsATaskWithAllThatBelongsToItUntilItsLastReferenceGoes)
{
    watch();
    EXPECT_FALSE(deploy(kDefinition));
    // Deep stands between A and B in the definition but is added after B.
    EXPECT_THAT(korvo::journal().take("addObject"), ElementsAre(R"(addObject(14796, "Bench"))", R"(addObject(1, "A"))",
                                                                R"(addObject(1, "B"))", R"(addObject(9, "Deep"))"));
    // Only the named task and what belongs to it are imported; the line of Other is all that the
    // store lacks.
    EXPECT_EQ("14796 Other\n" + store(), kDefinition);

    // The same name in another case replaces the content but adds a reference, so it takes two
    // releases to empty the store.
    EXPECT_FALSE(deploy("14796 BENCH"));
    const tDeploymentAccess runtime(&kApplication, status);
    EXPECT_TRUE(runtime->releaseTableReference(tDeploymentRuntime::kDeployedTasks, name));
    EXPECT_EQ(store(), "14796 BENCH\n");
    EXPECT_FALSE(runtime->releaseTableReference(tDeploymentRuntime::kDeployedTasks, name));
    EXPECT_EQ(store(), "");
}

TEST_F(Deployment, KeepsAFailedImportWithItsResourceAndDeletesNothingForIt)
{
    EXPECT_TRUE(deploy("no definition"));
    // Puts a task of the same name into the store behind the runtime's back. The failed import
    // does not own it, so releasing that import must leave it there, as the last check shows.
    korvo::addToStore(setting("OfflineStorage"), "14796 Bench");
    const tDeploymentAccess runtime(&kApplication, status);
    // "bench" and "Bench" are one resource, and the later registration replaces the texts of the
    // earlier. The search joins it with the import status of the deployment of that name.
    runtime->addRegisteredResource(tWideString(u"bench"), "old", "old", status);
    runtime->addRegisteredResource(name, "metadata", "display", status);

    tList<tTaskResource> resources;
    runtime->searchTaskResources(resources, status);
    EXPECT_THAT(resources, ElementsAre(testing::FieldsAre("metadata", "display", korvo::kErrorBadDefinition)));

    EXPECT_TRUE(runtime->takeChange());
    // Asking takes the change away, so a second call in a row answers false until something
    // changes again.
    EXPECT_FALSE(runtime->takeChange());
    runtime->releaseTableReference(tDeploymentRuntime::kDeployedTasks, name);
    EXPECT_TRUE(runtime->takeChange());
    EXPECT_EQ(store(), "14796 Bench\n");
}

TEST_F(Deployment, HandsOutACompiledNameOrSaysWhyNot)
{
    deploy(kDefinition);
    const tDeploymentAccess runtime(&kApplication, status);
    tOwnedHostBlock<char> block;
    // Starts at 9 so that the 0 for an unknown name is seen to be written. Other is in the
    // definition, but only Bench was given a compiled name.
    uint32_t found = 9;
    runtime->lookupCompiledName(tWideString(u"Other"), block.variable(), &found, status);
    EXPECT_EQ(found, 0U);

    failEachAllocation(
        host().allocations(), [&] { runtime->lookupCompiledName(name, block.variable(), &found, clearStatus(status)); },
        [&] { EXPECT_EQ(std::pair(status.getCode(), found), std::pair(-50352, 0U)); });
    EXPECT_EQ(found, 1U);
    EXPECT_STREQ(block.get(), "compiled");
}

TEST_F(Deployment, AnImportThatRunsOutOfMemoryIsWholeOrAbsent)
{
    // Gives the runtime a compiled name, which outlasts the undeploying below.
    deploy("14796 Bench");
    const tDeploymentAccess runtime(&kApplication, status);
    const auto undeploy = [&] { runtime->releaseTableReference(tDeploymentRuntime::kDeployedTasks, name); };
    undeploy();
    failEachAllocation(
        korvo::allocations(), [&] { runtime->addDeployedTask(name, kDefinition, {}, "{}", clearStatus(status)); },
        [&] {
            const tDeployedTaskRecord* record = runtime->findDeployedTask(name);
            // Memory can run out before or after the record exists. Without a record the status
            // holds the error; with one, the record keeps it as its import status. The store must
            // be empty either way.
            EXPECT_EQ(record ? record->importStatus : status.getCode(), -50352);
            EXPECT_EQ(store(), "");
            // Removes the failed record, so that the next attempt starts without one.
            undeploy();
        });
    EXPECT_EQ("14796 Other\n" + store(), kDefinition);
}

TEST_F(Deployment, KeepsItsNamesFromTheCreatorsThatAsk)
{
    HostRefnum refnum{};
    tTask* task = nullptr;
    // Blanks around the name and its case make no difference: this still meets the deployed
    // "Bench".
    const HostText sameName(" BENCH ");
    const HostText error;

    deploy(kDefinition);
    EXPECT_EQ(KrvCreateTask140(&kApplication, &refnum, sameName, nullptr, 1, nullptr, error), -200089);
    EXPECT_THAT(error.text(), HasSubstr("/wbtask/"));
    // The name is deployed for kApplication only. This creator takes no application, so the name
    // is free for it.
    EXPECT_EQ(KrvCreateTask110(&refnum, sameName, nullptr, 1, nullptr, error), 0);
    KrvDestroyTask110(refnum, error);

    // Now the name is also deployed for the default application, which is where creators without
    // an application look, as does KrvCreateTask140 when given a null one. The assistant's creator
    // is not held to it.
    deploy(kDefinition, {});
    EXPECT_EQ(KrvCreateTask(sameName, nullptr, &task, nullptr, error), -200089);
    EXPECT_EQ(KrvCreateTask110(&refnum, sameName, nullptr, 1, nullptr, error), -200089);
    EXPECT_EQ(KrvCreateTask120(&refnum, sameName, nullptr, 1, nullptr, nullptr, error), -200089);
    EXPECT_EQ(KrvCreateTask140(nullptr, &refnum, sameName, nullptr, 1, nullptr, error), -200089);
    EXPECT_EQ(KrvCreateAssistantTask(&refnum, sameName, nullptr, 1, nullptr, error), 0);
}

TEST_F(Deployment, HandsItsImportStatusToATaskThatIsMadeOnFirstUse)
{
    // Pairs the status of the import with the one that the new task receives. Here -200429 is
    // handed on as 0, while -5 and 5 pass unchanged.
    for (const auto& [imported, handedOn] : {std::pair(0, 0), {-200429, 0}, {-5, -5}, {5, 5}}) {
        korvo::journal().script("tStringStorageURL", imported);
        deploy(kDefinition);
        watch();
        uint64_t session = 0;
        EXPECT_EQ(KrvAutoCreateSessionWithWBContext(HostText("bench").variable(), &session, &kApplication), 0);
        KrvDestroyTask(reinterpret_cast<tTask*>(session), nullptr);
        // A refnum that carries just the name and has no task yet; the channel call below makes
        // the task on first use.
        const HostRefnum refnum = host().newRefnum("bench");
        peek().setTracing(false);
        KrvCreateAIVoltageChan(&kApplication, refnum, "Dev1/in5"_h, nullptr, {}, 0, 1, {}, nullptr, nullptr, nullptr);
        KrvDestroyTask110(refnum, nullptr);

        const std::string code = describe(handedOn);
        // One creation came from the session call and one from the refnum. They differ in the
        // second argument and in the registrar, but receive the same status.
        EXPECT_THAT(korvo::journal().take("KAPIAuto"),
                    ElementsAre(StartsWith("KAPIAutoCreateTask(\"bench\", 0, " + code + ", NULL"),
                                StartsWith("KAPIAutoCreateTask(\"bench\", 1, " + code + ", registrar")));
    }
}

TEST_F(Deployment, ServesThreadsThatCreateTasksAtOnce)
{
    onThreads(4, [](int) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(KrvDestroyTask110(newTask(""), nullptr), 0);
        }
    });
}

} // namespace
} // namespace nTest
