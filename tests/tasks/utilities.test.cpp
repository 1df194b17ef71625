/*
 * Exercises utility entry points that take and fill host texts and arrays, comparing the returned
 * code, the outputs and often the traced call. The fixture starts watching before each test body
 * runs, and tracedCall() is read right after the call it describes. Its texts begin with known
 * words, so an output that a failed call should leave alone is recognised by still holding "stale"
 * or "old".
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

class Utilities : public LibraryTest {
protected:
    Utilities() { watch(); }

    HostText text{"stale"};
    HostText other{"stale"};
    HostText error{"old"};
};

TEST_F(Utilities, FlattenAndUnflattenChannelStrings)
{
    // Serves twice: as the traced input of flattening and as the traced output of unflattening.
    // The neighbours a0 and a1 fold into "a0:1", while µ stands alone.
    const std::string entries =
        R"(channelsValue.size:3=3, channelsValue[0]:110="a0", channelsValue[1]:110="a1", channelsValue[2]:110="µ")";
    HostTexts names({"a0", "a1", "µ"});
    EXPECT_EQ(KrvFlattenChannelString(names.variable(), text, error), 0);
    EXPECT_EQ(tracedCall(), "KrvFlattenChannelString(" + entries +
                                R"() -> (channels:110="a0:1, µ", extendedErrorInfo:110="old") = 0)");

    // Four elements go in and three come back, so the call must shrink the caller's array as well
    // as fill it.
    HostTexts back({"1", "2", "3", "4"});
    EXPECT_EQ(KrvUnflattenChannelString(text, back.variable(), error.variable()), 0);
    EXPECT_EQ(back.texts(), names.texts());
    EXPECT_EQ(tracedCall(), R"(KrvUnflattenChannelString(channels:110="a0:1, µ") -> ()" + entries +
                                R"(, extendedErrorInfo:110="old") = 0)");

    // A null array counts as one without names: it succeeds and empties the text.
    EXPECT_EQ(KrvFlattenChannelString(nullptr, text, error), 0);
    EXPECT_EQ(text.text(), "");
}

TEST_F(Utilities, TraceTheCallersOldErrorTextAndLeaveOutputsAloneOnFailure)
{
    HostTexts names({"kept"});
    // The range would make 100000 names. The trace still shows the error text as the caller passed
    // it, although the call goes on to replace that text.
    EXPECT_EQ(KrvUnflattenChannelString("a0:99999"_h, names.variable(), error.variable()), korvo::kErrorBadRange);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(channelsValue[0]:110="kept", extendedErrorInfo:110="old") = )"));
    EXPECT_THAT(error.text(), HasSubstr("too many names"));
    EXPECT_EQ(KrvUnflattenChannelString("a"_h, nullptr, nullptr), -50352);

    const HostText tooLong("a0:99999");
    EXPECT_EQ(KrvExpandChannelVector(tooLong), korvo::kErrorBadRange);
    EXPECT_EQ(tooLong.text(), "a0:99999");
}

TEST_F(Utilities, ExpandAndCollapseInPlace)
{
    // The one text is both input and output, so the second trace shows what the first call wrote.
    // Collapsing folds the rising run b1, b2 but leaves the falling run a2, a1, a0 written out.
    const HostText channels("a2:0,b1:2");
    EXPECT_EQ(KrvExpandChannelVector(channels), 0);
    EXPECT_EQ(tracedCall(), R"(KrvExpandChannelVector(channels:110="a2:0,b1:2") = 0)");
    EXPECT_EQ(KrvCollapseChannelVector(channels), 0);
    EXPECT_EQ(tracedCall(), R"(KrvCollapseChannelVector(channels:110="a2, a1, a0, b1, b2") = 0)");
    EXPECT_EQ(channels.text(), "a2, a1, a0, b1:2");
}

TEST_F(Utilities, ListWhatTheStoreHolds)
{
    korvo::addToStore("", "14796 One\n 1 Local;Dev1/in0\n14796 Two\n2 Dev2\n"
                          "1 c10;Dev1/in1\n1 C2;Dev2/in0\n1 b;Dev3/in0\n1 c2;Dev4/in0");
    EXPECT_EQ(KrvGetTaskNames(text), 0);
    EXPECT_EQ(tracedCall(), R"(KrvGetTaskNames() -> (taskNames:110="One, Two") = 0)");
    // The names come in the order of the store, without Local, which is listed under the task One.
    EXPECT_EQ(KrvGetChannelNames(text, 5), 0);
    EXPECT_EQ(tracedCall(), R"(KrvGetChannelNames(filter:1=5) -> (channelNames:110="c10, C2, b, c2") = 0)");

    EXPECT_EQ(KrvGetDeviceInfos(text), 0);
    EXPECT_EQ(text.text(), "Dev1, Dev2");
    EXPECT_EQ(KrvGetChannelInfos(text, other), 0);
    // Sorted without regard to case and with digits compared as numbers, so c10 follows c2. The
    // devices in the other text are moved along with their channels: b is on Dev3, c10 on Dev1.
    EXPECT_EQ(text.text(), "b, C2, c2, c10");
    EXPECT_EQ(other.text(), "Dev3, Dev2, Dev4, Dev1");

    EXPECT_EQ(KrvGetTerminalInfos(text, other), 0);
    EXPECT_EQ(tracedCall(), R"(KrvGetTerminalInfos() -> (terminalNames:110="", deviceNames:110="") = 0)");
}

TEST_F(Utilities, ReportAListingThatFailsButNotItsRelease)
{
    // The listing fails only in the first call, the release in both. The first call returns the
    // listing's -1, and the second succeeds although its release fails.
    korvo::journal().script("getConfiguredDevices", -1, 1);
    korvo::journal().script("releaseSession", -2);
    EXPECT_EQ(KrvGetTerminalInfos(text, other), -1);
    EXPECT_EQ(text.text(), "stale");
    EXPECT_EQ(KrvGetDeviceInfos(text), 0);
}

TEST_F(Utilities, CopyTextsByWayOfUtf16)
{
    // The byte 0xFF is not valid UTF-8 and becomes U+FFFD; the zero at the end is dropped.
    EXPECT_EQ(KrvCopyStringToStringW("µ\xFF\0"_h, text), 0);
    EXPECT_EQ(text.text(), "µ\uFFFD");
    HostText made(nullptr);
    EXPECT_EQ(KrvCopyStringToStringPtrW(other.variable(), made.variable()), 0);
    EXPECT_EQ(made.text(), "stale");
}

TEST_F(Utilities, CheckNames)
{
    EXPECT_EQ(KrvCheckName("a b"_h, 0, error), 0);
    EXPECT_EQ(KrvCheckName(" a"_h, 0, error), -200553);
    EXPECT_EQ(KrvCheckName("a b"_h, 3, error), -200552);
    // The position counts from zero: in "a b" the refused blank is at 1.
    EXPECT_THAT(error.text(), HasSubstr("\nPosition: 1\nName: a b\n"));
    EXPECT_THAT(peek().take(), IsEmpty());
}

TEST_F(Utilities, SizeTheReverseCoefficientsByTheOrderAndZeroThem)
{
    const HostNumbers<double> forward({1, 2, 3, 4});
    // The output gets order + 1 zeros before the framework is called, or as many as there are
    // forward coefficients when the order is -1. Order 1 gives two values, order 0 gives one that
    // stays zero because the calculation fails, and -2 gives none.
    const struct {
        int32_t order;
        int32_t code;
        std::vector<double> reverse;
    } cases[] = {{-1, 0, {-0.5, 0.5, 0, 0}}, {1, 0, {-0.5, 0.5}}, {0, -200077, {0}}, {-2, -200077, {}}};
    for (const auto& [order, code, expected] : cases) {
        const HostNumbers<double> reverse;
        EXPECT_EQ(KrvCalculateReversePolyCoeff(forward, -5, 6, 7, order, reverse, error), code);
        EXPECT_EQ(reverse.values(), expected);
        EXPECT_THAT(korvo::journal().take("calc"),
                    ElementsAre("calculateReversePolyCoeff([1, 2, 3, 4], -5, 6, 7, " + describe(order) + ")"));
    }

    const HostNumbers<double> reverse({9});
    // One more than INT32_MAX does not fit an int32_t. The call gives up before it touches the
    // output or reaches the framework, which is why the journal below holds only the call after
    // it.
    EXPECT_EQ(KrvCalculateReversePolyCoeff(forward, 0, 1, 2, INT32_MAX, reverse, error), -50352);
    EXPECT_THAT(reverse.values(), ElementsAre(9));
    EXPECT_EQ(KrvCalculateReversePolyCoeff(nullptr, 0, 1, 2, -1, reverse, error), -200077);
    EXPECT_THAT(korvo::journal().take("calc"), ElementsAre("calculateReversePolyCoeff([], 0, 1, 2, -1)"));
}

using HostVersion = LibraryTest;

TEST_F(HostVersion, IsWhatWirebenchExports)
{
    // On the second host the lookup fails, and the text keeps its old value.
    for (const auto& [file, code, text] : {std::tuple("wbrt.dll", 0, "26.0"), {"wbrt_oldest.dll", -200091, "old"}}) {
        useHost(file);
        const HostText version("old");
        EXPECT_EQ(getWBVersion(version), code);
        EXPECT_EQ(version.text(), text);
    }
}

} // namespace
} // namespace nTest
