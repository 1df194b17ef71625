/*
 * Creates timing sources from tasks and lets a simulated timing library drive them. Creation
 * configures or builds a task, registers the source by name and reports the name used; the library
 * then attaches, commits, starts, stops, uncommits and releases it. Plain sources observe a signal
 * event and report errors to their client, while blocking ones wait in the kernel and return
 * errors from the wait. Names, journals and scripted failures outlive a single call, so tests
 * release sources and reset scripts between rows. What is settled once per process is tested in a
 * fresh one.
 */
#include "support/taskTest.h"

#include <korvo/taskControl.h>

#include <future>
#include <thread>

namespace nTest {
namespace {

constexpr int32_t kSampleClock = 12487;

class TimingSources : public TaskTest {
protected:
    TimingSources() { addAnalogInputs(refnum, "Dev1/in0"); }

    template <class T>
    static T timingValue(tTask* of, uint32_t id)
    {
        return attributeOf<T>(of, id).actualValue;
    }

    // Decides the flags of sources created afterwards: 2 gives flags=3, 1 and 0 give flags=1. The
    // blocking tests also change it between creation and commit, to make a registered source fail.
    static void setEnvironment(tTask* of, uint32_t environment)
    {
        attributeOf<uint32_t>(of, 0x306F).actualValue = environment;
    }

    /// A plain source of the task's sample clock, under the name "Loop".
    int32_t createSource(uint32_t autoCleanup = 0)
    {
        // The text is both input and output: an empty one would be filled with the task's name, so
        // a given name keeps the source findable as "Loop".
        HostText name("Loop");
        return KrvCreateTimingSourceSignal(refnum, kSampleClock, name, autoCleanup, error);
    }

    // Starts from a zeroed state and drops the status, so a failing query shows up only as an
    // unexpected state.
    static nVDMAS100::tTaskState stateOf(tTask* of)
    {
        nVDMAS100::tTaskState state{};
        tStatus2 status;
        KAPIGetTaskState(of, &state, status);
        return state;
    }
};

// Four entry points share two trace names. The one without a suffix traces as _150, and _140
// traces as _160, because the sleep time is what sets the two forms apart.
TEST_F(TimingSources, OfASignalAreRegisteredUnderTheNameGivenAndTraced)
{
    using tCreator = std::function<int32_t(HostStringHandle name)>;
    const std::string sleep = "sleepTime:19=0.25, ";
    const struct {
        std::string traceName;
        tCreator create;
        std::string tracedSleep;
    } cases[] = {
        {"KrvCreateTimingSourceSignal_150",
         [&](HostStringHandle name) { return KrvCreateTimingSourceSignal(refnum, kSampleClock, name, 0, error); }, ""},
        {"KrvCreateTimingSourceSignal_150",
         [&](HostStringHandle name) {
             return KrvCreateTimingSourceSignal_150(nullptr, refnum, kSampleClock, name, 0, error);
         },
         ""},
        {"KrvCreateTimingSourceSignal_160",
         [&](HostStringHandle name) {
             return KrvCreateTimingSourceSignal_140(refnum, kSampleClock, 0.25, name, 0, error);
         },
         sleep},
        {"KrvCreateTimingSourceSignal_160",
         [&](HostStringHandle name) {
             return KrvCreateTimingSourceSignal_160(nullptr, refnum, kSampleClock, 0.25, name, 0, error);
         },
         sleep},
    };
    for (const auto& [traceName, create, tracedSleep] : cases) {
        SCOPED_TRACE(traceName);
        // Clears what an earlier row wrote, so that a 0.25 read back below must come from this
        // row, and the rows without a sleep time can expect 0.
        attributeOf<double>(task, 0x2554).actualValue = attributeOf<double>(task, 0x2554).desiredValue = 0;
        HostText name("Loop");
        watch();
        EXPECT_EQ(create(name), 0);
        // The signal is traced as a pair of attribute ID and value, and the same attribute,
        // 0x224F, is read from the task below.
        EXPECT_EQ(tracedCall(), traceName + R"((taskName:110="T", signal:103={0x224F, 12487}, )" + tracedSleep +
                                    R"(timingSourceName:110="Loop", autoCleanup:21/4=0))" + kTracedSuccess);
        EXPECT_EQ(name.text(), "Loop");
        EXPECT_THAT(alarms().sources(), ElementsAre("Loop flags=1"));
        EXPECT_EQ(timingValue<int32_t>(task, 0x224F), kSampleClock);
        EXPECT_EQ(timingValue<double>(task, 0x2554), tracedSleep.empty() ? 0 : 0.25);
        // Frees the name before the next row registers "Loop" again.
        EXPECT_TRUE(alarms().release("Loop"));
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(TimingSources, WithoutANameTakeTheTasksAndTellTheCaller)
{
    HostText name("");
    // The caller's own handle is filled here. The variant that creates from a task, below, leaves
    // the name argument alone and answers through a separate output.
    EXPECT_EQ(KrvCreateTimingSourceSignal(refnum, kSampleClock, name, 0, error), 0);
    EXPECT_EQ(name.text(), "T");

    HostText out("");
    EXPECT_EQ(KrvCreateTimingSourceSignalFromTask(nullptr, newTask("U"), 12494, nullptr, out, error), 0);
    EXPECT_EQ(out.text(), "U");
    EXPECT_THAT(alarms().sources(), ElementsAre("T flags=1", "U flags=1"));
}

TEST_F(TimingSources, WithoutANameRefuseATaskNameThatTheFrameworkLeftShort)
{
    korvo::behaviour().leavesMemoryMarks = true;
    int32_t code = 0;
    std::string name;
    // Each run must end in one of two ways: a source under the full name "T", or the error -50352
    // with no name and no source. A shortened task name must not get through as a source name.
    failEachAllocation(
        korvo::allocations(),
        [&] {
            // Made anew for each run, since a run that succeeds writes the task's name into it.
            HostText given("");
            code = KrvCreateTimingSourceSignal(refnum, kSampleClock, given, 0, error);
            name = given.text();
        },
        [&] {
            // A source whose environment cannot be read is registered with other flags.
            const std::vector sources = alarms().sources();
            if (code >= 0) {
                EXPECT_EQ(name, "T");
                EXPECT_THAT(sources, ElementsAre(StartsWith("T flags=")));
            } else {
                EXPECT_EQ(code, -50352);
                EXPECT_EQ(name, "");
                EXPECT_THAT(sources, IsEmpty());
            }
            // Also needed after a run that succeeded despite a failed allocation, or its source
            // would still be listed in the next run.
            alarms().releaseAll();
        });
    EXPECT_EQ(code, 0);
}

TEST_F(TimingSources, AreRegisteredWithTheFlagsOfTheirEnvironment)
{
    for (const auto& [environment, flags] : {std::pair(2U, "3"), {1U, "1"}, {0U, "1"}}) {
        setEnvironment(task, environment);
        EXPECT_EQ(createSource(), 0);
        EXPECT_THAT(alarms().sources(), ElementsAre("Loop flags="s + flags));
        alarms().releaseAll();
    }
    // One that cannot be read counts as 2.
    korvo::setTimingAttributes(task, 0x306F, {});
    EXPECT_EQ(createSource(), 0);
    EXPECT_THAT(alarms().sources(), ElementsAre("Loop flags=3"));
}

TEST_F(TimingSources, RefuseTasksThatCannotBeSources)
{
    korvo::behaviour().timingPartType = 4;
    // The timing type is looked at first here, with no source or event in the way. It is set back
    // to 1 because the creations below have to get past this check.
    EXPECT_EQ(createSource(), -200740);
    korvo::behaviour().timingPartType = 1;

    // An attached source observes the signal event, which then has no room for another.
    EXPECT_EQ(createSource(), 0);
    EXPECT_TRUE(alarms().attach("Loop"));
    HostText other("Other");
    EXPECT_EQ(KrvCreateTimingSourceSignal(refnum, kSampleClock, other, 0, error), -200948);
    // A refused creation leaves the name as given and the first source registered.
    EXPECT_EQ(other.text(), "Other");
    EXPECT_THAT(error.text(), HasSubstr("wbcreateTimingSource"));
    EXPECT_THAT(alarms().sources(), ElementsAre("Loop flags=1"));
    // Gives the signal event free again, so that the next refusal can come only from the event
    // registered below.
    alarms().releaseAll();

    // So does an event of the signal that Wirebench registered.
    uint32_t signal = kSampleClock;
    // The event takes its parameters as untyped pointers, so the signal has to live in a variable
    // that can be pointed to.
    void* params[] = {&signal};
    ASSERT_EQ(KrvRegisterEvent(task, tTaskEventKind::kSignal, 1, params, error.variable()), 0);
    EXPECT_EQ(KrvCreateTimingSourceSignal(refnum, kSampleClock, other, 0, error), -200948);
    EXPECT_THAT(alarms().sources(), IsEmpty());
}

TEST_F(TimingSources, MakeNothingWhenTheRefnumHasNoTask)
{
    const HostRefnum unknown{0x7FFFFFF1};
    HostText name("Loop");
    HostText out("old");
    // Cleanup is requested, yet there is no task to end: the one live task counted below is the
    // fixture's own.
    EXPECT_EQ(KrvCreateTimingSourceSignal(unknown, kSampleClock, name, 1, error), -224505);
    EXPECT_EQ(KrvCreateTimingSourceSignalFromTask(nullptr, unknown, kSampleClock, name, out, error), -224505);
    EXPECT_EQ(KrvCreateTimingSourceControlLoopFromTask(nullptr, unknown, 1, name, out, error), -224505);
    EXPECT_EQ(out.text(), "old");
    EXPECT_THAT(alarms().sources(), IsEmpty());
    EXPECT_EQ(korvo::liveTasks(), 1);
}

TEST_F(TimingSources, ThatTheTimingLibraryRefusesAreReleasedAndNotNamed)
{
    // Registration takes two steps, and a refusal in the second must also undo the first. That is
    // why the list of sources has to be empty for both entries.
    for (const char* entry : {"RegisterTSrcExternal", "SetTSrcInfoExternal"}) {
        // A positive code from the timing library counts as a refusal too: 7 is returned
        // unchanged, and the source is dropped just as for -5.
        for (const int32_t refusal : {-5, 7}) {
            SCOPED_TRACE(entry + (" " + describe(refusal)));
            alarms().journal().script(entry, refusal);
            HostText out("old");
            EXPECT_EQ(KrvCreateTimingSourceSignalFromTask(nullptr, refnum, kSampleClock, "Loop"_h, out, error),
                      refusal);
            EXPECT_EQ(out.text(), "old");
            EXPECT_THAT(alarms().sources(), IsEmpty());
            alarms().journal().reset();
        }
    }
    EXPECT_EQ(korvo::liveTasks(), 1);
}

TEST_F(TimingSources, ThatTheTimingLibraryRefusesAfterAWarningReturnTheRefusal)
{
    const struct {
        std::string warned;
        std::function<int32_t()> create;
    } cases[] = {
        {"getTimingAttributePtrList", [&] { return createSource(); }},
        {"configureTimingSourceSignalFromTask",
         [&] {
             HostText out("old");
             return KrvCreateTimingSourceSignalFromTask(nullptr, refnum, kSampleClock, "Loop"_h, out, error);
         }},
    };
    for (const char* entry : {"RegisterTSrcExternal", "SetTSrcInfoExternal"}) {
        for (const auto& [warned, create] : cases) {
            SCOPED_TRACE(entry + (" after " + warned));
            // The framework warns with 7 first and the library then refuses with 9. The result has
            // to be 9, so the first nonzero code does not simply win.
            korvo::journal().script(warned, 7);
            alarms().journal().script(entry, 9);
            EXPECT_EQ(create(), 9);
            EXPECT_THAT(alarms().sources(), IsEmpty());
            // Both scripts are taken back, or the warning of this row would also reach the next
            // one.
            korvo::journal().reset();
            alarms().journal().reset();
        }
    }

    // An error comes first, and is never offered.
    korvo::journal().script("configureTimingSourceSignalFromTask", -3);
    alarms().journal().script("RegisterTSrcExternal", 9);
    // With an error already present the library is not asked at all, so its journal stays empty
    // and the scripted 9 has no effect.
    EXPECT_EQ(cases[1].create(), -3);
    EXPECT_THAT(alarms().journal().take(), IsEmpty());
}

TEST_F(TimingSources, ThatEndTheirTaskEndItWhenRefusedAndExplainByTheTasksName)
{
    alarms().journal().script("RegisterTSrcExternal", -5);
    HostText name("Loop");
    // With cleanup on, a refused registration ends the task and unbinds the refnum. The error text
    // still says "Task: T", so the name has to be read before the task is gone.
    EXPECT_EQ(KrvCreateTimingSourceSignal(refnum, kSampleClock, name, 1, error), -5);
    EXPECT_EQ(taskOf(refnum), nullptr);
    EXPECT_EQ(korvo::liveTasks(), 0);
    EXPECT_THAT(error.text(), HasSubstr("Task: T\n"));
}

TEST_F(TimingSources, OfTheSignalFamilyNameTheirTaskInEveryRefusal)
{
    uint32_t signal = kSampleClock;
    void* params[] = {&signal};
    const struct {
        std::string refusal;
        std::function<void(tTask*)> arrange;
        int32_t code;
    } cases[] = {
        {"timing type", [](tTask*) { korvo::behaviour().timingPartType = 4; }, -200740},
        {"signal event in use",
         [&](tTask* of) { EXPECT_EQ(KrvRegisterEvent(of, tTaskEventKind::kSignal, 1, params, nullptr), 0); }, -200948},
        {"signal attribute",
         [](tTask* of) { korvo::setTimingAttributes(of, 0x224F, {korvo::findAttribute(of, 0x2554)}); }, -89000},
    };
    for (const auto& [refusal, arrange, code] : cases) {
        SCOPED_TRACE(refusal);
        // The arrangements spoil the task they are applied to, so each row gets its own and
        // destroys it afterwards.
        const HostRefnum target = newTask("S");
        arrange(taskOf(target));
        HostText name("Loop");
        HostText text("");
        EXPECT_EQ(KrvCreateTimingSourceSignal_160(nullptr, target, kSampleClock, 0.5, name, 0, text), code);
        // The task line may be the last one, without a line break after it, or may be followed by
        // more text.
        EXPECT_THAT(text.text(), AnyOf(HasSubstr("Task: S\n"), EndsWith("Task: S")));
        // The timing type is shared by all tasks, so the first row's value would otherwise make
        // the later rows fail with -200740.
        korvo::behaviour().timingPartType = 1;
        EXPECT_EQ(KrvDestroyTask(taskOf(target), nullptr), 0);
    }

    // A task whose name cannot be told gets no task line.
    korvo::journal().script("getTaskName", -7);
    korvo::behaviour().timingPartType = 4;
    EXPECT_EQ(KrvCreateTimingSourceSignal(refnum, kSampleClock, "Loop"_h, 0, error), -200740);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("-200740"), Not(HasSubstr("Task:"))));
}

TEST_F(TimingSources, OfTheSignalFamilyThatFailBeforeRegisteringLeaveTheTaskAlone)
{
    // A sleep time that cannot be written, for an attribute of another type answers to its ID.
    korvo::setTimingAttributes(task, 0x2554, {korvo::findAttribute(task, 0x1347)});
    HostText name("Loop");
    // Cleanup is 1 here as well, but the failure comes before registration, so the task survives.
    // Compare the refusal with -5 above, which ends it.
    EXPECT_EQ(KrvCreateTimingSourceSignal_140(refnum, kSampleClock, 0.5, name, 1, error), -89000);
    EXPECT_EQ(taskOf(refnum), task);
    EXPECT_EQ(korvo::liveTasks(), 1);
    EXPECT_THAT(alarms().sources(), IsEmpty());
}

TEST_F(TimingSources, FromATaskConfigureItUnderTheirName)
{
    HostText out("");
    watch();
    // Source names are not trimmed, unlike terminal names: both blanks come back in the output and
    // in the registration.
    EXPECT_EQ(KrvCreateTimingSourceControlLoopFromTask(nullptr, refnum, 0.125, " Loop "_h, out, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvCreateTimingSourceControlLoopFromTask(taskName:110="T", sleepTime:19=0.125, )"
                            R"(timingSourceName:110=" Loop ") -> (timingSourceOut:110=" Loop ", )"
                            R"(extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(timingValue<double>(task, 0x2554), 0.125);
    EXPECT_EQ(
        nVDORB100::classCast<nVDMEL200::tAttributeOf<int32_t>>(korvo::findDeviceAttribute(task, 0x2232))->actualValue,
        12524);
    // The lookup ignores case but is given the blanks, which belong to the name.
    const auto settings = korvo::findTimingSource(" loop ");
    ASSERT_TRUE(settings);
    EXPECT_EQ(std::tuple(settings->kind, settings->task, settings->signal), std::tuple("SignalFromTask", "T", 12487));
    // Two blanks stand before "flags": the name's own trailing one and the separator.
    EXPECT_THAT(alarms().sources(), ElementsAre(" Loop  flags=1"));

    EXPECT_EQ(KrvCreateTimingSourceSignalFromTask(nullptr, newTask("U"), 12511, "Edges"_h, out, error), 0);
    EXPECT_EQ(korvo::findTimingSource("Edges")->signal, 12511);
    EXPECT_EQ(out.text(), "Edges");
}

TEST_F(TimingSources, BuildTasksOfTheirOwnUnderTheRefnum)
{
    const std::string kCreated = R"(KAPICreateTask("", "", "", registrar, "127.0.0.1:INMEMORY=1"))";
    const struct {
        std::string kind;
        std::function<int32_t(HostRefnum, HostStringHandle)> create;
        std::vector<std::string> built;
        int32_t signal;
    } cases[] = {
        {"Frequency",
         [&](HostRefnum target, HostStringHandle out) {
             // The pulse channel gets half the requested frequency: 1000 is passed on as 500.
             return KrvCreateTimingSourceFrequency(nullptr, target, "Dev1/counter0"_h, 1000, "Loop"_h, out, error);
         },
         {kCreated, R"(KAPICreateCOPulseChanFreq(locked task, "Dev1/counter0", "", 10373, 10214, 0, 500, 0.5))",
          "KAPICfgImplicitTiming(locked task, 10123, 1000)"},
         12494},
        {"DigitalEdgeUsingCounter",
         [&](HostRefnum target, HostStringHandle out) {
             // With a count of 1 the edges on PFI1 serve directly as the sample clock of an
             // edge-counting channel, so the source uses signal 12487.
             return KrvCreateTimingSourceDigitalEdgeUsingCounter(nullptr, target, "Dev1/counter0"_h, "PFI1"_h,
                                                                 tEdge{10171}, 1, "Loop"_h, out, error);
         },
         {kCreated, R"(KAPICreateCICountEdgesChan(locked task, "Dev1/counter0", "", 10280, 0, 10128))",
          R"(KAPICfgSampClkTiming(locked task, "PFI1", 1000, 10171, 12522, 1000))"},
         12487},
        {"DigitalEdgeUsingCounter",
         [&](HostRefnum target, HostStringHandle out) {
             // With a count of 4 the counter produces pulses from the ticks of PFI1 instead, with
             // 4 passed twice and 5, one more, before them. The source then uses signal 12494.
             return KrvCreateTimingSourceDigitalEdgeUsingCounter(nullptr, target, "Dev1/counter0"_h, "PFI1"_h,
                                                                 tEdge{10171}, 4, "Loop"_h, out, error);
         },
         {kCreated, R"(KAPICreateCOPulseChanTicks(locked task, "Dev1/counter0", "", "PFI1", 10214, 5, 4, 4))",
          "KAPICfgImplicitTiming(locked task, 10123, 1000)"},
         12494},
        {"DigitalChangeDetection",
         [&](HostRefnum target, HostStringHandle out) {
             // The port text is used twice: unexpanded to create the channel, and expanded to
             // line0 and line1 for the falling edges. The null text gives an empty rising list.
             return KrvCreateTimingSourceDigitalChangeDetection(nullptr, target, "Dev1/port0/line0:1"_h, nullptr,
                                                                "Loop"_h, out, error);
         },
         {kCreated, R"(KAPICreateDIPortChan(locked task, "Dev1/port0/line0:1", ""))",
          R"(KAPICfgChangeDetectionTiming(locked task, [], ["Dev1/port0/line0", "Dev1/port0/line1"], 10123, 1000))"},
         12511},
        // A rising text of its trailing zero alone is empty too.
        {"DigitalChangeDetection",
         [&](HostRefnum target, HostStringHandle out) {
             return KrvCreateTimingSourceDigitalChangeDetection(nullptr, target, "Dev1/port0/line0:1"_h, "\0"_h,
                                                                "Loop"_h, out, error);
         },
         {kCreated, R"(KAPICreateDIPortChan(locked task, "Dev1/port0/line0:1", ""))",
          R"(KAPICfgChangeDetectionTiming(locked task, [], ["Dev1/port0/line0", "Dev1/port0/line1"], 10123, 1000))"},
         12511},
    };
    for (const auto& [kind, create, built, signal] : cases) {
        SCOPED_TRACE(kind);
        // This refnum has a name but no task yet; the call has to build one and register it here.
        const HostRefnum target = host().newRefnum("R");
        HostText out("");
        korvo::journal().start();
        EXPECT_EQ(create(target, out), 0) << error.text();
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAreArray(built));
        EXPECT_EQ(out.text(), "Loop");

        tTask* const made = taskOf(target);
        // The checks below read attributes of the new task, so going on with a null pointer would
        // be pointless.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(timingValue<int32_t>(made, 0x224F), signal);
        const auto settings = korvo::findTimingSource("Loop");
        ASSERT_TRUE(settings);
        EXPECT_EQ(std::tuple(settings->kind, settings->signal), std::tuple(kind, signal));
        if (signal == 12494) {
            EXPECT_EQ(toUtf8(nVDORB100::classCast<nVDMEL200::tAttributeOf<tWideString>>(
                                 korvo::findChannelAttribute(made, "Dev1/counter0", 0x18E1))
                                 ->actualValue.view()),
                      "");
        }

        // The source ends the task that it came with, and the refnum's registration with it.
        EXPECT_TRUE(alarms().release("Loop"));
        EXPECT_EQ(taskOf(target), nullptr);
    }
    // All the built tasks went with their sources, leaving the fixture's.
    EXPECT_EQ(korvo::liveTasks(), 1);
}

TEST_F(TimingSources, ThatBuildATaskAskWirebenchOnlyForTheTracedName)
{
    const HostRefnum named = host().newRefnum("Named");
    HostText out("");
    watch();
    // The refnum has no task when the trace is written, so its name is traced as "_invalidTask".
    // With no source name given either, a generated one comes back in out.
    EXPECT_EQ(KrvCreateTimingSourceFrequency(nullptr, named, "Dev1/counter0"_h, 10, nullptr, out, error), 0);
    EXPECT_THAT(tracedCall(),
                StartsWith(R"(KrvCreateTimingSourceFrequency(taskName:110="_invalidTask", lstrCounter:110=)"));
    EXPECT_EQ(korvo::liveTasks(), 2);
    EXPECT_THAT(out.text(), StartsWith("unnamed-"));
}

TEST_F(TimingSources, AreBoundToTheTimingLibraryOnceWhenThreadsMakeTheFirstTogether)
{
    // The library is bound once per process, so a process in which an earlier test made a source
    // could no longer show the first binding.
    inFreshProcess([&] {
        std::vector<HostRefnum> refnums;
        // The tasks are made before recording and before the threads start, so that the threads
        // compete over nothing but creating sources.
        for (int i = 0; i < 4; ++i) {
            refnums.push_back(newTask("S" + describe(i)));
        }
        korvo::journal().start();
        onThreads(4, [&](int thread) {
            HostText name("Loop" + describe(thread));
            EXPECT_EQ(KrvCreateTimingSourceSignal(refnums[thread], kSampleClock, name, 0, nullptr), 0);
        });
        // Exactly one load, although four threads could each have found the library not yet bound.
        EXPECT_THAT(korvo::journal().take("libLoad"), ElementsAre(R"(libLoad("plxltp://localhost/wbalarms"))"));
        EXPECT_THAT(alarms().sources(), SizeIs(4));
    });
}

TEST_F(TimingSources, OfATimingLibraryWithoutCapabilitiesArePlain)
{
    inFreshProcess([&] {
        // Has to come before the first source of this process, because that one binds the library.
        korvo::useTimingLibraryWithoutCapabilities();
        nStandIn::iAlarmsControl& basic =
            *findIn<decltype(nStandIn::getAlarmsControl)>(LoadLibraryA("wbalarms_basic"), "getAlarmsControl")();
        // Set on the library that was just chosen, not on the one behind alarms(). The source
        // still works through an ordinary observer of its task.
        basic.setCapabilities(1);
        ASSERT_EQ(createSource(), 0);
        EXPECT_TRUE(basic.attach("Loop"));
        EXPECT_THAT(korvo::observersOf(task), SizeIs(1));
        EXPECT_EQ(basic.releaseAll(), 1);
    });
}

TEST_F(TimingSources, AttachAnObserverOfTheSignalBuiltOnTheClient)
{
    // The environment decides where the event is delivered: 2 reports it as "action 7", 1 as
    // "client 7".
    for (const auto& [environment, scheduler] : {std::pair(2U, "action 7"), {1U, "client 7"}}) {
        setEnvironment(task, environment);
        ASSERT_EQ(createSource(), 0);
        EXPECT_TRUE(alarms().attach("Loop"));
        const std::vector observers = korvo::observersOf(task);
        ASSERT_THAT(observers, SizeIs(1));
        // The task keeps the observer's ID in attribute 0x2250, and the value 0xFFFFFFFF after the
        // release means that there is none.
        EXPECT_EQ(timingValue<uint32_t>(task, 0x2250), observers[0]);
        EXPECT_EQ(korvo::fireSignalEvent(task, 7), 1);
        EXPECT_THAT(alarms().takeReports("Loop"), ElementsAre(scheduler));

        // Releasing a source that keeps its task stops it and takes its observer away.
        EXPECT_TRUE(alarms().commit("Loop"));
        EXPECT_TRUE(alarms().start("Loop"));
        EXPECT_TRUE(korvo::isRunning(task));
        EXPECT_TRUE(alarms().release("Loop"));
        EXPECT_FALSE(korvo::isRunning(task));
        EXPECT_THAT(korvo::observersOf(task), IsEmpty());
        EXPECT_EQ(timingValue<uint32_t>(task, 0x2250), 0xFFFFFFFF);
    }
}

TEST_F(TimingSources, DriveTheirTaskAndReportWhatFails)
{
    ASSERT_EQ(createSource(), 0);
    EXPECT_TRUE(alarms().attach("Loop"));
    using enum nVDMAS100::tTaskState;
    // The steps are checked as a cycle: commit leads to committed, start to running, stop back to
    // committed and uncommit down to verified.
    EXPECT_TRUE(alarms().commit("Loop"));
    EXPECT_EQ(stateOf(task), kCommitted);
    EXPECT_TRUE(alarms().start("Loop"));
    EXPECT_EQ(stateOf(task), kRunning);
    EXPECT_TRUE(alarms().stop("Loop"));
    EXPECT_EQ(stateOf(task), kCommitted);
    EXPECT_TRUE(alarms().uncommit("Loop"));
    EXPECT_EQ(stateOf(task), kVerified);
    EXPECT_THAT(alarms().takeReports("Loop"), IsEmpty());

    // The framework's refusal to run a task as a source is told as the task not being one.
    for (const char* step : {"commit", "start"}) {
        korvo::journal().script(step, -200479);
        // The literal suffix makes this a comparison of contents, not of pointers. The step's
        // result is ignored because the failure arrives as a report.
        step == "commit"s ? alarms().commit("Loop") : alarms().start("Loop");
        EXPECT_THAT(alarms().takeReports("Loop"),
                    ElementsAre(AllOf(StartsWith("error -200740: "), HasSubstr("tTimingSource"))));
    }
    // Codes other than -200479 are reported as they are, here -3.
    korvo::journal().script("stop", -3);
    alarms().stop("Loop");
    EXPECT_THAT(alarms().takeReports("Loop"), ElementsAre(StartsWith("error -3: ")));
}

TEST_F(TimingSources, ReleasedAfterTheirTaskEndsOrTheRefnumMovesOnLeaveTasksAlone)
{
    ASSERT_EQ(createSource(1), 0);
    // The source was created with cleanup on, yet its task is already gone, so the release has
    // nothing left to end and must still succeed.
    EXPECT_EQ(KrvDestroyTask(task, nullptr), 0);
    EXPECT_TRUE(alarms().release("Loop"));

    // A source that builds its task registers it under the refnum, so the first task is no longer the refnum's.
    const HostRefnum moved = newTask("M");
    tTask* const first = taskOf(moved);
    ASSERT_EQ(KrvCreateTimingSourceSignal(moved, kSampleClock, "First"_h, 1, error), 0);
    HostText out("");
    ASSERT_EQ(KrvCreateTimingSourceFrequency(nullptr, moved, "Dev1/counter0"_h, 10, "Second"_h, out, error), 0);
    tTask* const second = taskOf(moved);
    // The refnum now leads to the second task, so releasing the first source ends neither: two
    // tasks stay alive, and the first has to be destroyed by hand below.
    EXPECT_TRUE(alarms().release("First"));
    EXPECT_EQ(taskOf(moved), second);
    EXPECT_EQ(korvo::liveTasks(), 2);
    EXPECT_EQ(KrvDestroyTask(first, nullptr), 0);
}

TEST_F(TimingSources, RemoveTheirObserverOnce)
{
    ASSERT_EQ(createSource(), 0);
    korvo::journal().start();
    // The observer's id cannot be kept the first time, so the observer goes at once.
    korvo::journal().script("getTimingAttributePtrList", -7, 1);
    // Attaching returns true even though it fails inside; the error reaches the client as a
    // report.
    EXPECT_TRUE(alarms().attach("Loop"));
    EXPECT_THAT(alarms().takeReports("Loop"), ElementsAre(StartsWith("error -7: ")));
    EXPECT_THAT(korvo::observersOf(task), IsEmpty());
    EXPECT_TRUE(alarms().release("Loop"));
    // The failed attach has already removed the observer, so the release must not do it again: one
    // removal over both calls.
    EXPECT_THAT(korvo::journal().take("removeObserver"), SizeIs(1));
}

TEST_F(TimingSources, RemoveTheirObserverWhenReleasedAlsoIfItsIdCannotBeReset)
{
    ASSERT_EQ(createSource(), 0);
    EXPECT_TRUE(alarms().attach("Loop"));
    ASSERT_THAT(korvo::observersOf(task), SizeIs(1));
    korvo::journal().script("getTimingAttributePtrList", -7, 1);
    EXPECT_TRUE(alarms().release("Loop"));
    // The stale ID shows that the reset really failed, and the observer is gone all the same.
    // Removal therefore must not depend on the reset.
    EXPECT_NE(timingValue<uint32_t>(task, 0x2250), 0xFFFFFFFF);
    EXPECT_THAT(korvo::observersOf(task), IsEmpty());
}

TEST_F(TimingSources, ReportToTheirClientOnlyOnceTheTaskIsUnlocked)
{
    ASSERT_EQ(createSource(), 0);
    std::vector<bool> isLockedAtReport;
    // Notes, at the moment of each report, whether a task is locked. A client that called back
    // into the task from its report could otherwise meet a lock still held.
    alarms().onErrorReport([&] { isLockedAtReport.push_back(korvo::isAnyTaskLocked()); });
    // The observer's id cannot be kept, which fails the attach.
    korvo::journal().script("getTimingAttributePtrList", -7, 1);
    EXPECT_TRUE(alarms().attach("Loop"));
    using tStep = bool (nStandIn::iAlarmsControl::*)(const std::string&);
    for (const auto& [name, step] : {std::pair<const char*, tStep>("commit", &nStandIn::iAlarmsControl::commit),
                                     {"start", &nStandIn::iAlarmsControl::start},
                                     {"stop", &nStandIn::iAlarmsControl::stop},
                                     {"uncommit", &nStandIn::iAlarmsControl::uncommit}}) {
        korvo::journal().script(name, -3);
        EXPECT_TRUE((alarms().*step)("Loop"));
    }
    // Five reports: one from the attach and one from each of the four steps.
    EXPECT_THAT(isLockedAtReport, ElementsAre(false, false, false, false, false));
    // The callback refers to a local vector, so it has to be taken out before that vector goes out
    // of scope.
    alarms().onErrorReport({});
}

} // namespace
} // namespace nTest

namespace nTest {
namespace {

/// Sources of a timing library that drives blocking ones, which it says once for the life of the process.
class BlockingTimingSources : public TimingSources {
protected:
    // The capability must be set before the first source, since it is read once per process, and
    // the environment must be 2 before creation. The body then starts with a registered "Loop"
    // that has not been committed.
    template <class Body>
    void withBlockingSource(Body body)
    {
        inFreshProcess([&] {
            alarms().setCapabilities(1);
            setEnvironment(task, 2);
            ASSERT_EQ(createSource(), 0);
            body();
        });
    }

    // When the library has no outcome to give, the code becomes 1. No test expects that value, so
    // a missing wait cannot pass for a result.
    nStandIn::tWaitOutcome wait() { return alarms().wait("Loop", 10).value_or(nStandIn::tWaitOutcome{1, 0}); }

    static std::pair<int32_t, uint64_t> outcome(const nStandIn::tWaitOutcome& waited)
    {
        return {waited.code, waited.value};
    }
};

TEST_F(BlockingTimingSources, WaitInTheKernelOnlyWhileStarted)
{
    withBlockingSource([&] {
        // Waiting before the start fails at once with -50150, and so does waiting after the stop
        // below.
        EXPECT_EQ(wait().code, -50150);
        EXPECT_TRUE(alarms().commit("Loop"));
        // A blocking source gets its observer with the commit, without a call to attach. The
        // kernel proxy follows only with the start.
        EXPECT_THAT(korvo::observersOf(task), SizeIs(1));
        EXPECT_TRUE(alarms().start("Loop"));
        EXPECT_THAT(korvo::openKernelProxies(), ElementsAre("T"));

        korvo::scriptKernelWait({.value = 42});
        EXPECT_EQ(outcome(wait()), std::pair(0, uint64_t{42}));
        EXPECT_THAT(korvo::takeSleeps(), IsEmpty());
        // The two top bits choose the unit. With 10 they are stripped and the rest counts in unit
        // 1, so 0x80000005 sleeps "5 unit 1". With 00 or 11 the whole number counts in unit 2, so
        // 0xC0000005 gives 3221225477.
        for (const auto& [request, slept] :
             {std::pair(0x80000005U, "5 unit 1"), {5U, "5 unit 2"}, {0xC0000005U, "3221225477 unit 2"}}) {
            korvo::scriptKernelWait({.value = 1, .sleepRequest = request});
            EXPECT_EQ(outcome(wait()), std::pair(0, uint64_t{1}));
            EXPECT_THAT(korvo::takeSleeps(), ElementsAre(slept));
        }
        korvo::scriptKernelWait({.resultCode = -7});
        EXPECT_EQ(wait().code, -7);
        // A status that the kernel reports wins over its result code.
        korvo::tExternalStatus reported;
        reported.code = -201;
        korvo::scriptKernelWait({.value = 2, .resultCode = -7, .status = korvo::externalize(reported)});
        EXPECT_EQ(outcome(wait()), std::pair(-201, uint64_t{2}));
        // Even a status without an error wins: the result code is still -7, but the wait returns
        // 0. The result code counts only when no status came along.
        reported.code = 0;
        korvo::scriptKernelWait({.value = 3, .resultCode = -7, .status = korvo::externalize(reported)});
        EXPECT_EQ(outcome(wait()), std::pair(0, uint64_t{3}));

        EXPECT_TRUE(alarms().stop("Loop"));
        EXPECT_EQ(wait().code, -50150);
        EXPECT_FALSE(korvo::isRunning(task));

        // Its release takes the observer away and closes the proxy.
        EXPECT_TRUE(alarms().release("Loop"));
        EXPECT_THAT(korvo::observersOf(task), IsEmpty());
        EXPECT_THAT(korvo::openKernelProxies(), IsEmpty());
    });
}

TEST_F(BlockingTimingSources, KeepTheirFirstErrorAndStillEndTheirTask)
{
    withBlockingSource([&] {
        // The source was registered as blocking under environment 2. Changing it now makes the
        // commit fail inside, although commit and start still return true, and the start then
        // opens no proxy and runs no task.
        setEnvironment(task, 1);
        EXPECT_TRUE(alarms().commit("Loop"));
        EXPECT_TRUE(alarms().start("Loop"));
        EXPECT_EQ(wait().code, -50150);
        EXPECT_THAT(korvo::openKernelProxies(), IsEmpty());
        EXPECT_FALSE(korvo::isRunning(task));
        EXPECT_TRUE(alarms().release("Loop"));

        setEnvironment(task, 2);
        ASSERT_EQ(createSource(), 0);
        EXPECT_TRUE(alarms().commit("Loop"));
        // The refusal is translated to -200740 as for plain sources, but is handed out by the next
        // wait.
        korvo::journal().script("start", -200479);
        EXPECT_TRUE(alarms().start("Loop"));
        EXPECT_EQ(wait().code, -200740);
        EXPECT_TRUE(alarms().release("Loop"));
        EXPECT_THAT(korvo::observersOf(task), IsEmpty());
        EXPECT_EQ(timingValue<uint32_t>(task, 0x2250), 0xFFFFFFFF);
    });
}

TEST_F(BlockingTimingSources, WithAStoredErrorStillWaitForOtherThreadsThatHoldTheTask)
{
    withBlockingSource([&] {
        // Gives the source a stored error at its commit. The steps below have nothing useful left
        // to do, but must still take the task's lock.
        setEnvironment(task, 1);
        EXPECT_TRUE(alarms().commit("Loop"));
        korvo::behaviour().blocks = true;
        const HostNumbers<double, 2> data;
        using tStep = bool (nStandIn::iAlarmsControl::*)(const std::string&);
        for (const tStep step : {&nStandIn::iAlarmsControl::commit, &nStandIn::iAlarmsControl::start,
                                 &nStandIn::iAlarmsControl::stop, &nStandIn::iAlarmsControl::uncommit}) {
            std::future read =
                std::async(std::launch::async, [&] { return KrvReadNChanNSamp2DF64(task, 10, -1, data, {}); });
            // The step may begin only once the read holds the task, or it could get the lock first
            // and never be seen waiting.
            korvo::waitUntilBlocked();
            std::future stepped = std::async(std::launch::async, [&] { return (alarms().*step)("Loop"); });
            // Either it comes to wait for the lock, or it returns without having asked for it.
            while (!korvo::isContended(task) &&
                   stepped.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                std::this_thread::yield();
            }
            EXPECT_TRUE(korvo::isContended(task));
            // Ends the blocked read, which gives up the task. Only then can the step get the lock
            // and return, so the read is collected first.
            EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
            EXPECT_EQ(read.get(), korvo::kErrorAborted);
            EXPECT_TRUE(stepped.get());
        }
        korvo::behaviour().blocks = false;
        EXPECT_EQ(wait().code, -50150);
        EXPECT_THAT(korvo::openKernelProxies(), IsEmpty());
    });
}

TEST_F(BlockingTimingSources, ThatCannotSleepFailFromThenOn)
{
    withBlockingSource([&] {
        EXPECT_TRUE(alarms().commit("Loop"));
        EXPECT_TRUE(alarms().start("Loop"));
        korvo::scriptKernelWait({.value = 3, .sleepRequest = 5});
        korvo::journal().script("sleep", -9);
        // The wait whose sleep fails still delivers its value, 3 with code 0. The error is stored
        // and comes out of the next wait, even though the script has been removed by then.
        EXPECT_EQ(outcome(wait()), std::pair(0, uint64_t{3}));
        korvo::journal().reset();
        EXPECT_EQ(wait().code, -9);
        EXPECT_TRUE(alarms().stop("Loop"));
        // After a stop, a wait would normally give -50150; the stored -9 takes precedence.
        EXPECT_EQ(wait().code, -9);
    });
}

TEST_F(BlockingTimingSources, WaitWhileOtherThreadsStopAndDestroyTheTask)
{
    withBlockingSource([&] {
        EXPECT_TRUE(alarms().commit("Loop"));
        EXPECT_TRUE(alarms().start("Loop"));
        korvo::scriptKernelWait({.value = 5});
        std::atomic<int> waits = 0;
        onThreads(2, [&](int thread) {
            if (thread == 0) {
                // Waits until the first failure, counting each wait, the failing one included.
                for (int32_t code = 0; code == 0; ++waits) {
                    code = wait().code;
                }
                return;
            }
            // Holds the stop back until three waits are done, so that it falls into a series of
            // running waits.
            while (waits < 3) {
                std::this_thread::yield();
            }
            alarms().stop("Loop");
            EXPECT_EQ(KrvDestroyTask(task, nullptr), 0);
        });
        EXPECT_EQ(wait().code, -50150);
        // The task no longer exists, but the source still has to be releasable and to close its
        // kernel proxy.
        EXPECT_TRUE(alarms().release("Loop"));
        EXPECT_THAT(korvo::openKernelProxies(), IsEmpty());
    });
}

} // namespace
} // namespace nTest
