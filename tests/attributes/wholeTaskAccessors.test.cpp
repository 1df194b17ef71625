/*
 * Tests the accessors that read facts about a whole task: its channels, its devices, the number of
 * each, and whether it is done. Each takes one attribute ID, asks the framework through the
 * function of the same number and hands the answer to a host variable. The tests follow that path
 * through the journal and the trace, then break it with wrong IDs, missing variables, injected
 * failures, lack of memory and tasks that are null or destroyed.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

// The attributes of a task as a whole.
constexpr uint32_t kChannels = 0x1273;
constexpr uint32_t kChannelCount = 0x2181;
constexpr uint32_t kDevices = 0x230E;
constexpr uint32_t kDeviceCount = 0x29BA;
constexpr uint32_t kDone = 0x1274;

// The constants stay plain numbers because korvo::inject is given them as such; the accessors need
// them wrapped.
tAttributeID id(uint32_t value)
{
    return tAttributeID{value};
}

/// A task with the seven analog inputs Dev1/in0 to Dev1/in6, which are all on Dev1.
class WholeTaskAccessors : public TaskTest {
protected:
    // Seven channels are more than the five entries that a trace shows of a list.
    WholeTaskAccessors() { addAnalogInputs(refnum, "Dev1/in0:6"); }

    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        // The trace makes its own request for the task's name. It is removed here, so a test can
        // demand exactly one framework call, or none.
        std::vector<std::string> calls = korvo::journal().take("get");
        std::erase(calls, "getTaskName()");
        return calls;
    }

    HostStringHandle* const errorText = error.variable();
};

TEST_F(WholeTaskAccessors, ReadWhatTheTaskSaysOfItselfUnderTheirOwnNames)
{
    // The size says 7 but the entries stop at the fifth, Dev1/in4. The host array still receives
    // all seven.
    const std::string channelEntries = R"(TaskChannelsValue.size:3=7, TaskChannelsValue[0]:110="Dev1/in0", )"
                                       R"(TaskChannelsValue[1]:110="Dev1/in1", TaskChannelsValue[2]:110="Dev1/in2", )"
                                       R"(TaskChannelsValue[3]:110="Dev1/in3", TaskChannelsValue[4]:110="Dev1/in4")";
    // The framework function bears the number of the attribute, the trace a readable name. The ID
    // is traced in decimal: 0x1273 is 4723.
    const struct {
        std::function<int32_t()> call;
        std::string function, cookie, attribute, outputs;
    } cases[] = {
        {[&] {
             // The old entry has to be replaced, not kept in front of the new names.
             HostTexts names({"old"});
             const int32_t code = get1273(task, id(kChannels), names.variable(), errorText);
             EXPECT_THAT(names.texts(), ElementsAre("Dev1/in0", "Dev1/in1", "Dev1/in2", "Dev1/in3", "Dev1/in4",
                                                    "Dev1/in5", "Dev1/in6"));
             return code;
         },
         "get1273", "getChannels", "4723", channelEntries},
        {[&] {
             uint32_t count = 0;
             const int32_t code = get2181(task, id(kChannelCount), &count, errorText);
             EXPECT_EQ(count, 7);
             return code;
         },
         "get2181", "getNumChans", "8577", "*TaskNumChansValue:1=7"},
        {[&] {
             HostTexts names;
             const int32_t code = get230E(task, id(kDevices), names.variable(), errorText);
             EXPECT_THAT(names.texts(), ElementsAre("Dev1"));
             return code;
         },
         "get230E", "getDevices", "8974", R"(TaskDevicesValue.size:3=1, TaskDevicesValue[0]:110="Dev1")"},
        {[&] {
             uint32_t count = 0;
             const int32_t code = get29BA(task, id(kDeviceCount), &count, errorText);
             EXPECT_EQ(count, 1);
             return code;
         },
         "get29BA", "getNumDevices", "10682", "*TaskNumDevicesValue:1=1"},
        {[&] {
             HostBoolean done = 0;
             const int32_t code = get1274(task, id(kDone), &done, errorText);
             EXPECT_EQ(done, 1);
             return code;
         },
         "get1274", "getDone", "4724", "*TaskCompleteValue:21/1=1"},
    };
    for (const auto& [call, function, cookie, attribute, outputs] : cases) {
        SCOPED_TRACE(function);
        watch();
        EXPECT_EQ(call(), 0);
        EXPECT_THAT(frameworkCalls(), ElementsAre(function + "(locked task)"));
        EXPECT_EQ(tracedCall(), tracedOnTask(cookie) + ", attributeID:100=" + attribute + ") -> (" + outputs +
                                    R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
    // The successful calls have left the host's error text alone.
    EXPECT_EQ(error.text(), "old");
}

TEST_F(WholeTaskAccessors, FollowTheTaskAsItChanges)
{
    tTask* const empty = taskOf(newTask("empty"));
    // The 9 and the "old" below are there to be overwritten: a task without channels gives 0 and
    // an empty list, not an error.
    uint32_t count = 9;
    HostTexts devices({"old"});
    EXPECT_EQ(get29BA(empty, id(kDeviceCount), &count, errorText), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(get230E(empty, id(kDevices), devices.variable(), errorText), 0);
    EXPECT_THAT(devices.texts(), IsEmpty());
    EXPECT_EQ(KrvDestroyTask(empty, nullptr), 0);

    // Neither 0 nor 1, so both answers below must have been written by the accessor.
    HostBoolean done = 7;
    EXPECT_EQ(KrvControl(task, TaskControlMode{0}, nullptr), 0);
    EXPECT_EQ(get1274(task, id(kDone), &done, errorText), 0);
    EXPECT_EQ(done, 0);
    // Any value that is not 0 counts as done.
    korvo::inject(kDone, {uint64_t{5}});
    EXPECT_EQ(get1274(task, id(kDone), &done, errorText), 0);
    // The 5 arrives as 1, so a host may compare the flag with 1.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(KrvControl(task, TaskControlMode{1}, nullptr), 0);
}

TEST_F(WholeTaskAccessors, RefuseAnotherIDOrAMissingNumberWithoutAskingTheFramework)
{
    HostTexts names({"kept"});
    uint32_t count = 9;
    HostBoolean done = 9;
    // The codes tell the two mistakes apart: -200233 for an ID that belongs to another accessor,
    // -200604 for a missing variable.
    const struct {
        std::function<int32_t()> call;
        int32_t code;
    } cases[] = {
        {[&] { return get1273(task, id(kDevices), names.variable(), errorText); }, -200233},
        {[&] { return get2181(task, id(kChannelCount), nullptr, errorText); }, -200604},
        // A missing number comes before a wrong ID.
        {[&] { return get29BA(task, id(kChannels), nullptr, errorText); }, -200604},
        {[&] { return get2181(task, id(kDeviceCount), &count, errorText); }, -200233},
        {[&] { return get1274(task, id(kChannels), &done, errorText); }, -200233},
    };
    watch();
    for (const auto& [call, code] : cases) {
        EXPECT_EQ(call(), code);
        // Both checks come before the framework is asked.
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), HasSubstr("wbgeneratedAttributes")));
        EXPECT_THAT(tracedCall(), EndsWith(") = " + describe(code)));
    }
    // The array is left as it was; the numbers keep their presets.
    EXPECT_THAT(names.texts(), ElementsAre("kept"));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(done, 0);
}

TEST_F(WholeTaskAccessors, LeaveAnEmptyArrayAfterAFailureOfTheFrameworks)
{
    korvo::inject(kDevices, {.code = -200452});
    HostTexts names({"a", "b"});
    EXPECT_EQ(get230E(task, id(kDevices), names.variable(), errorText), -200452);
    // Once the framework has been asked and has failed, the old entries are cleared. A refused ID,
    // by contrast, leaves the array as it was.
    EXPECT_THAT(names.texts(), IsEmpty());
    EXPECT_THAT(error.text(), HasSubstr("-200452"));

    // A warning gets no text.
    korvo::inject(kChannelCount, {.code = 4});
    HostText text("old");
    uint32_t count = 0;
    EXPECT_EQ(get2181(task, id(kChannelCount), &count, text.variable()), 4);
    // A warning does not hold back the result: 4 is returned and the count is delivered as well.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(text.text(), "old");
}

TEST_F(WholeTaskAccessors, NeverDeliverAListThatTheFrameworkCouldNotFillWhole)
{
    // The framework leaves a list short and only marks it.
    korvo::behaviour().leavesMemoryMarks = true;
    HostTexts names({"old"});
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(), [&] { code = get1273(task, id(kChannels), names.variable(), nullptr); },
        [&] {
            // A failure that left the list whole may pass unnoticed.
            EXPECT_THAT(code, AnyOf(0, -50352));
            // The list is whole or empty, with nothing in between. The array is used again in each
            // run, so names from an earlier run must be cleared as well.
            EXPECT_THAT(names.texts(), SizeIs(code == 0 ? 7 : 0));
        });
    EXPECT_EQ(code, 0);
    // The run in which no allocation fails delivers the full list.
    EXPECT_THAT(names.texts(), SizeIs(7));
}

TEST_F(WholeTaskAccessors, RefuseANullOrDestroyedTaskWithoutTouchingIt)
{
    // The pointer outlives its task on purpose: the accessors have to refuse it with the same code
    // as a null pointer.
    tTask* const destroyed = taskOf(newTask("gone"));
    EXPECT_EQ(KrvDestroyTask(destroyed, nullptr), 0);
    // The cast gives both entries the same type, without which the list could not be deduced.
    for (tTask* const owner : {static_cast<tTask*>(nullptr), destroyed}) {
        HostTexts names({"kept"});
        uint32_t count = 9;
        watch();
        EXPECT_EQ(get1273(owner, id(kChannels), names.variable(), errorText), -200604);
        EXPECT_THAT(names.texts(), ElementsAre("kept"));
        EXPECT_EQ(get2181(owner, id(kChannelCount), &count, errorText), -200604);
        // As with a wrong ID, the number gets its preset while the array keeps its entries.
        EXPECT_EQ(count, 0);
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        peek().take();
    }
    EXPECT_THAT(error.text(), HasSubstr("-200604"));
}

} // namespace
} // namespace nTest
