#include "support/taskTest.h"
#include "support/waveforms.h"

#include <functional>
#include <set>

namespace nTest {
namespace {

class ArrayReads : public TaskTest {
protected:
    void use(const std::string& inputs)
    {
        addAnalogInputs(refnum, inputs);
        watch();
    }

    void rewind() { KrvControl(task, TaskControlMode{1}, nullptr); }

    /// Reads 20 samples through both forms of a read, and checks all that they do.
    template <class T, int Dimensions>
    void check(const std::string& name, tArrayRead<T, Dimensions>& older, tArrayRead130<T, Dimensions>& newer,
               const std::string& readerCall, int hostType, int traceType, bool isCoreLocked,
               const std::vector<T>& expected)
    {
        SCOPED_TRACE(name);
        const std::string sizes = Dimensions == 1
                                      ? "data.size:3=" + describe(expected.size())
                                      : "data.size[0]:3=" + describe(expected.size() / 20) + ", data.size[1]:3=20";
        for (const int32_t incoming : {0, 5}) {
            const HostNumbers<T, Dimensions> data;
            rewind();
            watch();
            peek().onEndOfCall([&] { EXPECT_EQ(korvo::isLocked(task), !isCoreLocked); });
            EXPECT_EQ(incoming == 0 ? older(task, 20, 10, data, error) : newer(task, 20, 10, incoming, data, error), 0);
            peek().onEndOfCall({});

            EXPECT_EQ(data.values(), expected);
            EXPECT_THAT(korvo::journal().take("read"), ElementsAre(readerCall));
            EXPECT_THAT(host().journal().take(),
                        ElementsAre("NumericArrayResize(" + describe(hostType) + ", " + describe(Dimensions) + ", " +
                                        describe(expected.size()) + ")",
                                    "RTSetCleanupProc(procedure, 6)", "RTSetCleanupProc(NULL, 6)"));
            EXPECT_EQ(tracedCall(), tracedOnTask(name) + ", numSamples:3=20, timeout:19=10, incomingStatus:3=" +
                                        describe(incoming) + ") -> (" + sizes + ", data:" + describe(traceType) + '=' +
                                        describe(std::span(expected).first(8)) + ", extendedErrorInfo" +
                                        (isCoreLocked ? R"(:110="old") = 0)" : R"(ForPeek:110="") = 0)"));
        }
    }

    /// The raw bytes of inputs 3 and 1, as elements.
    template <class T>
    static std::vector<T> rawScans()
    {
        std::vector<int16_t> words;
        for (uint64_t i = 0; i < 20; ++i) {
            std::ranges::copy(signalOf<int16_t>({3, 1}, 1, i), std::back_inserter(words));
        }
        std::vector<T> elements(words.size() * 2 / sizeof(T));
        std::memcpy(elements.data(), words.data(), words.size() * 2);
        return elements;
    }

    HostNumbers<double, 2> rows{{1, 2}};
    HostNumbers<double> row{{1, 2}};
};

#define BOTH_FORMS(name) #name, name, name##_130

TEST_F(ArrayReads, DeliverARowForEachChannel)
{
    use("Dev1/in3, Dev1/in1");
    check(BOTH_FORMS(KrvReadNChanNSamp2DF64), "read(1, 20, 2)", 10, 20, true, signalOf({3, 1}, 20));
    check(BOTH_FORMS(KrvReadNChanNSamp2DI16Unscaled), "read(1, 20, 5)", 2, 8, false, signalOf<int16_t>({3, 1}, 20));
    check(BOTH_FORMS(KrvReadNChanNSamp2DI32Unscaled), "read(1, 20, 6)", 3, 4, false, signalOf<int32_t>({3, 1}, 20));
    check(BOTH_FORMS(KrvReadNChanNSamp2DU32Unscaled), "read(1, 20, 7)", 3, 2, true, signalOf<uint32_t>({3, 1}, 20));

    const HMODULE library = GetModuleHandleA("vdwbai_nr_utf8.dll");
    EXPECT_EQ(GetProcAddress(library, "KrvReadNChanNSamp2DU16Unscaled"),
              GetProcAddress(library, "KrvReadNChanNSamp2DI16Unscaled"));
}

TEST_F(ArrayReads, DeliverRawBytes)
{
    use("Dev1/in3, Dev1/in1");
    check(BOTH_FORMS(KrvReadRawI8Array), "readRaw(20)", 1, 12, true, rawScans<int8_t>());
    check(BOTH_FORMS(KrvReadRawU8Array), "readRaw(20)", 5, 10, true, rawScans<uint8_t>());
    check(BOTH_FORMS(KrvReadRawI16Array), "readRaw(20)", 2, 8, true, rawScans<int16_t>());
    check(BOTH_FORMS(KrvReadRawU16Array), "readRaw(20)", 6, 6, true, rawScans<uint16_t>());
    check(BOTH_FORMS(KrvReadRawI32Array), "readRaw(20)", 3, 4, true, rawScans<int32_t>());
    check(BOTH_FORMS(KrvReadRawU32Array), "readRaw(20)", 7, 2, true, rawScans<uint32_t>());
}

TEST_F(ArrayReads, FillUpTheLastRawElementWithZeros)
{
    use("Dev1/in1"); // 1000, 1050, 1100: 0x3E8, 0x41A, 0x44C
    korvo::behaviour().rawBitsPerSample = 12;
    const HostNumbers<uint16_t> data;
    EXPECT_EQ(KrvReadRawU16Array(task, 3, 10, data, error), 0);
    EXPECT_THAT(data.values(), ElementsAre(0xA3E8, 0x4C41, 0x0004));

    rewind();
    korvo::behaviour().readLimit = 2;
    EXPECT_EQ(KrvReadRawU16Array(task, 30, 10, data, error), 0);
    EXPECT_THAT(data.values(), ElementsAre(0xA3E8, 0x0041));
}

TEST_F(ArrayReads, OfOneChannelGoOnWhereTheLastEnded)
{
    use("Dev1/in2");
    check(BOTH_FORMS(KrvRead1ChanNSamp1DF64), "read(1, 20, 2)", 10, 20, false, signalOf({2}, 20));

    double sample = 0;
    EXPECT_EQ(KrvRead1Chan1SampF64(task, 10, &sample, error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRead1Chan1SampF64") + ", timeout:19=10) -> (*data:19=" +
                                describe(korvo::analogVolts(2, 20)) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_THAT(host().journal().take(), IsEmpty());

    EXPECT_EQ(KrvRead1Chan1SampF64(task, 10, nullptr, error), -200604);
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 9, 10, rows, error), 0);
    EXPECT_EQ(rows.values(), signalOf({2}, 9, 21));

    rewind();
    addAnalogInputs(refnum, "Dev1/in3");
    EXPECT_EQ(KrvRead1Chan1SampF64(task, 10, &sample, error), korvo::kErrorChannelCount);
    EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, 5, 10, row, error), korvo::kErrorChannelCount);
    EXPECT_THAT(row.values(), IsEmpty());
}

TEST_F(ArrayReads, OfOneScanLeaveTheAbortButtonAlone)
{
    use("Dev1/in0:2");
    EXPECT_EQ(KrvReadNChan1Samp1DF64(task, 10, row, error), 0);
    EXPECT_EQ(tracedCall(),
              tracedOnTask("KrvReadNChan1Samp1DF64") + ", timeout:19=10, incomingStatus:3=0) -> (data.size:3=3, " +
                  "data:20=" + describe(signalOf({0, 1, 2}, 1)) + R"(, extendedErrorInfo:110="old") = 0)");
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 1, 10, rows, error), 0);
    EXPECT_EQ(rows.values(), signalOf({0, 1, 2}, 1, 1));
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 0, 10, rows, error), 0);
    EXPECT_THAT(rows.sizes(), ElementsAre(0, 0));
    EXPECT_THAT(host().journal().take("RT"), IsEmpty());
}

TEST_F(ArrayReads, ThatFallShortKeepWhatCameWithTheRowsMovedTogether)
{
    use("Dev1/in0:2");
    korvo::behaviour().readLimit = 70;
    korvo::behaviour().shortReadCode = korvo::kErrorTimeout;
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 100, 10, rows, error), korvo::kErrorTimeout);
    EXPECT_THAT(rows.sizes(), ElementsAre(3, 70));
    EXPECT_EQ(rows.values(), signalOf({0, 1, 2}, 70));
    EXPECT_THAT(error.text(), HasSubstr("The time ran out.\nTask: T"));
    EXPECT_THAT(tracedCall(), HasSubstr("extendedErrorInfo:110=\"" + error.text()));

    korvo::behaviour().readLimit = 0;
    EXPECT_EQ(KrvReadNChan1Samp1DF64(task, 10, row, error), korvo::kErrorTimeout);
    EXPECT_THAT(row.values(), IsEmpty());
}

TEST_F(ArrayReads, LetTheFrameworkDecideHowManyWithinWhatAnArrayHolds)
{
    use("Dev1/in0");
    KrvCfgSampClkTiming(task, nullptr, 100, {}, kFinite, 12, error);
    EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, -1, 10, row, error), 0);
    EXPECT_EQ(row.values(), signalOf({0}, 12));

    rewind();
    KrvCfgSampClkTiming(task, nullptr, 100, {}, kFinite, 5000000000, error);
    EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, -1, 10, row, error), -50352);
    EXPECT_THAT(host().journal().take("Numeric"), Contains("NumericArrayResize(10, 1, 2147483647)"));
}

TEST_F(ArrayReads, CountUpTo32BitsOfSamples)
{
    use("Dev1/in0");
    const struct {
        uint64_t reported;
        int32_t code;
        int32_t size; ///< the low 32 bits
    } cases[] = {{4294967295, 0, -1}, {4294967296, -50175, 0}, {(uint64_t{1} << 32) + 5, -50175, 5}};
    for (const auto& [reported, code, size] : cases) {
        SCOPED_TRACE(reported);
        korvo::behaviour().reportedSamples = reported;
        EXPECT_EQ(KrvRead1ChanNSamp1DF64(task, 8, 10, row, error), code);
        EXPECT_THAT(row.sizes(), ElementsAre(size));
        EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 8, 10, rows, error), code);
        EXPECT_THAT(rows.sizes(), ElementsAre(1, size));
        EXPECT_THAT(error.text(), code == 0 ? HasSubstr("old") : HasSubstr("Error -50175"));
    }
}

TEST_F(ArrayReads, ThatCannotStartEmptyTheArrayAndConsumeNothing)
{
    const auto expectRefusal = [&](int32_t numSamples, int32_t code, const std::string& detail) {
        const HostNumbers<double, 2> data({1, 2});
        EXPECT_EQ(KrvReadNChanNSamp2DF64(task, numSamples, 10, data, error), code);
        EXPECT_THAT(data.sizes(), ElementsAre(0, 0));
        EXPECT_THAT(error.text(), HasSubstr(detail));
    };
    expectRefusal(5, -200092, "/tTask.h");
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 5, 10, nullptr, error), -200092);

    use("Dev1/in0:3");
    expectRefusal(-2, -200096, "Requested samples: -2\n");
    expectRefusal(536870912, -50352, "/wbread/");
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 5, 10, nullptr, error), -52002);
    EXPECT_EQ(KrvReadRawU8Array(task, 5, 10, nullptr, error), -52002);
    EXPECT_THAT(host().journal().take(), IsEmpty());

    host().journal().script("RTSetCleanupProc", 1);
    expectRefusal(5, -50405, "tWBAbortRegistrar");
    EXPECT_THAT(korvo::journal().take("read"), IsEmpty());

    EXPECT_EQ(KrvReadNChanNSamp2DF64(nullptr, 5, 10, rows, error), -200604);
    EXPECT_THAT(rows.values(), ElementsAre(1, 2));
}

TEST_F(ArrayReads, ThatWirebenchCannotSizeNameTheirOwnPlace)
{
    use("Dev1/in0:1");
    host().journal().script("NumericArrayResize", 2);
    const std::vector<std::function<int32_t()>> calls = {
        [&] { return KrvReadNChanNSamp2DF64(task, 5, 10, HostNumbers<double, 2>(), error); },
        [&] { return KrvReadNChanNSamp2DI16Unscaled(task, 5, 10, HostNumbers<int16_t, 2>(), error); },
        [&] { return KrvReadNChanNSamp2DI32Unscaled(task, 5, 10, HostNumbers<int32_t, 2>(), error); },
        [&] { return KrvReadNChanNSamp2DU32Unscaled(task, 5, 10, HostNumbers<uint32_t, 2>(), error); },
        [&] { return KrvRead1ChanNSamp1DF64(task, 5, 10, HostNumbers<double>(), error); },
        [&] { return KrvReadNChan1Samp1DF64(task, 10, HostNumbers<double>(), error); },
        [&] { return KrvReadRawI16Array(task, 5, 10, HostNumbers<int16_t>(), error); },
    };
    std::set<std::string> texts;
    for (const auto& call : calls) {
        EXPECT_EQ(call(), -50352);
        EXPECT_THAT(error.text(), HasSubstr("/wbread/"));
        texts.insert(error.text());
    }
    EXPECT_EQ(texts.size(), calls.size()) << "each export names its own place";
}

TEST_F(ArrayReads, AfterAnIncomingErrorOnlyEmptyTheArray)
{
    use("Dev1/in0");
    const std::string inputs = ", numSamples:3=5, timeout:19=10, incomingStatus:3=-7)";
    EXPECT_EQ(KrvReadNChanNSamp2DF64_130(task, 5, 10, -7, rows, error), 0);
    EXPECT_THAT(rows.sizes(), ElementsAre(0, 0));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvReadNChanNSamp2DF64") + inputs);

    EXPECT_EQ(KrvReadRawI8Array_130(task, 5, 10, -7, HostNumbers<int8_t>({1}), error), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvReadRawI8Array") + inputs +
                                R"( -> (data.size:3=0, data:12=[], extendedErrorInfo:110="old") = 0)");
    EXPECT_EQ(KrvRead1ChanNSamp1DF64_130(nullptr, 5, 10, -7, nullptr, error), 0);
    EXPECT_THAT(korvo::journal().take(), Each("getTaskName()"));
}

TEST_F(ArrayReads, WriteTheirTimeoutOnlyWhenItChanges)
{
    use("Dev1/in0");
    peek().setTracing(false);
    const auto callsFor = [&](double timeout, int32_t code = 0) {
        double sample = 0;
        EXPECT_EQ(KrvRead1Chan1SampF64(task, timeout, &sample, error), code);
        return korvo::journal().take();
    };
    const auto written = ElementsAre("getAttribute(4644)", "setAttributeStateNotVerified()", "read(1, 1, 2)");

    EXPECT_THAT(callsFor(2.5), written);
    EXPECT_EQ(attributeOf<double>(task, 0x1224).actualValue, 2.5);
    EXPECT_THAT(callsFor(2.5), ElementsAre("read(1, 1, 2)"));
    EXPECT_THAT(callsFor(std::nan("")), written);
    EXPECT_THAT(callsFor(std::nan("")), written);

    korvo::journal().script("getAttribute", 1, 1);
    callsFor(3, -200452);
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1224"));
    EXPECT_THAT(callsFor(3), written);
}

TEST_F(ArrayReads, AllocateNothingWhenRepeated)
{
    addAnalogInputs(refnum, "Dev1/in0");
    const int64_t frameworkBefore = korvo::allocations().requests();
    const int64_t hostBefore = host().allocations().requests();
    double sample = 0;
    EXPECT_EQ(KrvRead1Chan1SampF64(task, 1, &sample, error), 0);
    EXPECT_EQ(KrvReadNChanNSamp2DF64(task, 100, 2, rows, error), 0);
    EXPECT_EQ(korvo::allocations().requests(), frameworkBefore);
    EXPECT_EQ(host().allocations().requests(), hostBefore + 1) << "the array's one resize";
}

} // namespace
} // namespace nTest
