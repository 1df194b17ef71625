#include "support/taskTest.h"

#include <set>

namespace nTest {
namespace {

constexpr uint32_t kChannelsToRead = 0x1823;

/// A commit that answers what it is told.
struct Commit final : nVDMEL200::iAttributeStrategy {
    uint32_t invoke(nVDMEL200::iAttribute& /*attribute*/, tStatus2& status) override
    {
        ++calls;
        if (code != 0) {
            status.setCode(code);
        }
        return answer;
    }

    int calls = 0;
    int32_t code = 0;
    uint32_t answer = 1;
};

class ChannelsToRead : public TaskTest {
protected:
    auto& attribute() const { return attributeOf<tVector<tWideString>>(task, kChannelsToRead); }

    /// State, desired and actual list.
    std::string fields() const
    {
        return describe(attribute().state) + ' ' + describe(attribute().desiredValue) + ' ' +
               describe(attribute().actualValue);
    }

    static size_t marks() { return korvo::journal().take("setAttributeStateNotVerified").size(); }

    int32_t get(HostStringHandle* output, uint32_t id = kChannelsToRead)
    {
        return get1823(task, channels.variable(), tAttributeID{id}, output, error.variable());
    }
    int32_t set(const HostStringInput* input, uint32_t id = kChannelsToRead)
    {
        return set1823(task, channels.variable(), tAttributeID{id}, input, error.variable());
    }
    int32_t reset(uint32_t id = kChannelsToRead)
    {
        return reset1823(task, channels.variable(), tAttributeID{id}, error.variable());
    }

    /// Only traced.
    HostText channels{"Dev1/in9"};
};

TEST_F(ChannelsToRead, GetAnswersTheNamesOfTheReadersChannelsWhateverTheID)
{
    addAnalogInputs(refnum, "Dev1/in0:1");
    addDigitalInput(refnum, "Dev1/port0/line0:1");
    const std::string names = "Dev1/in0, Dev1/in1, Dev1/port0/line0";

    for (const uint32_t id : {kChannelsToRead, 0U, 0xFFFFFFFFU}) {
        HostText output("stale");
        watch();
        EXPECT_EQ(get(output.variable(), id), 0);
        EXPECT_EQ(output.text(), names);
        EXPECT_EQ(toUtf8(task->activeChannels.view()), names);
        EXPECT_THAT(korvo::journal().take("get"), ElementsAre("getTaskName()", "getChannelNames(0)"));
        // The caller's error text, as it stood.
        EXPECT_EQ(tracedCall(), tracedOnTask("getReadChannelsToRead") + R"(, channels:110="Dev1/in9") -> )" +
                                    R"((channelsToRead:110=")" + names + R"(", extendedErrorInfo:110="old") = 0)");
    }

    // A caller without a handle gets a new one.
    HostText fresh(nullptr);
    EXPECT_EQ(get(fresh.variable()), 0);
    EXPECT_EQ(fresh.text(), names);
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ChannelsToRead, GetLeavesAnEmptyTextAfterAnyFailure)
{
    HostText output("stale");
    watch();

    // The task has no channels, and so no reader.
    EXPECT_EQ(get(output.variable()), -200092);
    EXPECT_EQ(output.text(), "");
    EXPECT_THAT(error.text(), StartsWith("Error -200092"));
    EXPECT_THAT(tracedCall(), EndsWith(R"( -> (channelsToRead:110="", extendedErrorInfo:110="old") = -200092)"));

    // The next call traces the text that the first one left.
    const std::string firstText = error.text();
    addAnalogInputs(refnum, "Dev1/in0");
    peek().take();
    HostText second("stale");
    korvo::journal().script("getChannelNames", -7);
    EXPECT_EQ(get(second.variable()), -7);
    EXPECT_EQ(second.text(), "");
    EXPECT_THAT(tracedCall(), HasSubstr(R"(extendedErrorInfo:110=")" + firstText + R"(") = -7)"));

    HostText third("stale");
    EXPECT_EQ(get1823(nullptr, channels.variable(), tAttributeID{}, third.variable(), error.variable()), -200604);
    EXPECT_EQ(third.text(), "");
    EXPECT_THAT(tracedCall(), HasSubstr(R"(-> (channelsToRead:110="", extendedErrorInfo)"));

    // Without an output there is nothing to ask the reader for, and nothing to trace.
    korvo::journal().start();
    EXPECT_EQ(get(nullptr), -200604);
    EXPECT_THAT(korvo::journal().take("getChannelNames"), IsEmpty());
    EXPECT_THAT(tracedCall(), AllOf(Not(HasSubstr("channelsToRead")), EndsWith(") = -200604")));
}

TEST_F(ChannelsToRead, SetTakesTheSingleNamesAndMarksTheTaskOnlyWhenTheyChange)
{
    // The task has no reader, but its attribute is there all the same.
    const HostText both("Dev1/in0:1");
    watch();
    EXPECT_EQ(set(both.variable(), 0), 0);
    EXPECT_EQ(fields(), R"(1 ["Dev1/in0", "Dev1/in1"] ["Dev1/in0", "Dev1/in1"])");
    EXPECT_EQ(marks(), 1);
    EXPECT_EQ(tracedCall(), tracedOnTask("setReadChannelsToRead") +
                                R"(, channels:110="Dev1/in9", channelsToRead:110="Dev1/in0:1") -> )"
                                R"((extendedErrorInfo:110="old") = 0)");

    // The same names in other letters change nothing, but the text stays in the task's active channels.
    const HostText otherCase("DEV1/in0, dev1/IN1");
    EXPECT_EQ(set(otherCase.variable()), 0);
    EXPECT_EQ(fields(), R"(1 ["Dev1/in0", "Dev1/in1"] ["Dev1/in0", "Dev1/in1"])");
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(toUtf8(task->activeChannels.view()), "DEV1/in0, dev1/IN1");

    // No text is the empty list.
    const HostText none(nullptr);
    const HostText empty("");
    const HostText another("Dev1/in5");
    for (const HostStringInput* input :
         {static_cast<const HostStringInput*>(nullptr), none.variable(), empty.variable()}) {
        EXPECT_EQ(set(another.variable()), 0);
        peek().take();
        EXPECT_EQ(set(input, 0xFFFFFFFF), 0);
        EXPECT_EQ(fields(), "1 [] []");
        EXPECT_EQ(marks(), 2);
        EXPECT_THAT(tracedCall(), HasSubstr(R"(, channelsToRead:110="") -> )"));
    }
}

TEST_F(ChannelsToRead, ResetRestoresTheDefaultAndMarksTheTask)
{
    const HostText one("Dev1/in3");
    EXPECT_EQ(set(one.variable()), 0);
    watch();
    EXPECT_EQ(reset(7), 0);
    EXPECT_EQ(fields(), "0 [] []");
    EXPECT_EQ(marks(), 1);
    EXPECT_EQ(tracedCall(), tracedOnTask("resetReadChannelsToRead") +
                                R"(, channels:110="Dev1/in9") -> (extendedErrorInfo:110="old") = 0)");
}

TEST_F(ChannelsToRead, ACommittedListIsAlwaysCommittedAndItsFailureUndoesTheSet)
{
    Commit commit;
    attribute().committalStrategy = &commit;
    const HostText one("Dev1/in3");
    korvo::journal().start();

    // The commit says whether anything changed, also for a list that the user has set already.
    for (const uint32_t answer : {1U, 0U}) {
        commit.answer = answer;
        EXPECT_EQ(set(one.variable()), 0);
        EXPECT_EQ(marks(), answer);
    }
    EXPECT_EQ(commit.calls, 2);
    EXPECT_EQ(fields(), R"(1 ["Dev1/in3"] ["Dev1/in3"])");

    commit.code = -7;
    const HostText other("Dev1/in4");
    EXPECT_EQ(set(other.variable()), -7);
    EXPECT_EQ(fields(), R"(1 ["Dev1/in3"] ["Dev1/in3"])");
    EXPECT_EQ(marks(), 0);
    EXPECT_THAT(error.text(), StartsWith("Error -7"));

    // A reset is kept, whatever its commit says.
    commit.code = 0;
    commit.answer = 0;
    EXPECT_EQ(reset(), 0);
    EXPECT_EQ(fields(), "0 [] []");
    EXPECT_EQ(marks(), 0);
    commit.code = -8;
    EXPECT_EQ(reset(), -8);
    EXPECT_EQ(commit.calls, 5);
}

TEST_F(ChannelsToRead, SetAndResetPassOnTheFailureOfTheLookup)
{
    const HostText one("Dev1/in3");
    const std::function<int32_t()> calls[] = {[&] { return set(one.variable()); }, [&] { return reset(); }};
    for (const auto& call : calls) {
        korvo::journal().script("getReadAttributePtr", -7);
        EXPECT_EQ(call(), -7);
        EXPECT_EQ(fields(), "0 [] []");
        EXPECT_EQ(marks(), 0);
        EXPECT_THAT(error.text(), StartsWith("Error -7"));
    }
}

TEST_F(ChannelsToRead, CachedSamplesAreRefusedWithoutATraceOrALock)
{
    using tFive = int32_t(tTask*, void*, void*, void*, void*, void*, HostStringHandle);
    tFive* const fives[] = {
        KrvGetCachedSamples1DWfm,     KrvGetCachedSamples1DDigWfm,  KrvGetCachedSamples2DF64,
        KrvGetCachedSamples2DI8,      KrvGetCachedSamples2DI16,     KrvGetCachedSamples2DI32,
        KrvGetCachedSamples2DU8,      KrvGetCachedSamples2DU16,     KrvGetCachedSamples2DU32,
        KrvGetCachedSamples1DCtrFreq, KrvGetCachedSamples1DCtrTime, KrvGetCachedSamples1DCtrTicks,
    };
    // Whatever the other parameters hold.
    void* const junk = reinterpret_cast<void*>(uintptr_t{0xDEADBEEF});
    std::vector<std::function<int32_t()>> calls = {
        [&] { return KrvGetCachedSamplesDataFormat(task, junk, nullptr, junk, error); }};
    for (tFive* five : fives) {
        calls.emplace_back([=, this] { return five(task, junk, nullptr, junk, nullptr, junk, error); });
    }

    watch();
    std::set<std::string> texts;
    for (const auto& call : calls) {
        EXPECT_EQ(call(), -223842);
        EXPECT_THAT(error.text(), AllOf(StartsWith("Error -223842"), HasSubstr("Task: T"), HasSubstr("wbsampleCache")));
        texts.insert(error.text());
    }
    // Each names a line of its own.
    EXPECT_EQ(texts.size(), calls.size());
    EXPECT_THAT(peek().take(), IsEmpty());
    EXPECT_THAT(korvo::journal().take(), Each("getTaskName()"));
}

} // namespace
} // namespace nTest
