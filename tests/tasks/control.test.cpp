/*
 * Checks the exports that start, stop, abort, query and wait for a task. A test calls an export
 * and then compares three records: the framework's journal, the host's journal and the trace. In
 * the framework's journal "locked task" stands for a call made under the task's lock and "task"
 * for one made without it, which is how the tests tell whether a stop or an abort can get past a
 * call that waits. The last tests use real threads to show that blocked calls do end. Taking lines
 * from a journal removes them, so the order of the checks matters.
 */
#include "support/taskTest.h"
#include "support/waveforms.h"

#include <future>

namespace nTest {
namespace {

using nVDMAS100::tTaskState;

// Gives the task one analog input and a finite sample clock, for the tests that start it or wait
// for it.
class Control : public TaskTest {
protected:
    Control()
    {
        addAnalogInputs(refnum, "Dev1/in0");
        KrvCfgSampClkTiming(task, nullptr, 100, {}, kFinite, 10, nullptr);
        // Watching starts last, so that the journals and the trace hold the calls of the test and
        // not those of this setup.
        watch();
    }

    // Tells whether events were flushed since the last look, and uses those lines up. `Each` also
    // accepts an empty list, so the caller must check the result to learn whether there was a
    // flush at all.
    static bool hasFlushed()
    {
        const std::vector calls = host().journal().take("OM");
        EXPECT_THAT(calls, Each(R"(OMFlushPendingEvents(session, 21, "VDKRV", "Task"))"));
        return !calls.empty();
    }
};

// Modes 7 and 8 have no name and are traced with an empty one, yet both reach the framework. Only
// 8 comes back as an error. The modes that wind a task down, 1, 5 and 7, also flush its events.
TEST_F(Control, EachModeRunsAndFlushesAsItShould)
{
    const struct {
        uint32_t mode;
        std::string name;
        bool windsDown;
    } cases[] = {{0, "Start", false},   {1, "Stop", true},      {2, "Verify", false}, {3, "Commit", false},
                 {4, "Reserve", false}, {5, "Unreserve", true}, {7, "", true},        {8, "", false}};
    for (const auto& [mode, name, windsDown] : cases) {
        SCOPED_TRACE(mode);
        // "task" and not "locked task": the call must not wait for a lock that a blocked read may
        // hold.
        const std::vector<std::string> unlockedCall = {"KAPIControl130(task, " + describe(mode) + ", 1)"};
        const std::string inputs = tracedOnTask("KrvControl") + ", controlMode:110=\"" + name + '"';

        EXPECT_EQ(KrvControl(task, TaskControlMode{mode}, error), mode == 8 ? -200077 : 0);
        EXPECT_EQ(korvo::journal().take("KAPI"), unlockedCall);
        EXPECT_EQ(hasFlushed(), windsDown);
        EXPECT_THAT(tracedCall(), StartsWith(inputs + ") -> (extendedErrorInfoForPeek"));

        // After an earlier error, here -5, only the modes that wind down are still carried out.
        // Start is skipped and Stop is not, and both return 0 instead of the incoming error.
        EXPECT_EQ(KrvControl1620(task, TaskControlMode{mode}, -5, error), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"), SizeIs(windsDown ? 1 : 0));
        EXPECT_EQ(hasFlushed(), windsDown);
        EXPECT_EQ(tracedCall(), inputs + ", incomingStatus:3=-5)" + kTracedSuccess);
    }
}

// Events are flushed only if the framework both succeeds and lets go of them.
TEST_F(Control, FlushesNothingWhenTheFrameworkDeclinesOrFails)
{
    korvo::behaviour().keepsEvents = true;
    EXPECT_EQ(KrvControl(task, TaskControlMode{1}, error), 0);
    korvo::behaviour().keepsEvents = false;
    korvo::journal().script("KAPIControl130", -1);
    korvo::journal().script("KAPIAbort", -2);
    EXPECT_EQ(KrvControl(task, TaskControlMode{1}, error), -1);
    EXPECT_EQ(KrvAbort(task, {}, error), -2);
    // Nothing was taken from the host's journal in between, so this one check covers all three
    // calls.
    EXPECT_FALSE(hasFlushed());
}

// Warning 200052 fills the error text as an error would, while 200053 returns its code and leaves
// the text as it was.
TEST_F(Control, ExplainsOneWarningLikeAnError)
{
    korvo::journal().script("KAPIControl130", 200053);
    EXPECT_EQ(KrvControl(task, {}, error), 200053);
    EXPECT_EQ(error.text(), "old");

    korvo::journal().script("KAPIControl130", 200052);
    for (const bool isNewer : {false, true}) {
        const HostText text;
        // Drops the traces of the calls before, so that the check below sees the trace of this
        // call.
        peek().take();
        EXPECT_EQ(isNewer ? KrvControl1620(task, {}, 0, text) : KrvControl(task, {}, text), 200052);
        EXPECT_THAT(text.text(), AllOf(StartsWith("Warning 200052"), HasSubstr("Task: T")));
        EXPECT_THAT(tracedCall(), EndsWith(text.text() + "\") = 200052"));
    }
}

TEST_F(Control, AbortsWithoutTheLockOnThreeRoads)
{
    // The plain form refuses the abort mode by itself, before anything reaches the framework.
    EXPECT_EQ(KrvControl(task, TaskControlMode{6}, error), -50150);
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());

    // The first road aborts in spite of an incoming error. The second aborts whatever mode it is
    // given: it traces "Stop" here but still calls KAPIAbort. The third goes to the task's own
    // abort, so its line in the journal lacks the prefix.
    const std::tuple<std::function<int32_t()>, std::string, std::string> cases[] = {
        {[&] { return KrvControl1620(task, TaskControlMode{6}, -5, error); }, "KAPIAbort(task)",
         tracedOnTask("KrvControl") + R"(, controlMode:110="Abort", incomingStatus:3=-5))" + kTracedSuccess},
        {[&] { return KrvAbort(task, TaskControlMode{1}, error); }, "KAPIAbort(task)",
         tracedOnTask("KrvAbort") + R"(, controlMode:110="Stop"))" + kTracedSuccess},
        {[&] { return KrvAbortTaskFromWBAbortButton(task); }, "abort(task)", "KrvAbortTaskFromWBAbortButton() = 0"},
    };
    for (const auto& [abort, frameworkCall, trace] : cases) {
        watch();
        EXPECT_EQ(abort(), 0);
        // `Contains` leaves room for other calls in the journal, such as a query for the task's
        // name.
        EXPECT_THAT(korvo::journal().take(), Contains(frameworkCall));
        EXPECT_TRUE(hasFlushed());
        EXPECT_EQ(tracedCall(), trace);
    }
}

using OlderHost = LibraryTest;

// This test does not build on Control, whose task would already be registered with the newer host
// before the older one is chosen.
TEST_F(OlderHost, StopsAndAbortsWithoutEvents)
{
    EXPECT_EQ(areEventsSupported(), 1U);
    useHost("wbrt_older.dll");
    EXPECT_EQ(areEventsSupported(), 0U);
    // The task is made after the change of host, so that it is registered with the older one.
    tTask* task = taskOf(newTask("T"));
    EXPECT_EQ(KrvControl(task, TaskControlMode{1}, nullptr), 0);
    EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
}

TEST_F(Control, WaitsUnderTheLockWithTheAbortButton)
{
    // The abort procedure is registered before the wait and removed after it. If it stayed, the
    // button would still act on a task that nobody waits for.
    const auto registration = ElementsAre("RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)");

    EXPECT_EQ(KrvWaitUntilDone(task, 2.5, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre("KAPIWaitUntilDone(locked task, 2.5)"));
    EXPECT_THAT(host().journal().take(), registration);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWaitUntilDone") + ", timeoutInSec:19=2.5)" + kTracedSuccess);

    // The last event has no name. It is passed on to the framework all the same and traced as an
    // empty text.
    for (const auto& [event, name] : {std::pair(12490, "ReferenceTrigger"),
                                      {12491, "StartTrigger"},
                                      {14641, "ArmStartTrigger"},
                                      {16130, "FirstSample"},
                                      {1, ""}}) {
        HostTimeStamp time{};
        EXPECT_EQ(KrvWaitForValidTimestamp(task, tTimestampEvent{event}, 2.5, &time, error), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre("KAPIWaitForValidTimestamp(locked task, " + describe(event) + ", 2.5)"));
        EXPECT_THAT(host().journal().take(), registration);
        EXPECT_EQ(tracedCall(),
                  tracedOnTask("KrvWaitForValidTimestamp") + ", timestampEventStr:110=\"" + name +
                      "\", timeout:19=2.5) -> (absoluteTime.t1:3=0, absoluteTime.t2:3=1073741824, "
                      R"(absoluteTime.t3:3=1000, absoluteTime.t4:3=0, extendedErrorInfoForPeek:110="") = 0)");
    }
}

// Without its abort button the call must not begin a wait that the user could not end, so it fails
// with -50405.
TEST_F(Control, DoesNotWaitWhenWirebenchRefusesItsAbortButton)
{
    host().journal().script("RTSetCleanupProc", 1);
    // The time starts with other values than zero, to show that a failed call clears it.
    HostTimeStamp time{1, 2};
    EXPECT_EQ(KrvWaitForValidTimestamp(task, {}, 1, &time, error), -50405);
    EXPECT_THAT(error.text(), HasSubstr("tWBAbortRegistrar"));
    EXPECT_TRUE(time.fraction == 0 && time.seconds == 0);
    // The registration failed, so there is none to remove and the second call with NULL is absent.
    EXPECT_THAT(host().journal().take(), ElementsAre("RTSetCleanupProc(procedure, 6)"));
    EXPECT_EQ(KrvWaitForValidTimestamp(task, {}, 1, nullptr, error), -200604);
}

TEST_F(Control, WaitsForTheSampleClockWithoutTheButtonAndTracesUnlocked)
{
    // This runs when the trace of a call ends. By then the lock must have been given up, so that
    // tracing does not hold up other threads.
    peek().onEndOfCall([&] { EXPECT_FALSE(korvo::isLocked(task)); });
    // 7 is neither true nor false, so the 1 in the trace below must come from the call.
    HostBoolean isLate = 7;
    EXPECT_EQ(KrvWaitForNextSampleClock(task, 0, &isLate, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWaitForNextSampleClock") +
                                R"(, timeoutInSec:19=0) -> (*isLateValue:9=1, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(KrvWaitForNextSampleClock(task, 1, nullptr, error), 0);
    // The interface for waiting is set up by the first wait only, and the second wait uses it
    // again. The second call also shows that the caller may pass null for the late flag.
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre("getTaskName()", "initializeWaitForNextSampleClockExperttInterface(locked task)",
                            "wait(locked task, 0)", "getTaskName()", "wait(locked task, 1)"));
    EXPECT_THAT(host().journal().take(), IsEmpty());

    // A task without a sample clock does not make the call fail. It returns 0 and clears the flag
    // that the first wait had set.
    EXPECT_EQ(KrvWaitForNextSampleClock(taskOf(newTask("unclocked")), 0, &isLate, error), 0);
    EXPECT_EQ(isLate, 0);
}

// Writing the explanation resizes the caller's text, which is the host's memory. That must happen
// after the lock is released, whichever call failed.
TEST_F(Control, ExplainsAFailureOnlyOnceTheTaskIsUnlocked)
{
    korvo::journal().script("KAPIControl130", -1);
    korvo::journal().script("KAPIWaitUntilDone", -2);
    korvo::journal().script("KAPIWaitForValidTimestamp", -3);
    korvo::journal().script("wait", -4);
    HostTimeStamp time{};
    HostBoolean isLate = 0;
    const std::pair<std::function<int32_t()>, int32_t> cases[] = {
        {[&] { return KrvControl(task, TaskControlMode{1}, error); }, -1},
        {[&] { return KrvWaitUntilDone(task, 1, error); }, -2},
        {[&] { return KrvWaitForValidTimestamp(task, {}, 1, &time, error); }, -3},
        {[&] { return KrvWaitForNextSampleClock(task, 1, &isLate, error); }, -4},
    };
    for (const auto& [call, code] : cases) {
        SCOPED_TRACE(code);
        // Each case needs its own watch, as the same error text is filled again in every round.
        const ResizeWatch watch;
        EXPECT_EQ(call(), code);
        EXPECT_THAT(error.text(), StartsWith("Error " + describe(code)));
        EXPECT_FALSE(watch.wasLastResizedUnderLock(error.handle));
    }
}

TEST_F(Control, AnswersQueries)
{
    HostBoolean isDone = 7;
    EXPECT_EQ(KrvIsTaskDone(task, -5, &isDone, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre("KAPIIsTaskDone(task, -5)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvIsTaskDone") +
                                R"(, incomingStatus:3=-5) -> (*isDoneValue:9=1, extendedErrorInfoForPeek:110="") = 0)");
    // The answer may be left out here, whereas a missing state further down is an error.
    EXPECT_EQ(KrvIsTaskDone(task, 0, nullptr, error), 0);
    KrvControl(task, TaskControlMode{0}, error);

    watch();
    tTaskState state{};
    nVDMAS100::tAttributeState attributeState{};
    nVDMAS100::tRuntimeState runtimeState{};
    EXPECT_EQ(KrvGetTaskState(task, &state), 0);
    EXPECT_EQ(KrvGetAttributeState(task, &attributeState), 0);
    EXPECT_EQ(KrvGetRuntimeState(task, &runtimeState), 0);
    EXPECT_EQ(KrvGetRuntimeState(task, nullptr), -200604);
    EXPECT_EQ(attributeState, nVDMAS100::tAttributeState::kVerified);
    EXPECT_EQ(runtimeState, nVDMAS100::tRuntimeState::kRunning);
    // There are three lines for four calls: the one with a null pointer was turned away before the
    // framework.
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre("KAPIGetTaskState(locked task)", "KAPIGetAttributeState(locked task)",
                            "KAPIGetRuntimeState(locked task)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvGetTaskState") + ", state:15=" + addressOf(&state) + ") -> (*state:3=" +
                                describe(tTaskState::kRunning) + R"(, extendedErrorInfoForPeek:110="") = 0)");

    // It has no error text for its caller, but its trace explains a failure.
    korvo::journal().script("KAPIGetTaskState", -1);
    EXPECT_EQ(KrvGetTaskState(task, &state), -1);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(, extendedErrorInfoForPeek:110="Error -1: )"));
}

// The framework remembers the attribute that was queried last, and the timing call is there only
// to make it query one.
TEST_F(Control, TellsAndClearsTheLastQueriedAttribute)
{
    KrvTimingUseWDT(task, kFinite, HostWaveform(1, 1), error);
    watch();
    tAttributeID attribute{};
    EXPECT_EQ(KrvTestLastQueriedAttribute(task, &attribute), 0);
    EXPECT_EQ(attribute, 0x1300U);
    EXPECT_EQ(KrvTestClearLastQueriedAttribute(task), 0);
    // Reading the attribute takes the lock, and clearing it does not.
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre("KAPITestLastQueriedAttribute(locked task)", "KAPITestClearLastQueriedAttribute(task)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvTestClearLastQueriedAttribute") + ") = 0");

    korvo::journal().script("KAPITestLastQueriedAttribute", -1);
    EXPECT_EQ(KrvTestLastQueriedAttribute(task, &attribute), -1);
    // The attribute still has the value from the first query, so a failed query leaves the
    // caller's variable alone.
    EXPECT_EQ(attribute, 0x1300U);
}

TEST_F(Control, ResetsAndTestsDevicesAndRefusesDebugSessions)
{
    EXPECT_EQ(KrvDeviceReset(" Dev1 "_h, error), 0);
    EXPECT_EQ(KrvDeviceSelfTest(" Dev1 "_h, error), 0);
    EXPECT_EQ(KrvDeviceSelfTest110(" Dev1 "_h, " x "_h, error), 0);
    // The framework gets the names without their blanks, while the traces below keep them as they
    // were passed.
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIDeviceReset("Dev1"))", R"(KAPIDeviceSelfTest("Dev1"))",
                            R"(KAPIDeviceSelfTest("Dev1", "x"))"));
    EXPECT_EQ(KrvCommitDebugSession(task, error), -223842);
    EXPECT_THAT(error.text(), HasSubstr("Task: T"));
    EXPECT_EQ(KrvGetDebugTargets(task, error), -223842);
    // Unlike the call before it, this one does not name the task in its explanation.
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -223842"), Not(HasSubstr("Task:"))));
    // Five calls leave two traces: the longer self test and both debug calls are not traced.
    EXPECT_THAT(peek().take(), ElementsAre(R"(KrvDeviceReset(deviceID:110=" Dev1 "))" + kTracedSuccess,
                                           R"(KrvDeviceSelfTest(deviceID:110=" Dev1 "))" + kTracedSuccess));
}

// Crosses four calls that block with six ways to end them, each with tracing off and on, which
// makes 48 rounds. An ender that waited for the lock of the blocked call would hang the test here.
TEST_F(Control, EndsABlockedCallFromOtherThreads)
{
    const HostNumbers<double, 2> data;
    const HostWaveforms waveforms;
    HostTimeStamp time{};
    const std::function<int32_t(tTask*)> blockers[] = {
        [&](tTask* target) { return KrvReadNChanNSamp2DF64(target, 10, -1, data, error); },
        [&](tTask* target) { return KrvReadNChanNSamp1DWfm(target, 10, -1, waveforms, error); },
        [&](tTask* target) { return KrvWaitUntilDone(target, -1, error); },
        [&](tTask* target) { return KrvWaitForValidTimestamp(target, {}, -1, &time, error); },
    };
    const std::function<int32_t(tTask*)> enders[] = {
        [](tTask* target) { return KrvAbort(target, {}, nullptr); },
        [](tTask* target) { return KrvControl1620(target, TaskControlMode{6}, 0, nullptr); },
        [](tTask* target) { return KrvControl(target, TaskControlMode{1}, nullptr); },
        [](tTask* /*target*/) { return host().pressAbortButton() - 1; },
        KrvAutoDestroyTask,
        [](tTask* target) { return KrvDestroyTask(target, nullptr); },
    };
    korvo::behaviour().blocks = true;
    for (const bool isTraced : {false, true}) {
        peek().setTracing(isTraced);
        for (const auto& block : blockers) {
            for (const auto& end : enders) {
                // Each round needs a new task, since two of the enders destroy theirs.
                const HostRefnum blocked = newTask("");
                addAnalogInputs(blocked, "Dev1/in0:1");
                KrvControl(taskOf(blocked), TaskControlMode{0}, nullptr);

                std::future code = std::async(std::launch::async, block, taskOf(blocked));
                // The ender has to come after the call is blocked. An abort that came too early
                // would find nothing to end, and the call would then block for good.
                korvo::waitUntilBlocked();
                EXPECT_EQ(end(taskOf(blocked)), 0);
                // The other thread writes to `error`, so its result must be fetched before the
                // text is read.
                EXPECT_EQ(code.get(), korvo::kErrorAborted);
                EXPECT_THAT(error.text(), HasSubstr("stopped or aborted"));
            }
        }
    }
}

// The first read blocks with the lock held and the second queues for that lock. Destroying the
// task aborts the first, and the second must then find that the task is gone instead of using it.
TEST_F(Control, RefusesThreadsThatWereWaitingForATaskWhenItWasDestroyed)
{
    korvo::behaviour().blocks = true;
    const auto read = [this] {
        // Each thread has its own sample and passes no error text, so the two share nothing but
        // the task.
        double sample = 0;
        return KrvRead1Chan1SampF64(task, -1, &sample, nullptr);
    };
    std::future blocked = std::async(std::launch::async, read);
    korvo::waitUntilBlocked();
    std::future waiting = std::async(std::launch::async, read);
    // The second read must still be waiting after 50 ms, which also gives its thread time to reach
    // the lock.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    EXPECT_EQ(KrvDestroyTask110(refnum, nullptr), 0);
    EXPECT_EQ(blocked.get(), korvo::kErrorAborted);
    EXPECT_EQ(waiting.get(), -200604);
}

} // namespace
} // namespace nTest
