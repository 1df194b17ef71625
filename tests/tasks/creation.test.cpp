/*
 * Checks how tasks come into being, are registered as refnums of the host and end again. A
 * creating export trims its texts, has the framework create the task and, in the newer forms,
 * registers a refnum for it. The tests follow these steps through the two journals and compare the
 * trace, which shows the texts as they were passed. The count of live tasks shows whether a
 * failure or a destruction left one behind. A task and its refnum can end separately, so both are
 * looked at.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

// The refnum is a member so that its address, which appears in the traces, stays the same through
// a test. The texts have blanks around them to show where they are trimmed.
class Creation : public LibraryTest {
protected:
    // Puts the names `saved` and `global` in the default store, for the tests that copy a task or
    // add global channels.
    Creation() { korvo::addToStore("", "14796 saved\n 1 Copied;Dev1/in2\n1 global;Dev1/in3"); }

    /// The framework's creator among the calls so far.
    static std::string creatorCall()
    {
        std::vector calls = korvo::journal().take();
        std::erase_if(calls, [](const std::string& line) { return line.find("Create") == std::string::npos; });
        return calls.size() == 1 ? calls[0] : describe(calls);
    }

    // Works like the helper above on the host's journal, where "[]" means that no refnum was
    // registered.
    static std::string registration()
    {
        const std::vector calls = host().journal().take("UDRegister");
        return calls.size() == 1 ? calls[0] : describe(calls);
    }

    HostRefnum refnum{};
    HostText error{"old"};
    const HostText name{" N "};
    const HostText saved{" saved "};
    const HostText global{" global "};
};

// Each case is one export with the framework's call, the registration mode and the trace that it
// must lead to. The names in the traces do not always match the exports: several forms are traced
// as KrvCreateTask, and the 130 form as KrvCreateTask140.
TEST_F(Creation, EachGenerationPassesAndTracesItsOwn)
{
    const HostApplicationRef application{7};
    const HostText other(" x ");
    const HostText definition(" 14796 D ");
    // The blanks around this text are trimmed, but the texts of a list are not: "a " reaches the
    // framework unchanged.
    const HostTexts lines({"a ", "b"});
    // The last case passes these states without any lines. Its trace still shows both states, but
    // the framework gets two empty lists.
    const HostNumbers<int32_t> states({5, -6});

    const std::string pointer = "ObjPtr:15=" + addressOf(&refnum);
    const std::string usual = R"(newTaskName:110=" N ", taskToCopy:110=" saved ", autoCleanup:21/1=)";
    const std::string channels = R"(, channelList:110=" global ")";
    const std::string echo = R"() -> (newTaskName:110=" N ", extendedErrorInfoForPeek:110="") = 0)";
    const std::string watchdog =
        "KrvCreateWatchdogTimerTask(taskRef" + pointer + R"(, taskName:110=" N ", device:110=" x ", )";

    const struct {
        std::function<int32_t()> create;
        std::string frameworkCall;
        // The mode is 3 if the flag for automatic cleanup is 0 and 2 if it is anything else, or if
        // the export has no such flag. The flag 0x100 has a low byte of 0 and still gives 2, so
        // the whole number counts and not just one byte.
        int mode;
        // An empty text stands for an export that must leave no trace.
        std::string trace;
    } cases[] = {
        {[&] { return KrvCreateTask110(&refnum, name, saved, 0, global, error); },
         R"(KAPICreateTask("N", "saved", "global", registrar))", 3,
         "KrvCreateTask110(ref" + pointer + ", " + usual + "0" + channels + ")" + kTracedSuccess},
        {[&] { return KrvCreateTask120(&refnum, name, nullptr, 9, nullptr, other, error); },
         R"(KAPICreateTask("N", "", "", registrar, "x"))", 2,
         "KrvCreateTask120(ref" + pointer + R"(, newTaskName:110=" N ", taskToCopy:110="", autoCleanup:21/1=9, )" +
             R"(channelList:110="", remoteTarget:110=" x "))" + kTracedSuccess},
        {[&] { return KrvCreateTask130(&application, &refnum, name, saved, 1, global, error); },
         R"(KAPICreateTask("N", "saved", "global", registrar, "h:INMEMORY=7"))", 2,
         "KrvCreateTask140(taskRef" + pointer + ", " + usual + "1" + channels + echo},
        {[&] { return KrvCreateAssistantTask(&refnum, name, saved, 0, " h:INMEMORY=8 "_h, error); },
         R"(KAPICreateAssistantTask("N", "saved", registrar, "h:INMEMORY=8"))", 3,
         "KrvCreateTask(" + usual + "0" + echo},
        {[&] { return KrvCreateTaskFromString(&refnum, name, nVDMS100::tURL::tFileFormat{4}, definition, 0, error); },
         R"(KAPICreateTaskFromString("N", 4, "14796 D", registrar))", 3,
         R"(KrvCreateTask(newTaskName:110=" N "))" + kTracedSuccess},
        {[&] { return KrvCreateTaskFromINI(&refnum, name, definition); },
         R"(KAPICreateTaskFromINI("N", registrar, "14796 D"))", 2, R"(KrvCreateTask(taskNameHint:110=" N ") = 0)"},
        {[&] { return KrvCreateDummyTask(&application, &refnum, name, saved, 1, global, error); },
         R"(KAPICreateDummyTask("N", "saved", "global", registrar, "h:INMEMORY=7"))", 2, ""},
        {[&] { return KrvCreateRemoteDummyTask(&refnum, name, saved, 0, global, other, error); },
         R"(KAPICreateDummyTask("N", "saved", "global", registrar, "x"))", 3, ""},
        {[&] { return KrvCreateSwitchScanlist110(&refnum, name, other, 0, error); },
         R"(KAPICreateSwitchScanlist("N", "x", registrar))", 3,
         "KrvCreateSwitchScanlist110(taskRef" + pointer +
             R"(, taskName:110=" N ", wbScanlist:110=" x ", autoCleanup:21/1=0))" + kTracedSuccess},
        {[&] { return KrvCreateWatchdogTimerTask(&refnum, name, other, 1, error); },
         R"(CreateWatchdogTimerTask("N", "x", registrar))", 2, watchdog + "autoCleanup:21/1=1)" + kTracedSuccess},
        {[&] { return KrvCreateWatchdogTimerTask1620(&refnum, name, other, 0x100, 1.5, lines, states, error); },
         R"(CreateWatchdogTimerTask1620("N", "x", registrar, 1.5, ["a ", "b"], [5, -6]))", 2,
         watchdog + R"(autoCleanup:21/4=256, timeout:81=1.5, doExpirChans.size:3=2, doExpirChans[0]:110="a ", )" +
             R"(doExpirChans[1]:110="b", doExpirStates.size:3=2, doExpirStates:4=[5, -6]))" + kTracedSuccess},
        {[&] { return KrvCreateWatchdogTimerTask1620(&refnum, name, other, 0, 1.5, nullptr, states, error); },
         R"(CreateWatchdogTimerTask1620("N", "x", registrar, 1.5, [], []))", 3,
         watchdog + "autoCleanup:21/4=0, timeout:81=1.5, doExpirStates.size:3=2, doExpirStates:4=[5, -6])" +
             kTracedSuccess},
    };
    // The exports that take an application read the storage from this setting and pass it on as
    // the last argument. It must be set before the loop creates the first task.
    host().setSetting(application, "VD-Korvo.OfflineStorage", "h:INMEMORY=7");
    for (const auto& [create, frameworkCall, mode, trace] : cases) {
        watch();
        // Stops the test at once on a failure, since the checks below need a task.
        ASSERT_EQ(create(), 0) << frameworkCall << error.text();
        EXPECT_EQ(creatorCall(), frameworkCall);
        EXPECT_THAT(registration(), HasSubstr("&refnum, " + describe(mode) + ", ")) << frameworkCall;
        if (trace.empty()) {
            EXPECT_THAT(peek().take(), IsEmpty()) << frameworkCall;
        } else {
            EXPECT_EQ(tracedCall(), trace);
        }
        // The refnum is used again by the next case, so it has to be ended here together with its
        // task.
        EXPECT_EQ(KrvDestroyTask110(refnum, error), 0);
        EXPECT_EQ(korvo::liveTasks(), 0);
    }
}

// These forms return a pointer instead of a refnum. The framework gets NULL in place of a
// registrar, and the name that the task received is written back into the caller's text.
TEST_F(Creation, TheOldestFormsHandBackTheTaskAndItsName)
{
    tTask* task = nullptr;
    const HostText unnamed;
    watch();
    EXPECT_EQ(KrvCreateTask(unnamed, saved, &task, global, error), 0);
    EXPECT_EQ(creatorCall(), R"(KAPICreateTask("", "saved", "global", NULL))");
    // An empty name is replaced by the one that the framework made up.
    EXPECT_EQ(unnamed.text(), "unnamed-1");
    EXPECT_EQ(tracedCall(), R"(KrvCreateTask(wbtask:110="", taskToCopy:110=" saved ", channels:110=" global ") -> )"
                            "(*taskID:1/8=" +
                                addressOf(task) + R"(, extendedErrorInfoForPeek:110="") = 0)");

    EXPECT_EQ(KrvCreateSwitchScanlist(name, " x "_h, &task, error), 0);
    EXPECT_EQ(creatorCall(), R"(KAPICreateSwitchScanlist("N", "x", NULL))");
    EXPECT_EQ(tracedCall(),
              R"(KrvCreateSwitchScanlist(taskName:110=" N ", wbScanlist:110=" x ") -> (taskName:110="N", )"
              "*deviceTaskID:1/8=" +
                  addressOf(task) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    // Nothing was taken from the host's journal before, so this holds for both calls.
    EXPECT_EQ(registration(), "[]");
}

TEST_F(Creation, AFailureLeavesNoTaskAndIsExplainedUnderTheGivenName)
{
    // Any pointer other than null will do. It is never followed and only shows that the failed
    // call sets it to null.
    auto* task = reinterpret_cast<tTask*>(this);
    EXPECT_EQ(KrvCreateTask(name, "missing"_h, &task, nullptr, error), korvo::kErrorUnknownObject);
    EXPECT_EQ(task, nullptr);
    // The explanation has the name as it was passed, with two blanks after the colon: one from the
    // format and one from " N ".
    EXPECT_THAT(error.text(), HasSubstr("\nTask:  N \nName: missing\n"));

    watch();
    EXPECT_EQ(KrvCreateTask110(nullptr, name, nullptr, 1, nullptr, error), -200604);
    // With no refnum to write to, the trace leaves out its address and starts with the name.
    EXPECT_THAT(tracedCall(), StartsWith("KrvCreateTask110(newTaskName:"));
    EXPECT_EQ(KrvCreateTask(name, nullptr, nullptr, nullptr, error), -200604);
    EXPECT_EQ(KrvCreateSwitchScanlist(name, nullptr, nullptr, error), -200604);
    EXPECT_THAT(error.text(), HasSubstr("/wbtask/"));
    // All three calls were refused because of a null pointer, before a task could be created.
    EXPECT_EQ(creatorCall(), "[]");
    EXPECT_EQ(name.text(), " N ");

    // The registration comes after the task is created, so its failure must also destroy that
    // task. The count below would otherwise be 1.
    host().journal().script("UDRegisterSesnKind4", -1);
    EXPECT_EQ(KrvCreateTask110(&refnum, name, nullptr, 1, nullptr, error), -224504);
    EXPECT_THAT(error.text(), HasSubstr("wbTaskRegistration"));
    EXPECT_EQ(korvo::liveTasks(), 0);

    // Only a negative answer is a failure. A positive one still counts as registered.
    host().journal().script("UDRegisterSesnKind4", 1);
    EXPECT_EQ(KrvCreateTask110(&refnum, name, nullptr, 1, nullptr, error), 0);
}

TEST_F(Creation, AddsGlobalChannelsUnderTheLock)
{
    tTask* task = taskOf(newTask("T"));
    watch();
    EXPECT_EQ(KrvAddChannelsToTask(task, global, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIAddChannelsToTask(locked task, "global"))"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvAddChannelsToTask") + R"(, channels:110=" global "))" + kTracedSuccess);
}

using References = LibraryTest;

// The registration falls back step by step. Kind4 has all the callbacks, with "VDKRV" in place of
// the class library if that is not registered. The older host gets only the callback that
// destroys, and the oldest does not get the number 21 either.
TEST_F(References, AreRegisteredInTheRichestFormThatWirebenchOffers)
{
    const std::string rest = R"(&refnum, 2, "vdwbaiu.*", 1, "KrvAutoCreateTask", )";
    const std::string callbacks =
        R"("KrvAutoCreateSessionWithWBContext", "KrvAutoDestroyTask", "KrvRegisterEvent", "KrvUnregisterEvent", 0))";
    const std::tuple<const char*, bool, std::string> cases[] = {
        {"wbrt.dll", true, R"(UDRegisterSesnKind4("Ü", "Types.udr", "Task", 21, )" + rest + callbacks},
        {"wbrt.dll", false, R"(UDRegisterSesnKind4("Ü", "VDKRV", "Task", 21, )" + rest + callbacks},
        {"wbrt_older.dll", true,
         R"(UDRegisterSesnKind("Ü", "VDKRV", "Task", 21, )" + rest + R"("KrvAutoDestroyTask"))"},
        {"wbrt_oldest.dll", true, R"(UDRegisterSesn("Ü", "VDKRV", "Task", )" + rest + R"("KrvAutoDestroyTask"))"},
    };
    for (const auto& [file, hasClassLibrary, call] : cases) {
        useHost(file);
        // This setting belongs to the host in use, so it must follow the change of host, and both
        // must come before the task is made.
        host().setClassLibraryRegistered(hasClassLibrary);
        watch();
        // Destroying the task and not its refnum keeps an unregistration out of the journal, which
        // must hold the registration alone.
        EXPECT_EQ(KrvDestroyTask(taskOf(newTask("Ü")), nullptr), 0);
        EXPECT_THAT(host().journal().take("UD"), ElementsAre(call));
    }
}

TEST_F(References, GetATaskOrAConfigurationSessionFromWirebench)
{
    const HostApplicationRef application{7};
    host().setSetting(application, "VD-Korvo.OfflineStorage", "here");
    // The zero at the end is part of the text. The framework must get "N" without it and without
    // the blank, while the trace keeps both.
    HostText name(" N\0"s);
    uint64_t session = 0;

    watch();
    EXPECT_EQ(KrvAutoCreateSessionWithWBContext(name.variable(), &session, &application), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIAutoCreateTask("N", 0, 0, NULL, "here"))"));
    EXPECT_EQ(tracedCall(), "KrvAutoCreateSessionWithWBContext(channelList:110=\" N\0\", wbAppRef:15="s +
                                addressOf(&application) + ") -> (*sessionID:1/8=" + describe(session) + ") = 0");
    EXPECT_EQ(KrvDestroyTask(reinterpret_cast<tTask*>(session), nullptr), 0);

    // Without a name the result is a configuration session for the storage in the setting, and no
    // task is made.
    EXPECT_EQ(KrvAutoCreateSessionWithWBContext(nullptr, &session, &application), 0);
    EXPECT_THAT(korvo::journal().take("getSessionForURL"), ElementsAre(R"(getSessionForURL("here"))"));
    EXPECT_EQ(session, 1U);
    EXPECT_EQ(korvo::liveTasks(), 0);
}

// Wirebench gets 0 as the result even if the creation failed, and sees the failure only in the
// session. A missing place for the session is the exception, with a code of its own.
TEST_F(References, ShowAFailedCreationOnlyAsASessionOfZero)
{
    HostText name("N");
    EXPECT_EQ(KrvAutoCreateTask(name.variable(), nullptr), -200604);
    EXPECT_EQ(korvo::liveTasks(), 0);

    // One script fails the road with a name and the other the road without one. The loop takes
    // both.
    korvo::journal().script("KAPIAutoCreateTask", -1);
    korvo::journal().script("getInstance", -1);
    for (const HostStringInput* variable : std::initializer_list<const HostStringInput*>{name.variable(), nullptr}) {
        // Starts at 99 so that the 0 below must have been written by the call.
        uint64_t session = 99;
        EXPECT_EQ(KrvAutoCreateTask(variable, &session), 0);
        EXPECT_EQ(session, 0U);
    }
}

using Destruction = TaskTest;

// Nobody can act on an error at this point, so a failed abort neither stops the destruction nor
// shows in the result.
TEST_F(Destruction, ByWirebenchAbortsFirstAndGoesOnIfThatFails)
{
    watch();
    korvo::journal().script("KAPIAbort", -1);
    EXPECT_EQ(KrvAutoDestroyTask(task), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre("KAPIAbort(task)", "KAPIDestroyTask(task, NULL)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvAutoDestroyTask") + ") = 0");
    EXPECT_EQ(korvo::liveTasks(), 0);
}

// The refnum goes on giving the old pointer after its task has ended, so a later call with that
// pointer must be refused with -200604.
TEST_F(Destruction, OfTheTaskAloneKeepsTheRefnum)
{
    watch();
    EXPECT_EQ(KrvDestroyTask(task, error), 0);
    EXPECT_EQ(tracedCall(), "KrvDestroyTask()" + kTracedSuccess);
    EXPECT_EQ(taskOf(refnum), task);

    EXPECT_EQ(KrvDestroyTask(task, error), -200604);
    EXPECT_THAT(error.text(), StartsWith("Error -200604"));
}

TEST_F(Destruction, ByRefnumEndsBoth)
{
    watch();
    // A refnum that has no task yet is not an error. The call succeeds without reaching the
    // framework.
    EXPECT_EQ(KrvDestroyTask110(host().newRefnum("no task yet"), error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
    EXPECT_EQ(tracedCall(), R"(KrvDestroyTask110(taskName:110="_invalidTask"))" + kTracedSuccess);

    EXPECT_EQ(KrvDestroyTask110(refnum, error), 0);
    // One line for two calls: the refnum without a task was not unregistered.
    EXPECT_THAT(host().journal().take(), ElementsAre("UDUnregisterSesn(refnum, 0)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvDestroyTask110") + ")" + kTracedSuccess);
    EXPECT_EQ(KrvDestroyTask110(refnum, error), -224505);

    // If the refnum cannot be unregistered, the call reports that but still destroys the task, as
    // the count below shows.
    host().journal().script("UDUnregisterSesn", -1);
    EXPECT_EQ(KrvDestroyTask110(newTask("U"), error), -224505);
    EXPECT_THAT(error.text(), HasSubstr("wbTaskRegistration"));
    EXPECT_EQ(korvo::liveTasks(), 0);
}

} // namespace
} // namespace nTest
