/*
 * Follows task events from KrvRegisterEvent, which gives the framework a notifier, to the
 * OMEventFired calls that the notifier makes in the host. The korvo::fire functions stand for the
 * framework's side and return whether the task has a notifier of that kind. Live allocation counts
 * show that a notifier is freed on refusal and on unregistering. Further tests cover hosts that
 * lack events or firing, and firing while another thread unregisters or destroys the task.
 */
#include "support/taskTest.h"

#include <korvo/taskSync.h>

namespace nTest {
namespace {

using enum tTaskEventKind;

class Events : public TaskTest {
protected:
    /// Registers with the one parameter `value`.
    int32_t registerEvent(tTaskEventKind kind, uint32_t value)
    {
        // The array points at this function's own parameter, so the value has to be read before
        // the call returns.
        void* params[] = {&value};
        return KrvRegisterEvent(task, kind, 1, params, error.variable());
    }

    /// How the host's journal shows an event of the task "T" under the class library "VDKRV".
    std::string fired(int32_t code, const std::string& data, const std::string& classLibrary = "VDKRV") const
    {
        // A signal gives OMEventFired(address, "VDKRV", "Task", 12575, none), for example.
        return "OMEventFired(" + addressOf(task) + ", \"" + classLibrary + "\", \"Task\", " + describe(code) + ", " +
               data + ")";
    }

    // Takes the firings out of the journal, so the next call sees only what was fired since.
    static std::vector<std::string> firings() { return host().journal().take("OMEventFired"); }
};

TEST_F(Events, RegisterEachKindWithItsParameterAndTraceIt)
{
    const struct {
        tTaskEventKind kind;
        std::string name, registration;
        // What the framework holds afterwards: the parameter, UINT32_MAX for the done event, which
        // ignores it, or nothing for a kind that tasks do not have.
        std::optional<uint32_t> kept;
    } cases[] = {
        {kSignal, "Signal", "registerSignalEvent(locked task, 7, action, 0)", 7},
        {kDoneStatus, "DoneStatus", "registerDoneStatusEvent(locked task, action, 0)", UINT32_MAX},
        {kEveryNSamplesAcquiredIntoBuffer, "EveryNSamplesAcqIntoBuffer",
         "registerEveryNSamplesAcqIntoBufferEvent(locked task, 7, action, 0)", 7},
        {kEveryNSamplesTransferredFromBuffer, "EveryNSamplesTransferredFromBuffer",
         "registerEveryNSamplesTransferredFromBufferEvent(locked task, 7, action, 0)", 7},
        {tTaskEventKind{12577}, "", "", std::nullopt},
    };
    watch();
    for (const auto& [kind, name, registration, kept] : cases) {
        SCOPED_TRACE(name);
        // Succeeds for the unknown kind 12577 too, which registers nothing and is traced with an
        // empty name.
        EXPECT_EQ(registerEvent(kind, 7), 0);
        const std::vector<std::string> expected =
            registration.empty() ? std::vector<std::string>() : std::vector{registration};
        EXPECT_EQ(korvo::journal().take("register"), expected);
        EXPECT_EQ(korvo::findEvent(task, kind), kept);
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvRegisterEvent") + ", event:110=\"" + name +
                                    R"(", nParams:3=1) -> (extendedErrorInfo:110="old") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Events, DoneNeedsNoParameters)
{
    EXPECT_EQ(KrvRegisterEvent(task, kDoneStatus, 0, nullptr, error.variable()), 0);
    EXPECT_TRUE(korvo::findEvent(task, kDoneStatus));
}

TEST_F(Events, KindsWithAParameterRefuseToGoWithoutOne)
{
    void* none[] = {nullptr};
    uint32_t value = 5;
    void* params[] = {&value};
    // Three ways to lack the parameter: a count of zero beside a good array, no array at all, and
    // an array whose one element is null.
    const struct {
        uint32_t nParams;
        void* const* params;
    } missing[] = {{0, params}, {1, nullptr}, {1, none}};
    korvo::journal().start();
    for (const tTaskEventKind kind : {kSignal, kEveryNSamplesAcquiredIntoBuffer, kEveryNSamplesTransferredFromBuffer}) {
        for (const auto& [nParams, array] : missing) {
            EXPECT_EQ(KrvRegisterEvent(task, kind, nParams, array, error.variable()), -200604);
            EXPECT_FALSE(korvo::findEvent(task, kind));
        }
    }
    EXPECT_THAT(korvo::journal().take("register"), IsEmpty());
    EXPECT_THAT(error.text(), HasSubstr("KorvoEventRegistration"));
}

TEST_F(Events, ARefusedRegistrationDeletesItsNotifier)
{
    // Taken before any registration, so that a notifier left behind by the refused one would raise
    // the count.
    const int64_t before = korvo::allocations().live();
    korvo::journal().script("registerEveryNSamplesAcqIntoBufferEvent", -5);
    EXPECT_EQ(registerEvent(kEveryNSamplesAcquiredIntoBuffer, 2), -5);
    EXPECT_EQ(korvo::allocations().live(), before);
    EXPECT_NE(error.text(), "old");

    // A second registration of one kind is refused, and the first stays.
    EXPECT_EQ(registerEvent(kSignal, 2), 0);
    EXPECT_EQ(registerEvent(kSignal, 3), korvo::kErrorEventRegistered);
    EXPECT_EQ(korvo::findEvent(task, kSignal), 2U);
    // The one extra allocation is the notifier of the first signal registration; the refused
    // second one has freed its own.
    EXPECT_EQ(korvo::allocations().live(), before + 1);
}

TEST_F(Events, ANotifierWithoutMemoryRegistersNothing)
{
    korvo::journal().start();
    // Makes the next framework allocation fail, which is the notifier's. It comes before the
    // registration, so the framework never hears of the event.
    korvo::allocations().fail(1);
    EXPECT_EQ(KrvRegisterEvent(task, kDoneStatus, 0, nullptr, error.variable()), -50352);
    EXPECT_THAT(korvo::journal().take("register"), IsEmpty());
    EXPECT_FALSE(korvo::findEvent(task, kDoneStatus));
}

TEST_F(Events, UnregisterAnyKind)
{
    EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
    // Counted with the notifier in place; unregistering must bring it down by exactly one.
    const int64_t withNotifier = korvo::allocations().live();
    watch();
    EXPECT_EQ(KrvUnregisterEvent(task, kDoneStatus), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvUnregisterEvent") + R"(, event:110="DoneStatus") = 0)");
    EXPECT_EQ(korvo::allocations().live(), withNotifier - 1);
    EXPECT_FALSE(korvo::findEvent(task, kDoneStatus));

    // One that the task does not have, or that tasks do not have, passes to the framework all the same.
    EXPECT_EQ(KrvUnregisterEvent(task, kDoneStatus), 0);
    EXPECT_EQ(KrvUnregisterEvent(task, tTaskEventKind{4}), 0);
    EXPECT_THAT(korvo::journal().take("unregister"),
                ElementsAre("unregisterEvent(locked task, 12576)", "unregisterEvent(locked task, 12576)",
                            "unregisterEvent(locked task, 4)"));
    EXPECT_EQ(KrvUnregisterEvent(nullptr, kDoneStatus), -200604);
}

TEST_F(Events, EachNotifierFiresOncePerOccurrenceWithItsData)
{
    for (const tTaskEventKind kind : {kSignal, kEveryNSamplesAcquiredIntoBuffer, kEveryNSamplesTransferredFromBuffer}) {
        EXPECT_EQ(registerEvent(kind, 9), 0);
    }
    EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
    host().journal().start();

    // No occurrences: the notifier is there, hence true, but the host is not called.
    EXPECT_TRUE(korvo::fireSignal(task, 9, 0));
    EXPECT_THAT(firings(), IsEmpty());
    EXPECT_TRUE(korvo::fireSignal(task, 9, 3));
    // One firing per occurrence, not one that carries a count.
    EXPECT_THAT(firings(), ElementsAre(fired(12575, "none"), fired(12575, "none"), fired(12575, "none")));

    // The third argument is the number of occurrences, the fourth the sample count that goes with
    // each firing.
    EXPECT_TRUE(korvo::fireEveryNSamples(task, kEveryNSamplesAcquiredIntoBuffer, 2, 40));
    EXPECT_TRUE(korvo::fireEveryNSamples(task, kEveryNSamplesTransferredFromBuffer, 1, 41));
    EXPECT_THAT(firings(),
                ElementsAre(fired(12580, "samples(40)"), fired(12580, "samples(40)"), fired(12581, "samples(41)")));

    // Only a negative code sets the error flag: the warning 200001 gives error(0, 200001, NULL),
    // and a done event without a code gives zeros.
    for (const std::optional<int32_t> code : {std::optional<int32_t>(), {200001}, {-200002}}) {
        EXPECT_TRUE(korvo::fireDone(task, code));
    }
    EXPECT_THAT(firings(), ElementsAre(fired(12576, "error(0, 0, NULL)"), fired(12576, "error(0, 200001, NULL)"),
                                       fired(12576, "error(1, -200002, NULL)")));
}

TEST_F(Events, FireInTheTypesClassLibraryWhereWirebenchHasIt)
{
    // Set before the event is registered; the firing then names Types.udr in place of VDKRV.
    host().setClassLibraryRegistered(true);
    EXPECT_EQ(registerEvent(kSignal, 1), 0);
    host().journal().start();
    korvo::fireSignal(task, 1, 1);
    EXPECT_THAT(firings(), ElementsAre(fired(12575, "none", "Types.udr")));
}

TEST_F(Events, FollowTheTask)
{
    addAnalogInputs(refnum, "Dev1/in0");
    // The samples add up over reads. The first read brings 4, short of 5; the second brings the
    // total to 12, which passes 5 and 10 and so fires twice.
    EXPECT_EQ(registerEvent(kEveryNSamplesAcquiredIntoBuffer, 5), 0);
    EXPECT_EQ(registerEvent(kSignal, korvo::kStartSignal), 0);
    EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
    host().journal().start();

    EXPECT_EQ(KrvControl(task, TaskControlMode::kStart, error), 0);
    HostNumbers<double> samples;
    EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, 4, 1, samples, error), 0);
    EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, 8, 1, samples, error), 0);
    // A stop reports done without an error, while the abort below reports done with -290001.
    EXPECT_EQ(KrvControl(task, TaskControlMode::kStop, error), 0);
    EXPECT_EQ(KrvControl(task, TaskControlMode::kStart, error), 0);
    EXPECT_EQ(KrvAbort(task, TaskControlMode::kAbort, error), 0);
    EXPECT_THAT(firings(), ElementsAre(fired(12575, "none"), fired(12580, "samples(5)"), fired(12580, "samples(5)"),
                                       fired(12576, "error(0, 0, NULL)"), fired(12575, "none"),
                                       fired(12576, "error(1, -290001, NULL)")));
}

TEST_F(Events, DisposeASourceThatWirebenchLeavesAndIgnoreAFailedFiring)
{
    EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
    EXPECT_EQ(registerEvent(kSignal, 1), 0);
    // The host now leaves the error source of a firing to the caller, so the notifier has to
    // dispose of it itself.
    host().setLeavesErrorSources(true);
    host().journal().script("OMEventFired", -1);
    EXPECT_TRUE(korvo::fireDone(task, -1));
    // Both occurrences reach the host although the first firing fails, and the result is still
    // true.
    EXPECT_TRUE(korvo::fireSignal(task, 1, 2));
    EXPECT_THAT(firings(),
                ElementsAre(fired(12576, "error(1, -1, source)"), fired(12575, "none"), fired(12575, "none")));
    // The fixture fails the test if the source is left behind.
}

TEST_F(Events, FireWithoutAllocatingOrLocking)
{
    for (const tTaskEventKind kind : {kSignal, kEveryNSamplesAcquiredIntoBuffer, kEveryNSamplesTransferredFromBuffer}) {
        EXPECT_EQ(registerEvent(kind, 1), 0);
    }
    EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
    // Taken after the registrations, which do allocate. Requests are counted rather than live
    // blocks, so memory taken and given back within a firing would show too.
    const int64_t hostRequests = host().allocations().requests();
    const int64_t frameworkRequests = korvo::allocations().requests();

    // A notifier that waited for the task's lock would never return.
    tStatus2 status;
    tMutexWrapper* mutex = tTaskSyncManager::getInstance().getTaskMutex(task, status);
    mutex->lock();
    EXPECT_TRUE(korvo::fireSignal(task, 1, 4));
    EXPECT_TRUE(korvo::fireEveryNSamples(task, kEveryNSamplesAcquiredIntoBuffer, 4, 10));
    EXPECT_TRUE(korvo::fireEveryNSamples(task, kEveryNSamplesTransferredFromBuffer, 4, 10));
    EXPECT_TRUE(korvo::fireDone(task, -10));
    EXPECT_TRUE(korvo::fireDone(task, std::nullopt));
    mutex->unlock();
    // The mutex was handed out with a reference, which is given back only after the unlock.
    mutex->dropReference();

    EXPECT_EQ(host().allocations().requests(), hostRequests);
    EXPECT_EQ(korvo::allocations().requests(), frameworkRequests);
}

/// On a task that is made on an older host.
class EventsOnOlderHosts : public LibraryTest {};

TEST_F(EventsOnOlderHosts, RegisterNothingWithoutEvents)
{
    // The host is chosen before the task is made on it, which is why these tests make their own
    // task.
    useHost("wbrt_older.dll");
    tTask* task = taskOf(newTask("T"));
    korvo::journal().start();
    // The unknown kind, which succeeds on a host with events, fails here as well: the host is
    // checked before the kind.
    for (const tTaskEventKind kind : {kDoneStatus, tTaskEventKind{12577}}) {
        HostText error("old");
        EXPECT_EQ(KrvRegisterEvent(task, kind, 0, nullptr, error.variable()), -201000);
        EXPECT_THAT(error.text(), HasSubstr("-201000"));
    }
    EXPECT_THAT(korvo::journal().take("register"), IsEmpty());
}

TEST_F(EventsOnOlderHosts, FireNothingWhereWirebenchCannot)
{
    useHost("wbrt_without_firing.dll");
    tTask* task = taskOf(newTask("T"));
    uint32_t signal = 1;
    void* params[] = {&signal};
    EXPECT_EQ(KrvRegisterEvent(task, kSignal, 1, params, nullptr), 0);
    EXPECT_EQ(KrvRegisterEvent(task, kDoneStatus, 0, nullptr, nullptr), 0);
    // The notifiers exist, so both calls give true, but there is nothing in this host for them to
    // call.
    EXPECT_TRUE(korvo::fireSignal(task, 1, 2));
    EXPECT_TRUE(korvo::fireDone(task, -1));
}

class EventsThreads : public Events {};

TEST_F(EventsThreads, FireWhileTheyAreUnregisteredAndTheTaskIsDestroyed)
{
    host().journal().start();
    constexpr int kRounds = 200;
    std::atomic<bool> isDestroyed = false;
    std::atomic<int> doneFirings = 0;
    // Thread 0 registers, unregisters and at last destroys the task, while the two others fire
    // without pause.
    onThreads(3, [&](int thread) {
        if (thread == 0) {
            for (int round = 0; round < kRounds; ++round) {
                EXPECT_EQ(registerEvent(kEveryNSamplesAcquiredIntoBuffer, 3), 0);
                EXPECT_EQ(KrvUnregisterEvent(task, kEveryNSamplesAcquiredIntoBuffer), 0);
            }
            EXPECT_EQ(registerEvent(kEveryNSamplesAcquiredIntoBuffer, 3), 0);
            EXPECT_EQ(registerEvent(kDoneStatus, 0), 0);
            // Waits until a done event has reached a notifier, so that the journal surely has one
            // and the others are firing when the task goes.
            while (doneFirings == 0) {
                std::this_thread::yield();
            }
            EXPECT_EQ(KrvDestroyTask(task, nullptr), 0);
            // Set only after the task is destroyed, so the other threads keep firing throughout
            // its destruction.
            isDestroyed = true;
        } else {
            while (!isDestroyed) {
                korvo::fireEveryNSamples(task, kEveryNSamplesAcquiredIntoBuffer, 2, 3);
                // Gives false while the done event is not registered, so only delivered firings
                // are counted.
                doneFirings += korvo::fireDone(task, -1) ? 1 : 0;
            }
        }
    });
    EXPECT_FALSE(korvo::fireDone(task, -1));
    EXPECT_THAT(firings(), AllOf(Contains(fired(12576, "error(1, -1, NULL)")),
                                 Each(AnyOf(fired(12580, "samples(3)"), fired(12576, "error(1, -1, NULL)")))));
}

} // namespace
} // namespace nTest
