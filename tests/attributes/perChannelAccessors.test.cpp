#include "support/taskTest.h"

namespace nTest {
namespace {

// The attributes of one channel of a task.
constexpr uint32_t kPhysicalChannel = 0x18F5;
constexpr uint32_t kSensorUnits = 0x21E0;

tAttributeID id(uint32_t value)
{
    return tAttributeID{value};
}

/// A task with the channels Left on Dev1/in3 and Right on Dev1/in5.
class PerChannelAccessors : public TaskTest {
protected:
    PerChannelAccessors()
    {
        EXPECT_EQ(KrvCreateAIVoltageChan(nullptr, refnum, HostText("Dev1/in3, Dev1/in5"), HostText("Left, Right"), {},
                                         -10, 10, {}, nullptr, nullptr, nullptr),
                  0);
    }

    std::string activeChannels() const { return toUtf8(task->activeChannels.view()); }

    /// What the framework's functions of the attributes and its session manager were asked.
    static std::vector<std::string> frameworkCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : korvo::journal().take()) {
            if (call.starts_with("get1") || call.starts_with("get2") || call.starts_with("set1") ||
                call.starts_with("getURL")) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    HostStringHandle* const errorText = error.variable();
};

TEST_F(PerChannelAccessors, ReadAndWriteThePhysicalChannelOfTheChannelsThatTheCallerNames)
{
    HostText channel("Right");
    HostText physical("old");
    watch();
    EXPECT_EQ(get18F5(task, channel.variable(), id(kPhysicalChannel), physical.variable(), errorText), 0);
    EXPECT_EQ(physical.text(), "Dev1/in5");
    EXPECT_EQ(activeChannels(), "Right");
    EXPECT_THAT(frameworkCalls(), ElementsAre("get18F5(locked task)"));
    EXPECT_EQ(tracedCall(), tracedOnTask("getPhysicalChanName") +
                                R"(, activeChannels:110="Right", attributeID:100=6389) -> )"
                                R"((PhysicalChanNameValue:110="Dev1/in5", extendedErrorInfoForPeek:110="") = 0)");

    // The framework is given the name without white space; the trace shows it as it came.
    HostText given(" Dev1/in7\t");
    EXPECT_EQ(set18F5(task, channel.variable(), id(kPhysicalChannel), given.variable(), errorText), 0);
    EXPECT_THAT(frameworkCalls(), ElementsAre(R"(set18F5(locked task, "Dev1/in7"))"));
    EXPECT_EQ(tracedCall(), tracedOnTask("setPhysicalChanName") +
                                R"(, activeChannels:110="Right", attributeID:99=6389, )"
                                "PhysicalChanNameValue:110=\" Dev1/in7\t\")" +
                                kTracedSuccess);
    EXPECT_EQ(get18F5(task, channel.variable(), id(kPhysicalChannel), physical.variable(), errorText), 0);
    EXPECT_EQ(physical.text(), "Dev1/in7");
    EXPECT_EQ(error.text(), "old");
}

TEST_F(PerChannelAccessors, TakeNoNamesAsTheTasksChannelsAndAnEmptyValueAsItIs)
{
    task->activeChannels.assign(u"Left");
    HostText physical("old");
    HostText negative("Left");
    (*negative.handle)->count = -1;
    // The framework refuses to answer for both channels at once.
    const HostStringInput* const noNames = nullptr;
    for (const HostStringInput* channels : {noNames, std::as_const(negative).variable()}) {
        watch();
        EXPECT_EQ(get18F5(task, channels, id(kPhysicalChannel), physical.variable(), errorText), -290007);
        EXPECT_EQ(activeChannels(), "");
        EXPECT_THAT(frameworkCalls(), ElementsAre("get18F5(locked task)"));
        EXPECT_THAT(tracedCall(), HasSubstr(R"(activeChannels:110="", attributeID:100=6389) -> )"
                                            R"((PhysicalChanNameValue:110="", extendedErrorInfoForPeek:110="Error)"));
    }
    EXPECT_EQ(physical.text(), "");

    HostText channel("Left");
    HostText empty("");
    HostText none(nullptr);
    for (const HostText* value : {&empty, &none}) {
        EXPECT_EQ(set18F5(task, channel.variable(), id(kPhysicalChannel), value->variable(), errorText), 0);
        EXPECT_THAT(frameworkCalls(), ElementsAre(R"(set18F5(locked task, ""))"));
    }
}

TEST_F(PerChannelAccessors, RefuseMoreThanOnePhysicalChannelAfterTakingTheChannels)
{
    HostText channel("Left");
    HostText two("Dev1/in0, Dev1/in1");
    watch();
    EXPECT_EQ(set18F5(task, channel.variable(), id(kPhysicalChannel), two.variable(), errorText), -200098);
    EXPECT_THAT(frameworkCalls(), IsEmpty());
    EXPECT_EQ(activeChannels(), "Left");
    EXPECT_THAT(error.text(),
                AllOf(HasSubstr("wbgeneratedAttributes"), HasSubstr("\nAttribute: 0x18F5\nNumber of names: 2\n")));
    EXPECT_THAT(tracedCall(), EndsWith(") = -200098"));

    // The ID comes first, and the value is not read for a wrong one.
    EXPECT_EQ(set18F5(task, channel.variable(), id(kSensorUnits), nullptr, errorText), -200233);
    EXPECT_EQ(set18F5(task, channel.variable(), id(kPhysicalChannel), nullptr, errorText), -200604);
    HostText kept("kept");
    EXPECT_EQ(get18F5(task, channel.variable(), id(kSensorUnits), kept.variable(), errorText), -200233);
    EXPECT_EQ(kept.text(), "kept");
    EXPECT_THAT(frameworkCalls(), IsEmpty());
}

TEST_F(PerChannelAccessors, NameTheChannelsOfTheSensorUnitsAsAnObjectWithTheTaskForItsSession)
{
    auto& units = *nVDORB100::classCast<nVDMEL200::tAttributeOf<tWideString>>(
        korvo::findChannelAttribute(task, "Left", kSensorUnits));
    units.actualValue.assign(u"mV/V");
    task->activeChannels.assign(u"Right");
    const std::string session = describe(reinterpret_cast<uintptr_t>(task));
    const struct {
        std::string given, passed;
        std::vector<std::string> sessionCalls;
    } cases[] = {
        {" Left\t", "Left", {"getURLForSession(" + session + ")"}},
        // A target of their own is kept, and no session is asked for.
        {"Left::||::URL=elsewhere", "Left::||::URL=elsewhere", {}},
    };
    for (const auto& [given, passed, sessionCalls] : cases) {
        HostText channels(given);
        HostText value("old");
        watch();
        EXPECT_EQ(get21E0(task, channels.variable(), id(kSensorUnits), value.variable(), errorText), 0);
        EXPECT_EQ(value.text(), "mV/V");
        std::vector<std::string> expected = sessionCalls;
        expected.push_back("get21E0(locked task, " + describe(passed) + ")");
        EXPECT_EQ(frameworkCalls(), expected);
        EXPECT_EQ(tracedCall(), tracedOnTask("getAI.TEDS.Units") + ", activeChannels:110=" + describe(given) +
                                    R"(, attributeID:100=8672) -> (AITEDSUnitsValue:110="mV/V", )"
                                    R"(extendedErrorInfoForPeek:110="") = 0)");
        // The task's active channels are neither read nor changed.
        EXPECT_EQ(activeChannels(), "Right");
    }

    // After an error the caller's text is emptied.
    HostText value("old");
    HostText nowhere("Nowhere");
    EXPECT_EQ(get21E0(task, nowhere.variable(), id(kSensorUnits), value.variable(), errorText), -290016);
    EXPECT_EQ(value.text(), "");
    EXPECT_THAT(error.text(), HasSubstr("Task: T"));
}

TEST_F(PerChannelAccessors, RefuseANullOrDestroyedTaskWithoutTouchingIt)
{
    tTask* const destroyed = taskOf(newTask("gone"));
    EXPECT_EQ(KrvDestroyTask(destroyed, nullptr), 0);
    HostText channel("Left");
    HostText value("kept");
    for (tTask* const owner : {static_cast<tTask*>(nullptr), destroyed}) {
        watch();
        EXPECT_EQ(get18F5(owner, channel.variable(), id(kPhysicalChannel), value.variable(), errorText), -200604);
        EXPECT_EQ(set18F5(owner, channel.variable(), id(kPhysicalChannel), value.variable(), errorText), -200604);
        EXPECT_EQ(get21E0(owner, channel.variable(), id(kSensorUnits), value.variable(), errorText), -200604);
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        peek().take();
    }
    EXPECT_EQ(value.text(), "kept");
}

} // namespace
} // namespace nTest
