/*
 * Reads digital lines and ports through the exported read functions, from a single value to rows
 * of channels, and compares what arrives with the states that korvo computes for the same lines
 * and scans. A test adds its channels with use, moves the task to a known scan with goTo, calls a
 * read and then takes the entries of the korvo journal, the host journal and the trace. Reads go
 * on from where the last one stopped, so expected values depend on the calls before them. Taking
 * entries removes them, which lets the next check see just the calls made since.
 */
#include "support/taskTest.h"

#include <numeric>

namespace nTest {
namespace {

/// A scan at which low lines are high and low in turn, and lines 8 to 12 are high.
constexpr uint64_t kScan = 13;

// Lines are numbered across ports, eight to a port, so linesFrom(8, 3) gives 8, 9 and 10, the
// first three lines of port1.
std::vector<uint32_t> linesFrom(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> lines(count);
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

/// The states of the lines at `scan`, and false up to `width`.
std::vector<HostBoolean> statesAt(uint64_t scan, const std::vector<uint32_t>& lines, size_t width = 0)
{
    std::vector<HostBoolean> states;
    for (const uint32_t line : lines) {
        states.push_back(korvo::lineState(line, scan));
    }
    // The larger of the two widths wins, so the default of 0 cuts nothing off. Three lines with a
    // width of 5 give their three states and then two false ones.
    states.resize(std::max(width, states.size()), 0);
    return states;
}

// Values come channel by channel, like the rows of a two-dimensional array: two channels over
// scans 20 to 39 give twenty values of the first and then twenty of the second.
template <class T>
std::vector<T> portsFrom(const std::vector<std::vector<uint32_t>>& channels, uint64_t count, uint64_t first = 0)
{
    std::vector<T> values;
    for (const auto& lines : channels) {
        for (uint64_t i = first; i < first + count; ++i) {
            values.push_back(static_cast<T>(korvo::portState(lines, i)));
        }
    }
    return values;
}

// Takes one or two sizes. The trace gives a single size no index, so {8} becomes "data.size:3=8",
// while {3, 5} becomes "data.size[0]:3=3, data.size[1]:3=5".
std::string tracedSizes(const std::vector<int32_t>& sizes)
{
    return sizes.size() == 1 ? "data.size:3=" + describe(sizes[0])
                             : "data.size[0]:3=" + describe(sizes[0]) + ", data.size[1]:3=" + describe(sizes[1]);
}

// A trace lists at most the first eight elements. The minimum is needed because first() must not
// ask for more elements than the span has.
template <class T>
std::string first8(const std::vector<T>& values)
{
    return describe(std::span(values).first(std::min<size_t>(values.size(), 8)));
}

// Also the base of the port tests, which inherit use and goTo but hide check behind one of their
// own.
class DigitalReads : public TaskTest {
protected:
    /// A digital input channel for each text, in a task that has an analog input as well.
    static void use(HostRefnum refnum, std::initializer_list<std::string> channels)
    {
        // With an analog input present, a read has to pick its channels by kind: the row counts
        // expected below are those of the digital channels alone.
        addAnalogInputs(refnum, "Dev1/in0");
        for (const std::string& lines : channels) {
            addDigitalInput(refnum, lines);
        }
        watch();
    }

    /// Starts the task again and reads on to `scan`.
    void goTo(tTask* subject, uint64_t scan)
    {
        // Restarting sets the scans back to 0. Reading that many samples then leaves the next read
        // exactly at the wanted scan: for kScan, scans 0 to 12 are skipped, and for 0 none are.
        KrvControl(subject, TaskControlMode{1}, nullptr);
        const HostNumbers<uint32_t, 2> skipped;
        EXPECT_EQ(KrvReadNChanNSamp2DU32Port(subject, static_cast<int32_t>(scan), 10, skipped, nullptr), 0);
        // Drops the record of the skipping read; otherwise the checks for exactly one reader call
        // would find two.
        watch();
    }

    /// Reads the scan at kScan through both forms, into an array that holds true to begin with.
    template <int Dimensions>
    void check(const std::string& name, tScanRead<HostBoolean, Dimensions>& older,
               tScanRead130<HostBoolean, Dimensions>& newer, const std::vector<HostBoolean>& expected,
               const std::vector<int32_t>& sizes)
    {
        SCOPED_TRACE(name);
        // 0 goes through the older form, which takes no incoming status, and 5 through the newer
        // one. A positive status does not keep the read from running.
        for (const int32_t incoming : {0, 5}) {
            goTo(task, kScan);
            // Starting from ones shows that low lines are written as 0 and not just left as they
            // were.
            const HostNumbers<HostBoolean, Dimensions> data(std::vector<HostBoolean>(expected.size(), 1));
            EXPECT_EQ(incoming == 0 ? older(task, 10, data, error) : newer(task, 10, incoming, data, error), 0);

            EXPECT_EQ(data.sizes(), sizes);
            EXPECT_EQ(data.values(), expected);
            EXPECT_THAT(korvo::journal().take("read"), ElementsAre("read(2, 1, 17)"));
            // Taking the whole host journal also shows that a read of one scan sets no cleanup
            // procedure, unlike the reads of twenty scans in the port tests. The last number
            // counts elements over all dimensions, 15 for three rows of five.
            EXPECT_THAT(host().journal().take(), ElementsAre("NumericArrayResize(5, " + describe(Dimensions) + ", " +
                                                             describe(expected.size()) + ")"));
            // Both forms are traced under the older name, with an incoming status of 0 for the
            // form that has none.
            EXPECT_EQ(tracedCall(), tracedOnTask(name) + ", timeout:19=10, incomingStatus:3=" + describe(incoming) +
                                        ") -> (" + tracedSizes(sizes) + ", data:10=" + first8(expected) +
                                        R"(, extendedErrorInfoForPeek:110="") = 0)");
        }
    }
};

// Expands to three arguments, the traced name, the older function and its _130 form, so one word
// keeps the three in step.
#define BOTH_FORMS(name) #name, name, name##_130

TEST_F(DigitalReads, OfOneChannelDeliverEachOfItsLines)
{
    use(refnum, {"Dev1/port0/line0:7"});
    check(BOTH_FORMS(KrvRead1Chan1SampNLine1DBool), statesAt(kScan, linesFrom(0, 8)), {8});
}

TEST_F(DigitalReads, OfOneLineOfEachChannelDeliverAChannelEach)
{
    use(refnum, {"Dev1/port0/line6", "Dev1/port0/line1", "Dev1/port1/line0"});
    check(BOTH_FORMS(KrvReadNChan1Samp1Line1DBool), statesAt(kScan, {6, 1, 8}), {3});
}

TEST_F(DigitalReads, OfAllLinesGiveEachChannelARowAsWideAsTheWidestFilledUpWithFalse)
{
    use(refnum, {"Dev1/port0/line0:4", "Dev1/port1/line0:2", "Dev1/port1/line3:7"});
    std::vector<HostBoolean> rows = statesAt(kScan, linesFrom(0, 5));
    std::ranges::copy(statesAt(kScan, linesFrom(8, 3), 5), std::back_inserter(rows));
    std::ranges::copy(statesAt(kScan, linesFrom(11, 5)), std::back_inserter(rows));
    check(BOTH_FORMS(KrvReadNChan1SampNLine2DBool), rows, {3, 5});
}

TEST_F(DigitalReads, TakeOnlyTheBytesOneAndFourForAHighLine)
{
    use(refnum, {"Dev1/port0/line0:7"});
    const HostRefnum single = newTask("Single");
    use(single, {"Dev1/port0/line0"});
    const std::vector<HostBoolean> states = statesAt(kScan, linesFrom(0, 8));
    const std::vector<HostBoolean> low(8, 0);

    // The first of each pair is the byte that the framework delivers for a high line. A 4 comes
    // out as 1, while 2, 3, 5 and 255 make even the high lines false.
    for (const auto& [byte, isHigh] : std::vector<std::pair<uint8_t, bool>>{
             {1, true}, {4, true}, {2, false}, {3, false}, {5, false}, {255, false}}) {
        SCOPED_TRACE(describe(byte));
        korvo::behaviour().highLineByte = byte;
        goTo(task, kScan);
        const HostNumbers<HostBoolean> lines;
        EXPECT_EQ(KrvRead1Chan1SampNLine1DBool(task, 10, lines, error), 0);
        EXPECT_EQ(lines.values(), isHigh ? states : low);

        goTo(taskOf(single), kScan);
        // 7 is neither of the two results, so a variable that was left untouched would be noticed.
        HostBoolean line = 7;
        EXPECT_EQ(KrvRead1Chan1Samp1LineBool(taskOf(single), 10, &line, error), 0);
        EXPECT_EQ(line, isHigh ? 1 : 0) << "line 0 is high at the scan";
        EXPECT_EQ(tracedCall(), R"(KrvRead1Chan1Samp1LineBool(taskName:110="Single", timeout:19=10) -> (*data:21/1=)" +
                                    describe(line) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
}

TEST_F(DigitalReads, ThatDoNotFitTheTaskReadNothing)
{
    HostBoolean line = 4;
    const HostNumbers<HostBoolean> lines({1, 1});
    const HostNumbers<uint8_t> ports({1, 1});
    // No reader yet: that comes first.
    EXPECT_EQ(KrvRead1Chan1Samp1LineBool(task, 10, nullptr, error), -200092);

    // Two digital channels, of three lines and of one: a read for one channel fails on the channel
    // count, and a read for one line of each channel fails on the line count.
    use(refnum, {"Dev1/port0/line0:2", "Dev1/port1/line0"});
    // The read runs while the arguments are evaluated, so the sizes seen here are those it left
    // behind: a refused read empties its array.
    const auto expectRefusal = [&](int32_t code, int32_t result, const auto& array) {
        EXPECT_EQ(result, code);
        EXPECT_THAT(array.sizes(), Each(0));
    };
    EXPECT_EQ(KrvRead1Chan1Samp1LineBool(task, 10, &line, error), korvo::kErrorChannelCount);
    EXPECT_EQ(line, 1) << "still a Boolean";
    expectRefusal(korvo::kErrorChannelCount, KrvRead1Chan1SampNLine1DBool(task, 10, lines, error), lines);
    expectRefusal(korvo::kErrorLineCount, KrvReadNChan1Samp1Line1DBool(task, 10, lines, error), lines);
    expectRefusal(korvo::kErrorChannelCount, KrvRead1ChanNSamp1DU8Port(task, 2, 10, ports, error), ports);
    // These four refused reads did reach the reader. The null pointers below are turned down
    // before it, as the empty journal after the loop shows.
    EXPECT_THAT(korvo::journal().take("read"), SizeIs(4));

    watch();
    for (const auto& read :
         std::vector<std::function<int32_t()>>{[&] { return KrvRead1Chan1Samp1LineBool(task, 10, nullptr, error); },
                                               [&] { return KrvRead1Chan1SampU16Port(task, 10, nullptr, error); }}) {
        EXPECT_EQ(read(), -200604);
        EXPECT_THAT(tracedCall(), Not(HasSubstr("*data")));
    }
    EXPECT_THAT(korvo::journal().take("read"), IsEmpty());

    const HostNumbers<HostBoolean, 2> rows({1, 1});
    // A negative incoming status stops the read: the call returns 0, the rows are emptied, and the
    // trace ends after the arguments, with neither outputs nor a result.
    EXPECT_EQ(KrvReadNChan1SampNLine2DBool_130(task, 10, -7, rows, error), 0);
    EXPECT_THAT(rows.sizes(), ElementsAre(0, 0));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvReadNChan1SampNLine2DBool") + ", timeout:19=10, incomingStatus:3=-7)");

    // Two ports in one channel are too wide for eight bits.
    const HostRefnum wide = newTask("Wide");
    use(wide, {"Dev1/port0:1"});
    expectRefusal(korvo::kErrorFormat, KrvReadNChanNSamp2DU8Port(taskOf(wide), 2, 10, rows, error), rows);
    const HostNumbers<uint16_t> words;
    // The refused read has used up no scans, so these twenty values still start at scan 0.
    EXPECT_EQ(KrvRead1ChanNSamp1DU16Port(taskOf(wide), 20, 10, words, error), 0);
    EXPECT_EQ(words.values(), portsFrom<uint16_t>({linesFrom(0, 16)}, 20));

    const HostRefnum analog = newTask("Analog");
    // The analog input gives this task a reader but no digital channel, which leads to another
    // code than a missing reader does.
    addAnalogInputs(analog, "Dev1/in0");
    expectRefusal(korvo::kErrorNoChannels, KrvRead1Chan1SampNLine1DBool(taskOf(analog), 10, lines, error), lines);
    EXPECT_THAT(host().journal().take("Numeric"), Contains("NumericArrayResize(5, 1, 0)"));

    // The reader now succeeds without delivering a scan. Room for 2 channels of 3 lines, 6
    // elements, is made beforehand; the sizes then go to 0 without a second resize.
    korvo::behaviour().readLimit = 0;
    const HostNumbers<HostBoolean, 2> nothing({1, 1});
    EXPECT_EQ(KrvReadNChan1SampNLine2DBool(task, 10, nothing, error), 0);
    EXPECT_THAT(nothing.sizes(), ElementsAre(0, 0));
    EXPECT_THAT(host().journal().take("Numeric"), ElementsAre("NumericArrayResize(5, 2, 6)"));
}

/// The reads of one width of port, and the codes that they use.
template <class T>
struct PortReads {
    // The members up to value stand in the order in which PORT_READS lists them, and the four
    // codes are written after the macro.
    std::string width;
    tArrayRead<T, 2>& rows;
    tArrayRead130<T, 2>& rows130;
    tScanRead130<T>& scan130;
    tArrayRead<T>& channel;
    tValueRead<T>& value;
    // The data format that the reader is called with, its third argument in the journal.
    int format;
    int hostType;
    // The code that the trace puts after data for an array; valueTrace is the one after *data for
    // a single value.
    int arrayTrace;
    int valueTrace;
};

#define PORT_READS(width)                                                                                              \
    #width, KrvReadNChanNSamp2D##width##Port, KrvReadNChanNSamp2D##width##Port_130,                                    \
        KrvReadNChan1Samp1D##width##Port_130, KrvRead1ChanNSamp1D##width##Port, KrvRead1Chan1Samp##width##Port

class PortReadsTest : public DigitalReads {
protected:
    // The second task, though declared at the end of the class, already exists here, because
    // member initialisers run before the constructor body.
    PortReadsTest()
    {
        use(refnum, {"Dev1/port0", "Dev1/port1/line0:3"});
        use(single, {"Dev1/port0"});
    }

    // The scans are counted on from read to read: the older form takes 0 to 19, the newer one 20
    // to 39, and the read of one scan gets number 40.
    template <class T>
    void check(const PortReads<T>& reads)
    {
        SCOPED_TRACE(reads.width);
        const std::vector<std::vector<uint32_t>> channels = {linesFrom(0, 8), linesFrom(8, 4)};
        const std::string format = describe(reads.format);
        const std::string arrayTrace = describe(reads.arrayTrace);
        const std::string ending = R"(, extendedErrorInfoForPeek:110="") = 0)";

        goTo(task, 0);
        for (const int32_t incoming : {0, 5}) {
            const HostNumbers<T, 2> rows;
            EXPECT_EQ(incoming == 0 ? reads.rows(task, 20, 10, rows, error)
                                    : reads.rows130(task, 20, 10, incoming, rows, error),
                      0);
            const std::vector expected = portsFrom<T>(channels, 20, incoming == 0 ? 0 : 20);
            EXPECT_EQ(rows.values(), expected);
            EXPECT_THAT(korvo::journal().take("read"), ElementsAre("read(2, 20, " + format + ")"));
            // Room for 2 channels of 20 samples is made first. The cleanup procedure is set after
            // that and is removed again before the call returns.
            EXPECT_THAT(host().journal().take(),
                        ElementsAre("NumericArrayResize(" + describe(reads.hostType) + ", 2, 40)",
                                    "RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)"));
            EXPECT_EQ(tracedCall(), tracedOnTask("KrvReadNChanNSamp2D" + reads.width + "Port") +
                                        ", timeout:19=10, incomingStatus:3=" + describe(incoming) +
                                        ") -> (data.size[0]:3=2, data.size[1]:3=20, data:" + arrayTrace + "=" +
                                        first8(expected) + ending);
        }

        const HostNumbers<T> scan;
        EXPECT_EQ(reads.scan130(task, 10, 0, scan, error), 0);
        EXPECT_EQ(scan.values(), portsFrom<T>(channels, 1, 40));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvReadNChan1Samp1D" + reads.width + "Port") +
                                    ", timeout:19=10, incomingStatus:3=0) -> (data.size:3=2, data:" + arrayTrace + "=" +
                                    first8(scan.values()) + ending);

        goTo(taskOf(single), 0);
        const HostNumbers<T> samples;
        // This read uses scans 0 to 19 of the restarted task, which is why the single value below
        // is that of scan 20.
        EXPECT_EQ(reads.channel(taskOf(single), 20, 10, samples, error), 0);
        EXPECT_EQ(samples.values(), portsFrom<T>({channels[0]}, 20));
        T value = 0;
        EXPECT_EQ(reads.value(taskOf(single), 10, &value, error), 0);
        EXPECT_EQ(value, portsFrom<T>({channels[0]}, 1, 20).front());
        EXPECT_THAT(korvo::journal().take("read"),
                    ElementsAre("read(2, 20, " + format + ")", "read(2, 1, " + format + ")"));
        const std::vector traces = peek().take();
        // Has to stop the test on a wrong count, as traces[1] would otherwise reach past the end.
        ASSERT_THAT(traces, SizeIs(2));
        EXPECT_EQ(traces[1], "KrvRead1Chan1Samp" + reads.width +
                                 R"(Port(taskName:110="Single", timeout:19=10) -> (*data:)" +
                                 describe(reads.valueTrace) + "=" + describe(value) + ending);
    }

    const HostRefnum single = newTask("Single");
};

TEST_F(PortReadsTest, GiveTheLinesOfAChannelAsBitsAndLeaveTheCountOutOfTheTrace)
{
    check(PortReads<uint8_t>{PORT_READS(U8), 3, 5, 10, 9});
    check(PortReads<uint16_t>{PORT_READS(U16), 12, 6, 6, 5});
    check(PortReads<uint32_t>{PORT_READS(U32), 4, 7, 2, 1});
}

TEST_F(PortReadsTest, AllocateNothingWhenRepeated)
{
    const HostNumbers<uint16_t, 2> rows;
    peek().setTracing(false);
    const HostNumbers<HostBoolean> lines;
    uint8_t port = 0;
    const auto readAll = [&] {
        EXPECT_EQ(KrvRead1Chan1SampU8Port(taskOf(single), 1, &port, error), 0);
        EXPECT_EQ(KrvReadNChanNSamp2DU16Port(task, 100, 2, rows, error), 0);
        EXPECT_EQ(KrvRead1Chan1SampNLine1DBool(taskOf(single), 1, lines, error), 0);
    };
    // Buffers may still grow in this first round, so the counts are taken after it.
    readAll();
    const int64_t frameworkBefore = korvo::allocations().requests();
    const int64_t hostBefore = host().allocations().requests();
    readAll();
    EXPECT_EQ(korvo::allocations().requests(), frameworkBefore);
    // The port value goes into a plain variable and needs nothing from the host. The two arrays
    // are resized on each call, even to the size that they already have.
    EXPECT_EQ(host().allocations().requests(), hostBefore + 2) << "one resize of each array";
}

} // namespace
} // namespace nTest
