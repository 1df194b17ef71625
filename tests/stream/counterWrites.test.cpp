#include "support/taskTest.h"

namespace nTest {
namespace {

using Frequencies = tCounterDutyCycleAndFrequencyF64;
using Times = tCounterHighAndLowTimesF64;
using Ticks = tCounterHighAndLowTicks<uint32_t>;

/// The measurements that a counter keeps of its pulses, in the order of each pulse's fields.
template <class Pulse>
std::vector<double> fieldsOf(const std::vector<Pulse>& pulses)
{
    std::vector<double> fields;
    for (const Pulse& pulse : pulses) {
        if constexpr (std::is_same_v<Pulse, Frequencies>) {
            fields.insert(fields.end(), {pulse.dutyCycle, pulse.frequency});
        } else if constexpr (std::is_same_v<Pulse, Times>) {
            fields.insert(fields.end(), {pulse.highTime, pulse.lowTime});
        } else {
            fields.insert(fields.end(), {double(pulse.highTicks), double(pulse.lowTicks)});
        }
    }
    return fields;
}

/// Ten pulses of each kind, no two measurements alike.
template <class Pulse>
std::vector<Pulse> tenPulses()
{
    std::vector<Pulse> pulses;
    for (uint32_t i = 1; i <= 10; ++i) {
        if constexpr (std::is_same_v<Pulse, Ticks>) {
            pulses.push_back({i, 100 + i});
        } else {
            pulses.push_back({i / 16.0, 1000.0 * i});
        }
    }
    return pulses;
}

class CounterWrites : public TaskTest {
protected:
    void useCounters(const std::string& counters)
    {
        addCounterOutputs(refnum, counters);
        watch();
    }

    std::vector<double> writtenTo(const std::string& channel) const { return korvo::writtenTo(task, channel); }

    uint32_t written = 99;
};

TEST_F(CounterWrites, OfOnePulseHandTheWriterItsRecordAndTraceTheParametersInTheirOrder)
{
    useCounters("Dev1/counter1");
    struct Case {
        std::string name;
        std::function<int32_t()> write;
        std::string tracedPulse;
        std::string writerCall;
        std::vector<double> kept;
    };
    const Case cases[] = {
        {"KrvWrite1Chan1SampCtrFreq",
         [&] { return KrvWrite1Chan1SampCtrFreq(task, 10, 0, 1000, 0.25, &written, error); },
         "frequency:19=1000, dutyCycle:19=0.25",
         "writeSamples(3, 1, 8)",
         {0.25, 1000}},
        {"KrvWrite1Chan1SampCtrTime",
         [&] { return KrvWrite1Chan1SampCtrTime(task, 10, 0, 0.002, 0.003, &written, error); },
         "highTime:19=0.002, lowTime:19=0.003",
         "writeSamples(3, 1, 9)",
         {0.002, 0.003}},
        {"KrvWrite1Chan1SampCtrTicks",
         [&] { return KrvWrite1Chan1SampCtrTicks(task, 10, 0, 40, 60, &written, error); },
         "highTicks:19/4=40, lowTicks:19/4=60",
         "writeSamples(3, 1, 10)",
         {40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        written = 99;
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(written, 1);
        EXPECT_EQ(writtenTo("Dev1/counter1"), c.kept);
        EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre(c.writerCall));
        EXPECT_EQ(tracedCall(), tracedOnTask(c.name) + ", timeout:19=10, autoStart:21/1=0, " + c.tracedPulse +
                                    R"() -> (*numSamplesWritten:1=1, extendedErrorInfoForPeek:110="") = 0)");
    }
}

TEST_F(CounterWrites, OfArraysHandOverAPulseForEachChannelOrAllOfOne)
{
    useCounters("Dev1/counter0:1");
    const HostRefnum single = newTask("U");
    addCounterOutputs(single, "Dev1/counter3");
    tTask* const one = taskOf(single);

    const std::vector<Frequencies> frequencies = {{0.5, 100}, {0.25, 200}};
    const std::vector<Times> times = {{0.001, 0.002}, {0.003, 0.004}};
    const std::vector<Ticks> ticks = {{1, 2}, {3, 4}};
    const auto firstOf = [](const std::vector<double>& fields) {
        return std::vector(fields.begin(), fields.begin() + 2);
    };
    const auto secondOf = [](const std::vector<double>& fields) {
        return std::vector(fields.begin() + 2, fields.end());
    };

    // Each channel of the task gets one pulse of the array, in order.
    struct EachCase {
        std::string name;
        std::function<int32_t()> write;
        std::string writerCall;
        std::vector<double> fields;
    };
    const EachCase each[] = {
        {"Freq", [&] { return KrvWriteNChan1SampCtrFreq(task, 1, 0, HostNumbers(frequencies), &written, error); },
         "writeSamples(3, 1, 8)", fieldsOf(frequencies)},
        {"Time", [&] { return KrvWriteNChan1SampCtrTime(task, 1, 0, HostNumbers(times), &written, error); },
         "writeSamples(3, 1, 9)", fieldsOf(times)},
        {"Ticks", [&] { return KrvWriteNChan1SampCtrTicks(task, 1, 0, HostNumbers(ticks), &written, error); },
         "writeSamples(3, 1, 10)", fieldsOf(ticks)},
    };
    for (const EachCase& c : each) {
        SCOPED_TRACE("NChan1Samp " + c.name);
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(written, 1);
        EXPECT_EQ(writtenTo("Dev1/counter0"), firstOf(c.fields));
        EXPECT_EQ(writtenTo("Dev1/counter1"), secondOf(c.fields));
        EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre(c.writerCall));
    }

    // The one channel gets all of them.
    const EachCase all[] = {
        {"Freq", [&] { return KrvWrite1ChanNSampCtrFreq(one, 1, 0, HostNumbers(frequencies), &written, error); },
         "writeSamples(3, 2, 8)", fieldsOf(frequencies)},
        {"Time", [&] { return KrvWrite1ChanNSampCtrTime(one, 1, 0, HostNumbers(times), &written, error); },
         "writeSamples(3, 2, 9)", fieldsOf(times)},
        {"Ticks", [&] { return KrvWrite1ChanNSampCtrTicks(one, 1, 0, HostNumbers(ticks), &written, error); },
         "writeSamples(3, 2, 10)", fieldsOf(ticks)},
    };
    for (const EachCase& c : all) {
        SCOPED_TRACE("1ChanNSamp " + c.name);
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(written, 2);
        EXPECT_EQ(korvo::writtenTo(one, "Dev1/counter3"), c.fields);
        EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre(c.writerCall));
    }

    written = 99;
    EXPECT_EQ(KrvWriteNChan1SampCtrTicks(task, 1, 0, HostNumbers<Ticks>({{1, 2}, {3, 4}, {5, 6}}), &written, error),
              korvo::kErrorChannelCount)
        << "three pulses for two channels";
    EXPECT_EQ(KrvWrite1ChanNSampCtrTicks(task, 1, 0, HostNumbers(ticks), &written, error), korvo::kErrorChannelCount)
        << "one channel's pulses for two channels";
    EXPECT_EQ(KrvWrite1Chan1SampCtrTicks(task, 1, 0, 1, 2, &written, error), korvo::kErrorChannelCount)
        << "one pulse for two channels";
    EXPECT_EQ(written, 0);
}

TEST_F(CounterWrites, TraceTheFieldsOfTheFirstEightPulses)
{
    useCounters("Dev1/counter0");
    const auto tracedData = [&](const std::string& name) {
        const std::string traced = tracedCall();
        const std::string prefix = tracedOnTask(name) + ", timeout:19=1, autoStart:21/1=0";
        EXPECT_THAT(traced, StartsWith(prefix));
        return traced.substr(prefix.size(), traced.find(") -> (") - prefix.size());
    };
    const std::vector<double> fields = fieldsOf(tenPulses<Frequencies>());
    EXPECT_EQ(KrvWrite1ChanNSampCtrFreq(task, 1, 0, HostNumbers(tenPulses<Frequencies>()), &written, error), 0);
    EXPECT_EQ(tracedData("KrvWrite1ChanNSampCtrFreq"),
              ", data.size:3=10, data:20=" + describe(std::span(fields).first(16)));
    EXPECT_EQ(KrvWrite1ChanNSampCtrTicks(task, 1, 0, HostNumbers(tenPulses<Ticks>()), &written, error), 0);
    EXPECT_EQ(tracedData("KrvWrite1ChanNSampCtrTicks"),
              ", data.size:3=10, data:2=[1, 101, 2, 102, 3, 103, 4, 104, 5, 105, 6, 106, 7, 107, 8, 108]");
}

TEST_F(CounterWrites, OfEmptyOrMissingArraysWriteNoPulse)
{
    useCounters("Dev1/counter0");
    const HostNumbers<Times> empty;
    const HostArray<Times>* noBlock = nullptr;
    struct Case {
        std::string name;
        HostArrayInput<Times> data;
        std::string tracedData;
    };
    const Case cases[] = {
        {"empty", empty, ", data.size:3=0, data:20=[]"},
        {"NULL", nullptr, ""},
        {"without a block", &noBlock, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto* write : {KrvWriteNChan1SampCtrTime, KrvWrite1ChanNSampCtrTime}) {
            written = 99;
            EXPECT_EQ(write(task, 1, 0, c.data, &written, error), 0);
            EXPECT_EQ(written, 0);
            EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre("writeSamples(3, 0, 9)"));
            EXPECT_THAT(tracedCall(), HasSubstr("autoStart:21/1=0" + c.tracedData + ") -> (*numSamplesWritten:1=0"));
        }
    }
}

TEST_F(CounterWrites, NeverArmTheAbortButton)
{
    useCounters("Dev1/counter0");
    std::vector<Times> pulses(100000, {0.001, 0.002});
    pulses.back() = {0.5, 0.25};
    EXPECT_EQ(KrvWrite1ChanNSampCtrTime(task, 1, 0, HostNumbers(pulses), &written, error), 0);
    EXPECT_EQ(written, 100000);
    EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre("writeSamples(3, 100000, 9)"));
    const std::vector<double> kept = writtenTo("Dev1/counter0");
    ASSERT_THAT(kept, SizeIs(200000));
    EXPECT_THAT(std::vector(kept.end() - 4, kept.end()), ElementsAre(0.001, 0.002, 0.5, 0.25));
    EXPECT_THAT(host().journal().take("RT"), IsEmpty());
}

TEST_F(CounterWrites, CheckTheWriterBeforeTheSettingsAndWriteThemOnlyWhenTheyChange)
{
    addAnalogInputs(refnum, "Dev1/in0"); // no output, so no writer
    watch();
    const double timeout = task->writeCache.timeout;
    EXPECT_EQ(KrvWrite1Chan1SampCtrFreq(task, 2.5, 1, 1000, 0.5, &written, error), -200092);
    EXPECT_EQ(KrvWriteNChan1SampCtrTicks(task, 2.5, 1, HostNumbers<Ticks>({{1, 2}}), &written, error), -200092);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(task->autoStart->desiredValue, 0) << "the auto-start setting is left alone";
    EXPECT_EQ(task->writeCache.timeout, timeout);
    EXPECT_THAT(korvo::journal().take(), Each(StartsWith("getTaskName")));

    const HostRefnum output = newTask("O");
    addCounterOutputs(output, "Dev1/counter0");
    tTask* const counter = taskOf(output);
    watch();
    peek().setTracing(false);
    const auto callsFor = [&](double timeoutInSec, HostBoolean autoStart) {
        EXPECT_EQ(KrvWrite1Chan1SampCtrTicks(counter, timeoutInSec, autoStart, 1, 2, &written, error), 0);
        return korvo::journal().take();
    };
    const std::string write = "writeSamples(3, 1, 10)";
    EXPECT_THAT(callsFor(2.5, 1), ElementsAre("getAttribute(5217)", "setAttributeStateNotVerified()", write));
    EXPECT_TRUE(korvo::isRunning(counter));
    EXPECT_THAT(callsFor(2.5, 1), ElementsAre(write));
    EXPECT_THAT(callsFor(std::nan(""), 1), SizeIs(3));
    EXPECT_THAT(callsFor(std::nan(""), 1), SizeIs(3)) << "a NaN is written every time";
}

TEST_F(CounterWrites, RefuseWhatCannotBeReadThroughAndWriteNothing)
{
    useCounters("Dev1/counter0");
    EXPECT_EQ(KrvWrite1Chan1SampCtrTime(task, 1, 0, 1, 2, nullptr, error), -200604);
    EXPECT_EQ(KrvWrite1ChanNSampCtrFreq(task, 1, 0, HostNumbers<Frequencies>({{0.5, 10}}), nullptr, error), -200604);
    EXPECT_THAT(korvo::journal().take(), Each(StartsWith("getTaskName")));
    EXPECT_EQ(KrvWrite1Chan1SampCtrTicks(nullptr, 1, 0, 1, 2, &written, error), -200604);
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(writtenTo("Dev1/counter0").empty());
}

TEST_F(CounterWrites, AllocateNothingWhenRepeated)
{
    useCounters("Dev1/counter0");
    const HostNumbers<Frequencies> pulses({{0.5, 10}, {0.25, 20}, {0.75, 30}});
    peek().setTracing(false);
    const auto writeBoth = [&] {
        EXPECT_EQ(KrvWrite1Chan1SampCtrFreq(task, 1, 0, 10, 0.5, &written, error), 0);
        EXPECT_EQ(KrvWrite1ChanNSampCtrFreq(task, 1, 0, pulses, &written, error), 0);
    };
    writeBoth();
    const int64_t framework = korvo::allocations().requests();
    const int64_t wirebench = host().allocations().requests();
    writeBoth();
    EXPECT_EQ(korvo::allocations().requests(), framework);
    EXPECT_EQ(host().allocations().requests(), wirebench);
}

} // namespace
} // namespace nTest
