#include "support/taskTest.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Sample after sample, each with all of its lines.
std::vector<double> statesOf(std::initializer_list<uint32_t> lines, uint64_t count)
{
    std::vector<double> states;
    for (uint64_t i = 0; i < count; ++i) {
        for (const uint32_t line : lines) {
            states.push_back(korvo::lineState(line, i));
        }
    }
    return states;
}

class WaveformReads : public TaskTest {
protected:
    /// Four samples to the second.
    void use(const std::string& inputs, const std::vector<std::string>& digitalChannels = {})
    {
        if (!inputs.empty()) {
            addAnalogInputs(refnum, inputs);
        }
        std::ranges::for_each(digitalChannels, [&](const std::string& lines) { addDigitalInput(refnum, lines); });
        KrvCfgSampClkTiming(task, nullptr, 4, {}, kFinite, 12, nullptr);
    }

    void rewind() { KrvControl(task, TaskControlMode{1}, nullptr); }

    const HostWaveforms waveforms;
    const HostWaveform waveform{3, 9};
};

TEST_F(WaveformReads, DeliverSamplesWithTheirTimingAndAttributes)
{
    use("Dev1/in3, Dev1/in1");
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 2, 10, waveforms, error), 0);
    watch();
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 20, 10, waveforms, error), 0);
    EXPECT_THAT(korvo::journal().take("read"), ElementsAre("readWaveform(1, 20, 2, 1)"));
    EXPECT_THAT(host().journal().take(), testing::IsSupersetOf({"resize(6, 2, 20)", "RTSetCleanupProc(procedure, 6)"}));

    EXPECT_THAT(waveforms.samples(), ElementsAre(signalOf({3}, 20, 2), signalOf({1}, 20, 2)));
    EXPECT_EQ(contentsOf(waveforms.at(1)).t0, 1000.5);
    EXPECT_THAT(host().attributesOf(waveforms.at(1)),
                ElementsAre("Name=\"Dev1/in1\"", "Gain=0.5", "Input=B1", "Scaled=A1"));
    EXPECT_EQ(tracedCall(),
              tracedOnTask("KrvReadNChanNSamp1DWfm") + ", numSamples:3=20, timeout:19=10) -> (" +
                  "waveformArray[0].DeltaX:81=0.25, waveformArray[0].data:20=" + describe(signalOf({3}, 8, 2)) +
                  ", waveformArray[1].DeltaX:81=0.25, waveformArray[1].data:20=" + describe(signalOf({1}, 8, 2)) +
                  R"(, extendedErrorInfoForPeek:110="") = 0)");
}

TEST_F(WaveformReads, AddWhatTheTasksModeAsksFor)
{
    use("Dev1/in0");
    for (const auto& [mode, dt, attributes] :
         {std::tuple(10141, 0.25, 4), {10140, 0.25, 0}, {10287, 1, 0}, {5, 1, 0}}) {
        task->waveformAttributeMode = tWaveformAttributeMode{mode};
        const HostWaveforms array;
        const HostWaveform single;
        EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 3, 10, array, error), 0);
        EXPECT_EQ(KrvRead1ChanNSampWfm(task, 3, 10, single, error), 0);
        for (iHostWaveformElement* each : {array.at(0), static_cast<iHostWaveformElement*>(single)}) {
            EXPECT_EQ(contentsOf(each).dt, dt) << mode;
            EXPECT_THAT(host().attributesOf(each), SizeIs(attributes)) << mode;
        }
    }
}

TEST_F(WaveformReads, GiveEachDigitalChannelItsOwnWidth)
{
    use("Dev1/in0", {"Dev1/port0/line2:0", "Dev1/port1/line0"});
    watch();
    EXPECT_EQ(KrvReadNChanNSamp1DDigWfm(task, 20, 10, waveforms, error), 0);
    EXPECT_THAT(host().journal().take("resize"),
                ElementsAre("resize(10, 2, -1)", "resizeDigital(20, 3, 0)", "resizeDigital(20, 1, 0)"));
    EXPECT_THAT(korvo::journal().take("read"), ElementsAre("readWaveform(2, 20, 18, 1)"));
    EXPECT_THAT(waveforms.samples(), ElementsAre(statesOf({2, 1, 0}, 20), statesOf({8}, 20)));
    EXPECT_THAT(tracedCall(), HasSubstr("waveformArray[0].data:10=[0, 0, 0, 0, 0, 1, 0, 1], "));
    EXPECT_EQ(KrvRead1ChanNSampDigWfm(task, 20, 10, waveform, error), korvo::kErrorChannelCount);
}

TEST_F(WaveformReads, OfOneChannelFillTheCallersWaveform)
{
    use("Dev1/in2", {"Dev1/port0/line0:1"});
    watch();
    EXPECT_EQ(KrvRead1ChanNSampWfm(task, 3, 10, waveform, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1ChanNSampWfm") + ", numSamples:3=3, timeout:19=10) -> (" +
                                "hWaveform.DeltaX:81=0.25, hWaveform.data:20=" + describe(signalOf({2}, 3)) +
                                R"(, extendedErrorInfoForPeek:110="") = 0)");
    rewind();
    EXPECT_EQ(KrvRead1ChanNSampDigWfm(task, 20, 10, waveform, error), 0);
    EXPECT_EQ(contentsOf(waveform).samples, statesOf({0, 1}, 20));

    rewind();
    peek().take();
    EXPECT_EQ(KrvRead1ChanNSampDigWfmDuration(task, 0.5, 10, waveform, error), 0);
    EXPECT_EQ(tracedCall(),
              tracedOnTask("KrvRead1ChanNSampDigWfmDuration") + ", duration:19=0.5, timeout:19=10) -> (" +
                  R"(hWaveform.DeltaX:81=0.25, hWaveform.data:10=[0, 0, 1, 0], extendedErrorInfoForPeek:110="") = 0)");
}

TEST_F(WaveformReads, TraceFiveWaveformsAtMost)
{
    use("Dev1/in0:7");
    watch();
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 1, 10, waveforms, error), 0);
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr("waveformArray[4].data"), Not(HasSubstr("[5]"))));
    EXPECT_THAT(host().journal().take("RT"), IsEmpty());
}

TEST_F(WaveformReads, ThatFallShortKeepWhatCame)
{
    use("Dev1/in0", {"Dev1/port0/line0:1"});
    korvo::behaviour().shortReadCode = korvo::kErrorTimeout;
    korvo::journal().script("finishShortWaveformRead", -1);
    for (const uint64_t delivered : {40, 0}) {
        korvo::behaviour().readLimit = delivered;
        const auto check = [&](int32_t code, iHostWaveformElement* shrunk, const std::vector<double>& expected) {
            EXPECT_EQ(code, korvo::kErrorTimeout);
            EXPECT_EQ(contentsOf(shrunk).samples, expected);
            EXPECT_EQ(contentsOf(shrunk).dt, 0.25);
            EXPECT_THAT(korvo::journal().take("finishShort"), SizeIs(delivered == 0 ? 0 : 1));
            rewind();
        };
        int32_t code = KrvReadNChanNSamp1DWfm(task, 100, 10, waveforms, error);
        check(code, waveforms.at(0), signalOf({0}, delivered));
        code = KrvReadNChanNSamp1DDigWfm(task, 100, 10, waveforms, error);
        check(code, waveforms.at(0), statesOf({0, 1}, delivered));
        check(KrvRead1ChanNSampWfm(task, 100, 10, waveform, error), waveform, signalOf({0}, delivered));
        check(KrvRead1ChanNSampDigWfm(task, 100, 10, waveform, error), waveform, statesOf({0, 1}, delivered));
    }

    korvo::behaviour().shortReadCode = 0;
    korvo::behaviour().readLimit = 40;
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 100, 10, waveforms, error), 0) << "the second pass reports to nobody";
}

TEST_F(WaveformReads, HandBackEveryViewBeforeAnyWaveformIsEmptied)
{
    use("", {"Dev1/port0/line0:1", "Dev1/port1/line0:1"});
    const std::pair<const char*, std::function<int32_t(iHostWaveformArray*)>> reads[] = {
        {"by samples", [&](iHostWaveformArray* array) { return KrvReadNChanNSamp1DDigWfm(task, 5, 10, array, error); }},
        {"by duration",
         [&](iHostWaveformArray* array) { return KrvReadNChanNSamp1DDigWfmDuration(task, 1.25, 10, array, error); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        const HostWaveforms array;
        host().journal().start();
        host().journal().script("resizeDigital", -7, 2);
        EXPECT_EQ(read(array), -7);

        EXPECT_THAT(host().journal().take(),
                    ElementsAre("resize(10, 2, -1)", "getElement(0)", "resizeDigital(5, 2, 0)", "getView(2)",
                                "getElement(1)", "resizeDigital(5, 2, 0)", "commitView()", "resizeDigital(0, 2, 0)",
                                "resizeDigital(0, 2, 0)"));
        EXPECT_THAT(host().takeFaults(), IsEmpty());
        EXPECT_THAT(contentsOf(array.at(0)).samples, IsEmpty());
        host().journal().reset();
    }
}

TEST_F(WaveformReads, ThatCannotStartEmptyTheirOutput)
{
    EXPECT_EQ(KrvRead1ChanNSampWfm(task, 5, 10, waveform, error), -200092);
    EXPECT_THAT(contentsOf(waveform).samples, IsEmpty());

    use("Dev1/in0:1");
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, -2, 10, waveforms, error), -200096);
    EXPECT_THAT(waveforms.samples(), ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(nullptr, 5, 10, waveforms, error), -200604);
    EXPECT_THAT(waveforms.samples(), IsEmpty());

    EXPECT_EQ(KrvReadNChanNSamp1DDigWfm(task, 5, 10, waveforms, error), korvo::kErrorNoChannels);
    EXPECT_EQ(KrvRead1ChanNSampDigWfm(task, 5, 10, waveform, error), korvo::kErrorNoChannels);
    EXPECT_EQ(KrvReadNChanNSamp1DDigWfmDuration(task, 1, 10, waveforms, error), -200525);
    const std::string refusal = error.text();
    EXPECT_EQ(KrvRead1ChanNSampDigWfmDuration(task, 1, 10, waveform, error), -200525);
    EXPECT_NE(error.text(), refusal) << "each export names its own place";
}

TEST_F(WaveformReads, GoOnAfterAWirebenchWarningOnlyWithAViewThatFits)
{
    use("Dev1/in0", {"Dev1/port0/line0:1"});
    const auto isRead = [] { return !korvo::journal().take("readWaveform").empty(); };
    watch();

    host().journal().script("resizeSamples", 2);
    EXPECT_EQ(KrvRead1ChanNSampWfm(task, 3, 10, waveform, error), 2) << "it has that size already";
    EXPECT_TRUE(isRead());
    EXPECT_EQ(KrvRead1ChanNSampWfm(task, 4, 10, waveform, error), -50352);

    // Each finds a waveform of the other kind, and as many samples.
    EXPECT_EQ(KrvRead1ChanNSampDigWfm(task, 3, 10, waveform, error), 0);
    EXPECT_TRUE(isRead());
    EXPECT_EQ(KrvRead1ChanNSampWfm(task, 3, 10, waveform, error), -50352);
    host().journal().script("resizeDigital", 2);
    EXPECT_EQ(KrvRead1ChanNSampDigWfm(task, 3, 10, HostWaveform(0), error), -50352);

    for (const char* operation : {"getElement", "getView"}) {
        host().journal().reset();
        host().journal().script(operation, 2);
        EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 3, 10, waveforms, error), -50352);
        EXPECT_EQ(KrvReadNChanNSamp1DDigWfm(task, 3, 10, waveforms, error), -50352);
    }
    EXPECT_FALSE(isRead());
}

TEST_F(WaveformReads, ReportWirebenchsErrors)
{
    use("Dev1/in0:3");
    host().journal().script("resize", -3, 1);
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 5, 10, waveforms, error), -3);
    EXPECT_THAT(waveforms.samples(), AllOf(SizeIs(4), Each(IsEmpty())));

    host().journal().script("setDoubleAttribute", -4, 1);
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 5, 10, waveforms, error), -4);
    EXPECT_THAT(error.text(), HasSubstr("tWaveformAttributesCallback"));

    watch();
    peek().setTracing(false);
    // The views after a failed hand-back go back too.
    host().journal().script("commitView", -5, 2);
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 5, 10, waveforms, error), -5);
    EXPECT_THAT(host().journal().take("commitView"), SizeIs(4));

    // A short read cuts every waveform, once its view has gone back.
    rewind();
    korvo::behaviour().readLimit = 2;
    const HostWaveforms others;
    host().journal().script("commitView", -5, 2);
    EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 5, 10, others, error), -5);
    EXPECT_THAT(host().journal().take("resizeSamples"),
                ElementsAre("resizeSamples(5)", "resizeSamples(5)", "resizeSamples(5)", "resizeSamples(5)",
                            "resizeSamples(2)", "resizeSamples(2)", "resizeSamples(2)", "resizeSamples(2)"));
    EXPECT_THAT(others.samples(), ElementsAre(SizeIs(2), SizeIs(2), SizeIs(2), SizeIs(2)));
}

TEST_F(WaveformReads, TurnADurationIntoSamplesOfTheClock)
{
    use("Dev1/in0");
    const struct {
        double duration;
        int32_t code;
        size_t samples;
    } cases[] = {
        {2.6, 0, 10},
        {0.25 - 1e-9, 0, 1},
        {-1e-8, 0, 0},
        {-1 - 1e-8, 0, 12},
        {-0.5, -209822, 0},
        {0.2, -209821, 0},
        {6e8, -209820, 0},
        {536870911.75, -50352, 0}, // 2147483647 samples fit the count, but no waveform holds them
        {536870912, -209820, 0},
        {kInfinity, -209820, 0},
        {-kInfinity, -209822, 0},
        {std::nan(""), -209822, 0},
    };
    for (const auto& [duration, code, samples] : cases) {
        rewind();
        const HostWaveform single(3);
        EXPECT_EQ(KrvRead1ChanNSampWfmDuration(task, duration, 10, single, error), code) << duration;
        EXPECT_THAT(contentsOf(single).samples, SizeIs(samples)) << duration;
    }

    attributeOf<double>(task, 0x1344).actualValue = -4;
    EXPECT_EQ(KrvReadNChanNSamp1DWfmDuration(task, 1, 10, waveforms, error), -209821);
    KrvCfgImplicitTiming(task, kFinite, 1, error);
    EXPECT_EQ(KrvReadNChanNSamp1DWfmDuration(task, 1, 10, waveforms, error), -209819);
    EXPECT_THAT(error.text(), HasSubstr("/read.cpp"));
}

} // namespace
} // namespace nTest
