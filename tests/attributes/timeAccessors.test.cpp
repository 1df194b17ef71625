#include "support/taskTest.h"

#include <future>
#include <thread>

namespace nTest {
namespace {

using Getter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostTimeStamp*, HostStringHandle*);
using Setter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, const HostTimeStamp*, HostStringHandle*);
using Reset = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostStringHandle*);

// The entries in which the trace shows the error text: the call's own, or the caller's as it stands.
const std::string kOwnText = R"(extendedErrorInfoForPeek:110="")";
const std::string kCallerText = R"(extendedErrorInfo:110="old")";

/// The exports of one attribute, with its traced property and the error entry of each operation.
struct Row {
    uint32_t id;
    std::string property;
    bool onChannels;
    Getter get;
    Setter set;
    Reset reset;
    std::string getterEntry, writerEntry;
};
const Row kRows[] = {
    {0x229A, "AIChanCalCalDate", true, get229A, set229A, reset229A, kOwnText, kCallerText},
    {0x229B, "AIChanCalExpDate", true, get229B, set229B, reset229B, kCallerText, kCallerText},
    {0x304D, "StartTimeWhen", false, get304D, set304D, reset304D, kOwnText, kOwnText},
    {0x3131, "ArmStartTimeWhen", false, get3131, set3131, reset3131, kOwnText, kOwnText},
    {0x3137, "SyncPulseTimeWhen", false, get3137, set3137, reset3137, kOwnText, kOwnText},
    {0x3182, "FirstSampClkWhen", false, get3182, set3182, reset3182, kOwnText, kOwnText},
    {0x313A, "FirstSampTimestampVal", false, get313A, nullptr, nullptr, kOwnText, ""},
    {0x314B, "StartTrigTimestampVal", false, get314B, nullptr, nullptr, kOwnText, ""},
    {0x312F, "RefTrigTimestampVal", false, get312F, nullptr, nullptr, kOwnText, ""},
    {0x3134, "ArmStartTrigTimestampVal", false, get3134, nullptr, nullptr, kOwnText, ""},
};

/// Negative seconds, and words that differ from each other.
constexpr HostTimeStamp kMoment{0x0123456789ABCDEF, -2};
const std::string kWords = "absoluteTime.t1:3=-1985229329, absoluteTime.t2:3=19088743, absoluteTime.t3:3=-2, "
                           "absoluteTime.t4:3=-1";

using Moment = nVDMEL200::tAttributeOf<tSSTimeAbsolute>;

std::string describeMoment(const HostTimeStamp& time)
{
    return describe(time.fraction) + '/' + describe(time.seconds);
}

std::string describeMoment(const tSSTimeAbsolute& time)
{
    return describeMoment(std::bit_cast<HostTimeStamp>(time));
}

/// Its state, desired and actual value.
std::string fieldsOf(const Moment& moment)
{
    return describe(moment.state) + ' ' + describeMoment(moment.desiredValue) + ' ' +
           describeMoment(moment.actualValue);
}

class TimeAccessors : public TaskTest {
protected:
    TimeAccessors() { addAnalogInputs(refnum, "Dev1/in0:1"); }

    Moment& momentOf(const Row& row, const std::string& channel = "Dev1/in0") const
    {
        return *nVDORB100::classCast<Moment>(row.onChannels ? korvo::findChannelAttribute(task, channel, row.id)
                                                            : korvo::findAttribute(task, row.id));
    }

    /// The start of the trace of a call: its names and ID.
    static std::string traced(const std::string& operation, const Row& row, const std::string& names)
    {
        return operation + row.property + '(' + (row.onChannels ? "activeProperty" : "activeDevice") + R"(:110=")" +
               names + R"(", attributeID:)" + (operation == "get" ? "100=" : "99=") + describe(row.id);
    }

    std::string activeChannels() const { return toUtf8(task->activeChannels); }

    HostStringHandle* const errorText = error.variable();
};

TEST_F(TimeAccessors, CopyTheMomentBothWaysOutsideTheLockAndTraceItUnderTheirOwnNames)
{
    peek().onEndOfCall([&] { EXPECT_FALSE(korvo::isLocked(task)); });
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.property);
        HostText names(row.onChannels ? "Dev1/in0" : "Dev1");
        Moment& held = momentOf(row);
        const tSSTimeAbsolute initial = held.defaultValue;
        const tAttributeID id{row.id};
        if (row.set) {
            watch();
            EXPECT_EQ(row.set(task, names.variable(), id, &kMoment, errorText), 0);
            EXPECT_EQ(fieldsOf(held), "1 " + describeMoment(kMoment) + ' ' + describeMoment(kMoment));
            EXPECT_EQ(tracedCall(), traced("set", row, names.text()) + ", dateValuePtr:15=" + addressOf(&kMoment) +
                                        ", " + kWords + ") -> (" + row.writerEntry + ") = 0");
        } else {
            held.actualValue = std::bit_cast<tSSTimeAbsolute>(kMoment);
        }

        HostTimeStamp got{7, 7};
        watch();
        EXPECT_EQ(row.get(task, names.variable(), id, &got, errorText), 0);
        EXPECT_EQ(describeMoment(got), describeMoment(kMoment));
        EXPECT_EQ(tracedCall(), traced("get", row, names.text()) + ", dateValuePtr:15=" + addressOf(&got) + ") -> (" +
                                    kWords + ", " + row.getterEntry + ") = 0");
        // Channels are listed by the task's cache, devices by the framework's range syntax.
        EXPECT_THAT(korvo::journal().take(),
                    Contains(row.onChannels ? StartsWith("getChannelList(") : StartsWith("parseColonSyntax")));
        EXPECT_EQ(activeChannels(), names.text());

        if (row.reset) {
            watch();
            EXPECT_EQ(row.reset(task, names.variable(), id, errorText), 0);
            EXPECT_EQ(fieldsOf(held), "0 " + describeMoment(initial) + ' ' + describeMoment(initial));
            EXPECT_EQ(tracedCall(), traced("reset", row, names.text()) + ") -> (" + row.writerEntry + ") = 0");
        }
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(TimeAccessors, ARefusedCallTouchesNeitherTheMomentNorTheTask)
{
    HostText names("Dev1/in0");
    const tAttributeID other{0x229B};
    HostTimeStamp got = kMoment;
    const std::string calibration = R"(AIChanCalCalDate(activeProperty:110="Dev1/in0", attributeID:)";
    const std::string words = ") -> (" + kWords;
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string trace;
    } cases[] = {
        // A getter checks the pointer first, a setter the ID; a getter with another ID traces what its caller holds.
        {[&] { return get229A(task, names.variable(), other, &got, errorText); }, -200233,
         "get" + calibration + "100=8859, dateValuePtr:15=" + addressOf(&got) + words},
        {[&] { return get229A(task, names.variable(), other, nullptr, errorText); }, -200604,
         "get" + calibration + "100=8859, dateValuePtr:15=0) -> (extendedErrorInfoForPeek"},
        {[&] { return set229A(task, names.variable(), other, nullptr, errorText); }, -200233,
         "set" + calibration + "99=8859, dateValuePtr:15=0) -> (extendedErrorInfo:110=\"\")"},
        {[&] { return set229A(task, names.variable(), tAttributeID{0x229A}, nullptr, errorText); }, -200604,
         "set" + calibration + "99=8858, dateValuePtr:15=0) -> (extendedErrorInfo:110=\"\")"},
        {[&] { return reset3131(task, nullptr, tAttributeID{0x3137}, errorText); }, -200233,
         R"(resetArmStartTimeWhen(activeDevice:110="", attributeID:99=12599) -> (extendedErrorInfoForPeek)"},
        {[&] { return get313A(task, names.variable(), tAttributeID{0x3182}, &got, errorText); }, -200233,
         R"(getFirstSampTimestampVal(activeDevice:110="Dev1/in0", attributeID:100=12674, dateValuePtr:15=)" +
             addressOf(&got) + words},
    };
    task->activeChannels = tWideString(u"Dev1/in1");
    for (const auto& [call, code, trace] : cases) {
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_THAT(korvo::journal().take(),
                    Each(Not(AnyOf(HasSubstr("Attribute"), StartsWith("getChannelList"), StartsWith("parse")))));
        EXPECT_THAT(tracedCall(), AllOf(StartsWith(trace), EndsWith(") = " + describe(code))));
        // Raised here, and written after the trace, which showed the text that the caller held.
        EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), HasSubstr("wbhandWrittenAttributes")));
        error.dispose();
    }
    EXPECT_EQ(describeMoment(got), describeMoment(kMoment));
    EXPECT_EQ(fieldsOf(momentOf(kRows[0])), "0 0/0 0/0");
    EXPECT_EQ(activeChannels(), "Dev1/in1");
}

TEST_F(TimeAccessors, ANullOrDestroyedTaskIsRefusedWithoutBeingTouched)
{
    tTask* const destroyed = taskOf(newTask("gone"));
    EXPECT_EQ(KrvDestroyTask(destroyed, nullptr), 0);
    HostText names("Dev1/in0");
    for (tTask* const owner : {static_cast<tTask*>(nullptr), destroyed}) {
        HostTimeStamp got = kMoment;
        watch();
        EXPECT_EQ(get229A(owner, names.variable(), tAttributeID{0x229A}, &got, errorText), -200604);
        EXPECT_EQ(set304D(owner, names.variable(), tAttributeID{0x304D}, &kMoment, errorText), -200604);
        EXPECT_EQ(reset229B(owner, names.variable(), tAttributeID{0x229B}, nullptr), -200604);
        EXPECT_EQ(describeMoment(got), describeMoment(kMoment));
        EXPECT_THAT(korvo::journal().take(), IsEmpty());
        peek().take();
    }
    EXPECT_THAT(error.text(), HasSubstr("-200604"));
}

TEST_F(TimeAccessors, ARefusedCallStillWaitsWhileOtherThreadsHoldTheLock)
{
    HostText names("Dev1/in0");
    HostTimeStamp got = kMoment;
    const tAttributeID other{0x229B};
    const struct {
        std::function<int32_t()> call;
        int32_t code;
    } cases[] = {
        {[&] { return get229A(task, names.variable(), other, &got, nullptr); }, -200233},
        {[&] { return get229A(task, names.variable(), tAttributeID{0x229A}, nullptr, nullptr); }, -200604},
        {[&] { return set229A(task, names.variable(), other, &kMoment, nullptr); }, -200233},
        {[&] { return set229A(task, names.variable(), tAttributeID{0x229A}, nullptr, nullptr); }, -200604},
        {[&] { return reset229A(task, names.variable(), other, nullptr); }, -200233},
        {[&] { return get304D(task, nullptr, tAttributeID{0x3182}, &got, nullptr); }, -200233},
    };
    korvo::behaviour().blocks = true;
    const HostNumbers<double, 2> data;
    for (const auto& [call, code] : cases) {
        std::future read =
            std::async(std::launch::async, [&] { return KrvReadNChanNSamp2DF64(task, 10, -1, data, {}); });
        korvo::waitUntilBlocked();
        std::future refused = std::async(std::launch::async, call);
        // Either it comes to wait for the lock, or it returns without having asked for it.
        while (!korvo::isContended(task) && refused.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(korvo::isContended(task));

        EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
        EXPECT_EQ(read.get(), korvo::kErrorAborted);
        EXPECT_EQ(refused.get(), code);
    }
    EXPECT_EQ(describeMoment(got), describeMoment(kMoment));
}

TEST_F(TimeAccessors, MomentsThatDisagreeFailTheReadWhichThenLeavesZero)
{
    const Row& calibration = kRows[0];
    momentOf(calibration, "Dev1/in1").actualValue = std::bit_cast<tSSTimeAbsolute>(kMoment);
    // The timing of two devices, each with its own first sample.
    Moment first(tAttributeID{0x313A});
    Moment second(tAttributeID{0x313A});
    second.actualValue = std::bit_cast<tSSTimeAbsolute>(kMoment);
    korvo::setTimingAttributes(task, 0x313A, {&first, &second});

    const struct {
        Getter get;
        uint32_t id;
        std::string names;
        int32_t code;
    } cases[] = {
        // The code for channels says whether the caller named several, one or none.
        {get229A, 0x229A, "Dev1/in0:1", -200657},
        {get229A, 0x229A, "Dev1/in1", 0},
        {get229A, 0x229A, "", -200658},
        {get313A, 0x313A, "Dev1, Dev2", -200708},
    };
    for (const auto& [get, id, names, code] : cases) {
        SCOPED_TRACE(names);
        HostText text(names);
        HostText callerText("old");
        HostTimeStamp got = kMoment;
        EXPECT_EQ(get(task, text.variable(), tAttributeID{id}, &got, callerText.variable()), code);
        EXPECT_EQ(describeMoment(got), code == 0 ? describeMoment(kMoment) : "0/0");
        EXPECT_EQ(toUtf8(task->activeChannels), names);
        EXPECT_EQ(callerText.text() == "old", code == 0);
    }
}

TEST_F(TimeAccessors, NothingIsReadOrWrittenThroughListsThatLackedMemory)
{
    // The framework leaves a list that it could not fill short and marked, and says nothing.
    korvo::behaviour().leavesMemoryMarks = true;
    const Row& calibration = kRows[0];
    const Row& start = kRows[2];
    for (const std::string channel : {"Dev1/in0", "Dev1/in1"}) {
        momentOf(calibration, channel).actualValue = std::bit_cast<tSSTimeAbsolute>(kMoment);
    }
    HostText channels("Dev1/in1, Dev1/in0");
    HostText devices("Dev1, Dev1");
    HostTimeStamp got{};
    int32_t code = 0;
    for (const auto& [row, names] : {std::pair{&calibration, &channels}, std::pair{&start, &devices}}) {
        SCOPED_TRACE(row->property);
        failEachAllocation(
            korvo::allocations(),
            [&] { code = row->get(task, names->variable(), tAttributeID{row->id}, &got, nullptr); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_EQ(describeMoment(got), "0/0");
            });
        failEachAllocation(
            korvo::allocations(),
            [&] { code = row->set(task, names->variable(), tAttributeID{row->id}, &kMoment, nullptr); },
            [&] { EXPECT_EQ(code, -50352); });
    }
    EXPECT_EQ(fieldsOf(momentOf(calibration)), "1 " + describeMoment(kMoment) + ' ' + describeMoment(kMoment));
}

TEST_F(TimeAccessors, TheCallersTextIsTracedBeforeTheErrorReplacesIt)
{
    HostText names("Dev1/in9");
    watch();
    EXPECT_EQ(set229A(task, names.variable(), tAttributeID{0x229A}, &kMoment, errorText), -290016);
    EXPECT_THAT(tracedCall(), EndsWith(R"( -> (extendedErrorInfo:110="old") = -290016)"));
    EXPECT_THAT(error.text(), HasSubstr("-290016"));

    // The getter's own text is that error's.
    HostTimeStamp got = kMoment;
    EXPECT_EQ(get229A(task, names.variable(), tAttributeID{0x229A}, &got, errorText), -290016);
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr("absoluteTime.t4:3=0, extendedErrorInfoForPeek:110=\""),
                                    HasSubstr("-290016"), Not(HasSubstr(R"(ForPeek:110="")"))));
    EXPECT_EQ(describeMoment(got), "0/0");
}

} // namespace
} // namespace nTest
