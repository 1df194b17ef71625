#include "support/taskTest.h"

namespace nTest {
namespace {

using korvo::tPulse;
using Frequency = tCounterDutyCycleAndFrequencyF64;
using Times = tCounterHighAndLowTimesF64;
using Ticks = tCounterHighAndLowTicks<uint32_t>;

/// `count` samples of each counter in turn, from sample `first` on, as `measure` makes them of its pulses.
template <class Measure>
auto samplesOf(std::initializer_list<uint32_t> counters, uint64_t count, Measure measure, uint64_t first = 0)
{
    std::vector<std::invoke_result_t<Measure, tPulse>> samples;
    for (const uint32_t counter : counters) {
        for (uint64_t i = first; i < first + count; ++i) {
            samples.push_back(std::invoke(measure, korvo::counterPulse(counter, i)));
        }
    }
    return samples;
}

// How the reader delivers a pulse.
Frequency frequencyOf(const tPulse& pulse)
{
    return {pulse.dutyCycle(), pulse.frequency()};
}
Times timesOf(const tPulse& pulse)
{
    return {pulse.highTime(), pulse.lowTime()};
}
Ticks ticksOf(const tPulse& pulse)
{
    return {pulse.highTicks, pulse.lowTicks};
}

/// The elements that the trace shows of an array: the first 8, or the fields of the first 8 pulses.
template <class T>
std::string tracedElements(const std::vector<T>& samples)
{
    const std::span first = std::span(samples).first(std::min<size_t>(samples.size(), 8));
    if constexpr (std::is_class_v<T>) {
        using Field = std::conditional_t<std::is_same_v<T, Ticks>, uint32_t, double>;
        std::vector<Field> fields(first.size() * 2);
        std::memcpy(fields.data(), first.data(), first.size_bytes());
        return describe(fields);
    } else {
        return describe(first);
    }
}

/// What differs between the shapes of read, apart from the samples.
struct Shape {
    std::string resize;
    int traceType;
    bool isCoreLocked = false;
    bool registersAbortButton = true;
};

class CounterReads : public TaskTest {
protected:
    void use(const std::string& counters)
    {
        addCounterInputs(refnum, counters);
        watch();
    }

    void rewind() { KrvControl(task, TaskControlMode{1}, nullptr); }

    /// Reads into a fresh array from the first sample on, and checks all that the read does.
    template <int Dimensions = 1, class T, class Read>
    void check(const std::string& tracedInputs, Read read, const std::vector<T>& expected, const Shape& shape)
    {
        SCOPED_TRACE(tracedInputs);
        const HostNumbers<T, Dimensions> data;
        rewind();
        watch();
        peek().onEndOfCall([&] { EXPECT_EQ(korvo::isLocked(task), !shape.isCoreLocked); });
        EXPECT_EQ(read(data.handle), 0);
        peek().onEndOfCall({});

        EXPECT_EQ(data.values(), expected);
        const std::vector<std::string> abortButton = {"RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)"};
        EXPECT_EQ(host().journal().take(),
                  (shape.registersAbortButton ? std::vector{shape.resize, abortButton[0], abortButton[1]}
                                              : std::vector{shape.resize}));
        const std::string sizes = Dimensions == 1 ? "data.size:3=" + describe(data.sizes()[0])
                                                  : "data.size[0]:3=" + describe(data.sizes()[0]) +
                                                        ", data.size[1]:3=" + describe(data.sizes()[1]);
        EXPECT_EQ(tracedCall(), tracedInputs + " -> (" + sizes + ", data:" + describe(shape.traceType) + '=' +
                                    tracedElements(expected) + ", extendedErrorInfo" +
                                    (shape.isCoreLocked ? R"(:110="old") = 0)" : R"(ForPeek:110="") = 0)"));
    }

    /// Reads 20 samples through the form without an incoming status, then through the one with it.
    template <class T, class Older, class Newer>
    void checkBothForms(const std::string& traceName, bool tracesNumSamples, Older& older, Newer& newer,
                        const std::vector<T>& expected, const Shape& shape)
    {
        for (const int32_t incoming : {0, 5}) {
            check(
                tracedOnTask(traceName) + (tracesNumSamples ? ", numSamples:3=20" : "") +
                    ", timeout:19=10, incomingStatus:3=" + describe(incoming) + ')',
                [&](auto data) {
                    return incoming == 0 ? older(task, 20, 10, data, error)
                                         : newer(task, 20, 10, incoming, data, error);
                },
                expected, shape);
        }
    }
};

TEST_F(CounterReads, OfOneChannelDeliverMeasurementsCountsAndPulses)
{
    use("Dev1/counter2");
    checkBothForms("KrvCtrRead1ChanNSamp1DF64_130", false, KrvCtrRead1ChanNSamp1DF64, KrvCtrRead1ChanNSamp1DF64_130,
                   samplesOf({2}, 20, &tPulse::frequency), {"NumericArrayResize(10, 1, 20)", 20});
    checkBothForms("KrvCtrRead1ChanNSamp1DU32", false, KrvCtrRead1ChanNSamp1DU32, KrvCtrRead1ChanNSamp1DU32_130,
                   samplesOf({2}, 20, &tPulse::ticks), {"NumericArrayResize(7, 1, 20)", 2});
    checkBothForms("KrvRead1ChanNSamp1DFreq", true, KrvCtrRead1ChanNSamp1DFreq_110, KrvCtrRead1ChanNSamp1DFreq,
                   samplesOf({2}, 20, frequencyOf), {"NumericArrayResize(10, 1, 40)", 20});
    checkBothForms("KrvRead1ChanNSamp1DTime", true, KrvCtrRead1ChanNSamp1DTime_110, KrvCtrRead1ChanNSamp1DTime,
                   samplesOf({2}, 20, timesOf), {"NumericArrayResize(10, 1, 40)", 20});
    checkBothForms("KrvRead1ChanNSamp1DTicks", true, KrvCtrRead1ChanNSamp1DTicks_110, KrvCtrRead1ChanNSamp1DTicks,
                   samplesOf({2}, 20, ticksOf), {"NumericArrayResize(7, 1, 40)", 2});
}

TEST_F(CounterReads, OfEveryChannelDeliverARowForEach)
{
    use("Dev1/counter3, Dev1/counter1");
    const std::string inputs = ", numSamples:3=20, timeout:19=10)";
    check<2>(tracedOnTask("KrvCtrReadNChanNSamp2DF64") + inputs,
             [&](HostArrayHandle<double, 2> data) { return KrvCtrReadNChanNSamp2DF64(task, 20, 10, data, error); },
             samplesOf({3, 1}, 20, &tPulse::frequency), {"NumericArrayResize(10, 2, 40)", 20, true});
    check<2>(tracedOnTask("KrvCtrReadNChanNSamp2DU32") + inputs,
             [&](HostArrayHandle<uint32_t, 2> data) { return KrvCtrReadNChanNSamp2DU32(task, 20, 10, data, error); },
             samplesOf({3, 1}, 20, &tPulse::ticks), {"NumericArrayResize(3, 2, 40)", 2, true});

    check(tracedOnTask("KrvCtrReadNChan1Samp1DF64") + ", timeout:19=10)",
          [&](HostArrayHandle<double> data) { return KrvCtrReadNChan1Samp1DF64(task, 10, data, error); },
          samplesOf({3, 1}, 1, &tPulse::frequency), {"NumericArrayResize(10, 1, 2)", 20, true, false});
    check(tracedOnTask("KrvCtrReadNChan1Samp1DU32") + ", timeout:19=10)",
          [&](HostArrayHandle<uint32_t> data) { return KrvCtrReadNChan1Samp1DU32(task, 10, data, error); },
          samplesOf({3, 1}, 1, &tPulse::ticks), {"NumericArrayResize(7, 1, 2)", 2, false, false});
}

TEST_F(CounterReads, OfOneSampleGiveAPulseInTheOrderOfTheParameters)
{
    use("Dev1/counter1");
    const auto pulse = [](uint64_t index) { return korvo::counterPulse(1, index); };
    double first = 0;
    double second = 0;

    EXPECT_EQ(KrvCtrRead1Chan1SampFreq(task, 10, &first, &second, error), 0);
    EXPECT_EQ(first, pulse(0).frequency());
    EXPECT_EQ(second, pulse(0).dutyCycle());
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1Chan1SampFreq") +
                                ", timeout:19=10) -> (*frequency:19=" + describe(first) +
                                ", *dutyCycle:19=" + describe(second) + R"(, extendedErrorInfoForPeek:110="") = 0)");

    EXPECT_EQ(KrvCtrRead1Chan1SampTime(task, 10, &first, &second, error), 0);
    EXPECT_EQ(first, pulse(1).highTime());
    EXPECT_EQ(second, pulse(1).lowTime());
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1Chan1SampTime") +
                                ", timeout:19=10) -> (*highTime:19=" + describe(first) +
                                ", *lowTime:19=" + describe(second) + R"(, extendedErrorInfoForPeek:110="") = 0)");

    uint32_t high = 0;
    uint32_t low = 0;
    EXPECT_EQ(KrvCtrRead1Chan1SampTicks(task, 10, &high, &low, error), 0);
    EXPECT_EQ(high, pulse(2).highTicks);
    EXPECT_EQ(low, pulse(2).lowTicks);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1Chan1SampTicks") +
                                ", timeout:19=10) -> (*highTicks:19/4=" + describe(high) +
                                ", *lowTicks:19/4=" + describe(low) + R"(, extendedErrorInfoForPeek:110="") = 0)");

    EXPECT_EQ(KrvCtrRead1Chan1SampF64(task, 10, &first, error), 0);
    EXPECT_EQ(first, pulse(3).frequency());
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCtrRead1Chan1SampF64") + ", timeout:19=10) -> (*data:19=" +
                                describe(first) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(KrvCtrRead1Chan1SampU32(task, 10, &high, error), 0);
    EXPECT_EQ(high, pulse(4).ticks());
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCtrRead1Chan1SampU32") + ", timeout:19=10) -> (*data:1=" + describe(high) +
                                R"(, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_THAT(host().journal().take(), IsEmpty()) << "no abort button for a single sample";
}

TEST_F(CounterReads, OfOnePulseWriteBothMeasurementsOrNeither)
{
    double frequency = 7;
    double dutyCycle = 7;
    EXPECT_EQ(KrvCtrRead1Chan1SampFreq(task, 10, &frequency, &dutyCycle, error), -200092);
    EXPECT_THAT(std::vector({frequency, dutyCycle}), Each(7)) << "without a reader";

    use("Dev1/counter0");
    EXPECT_EQ(KrvCtrRead1Chan1SampFreq(task, 10, nullptr, &dutyCycle, error), 0);
    EXPECT_EQ(dutyCycle, 7);
    EXPECT_THAT(korvo::journal().take("read"), ElementsAre("read(3, 1, 8)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1Chan1SampFreq") + ", timeout:19=10)" + kTracedSuccess);

    // What the reader left of a pulse that failed is not passed on.
    korvo::journal().script("read", korvo::kErrorTimeout);
    EXPECT_EQ(KrvCtrRead1Chan1SampFreq(task, 10, &frequency, &dutyCycle, error), korvo::kErrorTimeout);
    EXPECT_THAT(std::vector({frequency, dutyCycle}), Each(0));
    EXPECT_THAT(tracedCall(), HasSubstr("(*frequency:19=0, *dutyCycle:19=0, extendedErrorInfoForPeek:110=\"" +
                                        error.text() + "\") = " + describe(korvo::kErrorTimeout)));
    double highTime = 7;
    double lowTime = 7;
    EXPECT_EQ(KrvCtrRead1Chan1SampTime(task, 10, &highTime, &lowTime, error), korvo::kErrorTimeout);
    EXPECT_THAT(std::vector({highTime, lowTime}), Each(0));
    uint32_t ticks[] = {7, 7};
    EXPECT_EQ(KrvCtrRead1Chan1SampTicks(task, 10, &ticks[0], &ticks[1], error), korvo::kErrorTimeout);
    EXPECT_THAT(ticks, Each(0));
}

TEST_F(CounterReads, OfOneValueRefuseANullOutputOnceThereIsAReader)
{
    EXPECT_EQ(KrvCtrRead1Chan1SampF64(task, 10, nullptr, error), -200092);
    use("Dev1/counter0");
    EXPECT_EQ(KrvCtrRead1Chan1SampF64(task, 10, nullptr, error), -200604);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCtrRead1Chan1SampF64") +
                                ", timeout:19=10) -> (extendedErrorInfoForPeek:110=\"" + error.text() +
                                "\") = -200604");
    EXPECT_EQ(KrvCtrRead1Chan1SampU32(task, 10, nullptr, error), -200604);
    EXPECT_THAT(korvo::journal().take("read"), IsEmpty());
}

TEST_F(CounterReads, OfOneChannelRefuseATaskOfSeveral)
{
    use("Dev1/counter0:1");
    const HostNumbers<Ticks> pulses({{1, 2}});
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DTicks_110(task, 5, 10, pulses, error), korvo::kErrorChannelCount);
    EXPECT_THAT(pulses.sizes(), ElementsAre(0));
    uint32_t ticks[] = {7, 7};
    EXPECT_EQ(KrvCtrRead1Chan1SampTicks(task, 10, &ticks[0], &ticks[1], error), korvo::kErrorChannelCount);
    EXPECT_THAT(ticks, Each(0));
}

TEST_F(CounterReads, ThatFallShortCountThePulsesThatCame)
{
    use("Dev1/counter0");
    korvo::behaviour().readLimit = 5;
    korvo::behaviour().shortReadCode = korvo::kErrorTimeout;
    const HostNumbers<Times> pulses;
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DTime_110(task, 30, 10, pulses, error), korvo::kErrorTimeout);
    EXPECT_EQ(pulses.values(), samplesOf({0}, 5, timesOf));

    korvo::behaviour().readLimit = 0;
    const HostNumbers<uint32_t> counts({1, 2});
    EXPECT_EQ(KrvCtrReadNChan1Samp1DU32(task, 10, counts, error), korvo::kErrorTimeout);
    EXPECT_THAT(counts.sizes(), ElementsAre(0));
}

TEST_F(CounterReads, OfPulsesRefuseMoreThanAnArrayCanCountBeforeAskingWirebench)
{
    use("Dev1/counter0");
    const HostNumbers<Frequency> frequencies({{1, 2}});
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DFreq_110(task, 1 << 30, 10, frequencies, error), -50352);
    EXPECT_THAT(frequencies.sizes(), ElementsAre(0));
    const HostNumbers<Ticks> ticks({{1, 2}});
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DTicks_110(task, 1 << 30, 10, ticks, error), -50352);
    EXPECT_THAT(error.text(), HasSubstr("/wbread/"));
    EXPECT_THAT(host().journal().take(), IsEmpty());
}

TEST_F(CounterReads, AfterAnIncomingErrorOnlyEmptyTheArray)
{
    use("Dev1/counter0");
    const HostNumbers<Frequency> frequencies({{1, 2}});
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DFreq(task, 5, 10, -7, frequencies, error), 0);
    EXPECT_THAT(frequencies.sizes(), ElementsAre(0));
    EXPECT_EQ(tracedCall(),
              tracedOnTask("KrvRead1ChanNSamp1DFreq") + ", numSamples:3=5, timeout:19=10, incomingStatus:3=-7)");

    const HostNumbers<double> measurements({1, 2});
    EXPECT_EQ(KrvCtrRead1ChanNSamp1DF64_130(task, 5, 10, -7, measurements, error), 0);
    EXPECT_THAT(measurements.sizes(), ElementsAre(0));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCtrRead1ChanNSamp1DF64_130") + ", timeout:19=10, incomingStatus:3=-7)");
    EXPECT_THAT(korvo::journal().take("read"), IsEmpty());
    EXPECT_EQ(error.text(), "old");
}

} // namespace
} // namespace nTest
