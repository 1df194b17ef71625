/*
 * Writes one sample to each channel through the exported write functions, from pointers, arrays
 * and waveforms, and checks which values the channels kept, what the writer was called with and
 * how the call was traced. The fixture starts with two analog outputs, and tests add digital ones
 * or further tasks as they need them. Calls report their sample count in the shared member
 * written, and writerCalls empties the journal as it reads it, so it returns the calls made since
 * its last use. Some refusals, such as those of null pointers, come before the writer is called,
 * while a wrong line count is refused after the call has reached it.
 */
#include "support/taskTest.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

// Attribute that makes a waveform write take its sample clock from the waveforms when it is set to
// 1.
constexpr uint32_t kWaveformTiming = 0x30FC;

/// Rows of Booleans, [channel][line].
class HostLines : public HostNumbers<HostBoolean, 2> {
public:
    // The sizes are given apart from the states, which allows shapes such as 3 rows of 0 lines or
    // 0 rows of 8. Rows times columns has to equal the number of states, or the sizes would
    // promise elements that are not there.
    HostLines(int32_t rows, int32_t columns, const std::vector<HostBoolean>& states)
        : HostNumbers<HostBoolean, 2>(states)
    {
        (*handle)->sizes[0] = rows;
        (*handle)->sizes[1] = columns;
    }
};

/// Analog waveforms of these samples, each 1 ms apart.
HostWaveforms analogWaveforms(const std::vector<std::vector<double>>& samples)
{
    HostWaveforms waveforms;
    static_cast<iHostWaveformArray*>(waveforms)->resize(
        HostWaveformKind::kAnalog, static_cast<uint32_t>(samples.size()), iHostWaveformArray::kUnsized);
    for (uint32_t i = 0; i < samples.size(); ++i) {
        iHostWaveformElement* waveform = waveforms.at(i);
        // Has to come before getView, so that the view has room for the samples copied into it.
        waveform->resizeSamples(static_cast<uint32_t>(samples[i].size()));
        tWaveformChannelView view{};
        waveform->getView(HostViewMode::kFill, &view);
        std::ranges::copy(samples[i], static_cast<double*>(view.data));
        // Seconds between samples. A clock taken from such a waveform runs at 1 / 0.001 = 1000
        // samples per second, which the waveform test checks.
        view.dt = 0.001;
        waveform->commitView(&view);
    }
    return waveforms;
}

// Base of the write tests. Its task always has two analog outputs, so a write for one analog
// channel needs a task of its own.
class SampleWrites : public TaskTest {
protected:
    void SetUp() override
    {
        addAnalogOutputs(refnum, "Dev1/out0:1");
        watch();
    }

    // The korvo function needs its qualifier here, as this member hides the name.
    std::vector<double> writtenTo(const std::string& channel) const { return korvo::writtenTo(task, channel); }

    /// What the writer was asked for, and that the abort button was left alone.
    std::vector<std::string> writerCalls()
    {
        // Checked on each use, so a test that asks for the writer calls also makes sure that no
        // cleanup procedure was set on the host.
        EXPECT_THAT(host().journal().take("RT"), IsEmpty()) << "a write of one sample cannot be aborted";
        return korvo::journal().take("writeSamples");
    }

    // The writes here report 0 or 1, so a remaining 99 shows that a call did not touch the count.
    uint32_t written = 99;
};

TEST_F(SampleWrites, HandEachChannelItsValueInTheFormatOfTheWrite)
{
    // The task now has two channels of each kind, and the type of the write decides which pair
    // gets the values. The first number of a writer call is 1 for the analog and 2 for the digital
    // channels.
    addDigitalOutput(refnum, "Dev1/port1");
    addDigitalOutput(refnum, "Dev1/port2");
    const double volts = 2.5;
    const uint8_t u8 = 5;
    const uint16_t u16 = 0x102;
    const uint32_t u32 = 0x10004;
    const std::vector<double> port5 = {1, 0, 1, 0, 0, 0, 0, 0};
    const std::vector<double> port2 = {0, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<double> port4 = {0, 0, 1, 0, 0, 0, 0, 0};
    struct Case {
        std::string name;
        std::function<int32_t()> write;
        std::string writerCall;
        std::map<std::string, std::vector<double>> kept;
    };
    const Case cases[] = {
        {"F64",
         [&] {
             return KrvWriteNChan1Samp1DF64(task, 1, 0, HostNumbers<double>({-1.5, 3}), &written, error);
         },
         "writeSamples(1, 1, 2)",
         {{"Dev1/out0", {-1.5}}, {"Dev1/out1", {3}}}},
        {"U8",
         [&] {
             return KrvWriteNChan1Samp1DU8Port(task, 1, 0, HostNumbers<uint8_t>({5, 2}), &written, error);
         },
         "writeSamples(2, 1, 3)",
         {{"Dev1/port1", port5}, {"Dev1/port2", port2}}},
        {"U16",
         [&] {
             return KrvWriteNChan1Samp1DU16Port(task, 1, 0, HostNumbers<uint16_t>({2, 0x105}), &written, error);
         },
         "writeSamples(2, 1, 12)",
         {{"Dev1/port1", port2}, {"Dev1/port2", port5}}},
        {"U32",
         [&] {
             return KrvWriteNChan1Samp1DU32Port(task, 1, 0, HostNumbers<uint32_t>({0x10004, 5}), &written, error);
         },
         "writeSamples(2, 1, 4)",
         {{"Dev1/port1", port4}, {"Dev1/port2", port5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, so that the 1 below cannot come from the case before.
        written = 99;
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(written, 1);
        EXPECT_THAT(writerCalls(), ElementsAre(c.writerCall));
        for (const auto& [channel, kept] : c.kept) {
            EXPECT_EQ(writtenTo(channel), kept) << channel;
        }
    }

    // One channel of each kind, from a pointer.
    const HostRefnum other = newTask("U");
    tTask* const one = taskOf(other);
    // One channel of each kind lets both the analog and the digital forms for a single channel fit
    // this task.
    addAnalogOutputs(other, "Dev1/out2");
    addDigitalOutput(other, "Dev1/port0");
    const std::pair<std::function<int32_t()>, std::vector<double>> pointers[] = {
        {[&] { return KrvWrite1Chan1SampF64(one, 1, 0, &volts, &written, error); }, {2.5}},
        {[&] { return KrvWrite1Chan1SampU8Port(one, 1, 0, &u8, &written, error); }, port5},
        {[&] { return KrvWrite1Chan1SampU16Port(one, 1, 0, &u16, &written, error); }, port2},
        {[&] { return KrvWrite1Chan1SampU32Port(one, 1, 0, &u32, &written, error); }, port4},
    };
    for (const auto& [write, kept] : pointers) {
        written = 99;
        EXPECT_EQ(write(), 0);
        EXPECT_EQ(written, 1);
        // A single kept value means the analog output; the digital port keeps eight.
        EXPECT_EQ(korvo::writtenTo(one, kept.size() == 1 ? "Dev1/out2" : "Dev1/port0"), kept);
    }
    // Drops the traces of the four writes above, so that the next check finds one call.
    peek().take();
    EXPECT_EQ(KrvWrite1Chan1SampU32Port(one, 1, 0, &u32, &written, error), 0);
    // The trace shows the whole value, 0x10004 = 65540, although the port keeps just its low eight
    // bits.
    EXPECT_EQ(tracedCall(), R"(KrvWrite1Chan1SampU32Port(taskName:110="U", timeout:19=1, autoStart:21/1=0, )"
                            "*data:1=65540) -> (*numSamplesWritten:1=1, "
                            R"(extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(KrvWrite1Chan1SampF64(task, 1, 0, &volts, &written, error), korvo::kErrorChannelCount)
        << "one value for two channels";
}

TEST_F(SampleWrites, OfLinesGiveEachChannelItsLines)
{
    const HostBoolean on = 7; // any byte but 0 is true
    struct Case {
        std::string name;
        std::vector<std::string> channels;
        std::function<int32_t(tTask*)> write;
        std::vector<std::vector<double>> kept;
        // The count expected in written and in the writer call: 0 for an array without elements,
        // which is still a successful write.
        uint32_t samples;
    };
    const Case cases[] = {
        {"one line",
         {"Dev1/port0/line3"},
         [&](tTask* t) { return KrvWrite1Chan1Samp1LineBool(t, 1, 0, &on, &written, error); },
         {{1}},
         1},
        {"lines of one channel",
         {"Dev1/port0/line0:4"},
         [&](tTask* t) {
             return KrvWrite1Chan1SampNLine1DBool(t, 1, 0, HostNumbers<HostBoolean>({1, 0, 0, 1, 1}), &written, error);
         },
         {{1, 0, 0, 1, 1}},
         1},
        {"a line for each channel",
         {"Dev1/port0/line0", "Dev1/port0/line1", "Dev1/port0/line2"},
         [&](tTask* t) {
             // The 2 counts as true and is kept as 1.
             return KrvWriteNChan1Samp1Line1DBool(t, 1, 0, HostNumbers<HostBoolean>({0, 2, 1}), &written, error);
         },
         {{0}, {1}, {1}},
         1},
        {"one row",
         {"Dev1/port1"},
         [&](tTask* t) {
             return KrvWriteNChan1SampNLine2DBool(t, 1, 0, HostLines(1, 8, {1, 1, 0, 0, 0, 0, 0, 1}), &written, error);
         },
         {{1, 1, 0, 0, 0, 0, 0, 1}},
         1},
        {"a row for each channel",
         {"Dev1/port0/line0:1", "Dev1/port0/line2:3", "Dev1/port0/line4:5"},
         [&](tTask* t) {
             // The array is read row by row: {1, 0} goes to the first channel, {0, 1} to the
             // second and {1, 1} to the third.
             return KrvWriteNChan1SampNLine2DBool(t, 1, 0, HostLines(3, 2, {1, 0, 0, 1, 1, 1}), &written, error);
         },
         {{1, 0}, {0, 1}, {1, 1}},
         1},
        {"rows without lines",
         {"Dev1/port0/line0", "Dev1/port0/line1", "Dev1/port0/line2"},
         [&](tTask* t) { return KrvWriteNChan1SampNLine2DBool(t, 1, 0, HostLines(3, 0, {}), &written, error); },
         {{}, {}, {}},
         0},
        {"no rows",
         {"Dev1/port1"},
         [&](tTask* t) { return KrvWriteNChan1SampNLine2DBool(t, 1, 0, HostLines(0, 8, {}), &written, error); },
         {{}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a task of its own, which is destroyed at the end of the round, so neither
        // channels nor kept values carry over to the next.
        const HostRefnum lineTask = newTask("L");
        tTask* const lines = taskOf(lineTask);
        for (const std::string& channel : c.channels) {
            addDigitalOutput(lineTask, channel);
        }
        // Clears the entries made while the channels were added.
        korvo::journal().take();
        written = 99;
        EXPECT_EQ(c.write(lines), 0);
        EXPECT_EQ(written, c.samples);
        EXPECT_THAT(writerCalls(), ElementsAre("writeSamples(2, " + describe(c.samples) + ", 17)"));
        for (size_t k = 0; k < c.channels.size(); ++k) {
            // A channel is looked up by the part of its name before the colon, so
            // "Dev1/port0/line0:4" becomes "Dev1/port0/line0". Without a colon, find gives npos
            // and substr keeps the whole name.
            const std::string name = c.channels[k].substr(0, c.channels[k].find(':'));
            EXPECT_EQ(korvo::writtenTo(lines, name), c.kept[k]) << name;
        }
        KrvDestroyTask(lines, nullptr);
    }
}

TEST_F(SampleWrites, OfTheLinesOfOneChannelKeepTheirCountForTheWriter)
{
    addDigitalOutput(refnum, "Dev1/port0/line0:4");
    EXPECT_EQ(KrvWrite1Chan1SampNLine1DBool(task, 1, 0, HostNumbers<HostBoolean>({1, 1, 1, 1, 1}), &written, error), 0);
    // The task keeps one line count for each channel of the write, here a single 5.
    EXPECT_THAT(std::vector(task->writeCache.digitalLineCounts.begin(), task->writeCache.digitalLineCounts.end()),
                ElementsAre(5));
    EXPECT_EQ(KrvWrite1Chan1SampNLine1DBool(task, 1, 0, HostNumbers<HostBoolean>({1, 1}), &written, error),
              korvo::kErrorLineCount)
        << "two lines for a channel of five";

    peek().take();
    // A null array counts as zero lines and is no error. The stored count becomes 0, and the
    // writer is still called, with 0 samples.
    EXPECT_EQ(KrvWrite1Chan1SampNLine1DBool(task, 1, 0, nullptr, &written, error), 0);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(std::vector(task->writeCache.digitalLineCounts.begin(), task->writeCache.digitalLineCounts.end()),
                ElementsAre(0));
    // The three calls include the one with two lines, so a wrong line count is refused only after
    // the writer has been called.
    EXPECT_THAT(writerCalls(), ElementsAre(testing::_, testing::_, "writeSamples(2, 0, 17)"));
    // A null array is left out of the trace, without even a size. An empty array of values, in the
    // next test, is traced with size 0 and empty brackets.
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWrite1Chan1SampNLine1DBool") +
                                ", timeout:19=1, autoStart:21/1=0) -> (*numSamplesWritten:1=0, "
                                R"(extendedErrorInfoForPeek:110="") = 0)");
}

TEST_F(SampleWrites, TraceTheirValuesUnderTheirOwnCodes)
{
    addDigitalOutput(refnum, "Dev1/port0/line0");
    const HostBoolean on = 1;
    const double volts = -0.25;
    peek().take();
    EXPECT_EQ(KrvWrite1Chan1Samp1LineBool(task, 2, 1, &on, &written, error), 0);
    // A single Boolean has the code 21/1, the same as autoStart, while an array of Booleans is
    // traced as 10.
    EXPECT_THAT(tracedCall(), HasSubstr("autoStart:21/1=1, *data:21/1=1) -> (*numSamplesWritten:1=1"));
    EXPECT_EQ(KrvWriteNChan1Samp1DF64(task, 2, 1, HostNumbers<double>({volts, 4}), &written, error), 0);
    EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=2, data:20=[-0.25, 4])"));
    EXPECT_EQ(KrvWriteNChan1SampNLine2DBool(task, 2, 1, HostLines(1, 1, {1}), &written, error), 0);
    EXPECT_THAT(tracedCall(), HasSubstr("data.size[0]:3=1, data.size[1]:3=1, data:10=[1])"));

    // No values for two channels is a write of 0 samples and not a wrong channel count.
    EXPECT_EQ(KrvWriteNChan1Samp1DF64(task, 2, 1, HostNumbers<double>(), &written, error), 0);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(tracedCall(), HasSubstr("data.size:3=0, data:20=[])"));
    EXPECT_THAT(writerCalls(), ElementsAre(testing::_, testing::_, testing::_, "writeSamples(1, 0, 2)"));
}

TEST_F(SampleWrites, RefuseWhatCannotBeReadThroughAndWriteNothing)
{
    const double volts = 1;
    peek().take();
    EXPECT_EQ(KrvWrite1Chan1SampF64(task, 1, 0, nullptr, &written, error), -200604);
    // A null pointer is refused before the count is set, so 99 stays and is traced as such. A
    // missing writer, in the next test, sets it to 0.
    EXPECT_EQ(written, 99);
    EXPECT_THAT(tracedCall(), HasSubstr("autoStart:21/1=0) -> (*numSamplesWritten:1=99, "
                                        R"(extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_EQ(KrvWrite1Chan1SampU16Port(task, 1, 0, nullptr, &written, error), -200604);
    // Unlike a null array of lines, which counts as empty, a null waveform array is an error.
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, nullptr, &written, error), -200604);
    EXPECT_EQ(KrvWrite1Chan1SampF64(task, 1, 0, &volts, nullptr, error), -200604);
    EXPECT_EQ(written, 99);
    EXPECT_EQ(KrvWriteNChan1Samp1DF64(nullptr, 1, 0, HostNumbers<double>({1, 2}), &written, error), -200604);
    // Nothing but the task name was asked for, so these refusals come before the writer and before
    // the settings are looked at.
    EXPECT_THAT(korvo::journal().take(), Each(StartsWith("getTaskName")));
}

TEST_F(SampleWrites, WithoutAWriterLeaveTheSettingsAlone)
{
    const HostRefnum other = newTask("U");
    tTask* const input = taskOf(other);
    // With an input channel alone, the task has no writer.
    addAnalogInputs(other, "Dev1/in0");
    const double volts = 1;
    korvo::journal().take();
    // The timeout of 5 and the automatic start would have to be stored in the task. The journal
    // below shows that the missing writer is found before settings are read or changed.
    EXPECT_EQ(KrvWrite1Chan1SampF64(input, 5, 1, &volts, &written, error), -200092);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(KrvWriteNChan1Samp1DDigWfm(input, 5, 1, HostWaveforms(), &written, error), -200092);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(korvo::journal().take(), Not(Contains(AnyOf(StartsWith("getAttribute"), StartsWith("set")))));
    EXPECT_THAT(error.text(), HasSubstr("-200092"));
}

TEST_F(SampleWrites, OfWaveformsTakeOneSampleEachOrNone)
{
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, analogWaveforms({{1.5}, {-2}}), &written, error), 0);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(writtenTo("Dev1/out0"), std::vector<double>{1.5});
    EXPECT_EQ(writtenTo("Dev1/out1"), std::vector<double>{-2});
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWriteNChan1Samp1DWfm") +
                                ", timeout:19=1, autoStart:21/1=0, waveformArray[0].DeltaX:81=0.001, "
                                "waveformArray[0].data:20=[1.5], waveformArray[1].DeltaX:81=0.001, "
                                "waveformArray[1].data:20=[-2]) -> (*numSamplesWritten:1=1, "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    // An empty waveform array is accepted as a write of 0 samples and still reaches the writer.
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, HostWaveforms(), &written, error), 0);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(writerCalls(), ElementsAre("writeSamples(1, 1, 2)", "writeSamples(1, 0, 2)"));

    // Taken before the waveforms of the next call are made. They are temporaries and are gone
    // again when the count is compared, so a difference would come from the write.
    const auto views = host().allocations().live();
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, analogWaveforms({{1, 2}, {3, 4}}), &written, error), -200673);
    // Kept for the end of the test, where the digital export refuses with the same code but
    // another text.
    const std::string analogRefusal = error.text();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(host().allocations().live(), views) << "every view and block goes back";
    // Two samples in a waveform are refused before the writer is called.
    EXPECT_THAT(writerCalls(), IsEmpty());

    // With the sample clock taken from the waveforms, it is set before the length is refused.
    attributeOf<uint32_t>(task, kWaveformTiming).actualValue = 1;
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, analogWaveforms({{1, 2}, {3, 4}}), &written, error), -200673);
    // The rate comes from the 1 ms between samples, and the 2 below is the number of samples in
    // each waveform. Both stay set although the write fails.
    EXPECT_EQ(attributeOf<double>(task, 0x1344).actualValue, 1000);
    EXPECT_EQ(attributeOf<uint64_t>(task, 0x1310).actualValue, 2);
    // The empty array that was accepted above is refused now that the clock is to come from the
    // waveforms.
    EXPECT_EQ(KrvWriteNChan1Samp1DWfm(task, 1, 0, HostWaveforms(), &written, error), -200327);
    EXPECT_THAT(writerCalls(), IsEmpty());

    addDigitalOutput(refnum, "Dev1/port0/line0:1");
    HostWaveforms digital;
    static_cast<iHostWaveformArray*>(digital)->resize(HostWaveformKind::kDigital, 1, iHostWaveformArray::kUnsized);
    digital.at(0)->resizeDigital(1, 2, 0);
    tWaveformChannelView view{};
    digital.at(0)->getView(HostViewMode::kFill, &view);
    static_cast<uint8_t*>(view.data)[0] = 0;
    static_cast<uint8_t*>(view.data)[1] = 1;
    view.dt = 0.5;
    digital.at(0)->commitView(&view);
    peek().take();
    EXPECT_EQ(KrvWriteNChan1Samp1DDigWfm(task, 1, 0, digital, &written, error), 0);
    EXPECT_EQ(writtenTo("Dev1/port0/line0"), std::vector<double>({0, 1}));
    EXPECT_THAT(tracedCall(), HasSubstr("waveformArray[0].data:10=[0]) -> (")) << "one byte for the one sample";
    // Analog waveforms are refused by the digital export because of their kind, with a code of its
    // own, even though their length of one sample would fit.
    EXPECT_EQ(KrvWriteNChan1Samp1DDigWfm(task, 1, 0, analogWaveforms({{1}}), &written, error), -200094);

    // Two samples now, for the same refusal as with the analog waveforms.
    digital.at(0)->resizeDigital(2, 2, 0);
    EXPECT_EQ(KrvWriteNChan1Samp1DDigWfm(task, 1, 0, digital, &written, error), -200673);
    EXPECT_THAT(error.text(), HasSubstr("/wbwrite/"));
    EXPECT_NE(error.text(), analogRefusal) << "each export names its own place";
}

TEST_F(SampleWrites, AllocateNothingWhenRepeated)
{
    addDigitalOutput(refnum, "Dev1/port0/line0:2");
    const HostRefnum other = newTask("U");
    addAnalogOutputs(other, "Dev1/out2");
    const double volts = 1;
    // The arrays are made before the counts are taken, so that only the writes can add to them.
    const HostNumbers<double> values({1, 2});
    const HostNumbers<HostBoolean> lines({1, 0, 1});
    peek().setTracing(false);
    const auto writeAll = [&] {
        EXPECT_EQ(KrvWrite1Chan1SampF64(taskOf(other), 1, 0, &volts, &written, error), 0);
        EXPECT_EQ(KrvWriteNChan1Samp1DF64(task, 1, 0, values, &written, error), 0);
        EXPECT_EQ(KrvWrite1Chan1SampNLine1DBool(task, 1, 0, lines, &written, error), 0);
    };
    writeAll(); // the first one keeps room for the lines
    const int64_t framework = korvo::allocations().requests();
    const int64_t wirebench = host().allocations().requests();
    writeAll();
    EXPECT_EQ(korvo::allocations().requests(), framework);
    // Unlike the reads, which resize their arrays on each call, a repeated write asks the host for
    // nothing either.
    EXPECT_EQ(host().allocations().requests(), wirebench);
}

} // namespace
} // namespace nTest
