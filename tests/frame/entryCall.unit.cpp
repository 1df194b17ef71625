#include "frame/outputs.h"
#include "frame/tEntryCall.h"
#include "support/fixture.h"

namespace nTest {
namespace {

class Trace : public LibraryTest {
protected:
    Trace() { watch(); }

    /// The entries of the arguments as inputs.
    template <class... Arguments>
    static std::string entries(const Arguments&... arguments)
    {
        tEntryCall call("F");
        call.traceInputs(arguments...);
        EXPECT_EQ(call.finish(), 0);
        const std::string line = tracedCall();
        return line.substr(2, line.size() - "F() = 0"sv.size());
    }
};

TEST_F(Trace, LogsEachKindOfNumberUnderItsCode)
{
    const int32_t variable = -4;
    constexpr tValueName<int> kNames[] = {{1, "One"}};
    EXPECT_EQ(entries(Value{"a", 1U}, Value{"b", -2}, Value{"c", uint16_t{3}}, Value{"d", uint8_t{4}}, Value{"e", 0.5},
                      Value{"f", UINT64_MAX}, Value{"g", 1.5, PeekTypeCode::kF64Quantity},
                      Value{"h", reinterpret_cast<int*>(0x100000000)}),
              "a:1=1, b:3=-2, c:5=3, d:9=4, e:19=0.5, f:95=18446744073709551615, g:81=1.5, h:15=4294967296");
    EXPECT_EQ(entries(Flag("a", uint8_t{2}), Flag("b", 0x100U), Enum{"c", tAttributeID{0x1097}, -1},
                      NamedValue{"d", kNames, 1}, NamedValue{"e", kNames, 2}),
              R"(a:21/1=2, b:21/4=256, c:103={0x1097, -1}, d:110="One", e:110="")");
    EXPECT_EQ(entries(Pointee<int32_t>{"a", nullptr}, Pointee{"b", &variable}), "b:3=-4");
}

TEST_F(Trace, LogsATextAsItWasPassed)
{
    const HostString negative{-1};
    const HostString* const blocks[] = {nullptr, &negative};
    EXPECT_EQ(entries(Text{"a", " x\0"_h, kTrimmed}, Text{"b", nullptr}, Text{"c", &blocks[0]}, Text{"d", &blocks[1]}),
              "a:110=\" x\0\", b:110=\"\", c:110=\"\", d:110=\"\""s);
}

TEST_F(Trace, LogsTheSizesOfAnArrayAndItsFirstElements)
{
    const HostNumbers<double> few({1, 2, 3});
    const HostNumbers<int16_t, 2> many({1, 2, 3, 4, 5, 6, 7, 8, -9});
    const HostNumbers<int32_t> negative({1});
    (*negative.handle)->sizes[0] = -1;
    const HostTexts texts({"a", "b", "c", "d", "e", "f"});

    EXPECT_EQ(entries(Array{"x", few.handle}), "x.size:3=3, x:20=[1, 2, 3]");
    EXPECT_EQ(entries(Array{"x", many.handle}), "x.size[0]:3=1, x.size[1]:3=9, x:8=[1, 2, 3, 4, 5, 6, 7, 8]");
    EXPECT_EQ(entries(Array{"x", negative.handle, PeekTypeCode::kEnumArray, tArrayTracing{.elementsFirst = true}}),
              "x:102=[], x.size:3=0");
    EXPECT_EQ(entries(TextArray{"x", texts}),
              R"(x.size:3=6, x[0]:110="a", x[1]:110="b", x[2]:110="c", x[3]:110="d", x[4]:110="e")");
    EXPECT_EQ(entries(Array<double, 1>{"x", nullptr}, TextArray{"y", nullptr}, Value{"z", 1}), "z:3=1");
}

TEST_F(Trace, CutsBuiltNamesButNoLiteralOnes)
{
    const std::string name(29, 'n');
    const std::string longer(40, 'n');
    const HostTexts texts({"a"});
    const HostNumbers<uint8_t> bytes({1});

    EXPECT_EQ(entries(TextArray{name.c_str(), texts}), name + ".s:3=1, " + name + "[0:110=\"a\"");
    EXPECT_EQ(entries(TextArray{name.c_str(), texts, tEntryName::kWhole}),
              name + ".size:3=1, " + name + "[0:110=\"a\"");
    EXPECT_EQ(entries(Array{longer.c_str(), bytes.handle}), longer.substr(0, 31) + ":3=1, " + longer + ":10=[1]");
}

TEST_F(Trace, NamesTheTaskWithoutWaitingForItsLock)
{
    tTask* task = newFrameworkTask("Prüfstand");
    tStatus2 status;
    tTaskLock lock;
    ASSERT_TRUE(lock.lock(task, status));
    EXPECT_EQ(entries(TaskName{task}, TaskName{nullptr}), R"(taskName:110="Prüfstand", taskName:110="_invalidTask")");

    korvo::journal().script("getTaskName", -1);
    EXPECT_EQ(entries(TaskName{task}, Value{"next", 1}), "next:3=1");
    EXPECT_EQ(entries(TaskName{task, TaskName::kKept}), R"(taskName:110="")");
}

/// Counts how often the tracing frame makes use of it.
struct Probe {
    int& uses;
    void trace(tCallTrace& /*trace*/) const { ++uses; }
};

int usesInCall(const char* name = "F")
{
    int uses = 0;
    tEntryCall call(name);
    call.traceInputs(Probe{uses});
    EXPECT_EQ(call.finish(Probe{uses}), 0);
    return uses;
}

TEST_F(Trace, PreparesNothingWithoutACookie)
{
    EXPECT_EQ(usesInCall(), 2);
    peek().take();

    EXPECT_EQ(usesInCall(kUntraced), 0);
    peek().declineCalls(true);
    EXPECT_EQ(usesInCall(), 0);
    peek().declineCalls(false);
    peek().setTracing(false);
    EXPECT_EQ(usesInCall(), 0);
    EXPECT_THAT(peek().take(), IsEmpty());
}

TEST_F(Trace, AsksAnOldToolAboutEveryCallAndANewOneOnlyWhileItIsOn)
{
    for (const auto& [major, minor, uses] : {std::tuple(2, 6, 2), {1, 9, 2}, {2, 7, 0}, {3, 0, 0}}) {
        inFreshProcess([&] {
            peek().setVersion(major, minor);
            peek().setTracing(false);
            EXPECT_EQ(usesInCall(), uses);
            EXPECT_EQ(usesInCall(), uses);
        });
    }
}

TEST_F(Trace, StaysOffWhenTheToolHasNoModeWord)
{
    inFreshProcess([] {
        peek().withholdModeWord();
        EXPECT_EQ(usesInCall(), 0);
        EXPECT_FALSE(isCallTracingOn());
    });
}

TEST_F(Trace, IsSetUpOnceWhenTheFirstCallsComeFromSeveralThreads)
{
    inFreshProcess([] {
        onThreads(4, [](int) { usesInCall(); });
        EXPECT_THAT(peek().take(), AllOf(SizeIs(4), Each("F() = 0")));
    });
}

class EntryCall : public Trace {
protected:
    int32_t callEndingIn(int32_t code, tErrorText errorText, const tErrorPolicy& policy)
    {
        tEntryCall call("F", task, errorText, policy);
        call.traceInputs();
        EXPECT_TRUE(call.lockTask());
        call.status().setCode(code);
        return call.finish(Value{"out", 1});
    }

    tTask* task = newFrameworkTask("T");
};

TEST_F(EntryCall, ExplainsAndTracesItsStatusAsItsPolicySays)
{
    const std::string error = "Error -200092: The task has nothing to read.";
    const std::string named = error + "\nTask: T";
    const std::string warning = "Warning 9: The operation did not go as asked.\nTask: T";
    const auto own = [](const std::string& text) { return ", extendedErrorInfoForPeek:110=\"" + text + '"'; };
    const std::string callers = ", extendedErrorInfo:110=\"old\"";

    const struct {
        tErrorPolicy policy;
        int32_t code;
        std::string text;
        std::string entries;
    } cases[] = {
        {kOwnTextEntry, 0, "old", own("")},
        {kOwnTextEntry, 9, "old", own("")},
        {kOwnTextEntry, -200092, named, own(named)},
        {kCallerTextEntry, -200092, named, callers},
        {kNoErrorEntry, -200092, named, ""},
        {{.tracesOwnText = true, .callerTextEntry = "extendedErrorInfo"}, -200092, named, own(named) + callers},
        {{.tracesOwnText = true, .explainedWarning = 9}, 9, warning, own(warning)},
        {{.tracesOwnText = true, .explainedWarning = 9}, 8, "old", own("")},
        {{.tracesOwnText = true, .withoutTaskName = true}, -200092, error, own(error)},
    };
    for (const auto& [policy, code, text, entries] : cases) {
        const HostText errorText("old");
        EXPECT_EQ(callEndingIn(code, errorText.handle, policy), code);
        EXPECT_EQ(errorText.text(), text);
        EXPECT_EQ(tracedCall(), "F() -> (out:3=1" + entries + ") = " + describe(code));
    }
}

TEST_F(EntryCall, MakesAnErrorTextOnlyWhereTheCallerCanReceiveIt)
{
    HostText received(nullptr);
    EXPECT_EQ(callEndingIn(-1, received.variable(), kOwnTextEntry), -1);
    EXPECT_THAT(received.text(), StartsWith("Error -1"));

    EXPECT_EQ(callEndingIn(-1, HostStringHandle{}, kOwnTextEntry), -1);
    EXPECT_EQ(callEndingIn(-1, static_cast<HostStringHandle*>(nullptr), kCallerTextEntry), -1);
}

TEST_F(EntryCall, TracesItsOutputsUnderTheLockAndExplainsAfterwards)
{
    const HostText errorText("old");
    peek().onEndOfCall([&] {
        EXPECT_TRUE(korvo::isLocked(task));
        EXPECT_EQ(errorText.text(), "old");
    });
    const ResizeWatch watch;
    EXPECT_EQ(callEndingIn(-1, errorText.handle, kOwnTextEntry), -1);
    EXPECT_FALSE(korvo::isLocked(task) || korvo::isReferenced(task));
    EXPECT_FALSE(watch.wasLastResizedUnderLock(errorText.handle));
    EXPECT_THAT(errorText.text(), StartsWith("Error -1"));
}

TEST_F(EntryCall, HoldsAReferenceWithoutLockingAndRefusesAMissingTask)
{
    {
        tEntryCall call(kUntraced, task);
        ASSERT_TRUE(call.referenceTask());
        EXPECT_TRUE(korvo::isReferenced(task) && !korvo::isLocked(task));
    }
    EXPECT_FALSE(korvo::isReferenced(task));

    tEntryCall call(kUntraced);
    EXPECT_FALSE(call.lockTask());
    EXPECT_EQ(call.finish(), -200604);
}

TEST_F(EntryCall, LocksAfterAnEarlierFailureOnlyWhenToldToAndKeepsThatFailure)
{
    const struct {
        tWhenFailedBefore whenFailed;
        tTask* owner;
        bool isLocked;
    } cases[] = {
        {kSkipsLock, task, false},
        {kTakesLock, task, true},
        // The lock's own refusal comes second.
        {kTakesLock, nullptr, false},
    };
    for (const auto& [whenFailed, owner, isLocked] : cases) {
        tEntryCall call(kUntraced, owner);
        call.status().setCode(-1);
        EXPECT_FALSE(call.lockTask(whenFailed));
        EXPECT_EQ(korvo::isLocked(task), isLocked);
        EXPECT_EQ(call.finish(), -1);
        EXPECT_FALSE(korvo::isLocked(task) || korvo::isReferenced(task));
    }
}

// What the framework puts into each kind of container, and the mark that it leaves when one cannot grow further.
void fill(tVector<double>& values)
{
    values.push_back(2);
}
void fill(tVector<int32_t>& values)
{
    values.push_back(2);
}
void fill(tVector<tWideString>& texts)
{
    texts.push_back(tWideString(u"new"));
}
void fill(tWideString& text)
{
    text.assign(u"new");
}
template <class Container>
void leaveMarked(Container& container)
{
    korvo::allocations().fail(1);
    EXPECT_FALSE(container.resize(1000));
    korvo::allocations().fail(0);
}

TEST_F(EntryCall, HandsOnNoContainerThatTheFrameworkCouldNotFillWhole)
{
    for (const bool isMarked : {false, true}) {
        SCOPED_TRACE(isMarked ? "marked" : "whole");
        const auto framework = [isMarked](auto& container, tStatus2& /*status*/) {
            fill(container);
            if (isMarked) {
                leaveMarked(container);
            }
        };
        const int32_t code = isMarked ? -50352 : 0;
        const auto run = [&](auto&& output) {
            tEntryCall call(kUntraced);
            return callAndFinish(call, framework, output);
        };

        const HostNumbers<double> handle({-1});
        EXPECT_EQ(run(ArrayOut{"a", handle.handle}), code);
        EXPECT_THAT(handle.values(), ElementsAre(isMarked ? -1 : 2));
        HostNumbers<int32_t> variable({-1});
        EXPECT_EQ(run(ArrayVariableOut{"a", &variable.handle}), code);
        EXPECT_THAT(variable.values(), ElementsAre(isMarked ? -1 : 2));
        HostTexts texts({"old"});
        EXPECT_EQ(run(TextArrayOut{"a", &texts.handle}), code);
        EXPECT_THAT(texts.texts(), ElementsAre(isMarked ? "old" : "new"));
        HostText text("old");
        EXPECT_EQ(run(TextHandleOut{"a", tStringOutput(text.handle)}), code);
        EXPECT_EQ(text.text(), isMarked ? "old" : "new");
        HostText textVariable("old");
        EXPECT_EQ(run(TextVariableOut{"a", &textVariable.handle}), code);
        EXPECT_EQ(textVariable.text(), isMarked ? "old" : "new");
    }
}

TEST_F(EntryCall, KeepsThreadsOnOneTaskApart)
{
    int unguarded = 0;
    onThreads(4, [&](int) {
        for (int i = 0; i < 2000; ++i) {
            callWithTaskLocked(kUntraced, task, {}, [&](tTask*, tStatus2&) { ++unguarded; });
        }
    });
    EXPECT_EQ(unguarded, 8000);
}

} // namespace
} // namespace nTest
