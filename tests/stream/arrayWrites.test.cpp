/*
 * Exercises writes of whole arrays to the channels of a task: rows of numbers, raw elements and
 * waveforms go in through the KrvWrite functions. The tests then compare the return code, the
 * reported count, the samples the channels kept, the calls journalled by framework and host, and
 * the traced line. Small helpers build the host-side arrays, and the fixture sets up output
 * channels and holds the reported count. Taking entries from a journal removes them, so an
 * expectation sees only what happened since the last take; the order of writes and takes therefore
 * matters.
 */
#include "support/taskTest.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

// Id of the flag that makes a waveform write take the sample clock from dt. The tests set it to 1
// directly on the task; without it the dts are not even compared.
constexpr uint32_t kWaveformTiming = 0x30FC;

/// A waveform of its own memory, filled with samples: of an analog waveform one each, of a digital one a byte per line.
class FilledWaveform {
public:
    // All the work happens in the constructor, so callers create a temporary and drop it. With
    // `lines` at 0 the element becomes analog, otherwise digital, whatever it was before.
    FilledWaveform(iHostWaveformElement* waveform, const std::vector<double>& samples, double dt, uint32_t lines = 0)
    {
        tWaveformChannelView view{};
        if (lines == 0) {
            waveform->resizeSamples(static_cast<uint32_t>(samples.size()));
        } else {
            // The sample count is the number of values divided by the lines: 4 values on 2 lines
            // make 2 samples. The values must be a multiple of `lines`, because the division
            // rounds down while the loop below still stores every value.
            waveform->resizeDigital(static_cast<uint32_t>(samples.size() / lines), lines, 0);
        }
        // The view is taken after the resize, so that it describes memory of the final size.
        waveform->getView(HostViewMode::kFill, &view);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (lines == 0) {
                static_cast<double*>(view.data)[i] = samples[i];
            } else {
                static_cast<uint8_t*>(view.data)[i] = static_cast<uint8_t>(samples[i]);
            }
        }
        // The dt travels in the view, so it must be set before the commit hands the view back.
        view.dt = dt;
        waveform->commitView(&view);
    }
};

/// An array of waveforms: analog ones of the given samples, or digital ones of `lines` lines.
HostWaveforms waveformsOf(const std::vector<std::vector<double>>& samples, std::vector<double> dts = {},
                          uint32_t lines = 0)
{
    HostWaveforms waveforms;
    const auto kind = lines == 0 ? HostWaveformKind::kAnalog : HostWaveformKind::kDigital;
    // The elements start unsized and each gets its own length below, which lets a test build
    // waveforms of unequal length.
    static_cast<iHostWaveformArray*>(waveforms)->resize(kind, static_cast<uint32_t>(samples.size()),
                                                        iHostWaveformArray::kUnsized);
    // Missing dts become 0.001, a rate of 1000, and surplus ones are cut off. Two waveforms with
    // no dts given thus both get 0.001.
    dts.resize(samples.size(), 0.001);
    for (uint32_t i = 0; i < samples.size(); ++i) {
        FilledWaveform(waveforms.at(i), samples[i], dts[i], lines);
    }
    return waveforms;
}

/// A row for each channel.
template <class T>
class HostRows : public HostNumbers<T, 2> {
public:
    // Inner braces list the values of a row: {{5, 2}} is one row holding 5 and 2, not five copies
    // of 2.
    HostRows(std::initializer_list<std::vector<T>> rows) : HostRows(std::vector(rows)) {}
    // The base gets the values in one run, then both sizes are set here. {{1, 2, 3}, {4, 5, 6}} is
    // stored as 1 to 6 with sizes 2 and 3. All rows must be as long as the first, since only its
    // length is recorded; no rows at all give 0 by 0.
    explicit HostRows(const std::vector<std::vector<T>>& rows) : HostNumbers<T, 2>(flatten(rows))
    {
        (*this->handle)->sizes[0] = static_cast<int32_t>(rows.size());
        (*this->handle)->sizes[1] = static_cast<int32_t>(rows.empty() ? 0 : rows[0].size());
    }

private:
    // Static because it runs in the initialiser of the base, before there is an object to call it
    // on.
    static std::vector<T> flatten(const std::vector<std::vector<T>>& rows)
    {
        std::vector<T> all;
        for (const auto& row : rows) {
            std::ranges::copy(row, std::back_inserter(all));
        }
        return all;
    }
};

class ArrayWrites : public TaskTest {
protected:
    void useOutputs(const std::string& outputs)
    {
        addAnalogOutputs(refnum, outputs);
        watch();
    }

    std::vector<double> writtenTo(const std::string& channel) const { return korvo::writtenTo(task, channel); }

    // Starts at a count that no write here reports, so that an untouched output can be told from
    // one set to 0.
    uint32_t written = 99;
};

// One sample for each channel must leave the abort button alone, while four must arm and disarm
// it, which makes the two RT calls.
TEST_F(ArrayWrites, HandEachRowToItsChannelInEitherLayout)
{
    useOutputs("Dev1/out0:2");
    struct Case {
        std::vector<std::vector<double>> rows;
        bool isAbortable;
    };
    const Case cases[] = {
        {{{1.5}, {2.5}, {3.5}}, false},
        {{{1, 2, 3, 4}, {5, 6, 7, 8}, {-1, -2, -3, -4}}, true},
    };
    std::string traced;
    for (const Case& c : cases) {
        const HostRows<double> data(c.rows);
        EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 10, false, data, &written, error), 0);
        EXPECT_EQ(written, c.rows[0].size());
        EXPECT_EQ(writtenTo("Dev1/out0"), c.rows[0]);
        EXPECT_EQ(writtenTo("Dev1/out1"), c.rows[1]);
        EXPECT_EQ(writtenTo("Dev1/out2"), c.rows[2]);
        // The arguments of the journalled call are the kind of channel (1 analog, 2 digital), the
        // samples per channel and the number format, here 2 for doubles.
        EXPECT_THAT(korvo::journal().take("writeSamples"),
                    ElementsAre("writeSamples(1, " + describe(c.rows[0].size()) + ", 2)"));
        EXPECT_THAT(host().journal().take("RT"), SizeIs(c.isAbortable ? 2 : 0));
        traced = tracedCall();
    }
    // Only the trace of the last case is compared. It gives both sizes but stops after eight
    // values, although the 3 by 4 array holds twelve.
    EXPECT_EQ(traced, tracedOnTask("KrvWriteNChanNSamp2DF64") +
                          ", timeout:19=10, autoStart:21/1=0, data.size[0]:3=3, data.size[1]:3=4, "
                          "data:20=[1, 2, 3, 4, 5, 6, 7, 8]) -> (*numSamplesWritten:1=4, "
                          R"(extendedErrorInfoForPeek:110="") = 0)");
}

TEST_F(ArrayWrites, OfRowsArmTheAbortButtonByTheirLengthAloneAndWriteOnlyWholeRows)
{
    useOutputs("Dev1/out0:2");
    struct Case {
        int32_t rows;
        int32_t length;
        uint32_t written;
        bool isAbortable;
    };
    // More than one sample in a row arms the button, even if there are no rows: 0 x 5 arms it and
    // writes nothing, 0 x 1 does not. A row length of 0 writes nothing either, and all of these
    // succeed.
    const Case cases[] = {{0, 5, 0, true}, {0, 1, 0, false}, {3, 0, 0, false}, {3, 2, 2, true}};
    // The procedure is registered once and then replaced by NULL, in this order, so nothing stays
    // registered after the write.
    const auto registration = ElementsAre("RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)");
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.rows) + " x " + describe(c.length));
        // Without rows the constructor records a row length of 0, so the length is set by hand
        // afterwards; otherwise the 0 x 5 case would turn into 0 x 0.
        HostRows<double> data(std::vector(static_cast<size_t>(c.rows), std::vector<double>(c.length, 1.5)));
        (*data.handle)->sizes[1] = c.length;
        EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, data, &written, error), 0);
        EXPECT_EQ(written, c.written);
        EXPECT_THAT(korvo::journal().take("writeSamples"),
                    ElementsAre("writeSamples(1, " + describe(c.written) + ", 2)"));
        if (c.isAbortable) {
            EXPECT_THAT(host().journal().take("RT"), registration);
        } else {
            EXPECT_THAT(host().journal().take("RT"), IsEmpty());
        }
    }

    addDigitalOutput(refnum, "Dev1/port0");
    HostRows<uint8_t> ports({});
    (*ports.handle)->sizes[1] = 5;
    EXPECT_EQ(KrvWriteNChanNSamp2DU8Port(task, 1, 0, ports, &written, error), 0);
    EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre("writeSamples(2, 0, 3)"));
    EXPECT_THAT(host().journal().take("RT"), registration);
}

TEST_F(ArrayWrites, LoopBackToTheInputsOfTheSameNumber)
{
    // The inputs are listed in reverse, so a read that ignored the order of channels in the task
    // would return the rows swapped.
    addAnalogInputs(refnum, "Dev1/in1, Dev1/in0");
    useOutputs("Dev1/out0:1");
    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 10, false, HostRows<double>{{1, 2, 3}, {4, 5, 6}}, &written, error), 0);

    const HostNumbers<double, 2> read;
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 4, 10, read, error), 0);
    // The first row is in1, which gets what out1 was given. Four samples are read but three were
    // written, so the last of each row is the simulated voltage of that input at sample index 3.
    EXPECT_THAT(read.values(), ElementsAre(4, 5, 6, korvo::analogVolts(1, 3), 1, 2, 3, korvo::analogVolts(0, 3)));
}

TEST_F(ArrayWrites, LoopBackPortsLineByLine)
{
    addDigitalOutput(refnum, "Dev1/port1");
    // The port that was just added as an output joins the same task a second time as an input, so
    // the read below can return what the write left there.
    EXPECT_EQ(KrvCreateChannel(refnum, "Dev1/port1"_h, "port in"_h, 0, tChannelType{10151}, tLineGrouping{1}, nullptr,
                               nullptr, nullptr),
              0);
    EXPECT_EQ(KrvWriteNChanNSamp2DU8Port(task, 10, false, HostRows<uint8_t>{{5, 2}}, &written, error), 0);

    const HostNumbers<uint8_t, 2> port;
    EXPECT_EQ(KrvReadNChanNSamp2DU8Port(task, 2, 10, port, error), 0);
    EXPECT_THAT(port.values(), ElementsAre(5, 2));
}

TEST_F(ArrayWrites, OfUnscaledNumbersAndPortsPassTheirFormatAndKind)
{
    addAnalogOutputs(refnum, "Dev1/out3");
    addDigitalOutput(refnum, "Dev1/port1");
    watch();
    const std::vector<double> port5 = {1, 0, 1, 0, 0, 0, 0, 0};
    const std::vector<double> port2 = {0, 1, 0, 0, 0, 0, 0, 0};
    // Two samples of a port are kept one after the other, eight lines each. The first is taken by
    // value because it is extended.
    const auto both = [](std::vector<double> first, const std::vector<double>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // The write is wrapped in a function because each number type has an entry point of its own.
    // `kept` is what the channel should hold afterwards.
    struct Case {
        std::string name;
        std::function<int32_t()> write;
        std::string writerCall;
        std::string channel;
        std::vector<double> kept;
    };
    // Unscaled numbers count 1024 to the volt here: 512 is kept as 0.5, -1024 as -1 and 2048 as 2.
    // Wider port numbers lose the bits above the eight lines: 0x105 is kept as 5 and 0x10002 as 2.
    const Case cases[] = {
        {"I16",
         [&] {
             return KrvWriteNChanNSamp2DI16Unscaled(task, 1, 0, HostRows<int16_t>{{512, -1024}}, &written, error);
         },
         "writeSamples(1, 2, 5)",
         "Dev1/out3",
         {0.5, -1}},
        {"I32",
         [&] { return KrvWriteNChanNSamp2DI32Unscaled(task, 1, 0, HostRows<int32_t>{{2048}}, &written, error); },
         "writeSamples(1, 1, 6)",
         "Dev1/out3",
         {2}},
        {"U8",
         [&] {
             return KrvWriteNChanNSamp2DU8Port(task, 1, 0, HostRows<uint8_t>{{5, 2}}, &written, error);
         },
         "writeSamples(2, 2, 3)", "Dev1/port1", both(port5, port2)},
        {"U16", [&] { return KrvWriteNChanNSamp2DU16Port(task, 1, 0, HostRows<uint16_t>{{0x105}}, &written, error); },
         "writeSamples(2, 1, 12)", "Dev1/port1", port5},
        {"U32", [&] { return KrvWriteNChanNSamp2DU32Port(task, 1, 0, HostRows<uint32_t>{{0x10002}}, &written, error); },
         "writeSamples(2, 1, 4)", "Dev1/port1", port2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), 0);
        EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre(c.writerCall));
        EXPECT_EQ(writtenTo(c.channel), c.kept);
    }
}

TEST_F(ArrayWrites, OfRawBytesTakeWholeScansOnly)
{
    useOutputs("Dev1/out0:1"); // two channels of 16 bits: 4 bytes a scan
    EXPECT_EQ(KrvWriteRawU8Array(task, 1, 0, HostNumbers<uint8_t>({1, 2, 3, 4, 5, 6, 7, 8}), &written, error), 0);
    EXPECT_EQ(written, 2);
    EXPECT_THAT(korvo::writtenRaw(task), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(host().journal().take("RT"), SizeIs(2)) << "the abort button is armed for two samples";
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWriteRawU8Array") +
                                ", timeout:19=1, autoStart:21/1=0, data.size:3=8, data:10=[1, 2, 3, 4, 5, 6, 7, 8]) -> "
                                R"((*numSamplesWritten:1=2, extendedErrorInfo:110="old") = 0)");

    // The count is in samples per channel, not in elements: two 32-bit numbers are 8 bytes, hence
    // two scans of 4.
    EXPECT_EQ(KrvWriteRawI32Array(task, 1, 0, HostNumbers<int32_t>({-1, 7}), &written, error), 0);
    EXPECT_EQ(written, 2);
    // A null array counts as an empty one and succeeds with 0 samples.
    EXPECT_EQ(KrvWriteRawU32Array(task, 1, 0, nullptr, &written, error), 0);
    EXPECT_EQ(written, 0);

    // Drops the calls and traces of the writes above, so that each refusal below is judged by its
    // own.
    korvo::journal().take();
    peek().take();
    // A refused write must reset the count to 0, never reach the raw writer, and leave its error
    // in the traced text.
    const auto refuse = [&](auto& write, const auto& data) {
        written = 99;
        EXPECT_EQ(write(task, 1, 0, data, &written, error), -200103);
        EXPECT_EQ(written, 0);
        EXPECT_THAT(korvo::journal().take("writeRaw"), IsEmpty());
        EXPECT_THAT(tracedCall(), HasSubstr(R"(extendedErrorInfo:110="Error -200103)"));
    };
    // Three 16-bit numbers are 6 bytes, one and a half scans of 4 bytes.
    refuse(KrvWriteRawI16Array, HostNumbers<int16_t>({1, 2, 3}));
    // With no bits to a sample a scan has no size to divide by, and the same error is expected.
    korvo::behaviour().rawBitsPerSample = 0;
    refuse(KrvWriteRawI8Array, HostNumbers<int8_t>({1, 2, 3, 4}));
}

TEST_F(ArrayWrites, CountUpTo32BitsOfSamples)
{
    useOutputs("Dev1/out0");
    const HostRows<double> data{{1, 2}};
    const struct {
        uint64_t reported;
        int32_t code;
        // The success comes first, while the error text is still the "old" one it has to leave
        // alone. A count of 2^32 + 5 overflows: the call fails but still hands out the low bits,
        // 5.
        uint32_t written; ///< the low 32 bits
    } cases[] = {{4294967295, 0, 4294967295}, {4294967296, -50175, 0}, {(uint64_t{1} << 32) + 5, -50175, 5}};
    for (const auto& [reported, code, low] : cases) {
        SCOPED_TRACE(reported);
        korvo::behaviour().reportedSamples = reported;
        EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 10, false, data, &written, error), code);
        EXPECT_EQ(written, low);
        EXPECT_THAT(error.text(), code == 0 ? HasSubstr("old") : HasSubstr("Error -50175"));
    }
}

TEST_F(ArrayWrites, OfWaveformsTakeEachFromItsOwnMemory)
{
    useOutputs("Dev1/out0:1");
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, waveformsOf({{1, 2, 3}, {4, 5, 6}}), &written, error), 0);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(writtenTo("Dev1/out0"), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(writtenTo("Dev1/out1"), std::vector<double>({4, 5, 6}));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWriteNChanNSamp1DWfm") +
                                ", timeout:19=1, autoStart:21/1=0, waveformArray[0].DeltaX:81=0.001, "
                                "waveformArray[0].data:20=[1, 2, 3], waveformArray[1].DeltaX:81=0.001, "
                                "waveformArray[1].data:20=[4, 5, 6]) -> (*numSamplesWritten:1=3, "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    addDigitalOutput(refnum, "Dev1/port0/line0:1");
    addDigitalOutput(refnum, "Dev1/port0/line2:4");
    // Two digital waveforms of two samples: the first has 2 lines, the second as many as asked.
    // waveformsOf cannot build this pair, since it gives all its elements the same lines.
    const auto digital = [](uint32_t secondLines) {
        HostWaveforms waveforms;
        static_cast<iHostWaveformArray*>(waveforms)->resize(HostWaveformKind::kDigital, 2,
                                                            iHostWaveformArray::kUnsized);
        FilledWaveform(waveforms.at(0), {1, 0, 1, 1}, 0.001, 2);
        FilledWaveform(waveforms.at(1), std::vector<double>(2 * secondLines, 1), 0.001, secondLines);
        return waveforms;
    };
    peek().take();
    EXPECT_EQ(KrvWriteNChanNSamp1DDigWfm(task, 1, 0, digital(3), &written, error), 0);
    EXPECT_EQ(writtenTo("Dev1/port0/line0"), std::vector<double>({1, 0, 1, 1}));
    EXPECT_EQ(writtenTo("Dev1/port0/line2"), std::vector<double>(6, 1));
    // The waveforms hold 4 and 6 bytes, but the trace shows just two of each.
    EXPECT_THAT(tracedCall(), HasSubstr("waveformArray[0].data:10=[1, 0], waveformArray[1].DeltaX:81=0.001, "
                                        "waveformArray[1].data:10=[1, 1]) -> ("))
        << "as many bytes as samples";
    EXPECT_EQ(KrvWriteNChanNSamp1DDigWfm(task, 1, 0, digital(2), &written, error), korvo::kErrorLineCount)
        << "two lines for a channel of three";
}

TEST_F(ArrayWrites, OfWaveformsRefuseThoseThatDoNotAgreeAndGiveAllBack)
{
    useOutputs("Dev1/out0:1");
    struct Case {
        std::string name;
        HostWaveforms waveforms;
        int32_t code;
    };
    // The waveforms must agree in length, and each one must be analog. The last case starts from
    // an analog array and turns only its second element digital, so a check of the first alone
    // would miss it.
    const Case cases[] = {
        {"shorter", waveformsOf({{1, 2, 3}, {4, 5}}), -200103},
        {"digital first", waveformsOf({{1, 0}, {1, 1}}, {}, 1), -200095},
        {"digital second",
         [] {
             HostWaveforms waveforms = waveformsOf({{1, 2}, {3, 4}});
             FilledWaveform(waveforms.at(1), {1, 0}, 0.001, 1);
             return waveforms;
         }(),
         -200095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, c.waveforms, &written, error), c.code);
        EXPECT_EQ(written, 0);
        EXPECT_THAT(korvo::journal().take("writeSamples"), IsEmpty());
    }
    // The reverse mismatch, analog waveforms for digital channels, has a code of its own.
    addDigitalOutput(refnum, "Dev1/port0/line0:1");
    EXPECT_EQ(KrvWriteNChanNSamp1DDigWfm(task, 1, 0, waveformsOf({{1, 2}}), &written, error), -200094);
}

TEST_F(ArrayWrites, OfWaveformsTakeTheSampleClockFromTheirDtWhenTold)
{
    useOutputs("Dev1/out0:1");
    const auto writeWith = [&](double dt0, double dt1) {
        return KrvWriteNChanNSamp1DWfm(task, 1, 0, waveformsOf({{1, 2, 3, 4}, {5, 6, 7, 8}}, {dt0, dt1}), &written,
                                       error);
    };
    EXPECT_EQ(writeWith(0.5, 0.25), 0) << "without the flag the dts may differ";
    EXPECT_EQ(attributeOf<double>(task, 0x1344).actualValue, 1000);

    attributeOf<uint32_t>(task, kWaveformTiming).actualValue = 1;
    // Differences of 5e-8 and 9e-7 are accepted, 1e-4 is not. Two zeros agree with each other but
    // give no rate, hence the other code.
    const std::tuple<double, double, int32_t> dts[] = {
        {0.001, 0.00100005, 0}, {10, 10.0000009, 0}, {0.001, 0.0011, -209824}, {0, 0, -200327}};
    for (const auto& [dt0, dt1, code] : dts) {
        SCOPED_TRACE(describe(dt0) + " and " + describe(dt1));
        EXPECT_EQ(writeWith(dt0, dt1), code);
    }
    // 1 / 0.004 gives a rate of 250, and the sample count follows the four samples of each
    // waveform. A value derived earlier is replaced by the next write, unlike one the user has
    // set.
    EXPECT_EQ(writeWith(0.004, 0.004), 0);
    EXPECT_EQ(attributeOf<double>(task, 0x1344).actualValue, 250);
    EXPECT_EQ(attributeOf<double>(task, 0x1344).state, nVDMEL200::tValueState::kDerived);
    EXPECT_EQ(attributeOf<uint64_t>(task, 0x1310).actualValue, 4);

    EXPECT_EQ(KrvCfgSampClkTiming(task, nullptr, 100, {}, kFinite, 12, error), 0);
    EXPECT_EQ(writeWith(0.004, 0.004), 0);
    EXPECT_EQ(attributeOf<double>(task, 0x1344).actualValue, 100) << "what the user set stands";
    EXPECT_EQ(attributeOf<uint64_t>(task, 0x1310).actualValue, 12);

    // The state goes back to default so that the user's setting no longer protects the rate. It
    // stays at 100, where a dt of 0.5 would have made it 2, so this timing type alone prevents the
    // derivation.
    korvo::behaviour().timingPartType = 4;
    attributeOf<double>(task, 0x1344).state = nVDMEL200::tValueState::kDefault;
    EXPECT_EQ(writeWith(0.5, 0.5), 0);
    EXPECT_EQ(attributeOf<double>(task, 0x1344).actualValue, 100);
}

TEST_F(ArrayWrites, OfWaveformsCompareEachDtWithTheFirstButNotTheFirstWithItself)
{
    useOutputs("Dev1/out0:1");
    const HostRefnum single = newTask("single");
    addAnalogOutputs(single, "Dev1/out2");
    for (tTask* each : {task, taskOf(single)}) {
        attributeOf<uint32_t>(each, kWaveformTiming).actualValue = 1;
    }
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double dt;
        int32_t alone;
        int32_t withSecond;
    };
    // A lone dt has only to be above zero, so infinity passes and NaN does not. With a second
    // waveform the comparison is reported first: NaN and the infinities fail it even against the
    // same value, as their difference is NaN. Zero and negative dts match and are then refused as
    // on their own.
    const Case cases[] = {
        {kNaN, -200327, -209824}, {kInfinity, 0, -209824},   {-kInfinity, -200327, -209824},
        {0, -200327, -200327},    {-1e-3, -200327, -200327}, {1e-3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.dt));
        EXPECT_EQ(KrvWriteNChanNSamp1DWfm(taskOf(single), 1, 0, waveformsOf({{1, 2, 3}}, {c.dt}), &written, error),
                  c.alone);
        EXPECT_EQ(written, c.alone == 0 ? 3 : 0);
        // Only an accepted dt reaches the clock. Infinity sets a rate of 0, and 1e-3 one of 1000.
        if (c.alone == 0) {
            EXPECT_EQ(attributeOf<double>(taskOf(single), 0x1344).actualValue, 1 / c.dt) << "the rate of the dt";
            EXPECT_EQ(attributeOf<uint64_t>(taskOf(single), 0x1310).actualValue, 3);
        }
        EXPECT_EQ(
            KrvWriteNChanNSamp1DWfm(task, 1, 0, waveformsOf({{1, 2, 3}, {4, 5, 6}}, {c.dt, c.dt}), &written, error),
            c.withSecond);
    }

    addDigitalOutput(single, "Dev1/port0/line0");
    const auto digital = [&](const std::vector<std::vector<double>>& lines) {
        return KrvWriteNChanNSamp1DDigWfm(taskOf(single), 1, 0, waveformsOf(lines, std::vector(lines.size(), kNaN), 1),
                                          &written, error);
    };
    EXPECT_EQ(digital({{1, 0}}), -200327);
    // Two waveforms for the single digital channel would also be one too many, but the
    // disagreement of the dts is what gets reported.
    EXPECT_EQ(digital({{1, 0}, {0, 1}}), -209824);
}

TEST_F(ArrayWrites, OfWaveformsAcceptNoElementOrViewThatWirebenchCouldNotGive)
{
    useOutputs("Dev1/out0:1");
    const auto waveforms = waveformsOf({{1, 2}, {3, 4}});
    peek().setTracing(false); // the trace looks at the waveforms too
    for (const std::string operation : {"getElement", "getView"}) {
        SCOPED_TRACE(operation);
        host().journal().script(operation, 1, 2); // a warning, and nothing to work with
        // A positive status does not count as success when no element or view came with it: the
        // write ends in an error before any sample is passed on.
        EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, waveforms, &written, error), -50352);
        EXPECT_THAT(korvo::journal().take("writeSamples"), IsEmpty());
        host().journal().reset();
    }

    // A failure to give a view back becomes the result, yet the count stands, so an error code
    // does not prove that nothing was written.
    host().journal().script("commitView", -5, 1);
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, waveforms, &written, error), -5);
    EXPECT_EQ(written, 2) << "the samples were written before the views went back";
}

TEST_F(ArrayWrites, WriteTheirSettingsOnlyWhenTheyChange)
{
    useOutputs("Dev1/out0");
    peek().setTracing(false);
    // Does one write of a single sample and returns every framework call it made, leaving the
    // journal empty for the next.
    const auto callsFor = [&](double timeout, HostBoolean autoStart, int32_t code = 0) {
        EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, timeout, autoStart, HostRows<double>{{1}}, &written, error), code);
        return korvo::journal().take();
    };
    const std::string write = "writeSamples(1, 1, 2)";

    EXPECT_THAT(callsFor(10, 0), ElementsAre(write));
    // 5217 is 0x1461, the timeout. A changed value costs a look-up and a mark that the setting is
    // not verified; repeating it costs nothing.
    EXPECT_THAT(callsFor(2.5, 0), ElementsAre("getAttribute(5217)", "setAttributeStateNotVerified()", write));
    EXPECT_EQ(attributeOf<double>(task, 0x1461).actualValue, 2.5);
    EXPECT_THAT(callsFor(2.5, 0), ElementsAre(write));
    // NaN is not equal even to itself, so each write with it stores the timeout again.
    EXPECT_THAT(callsFor(std::nan(""), 0), SizeIs(3));
    EXPECT_THAT(callsFor(std::nan(""), 0), SizeIs(3));

    EXPECT_THAT(callsFor(2.5, 0), SizeIs(3));
    EXPECT_THAT(callsFor(2.5, 1), ElementsAre(write)) << "auto-start marks nothing";
    EXPECT_EQ(task->autoStart->desiredValue, 1);
    EXPECT_TRUE(korvo::isRunning(task));
    EXPECT_THAT(callsFor(2.5, 1), ElementsAre(write));

    korvo::journal().script("getAttribute", 1, 1);
    EXPECT_THAT(callsFor(3, 1, -200452), ElementsAre("getAttribute(5217)", "getTaskName()"));
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1461"));
    // The failed attempt must not be remembered as done: the same timeout of 3 is looked up and
    // stored again here.
    EXPECT_THAT(callsFor(3, 1), ElementsAre("getAttribute(5217)", "setAttributeStateNotVerified()", write));
}

TEST_F(ArrayWrites, RefuseWhatCannotBeReadThroughAndWriteNothing)
{
    useOutputs("Dev1/out0");
    // A missing count pointer or waveform array is refused outright, and the count keeps its 99.
    // The only framework calls are look-ups of the task name.
    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, HostRows<double>{{1}}, nullptr, error), -200604);
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, nullptr, &written, error), -200604);
    EXPECT_EQ(written, 99);
    EXPECT_THAT(korvo::journal().take(), Each(StartsWith("getTaskName")));
    peek().take();

    // Unlike a null waveform array, a null array of rows is an empty one: the write goes through
    // with 0 samples, and the trace leaves the data out.
    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, nullptr, &written, error), 0);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(korvo::journal().take("writeSamples"), ElementsAre("writeSamples(1, 0, 2)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvWriteNChanNSamp2DF64") +
                                ", timeout:19=1, autoStart:21/1=0) -> (*numSamplesWritten:1=0, "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    EXPECT_EQ(KrvWriteNChanNSamp2DF64(nullptr, 1, 0, HostRows<double>{{1}}, &written, error), -200604);

    // A task with inputs only is refused after the count has been reset, and the abort button is
    // never touched.
    const HostRefnum other = newTask("U");
    addAnalogInputs(other, "Dev1/in0");
    written = 99;
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(taskOf(other), 1, 0, waveformsOf({{1, 2}}), &written, error), -200092);
    EXPECT_EQ(written, 0);
    EXPECT_THAT(host().journal().take("RT"), IsEmpty());

    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, HostRows<double>{{1}, {2}}, &written, error),
              korvo::kErrorChannelCount);
}

TEST_F(ArrayWrites, AllocateNothingWhenRepeatedAndCopyNoSample)
{
    useOutputs("Dev1/out0:3");
    const HostRows<double> rows{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const auto waveforms = waveformsOf({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    peek().setTracing(false);
    // The first round of both writes may allocate what later ones reuse, so the counters are read
    // only after it.
    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, rows, &written, error), 0);
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, waveforms, &written, error), 0);

    const int64_t framework = korvo::allocations().requests();
    const int64_t wirebench = host().allocations().requests();
    EXPECT_EQ(KrvWriteNChanNSamp2DF64(task, 1, 0, rows, &written, error), 0);
    EXPECT_EQ(korvo::allocations().requests(), framework);
    EXPECT_EQ(host().allocations().requests(), wirebench);
    EXPECT_EQ(KrvWriteNChanNSamp1DWfm(task, 1, 0, waveforms, &written, error), 0);
    // Two requests in total for four waveforms, so the cost does not grow by one for each element.
    EXPECT_EQ(host().allocations().requests(), wirebench + 2) << "the blocks of the elements and of the views";
}

} // namespace
} // namespace nTest
