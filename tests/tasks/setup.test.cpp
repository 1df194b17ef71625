/*
 * Checks the calls that set a task up around its channels: watchdog, expiration states, logging,
 * new log files and buffer sizes. Most tests compare what was passed on to the framework with what
 * was traced; the journal writes "locked task" where a call holds the task's lock and "task" where
 * it does not. The last two tests check this with real threads: a blocked read keeps the lock
 * while other calls either get through, wait, or fail before asking for it. Those reads end only
 * by KrvAbort, so the checks that need the lock held come before it.
 */
#include "support/taskTest.h"

#include <future>
#include <thread>

namespace nTest {
namespace {

// The journal prints this attribute in decimal, as 12266.
constexpr uint32_t kStartNewFile = 0x2FEA;

/// State, desired and actual value.
std::string fieldsOf(const nVDMEL200::tAttributeOf<uint32_t>& attribute)
{
    // For example "1 1 0" is an attribute set by the user to 1 whose actual value is still 0.
    return describe(attribute.state) + ' ' + describe(attribute.desiredValue) + ' ' + describe(attribute.actualValue);
}

/// Refuses every change.
struct BlockingValidator final : nVDMEL200::iStateValidator {
    // Leaves the status alone, so the -200557 expected below comes from the code that asks the
    // validator.
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 1; }
};

class Setup : public TaskTest {
protected:
    Setup() { watch(); }

    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        std::vector<std::string> calls = korvo::journal().take();
        // Tracing a call reads the task's name, which the journal records too. Removing those
        // entries leaves the calls that do the work, in their order.
        std::erase(calls, "getTaskName()");
        return calls;
    }
};

TEST_F(Setup, WatchdogControlsTraceTheirActionAndOnlyTheOlderTakesTheLock)
{
    // Action 2 has no name and is traced as an empty text, yet it is still passed to the framework
    // as 2 and succeeds.
    const std::pair<uint32_t, std::string> actions[] = {{0, "ResetTimer"}, {1, "ClearExpiration"}, {2, ""}};
    for (const auto& [action, name] : actions) {
        SCOPED_TRACE(action);
        const std::string inputs = tracedOnTask("KrvWatchdogControl") + R"(, watchdogAction:110=")" + name + '"';
        EXPECT_EQ(KrvWatchdogControl(task, action, error), 0);
        EXPECT_EQ(tracedCall(), inputs + ")" + kTracedSuccess);
        // The incoming status -5 is handed on and traced but does not become the result. The trace
        // gives this function the name of the older one, so only the extra input tells them apart
        // there.
        EXPECT_EQ(KrvWatchdogControl1620(task, action, -5, error), 0);
        EXPECT_EQ(tracedCall(), inputs + ", incomingStatus:3=-5)" + kTracedSuccess);
        EXPECT_THAT(korvo::journal().take("Watchdog"),
                    ElementsAre("WatchdogControl(locked task, " + describe(action) + ")",
                                "WatchdogControl1620(task, " + describe(action) + ", -5)"));
    }
}

TEST_F(Setup, ExpirationStatesReachTheFrameworkTogetherOrNotAtAll)
{
    std::vector<std::string> names;
    std::vector<double> values;
    std::vector<tWatchdogAOExpirState> states;
    // Ten elements are more than the trace shows. It stops after five texts, c0 to c4, and eight
    // numbers, 0.5 to 7.5, but still gives the size as 10. The framework must receive all ten.
    for (int i = 0; i < 10; ++i) {
        names.push_back("c" + describe(i));
        values.push_back(i + 0.5);
        states.push_back(tWatchdogAOExpirState{i});
    }
    const HostTexts channels(names);
    const HostNumbers<double> outputValues(values);
    const HostNumbers<tWatchdogAOExpirState> outputStates(states);
    EXPECT_EQ(
        KrvCfgWatchdogAOExpirStates(task, channels.variable(), outputValues.variable(), outputStates.variable(), error),
        0);
    EXPECT_THAT(korvo::journal().take("Cfg"), ElementsAre("CfgWatchdogAOExpirStates(task, " + describe(names) + ", " +
                                                          describe(values) + ", " + describe(states) + ")"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCfgWatchdogAOExpirStates") +
                                R"(, aoExpirChans.size:3=10, aoExpirChans[0]:110="c0", aoExpirChans[1]:110="c1", )"
                                R"(aoExpirChans[2]:110="c2", aoExpirChans[3]:110="c3", aoExpirChans[4]:110="c4", )"
                                "aoExpirValues.size:3=10, aoExpirValues:20=[0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5], "
                                "aoExpirStates.size:3=10, aoExpirStates:4=[0, 1, 2, 3, 4, 5, 6, 7])" +
                                kTracedSuccess);

    // One missing array empties the others; the trace shows those that there are.
    const HostTexts two({"a", "b"});
    // Made from nullptr, this stands for an array that is missing, as opposed to one that is
    // present but empty.
    const HostNumbers<tLevel> noLevels(nullptr);
    const HostNumbers<tWatchdogCOExpirState> coStates({tWatchdogCOExpirState{3}});
    // The two channel names are traced, but without the levels the framework gets two empty
    // arrays, and the call still returns 0.
    EXPECT_EQ(KrvCfgWatchdogDOExpirStates(task, two.variable(), noLevels.variable(), error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCfgWatchdogDOExpirStates") +
                                R"(, doExpirChans.size:3=2, doExpirChans[0]:110="a", doExpirChans[1]:110="b"))" +
                                kTracedSuccess);
    EXPECT_EQ(KrvCfgWatchdogCOExpirStates(task, nullptr, coStates.variable(), error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCfgWatchdogCOExpirStates") +
                                ", coExpirStates.size:3=1, coExpirStates:4=[3])" + kTracedSuccess);
    EXPECT_EQ(KrvCfgWatchdogAOExpirStates(task, channels.variable(), nullptr, outputStates.variable(), error), 0);
    // Drops the trace of the call above, which is not compared, so that the next tracedCall() does
    // not meet it.
    peek().take();
    EXPECT_THAT(korvo::journal().take("Cfg"),
                ElementsAre("CfgWatchdogDOExpirStates(task, [], [])", "CfgWatchdogCOExpirStates(task, [], [])",
                            "CfgWatchdogAOExpirStates(task, [], [], [])"));

    // A handle without a block is an empty array, which leaves the others as they are.
    const HostArray<tLevel>* noBlock = nullptr;
    // Adds the level of indirection that makes &blockless a handle that is not null itself but
    // leads to a null block.
    const HostArray<tLevel>* const* blockless = &noBlock;
    // Unlike the missing array above, this one leaves the names alone: the framework gets "a" and
    // "b" with no levels, and the differing lengths are not refused here.
    EXPECT_EQ(KrvCfgWatchdogDOExpirStates(task, two.variable(), &blockless, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCfgWatchdogDOExpirStates") +
                                R"(, doExpirChans.size:3=2, doExpirChans[0]:110="a", doExpirChans[1]:110="b"))" +
                                kTracedSuccess);
    EXPECT_THAT(korvo::journal().take("Cfg"), ElementsAre("CfgWatchdogDOExpirStates(task, " +
                                                          describe(std::vector<std::string>{"a", "b"}) + ", [])"));
}

TEST_F(Setup, LoggingTracesItsEnumerationsAsRecordsAndFiltersItsTexts)
{
    // The file and group names are trimmed for the framework and traced with their spaces. The
    // mode and the operation are passed on as plain numbers, while the trace puts a second number
    // in front of each.
    EXPECT_EQ(KrvConfigureLogging(task, " f.log "_h, tLoggingMode{10375}, " g "_h, tLoggingOperation{15732}, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvConfigureLogging") +
                                R"(, filePath:110=" f.log ", loggingMode:103={0x2EC5, 10375}, groupName:110=" g ", )"
                                "operation:103={0x2EC7, 15732})" +
                                kTracedSuccess);
    // Traced under the name KrvStartNewFile and passed on without the lock.
    EXPECT_EQ(KrvStartNewFile1620(task, " n.log "_h, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvStartNewFile") + R"(, filePath:110=" n.log ")" + ")" + kTracedSuccess);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIConfigureLogging(task, "f.log", 10375, "g", 15732))",
                                                           R"(KAPIStartNewFile(task, "n.log"))"));
}

TEST_F(Setup, StartingANewFileCommitsOneEveryTime)
{
    // The second round finds the attribute already at "1 1 1" and must commit again all the same;
    // skipping an unchanged value would mean no second file.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(KrvStartNewFile(task, error), 0);
        EXPECT_EQ(frameworkCalls(), std::vector<std::string>({"getReadAttributePtr(locked task, 12266)",
                                                              "commit(12266)", "setAttributeStateNotVerified()"}));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvStartNewFile") + ")" + kTracedSuccess);
        EXPECT_EQ(fieldsOf(attributeOf<uint32_t>(task, kStartNewFile)), "1 1 1");
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Setup, StartingANewFileFollowsTheRuleOfSettingAnAttribute)
{
    BlockingValidator blocking;
    // The cases vary the commit strategy, the validator and the scripted results. Without a
    // strategy, a value already held ends the call early and a validator can refuse it; with one,
    // the commit decides. A failing case leaves the fields at "0 0 0", so neither the state nor
    // the desired value is changed by an attempt that did not succeed. The marks flag tells
    // whether setAttributeStateNotVerified() is expected.
    const struct {
        std::string name;
        std::function<void(nVDMEL200::tAttributeOf<uint32_t>&)> prepare;
        int32_t code;
        std::string fields;
        bool marks;
    } cases[] = {
        {"held without a commit",
         [](auto& attribute) {
             // Without a strategy, a user state and a desired value of 1 already match what the
             // call would set. The actual value staying 0 shows that nothing was done.
             attribute.committalStrategy = nullptr;
             attribute.state = nVDMEL200::tValueState::kSetByUser;
             attribute.desiredValue = 1;
         },
         0, "1 1 0", false},
        {"set without a commit", [](auto& attribute) { attribute.committalStrategy = nullptr; }, 0, "1 1 1", true},
        {"blocked without a commit",
         [&](auto& attribute) {
             attribute.committalStrategy = nullptr;
             attribute.stateValidator = &blocking;
         },
         -200557, "0 0 0", false},
        // A block does not hold against a commit.
        {"blocked with a commit", [&](auto& attribute) { attribute.stateValidator = &blocking; }, 0, "1 1 1", true},
        {"failing its commit", [](auto&) { korvo::journal().script("commit", -3); }, -3, "0 0 0", false},
        {"hidden", [](auto&) { korvo::journal().script("getReadAttributePtr", 5); }, -89000, "0 0 0", false},
    };
    for (const auto& [name, prepare, code, fields, marks] : cases) {
        SCOPED_TRACE(name);
        // Each case gets its own task, because prepare changes the attribute in place.
        const HostRefnum other = newTask("O");
        tTask* const target = taskOf(other);
        // Refers into the task, so it must not be used after KrvDestroyTask110() below.
        auto& attribute = attributeOf<uint32_t>(target, kStartNewFile);
        prepare(attribute);
        // Clears what creating the task recorded. Results scripted by prepare stay in force, as
        // the cases expecting -3 and -89000 need them.
        korvo::journal().take();
        const HostText caseError("old");
        EXPECT_EQ(KrvStartNewFile(target, caseError), code);
        EXPECT_EQ(fieldsOf(attribute), fields);
        // The prefix "set" picks out setAttributeStateNotVerified(), which is expected once after
        // a change and not at all otherwise.
        EXPECT_THAT(korvo::journal().take("set"), SizeIs(marks ? 1 : 0));
        EXPECT_THAT(caseError.text(),
                    code == 0 ? testing::Matcher<std::string>("old") : StartsWith("Error " + describe(code)));
        // The validator is a local object on the stack, so it is detached before the task that
        // points to it is destroyed.
        attribute.stateValidator = nullptr;
        EXPECT_EQ(KrvDestroyTask110(other, nullptr), 0);
        // Keeps the journal and scripted results of this case away from the next; watch() is then
        // called again as in the fixture, and the trace is emptied.
        korvo::journal().reset();
        watch();
        peek().take();
    }
}

TEST_F(Setup, BufferSizesAreWidenedWithoutSignAndReadBack)
{
    // The largest 32-bit value shows a wrong widening: taken as signed it would turn into -1
    // instead of 4294967295.
    EXPECT_EQ(KrvInputBufferConfig(task, UINT32_MAX, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvInputBufferConfig") + ", bufferSize:1=4294967295)" + kTracedSuccess);
    EXPECT_EQ(KrvOutputBufferConfig(task, 500, " out "_h, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvOutputBufferConfig") + R"(, bufferSize:1=500, bufferName:110=" out ")" +
                                ")" + kTracedSuccess);
    EXPECT_EQ(KrvOutputBufferConfig(task, 0, nullptr, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre("KAPIInputBufferConfig(locked task, 4294967295)",
                                                           R"(KAPIOutputBufferConfig(locked task, 500, "out"))",
                                                           R"(KAPIOutputBufferConfig(locked task, 0, ""))"));

    // The starting values differ from the expected ones, so both getters have to write their
    // output.
    uint32_t input = 0, output = 7;
    EXPECT_EQ(get186C(task, nullptr, tAttributeID{0x186C}, &input, nullptr), 0);
    EXPECT_EQ(get186D(task, nullptr, tAttributeID{0x186D}, &output, nullptr), 0);
    // The output size is 0 because the second configuration replaced the 500 of the first.
    EXPECT_EQ(std::pair(input, output), std::pair(UINT32_MAX, 0U));
}

TEST_F(Setup, ThreadsGetThroughWhileAReadHoldsTheLockUnlessTheyTakeIt)
{
    addAnalogInputs(refnum, "Dev1/in0");
    // Makes the read below stop inside the framework while it holds the task's lock.
    korvo::behaviour().blocks = true;
    std::future read = std::async(std::launch::async, [this] {
        double sample = 0;
        return KrvRead1Chan1SampF64(task, -1, &sample, nullptr);
    });
    // Without this wait the calls below could run before the read has the lock and would prove
    // nothing.
    korvo::waitUntilBlocked();

    const HostTexts names({"a"});
    const HostNumbers<tLevel> levels({tLevel{1}});
    // These four calls run on the test's own thread while the read is blocked. If one of them took
    // the lock the test would hang here, as the abort comes only afterwards.
    EXPECT_EQ(KrvWatchdogControl1620(task, 0, 0, nullptr), 0);
    EXPECT_EQ(KrvCfgWatchdogDOExpirStates(task, names.variable(), levels.variable(), nullptr), 0);
    EXPECT_EQ(KrvConfigureLogging(task, nullptr, {}, nullptr, {}, nullptr), 0);
    EXPECT_EQ(KrvStartNewFile1620(task, nullptr, nullptr), 0);
    std::future locking = std::async(std::launch::async, [this] { return KrvWatchdogControl(task, 0, nullptr); });
    // Still waiting after 50 ms means that the older function is held up by the lock.
    EXPECT_EQ(locking.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    // Abort must itself get by without the lock. It ends the read with kErrorAborted, which frees
    // the lock and lets the waiting watchdog call finish with 0.
    EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
    EXPECT_EQ(read.get(), korvo::kErrorAborted);
    EXPECT_EQ(locking.get(), 0);
}

TEST_F(Setup, ThreadsWhoseTextCannotBeConvertedFailWithoutWaitingForTheLock)
{
    addAnalogInputs(refnum, "Dev1/in0");
    // Both texts are made up front, so that their own allocations do not use up the failure
    // scripted later.
    const HostText channels("Dev1/in1");
    const HostText bufferName("out");
    const std::function<int32_t()> calls[] = {
        [&] { return KrvAddChannelsToTask(task, channels, nullptr); },
        [&] { return KrvOutputBufferConfig(task, 10, bufferName, nullptr); },
    };
    peek().setTracing(false); // the trace reads the task's name, which would take the failing allocation
    korvo::behaviour().blocks = true;
    for (const auto& call : calls) {
        std::future read = std::async(std::launch::async, [this] {
            double sample = 0;
            return KrvRead1Chan1SampF64(task, -1, &sample, nullptr);
        });
        korvo::waitUntilBlocked();
        // Set only once the read is blocked, so that the read does not take the failing allocation
        // meant for the call under test.
        korvo::allocations().fail(1);
        std::future refused = std::async(std::launch::async, call);
        // Either it comes to wait for the lock, or it returns without having asked for it.
        while (!korvo::isContended(task) && refused.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            std::this_thread::yield();
        }
        // Had the call asked for the lock before converting its text, it would be waiting now.
        // Since the loop ends in either case, such an error fails this check instead of hanging.
        EXPECT_FALSE(korvo::isContended(task));

        // Comes after the check, because it releases the lock. Both threads can then finish, even
        // if the refused call had been waiting.
        EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
        EXPECT_EQ(read.get(), korvo::kErrorAborted);
        EXPECT_EQ(refused.get(), -50352);
        // Switches the failure off before the next round starts its own read.
        korvo::allocations().fail(0);
    }
}

} // namespace
} // namespace nTest
