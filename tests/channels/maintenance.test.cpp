#include "support/taskTest.h"

namespace nTest {
namespace {

constexpr uint32_t kUsage = 0x0695; // an attribute that every analog input has

/// The task "T" with the analog inputs Dev1/in0 to Dev1/in2, watched from here on.
class ChannelMaintenance : public TaskTest {
protected:
    ChannelMaintenance()
    {
        addAnalogInputs(refnum, "Dev1/in0:2");
        watch();
    }

    bool hasChannel(const std::string& name) const { return korvo::findChannelAttribute(task, name, kUsage); }
};

TEST_F(ChannelMaintenance, RollbackRemovesTheNamedChannelsAndPassesTheNamesUntrimmed)
{
    EXPECT_EQ(KrvRollbackFailedChannelCreations(task, HostText(" Dev1/in0, Dev1/in2"), error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIRollbackFailedChannelCreations(locked task, " Dev1/in0, Dev1/in2"))"));
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvRollbackFailedChannelCreations") +
                                R"(, channelNames:110=" Dev1/in0, Dev1/in2"))" + kTracedSuccess);
    EXPECT_FALSE(hasChannel("Dev1/in0"));
    EXPECT_TRUE(hasChannel("Dev1/in1"));
    EXPECT_FALSE(hasChannel("Dev1/in2"));
    EXPECT_EQ(error.text(), "old");

    EXPECT_EQ(KrvRollbackFailedChannelCreations(task, nullptr, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIRollbackFailedChannelCreations(locked task, ""))"));
    EXPECT_TRUE(hasChannel("Dev1/in1"));
}

TEST_F(ChannelMaintenance, CJCParametersGoToTheParsedChannelsWithTheCJCChannelTrimmed)
{
    const struct {
        const char* activeChannel;
        std::string channels;
    } cases[] = {{"Dev1/in0:1", R"(["Dev1/in0", "Dev1/in1"])"}, {"", "[]"}};
    for (const auto& [activeChannel, channels] : cases) {
        SCOPED_TRACE(activeChannel);
        EXPECT_EQ(
            KrvSetCJCParameters(task, HostText(activeChannel), tCJCSource{10200}, HostText(" \tDev1/in2 "), error), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre("KAPISetCJCParameters(locked task, " + channels + R"(, 10200, "Dev1/in2"))"));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvSetCJCParameters") + ", activeChannel:110=\"" + activeChannel +
                                    "\", cjcSource:103={0x1035, 10200}, cjcChannel:110=\" \tDev1/in2 \")" +
                                    kTracedSuccess);
    }
}

TEST_F(ChannelMaintenance, CJCParametersGoToTheChannelsOfThisCallAlone)
{
    ASSERT_EQ(KrvSetCJCParameters(task, HostText("Dev1/in0"), tCJCSource{10200}, nullptr, error), 0);
    (void)korvo::journal().take();
    EXPECT_EQ(KrvSetCJCParameters(task, HostText("Dev1/in1:2"), tCJCSource{10200}, nullptr, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPISetCJCParameters(locked task, ["Dev1/in1", "Dev1/in2"], 10200, ""))"));
}

TEST_F(ChannelMaintenance, CJCParametersRefuseAListThatTheFrameworkLeftShort)
{
    korvo::behaviour().leavesMemoryMarks = true;
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(),
        [&] { code = KrvSetCJCParameters(task, HostText("Dev1/in0:2"), tCJCSource{10200}, nullptr, error); },
        [&] {
            const std::vector calls = korvo::journal().take("KAPI");
            if (code >= 0) {
                EXPECT_THAT(calls, ElementsAre(HasSubstr(R"(["Dev1/in0", "Dev1/in1", "Dev1/in2"])")));
            } else {
                EXPECT_EQ(code, -50352);
            }
        });
    EXPECT_EQ(code, 0);
}

TEST_F(ChannelMaintenance, ExplainsAFailureInTheTraceAndTheErrorText)
{
    korvo::journal().script("KAPISetCJCParameters", -7);
    EXPECT_EQ(KrvSetCJCParameters(task, nullptr, {}, nullptr, error), -7);
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -7"), HasSubstr("Task: T")));
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr(" -> (extendedErrorInfoForPeek:110=\"Error -7"), EndsWith(") = -7")));
    EXPECT_THAT(korvo::journal().take("KAPI"), SizeIs(1));

    EXPECT_EQ(KrvRollbackFailedChannelCreations(nullptr, nullptr, error), -200604);
    EXPECT_EQ(KrvSetCustomChannelAttributeI32(nullptr, nullptr, nullptr, 1, error), -200604);
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

TEST_F(ChannelMaintenance, CustomAttributesReachTheChannelsUnderTheManagersNamesWithTheNameFiltered)
{
    const HostText channels("Dev1/in0, Dev1/in2");
    const HostText name(" my attr\t");
    const std::string written = R"((["T/Dev1/in0", "T/Dev1/in2"], "myattr", )";
    const struct {
        std::function<int32_t()> call;
        std::string write;
    } cases[] = {
        {[&] { return KrvSetCustomChannelAttributeBool(task, channels, name, 7, error); },
         "writeBool" + written + "7)"},
        {[&] { return KrvSetCustomChannelAttributeI32(task, channels, name, -3, error); },
         "writeI32" + written + "-3)"},
        {[&] { return KrvSetCustomChannelAttributeF64(task, channels, name, 2.5, error); },
         "writeF64" + written + "2.5)"},
        {[&] { return KrvSetCustomChannelAttributeString(task, channels, name, HostText(" a b "), error); },
         "writeString" + written + R"(" a b "))"},
    };
    for (const auto& [call, write] : cases) {
        SCOPED_TRACE(write);
        EXPECT_EQ(call(), 0);
        EXPECT_THAT(korvo::journal().take("write"), ElementsAre(write));
        EXPECT_EQ(peek().take().size(), 0U) << "the setters are not traced";
    }

    EXPECT_EQ(KrvSetCustomChannelAttributeI32(task, nullptr, nullptr, 1, error), 0);
    EXPECT_THAT(korvo::journal().take("write"), ElementsAre(R"(writeI32([], "", 1))"));
}

TEST_F(ChannelMaintenance, CustomAttributesNeedTheManagerAndTheWriter)
{
    for (const bool lacksManager : {true, false}) {
        SCOPED_TRACE(lacksManager);
        korvo::behaviour().lacksChannelManager = lacksManager;
        korvo::behaviour().lacksCustomAttributeWriter = !lacksManager;
        const HostText text;
        EXPECT_EQ(KrvSetCustomChannelAttributeF64(task, HostText("Dev1/in0"), HostText("a"), 1, text), -89000);
        EXPECT_THAT(text.text(), StartsWith("Error -89000"));
        EXPECT_THAT(korvo::journal().take("write"), IsEmpty());
    }
}

TEST_F(ChannelMaintenance, CustomAttributesWriteNothingWhenANameCannotBeKept)
{
    const HostText channels("Dev1/in0:2");
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(), [&] { code = KrvSetCustomChannelAttributeI32(task, channels, HostText("a"), 1, error); },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_THAT(korvo::journal().take("write"), IsEmpty());
        });
    EXPECT_EQ(code, 0);
    EXPECT_THAT(korvo::journal().take("write"), SizeIs(1));
}

TEST_F(ChannelMaintenance, CustomAttributesRefuseAChannelThatTheManagerDoesNotKnow)
{
    EXPECT_EQ(KrvSetCustomChannelAttributeBool(task, HostText("Dev1/in0, Other"), HostText("a"), 1, error), -290016);
    EXPECT_THAT(korvo::journal().take("write"), IsEmpty());
}

} // namespace
} // namespace nTest
