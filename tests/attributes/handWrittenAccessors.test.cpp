/*
 * Exercises the accessors called directly as functions such as get1276 and getChannelF64DesiredAP:
 * a task's name, three flags, desired values and one enumerated capability. The fixture prepares a
 * task with two inputs and a session, and each test sets attribute fields or injects an answer,
 * calls the accessor, then compares its code, the caller's variable, the trace and the journal of
 * framework calls. The tests call watch() before the calls whose trace or journal they check.
 * Outputs start with a recognisable value such as 9, 7 or "prior", so an untouched variable can be
 * told from a written one.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

constexpr tAttributeID kTaskName{0x1276};
constexpr tAttributeID kChannelFlag{0x2304};
constexpr tAttributeID kFirstDeviceFlag{0x2307};  // 1 for Dev1
constexpr tAttributeID kSecondDeviceFlag{0x2308}; // 0 for Dev1
constexpr tAttributeID kEnumeratedCapability{0x304E};

// Attributes of the scene whose desired values are read.
constexpr uint32_t kMinimum = 0x1DDD;           // channel, double
constexpr uint32_t kTerminalConfig = 0x1097;    // channel, i32
constexpr uint32_t kTransferThreshold = 0x2A6A; // channel, u32
constexpr uint32_t kRate = 0x1344;              // timing, double
constexpr uint32_t kDivisor = 0x1307;           // timing, u32

/// The task "T" with the analog inputs Dev1/in0 and Dev1/in1.
class HandWrittenAccessors : public TaskTest {
protected:
    HandWrittenAccessors() { addAnalogInputs(refnum, "Dev1/in0:1"); }

    // The result is a mutable reference although the method is const, so tests can plant values
    // directly in the attribute. T has to be the attribute's value type, because the cast's result
    // is dereferenced without a check.
    template <class T>
    nVDMEL200::tAttributeOf<T>& channelAttribute(uint32_t id, const std::string& channel = "Dev1/in0") const
    {
        return *nVDORB100::classCast<nVDMEL200::tAttributeOf<T>>(korvo::findChannelAttribute(task, channel, id));
    }

    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        std::vector<std::string> calls = korvo::journal().take();
        // Removes entries that equal this text exactly. Without it, a call that is refused but
        // still traced could not be checked with IsEmpty().
        std::erase(calls, "getTaskName()");
        return calls;
    }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
    // Points at the variable and not at the text in it, so it remains usable after
    // error.dispose().
    HostStringHandle* const errorText = error.variable();
};

TEST_F(HandWrittenAccessors, TheTaskNameIsReadUnderTheLockAndTracedAsTheOutput)
{
    // Checked as the call's end is traced: an accessor that released the lock before tracing its
    // outputs would fail here.
    peek().onEndOfCall([&] { EXPECT_TRUE(korvo::isLocked(task)); });
    // Starts longer than "T", so leftover characters would show if the handle were not cut to the
    // new length.
    HostText name("a longer text than the name");
    watch();
    EXPECT_EQ(get1276(task, kTaskName, name.variable(), errorText), 0);
    EXPECT_EQ(name.text(), "T");
    // The name appears after the arrow, as an output, and the error entry is empty although the
    // caller's variable still holds "old".
    EXPECT_EQ(tracedCall(),
              R"(getTaskName(attributeID:100=4726) -> (taskNameValue:110="T", extendedErrorInfoForPeek:110="") = 0)");

    // A handle is made where the caller has none; without a variable nothing is delivered.
    HostText made(nullptr);
    EXPECT_EQ(get1276(task, kTaskName, made.variable(), errorText), 0);
    EXPECT_EQ(made.text(), "T");
    // Drops the trace of the call before, so that tracedCall() describes the one with the null
    // variable.
    peek().take();
    EXPECT_EQ(get1276(task, kTaskName, nullptr, errorText), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(taskNameValue:110="")"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(HandWrittenAccessors, TheTaskNameIsNotPresetAndNotReadForAnotherIDOrTask)
{
    HostText name("prior");
    watch();
    // 0x1277 is one above the served ID. The refusal leaves the output as it was, which is why the
    // trace reports "prior" as the name's value.
    EXPECT_EQ(get1276(task, tAttributeID{0x1277}, name.variable(), errorText), -200233);
    EXPECT_EQ(name.text(), "prior");
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr(R"(taskNameValue:110="prior")"), EndsWith("= -200233")));
    EXPECT_THAT(error.text(), AllOf(HasSubstr("-200233"), HasSubstr("wbhandWrittenAttributes")));

    // The pointer is taken before the task is destroyed, so the loop passes a stale task as well
    // as a null one. Both must give -200604 without a framework call.
    tTask* const destroyed = taskOf(newTask("gone"));
    EXPECT_EQ(KrvDestroyTask(destroyed, nullptr), 0);
    // The cast gives both list elements the type tTask*; a bare nullptr beside a tTask* would not
    // let the list's type be deduced.
    for (tTask* const owner : {static_cast<tTask*>(nullptr), destroyed}) {
        watch();
        EXPECT_EQ(get1276(owner, kTaskName, name.variable(), errorText), -200604);
        EXPECT_EQ(name.text(), "prior");
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        peek().take();
    }
}

TEST_F(HandWrittenAccessors, TheFlagsAreUntracedAndDeliverWhetherTheirFrameworkFunctionAnsweredNonZero)
{
    HostText channel("Dev1/in1");
    HostText device(" Dev1 ");
    const struct {
        std::string name;
        std::function<int32_t(HostBoolean*)> call;
        std::string frameworkCall;
        HostBoolean expected;
    } cases[] = {
        {"2304", [&](HostBoolean* v) { return get2304(task, channel.variable(), kChannelFlag, v, errorText); },
         "get2304(locked task)", 1},
        // The device's name loses its white space and gains the session's location.
        {"2307", [&](HostBoolean* v) { return get2307(session, device.variable(), kFirstDeviceFlag, v, errorText); },
         R"(get2307("Dev1::||::URL=lab.ini"))", 1},
        {"2308", [&](HostBoolean* v) { return get2308(session, device.variable(), kSecondDeviceFlag, v, errorText); },
         R"(get2308("Dev1::||::URL=lab.ini"))", 0},
    };
    // The first case names Dev1/in1, so the value is planted in that channel's attribute.
    channelAttribute<uint32_t>(kChannelFlag, "Dev1/in1").actualValue = 1;
    for (const auto& [name, call, frameworkCall, expected] : cases) {
        SCOPED_TRACE(name);
        // 9 is neither 0 nor 1, so a flag that was not written fails for either expected value.
        HostBoolean value = 9;
        watch();
        EXPECT_EQ(call(&value), 0);
        EXPECT_EQ(value, expected);
        EXPECT_THAT(frameworkCalls(), Contains(frameworkCall));
        // The 2304 case selects this channel and the two session getters leave the selection
        // alone, so that case has to stay first in the table.
        EXPECT_EQ(toUtf8(task->activeChannels), "Dev1/in1");
        EXPECT_THAT(peek().take(), IsEmpty());

        // A true value whose low byte is 0 stays true.
        korvo::inject(static_cast<uint32_t>(std::stoul(name, nullptr, 16)), {.value = uint64_t{0x100}});
        // The case's name is also its ID in hexadecimal: "2308" becomes 0x2308. The injected 0x100
        // therefore replaces even the answer that was 0 above, and 1 must be delivered.
        EXPECT_EQ(call(&value), 0);
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(HandWrittenAccessors, AFlagKeepsTheCallersByteWhenRefusedAndIsZeroWhenTheFrameworkFails)
{
    HostText channels("Dev1/in0:1");
    HostText device("Dev1");
    HostText located("Dev1::||::URL=other.ini");
    HostText unknown("Dev2");
    HostBoolean value = 9;
    // In left, 9 means that the byte was not touched, and the loop takes it as the sign that the
    // framework's flag function was not reached. 0 means that the call got past the checks and
    // then failed.
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        HostBoolean left;
    } cases[] = {
        // The pointer is checked before the ID.
        {[&] { return get2304(task, channels.variable(), kFirstDeviceFlag, nullptr, errorText); }, -200604, 9},
        {[&] { return get2304(task, channels.variable(), kFirstDeviceFlag, &value, errorText); }, -200233, 9},
        {[&] { return get2307(session, device.variable(), kSecondDeviceFlag, &value, errorText); }, -200233, 9},
        // The lock refuses the task.
        {[&] { return get2304(nullptr, channels.variable(), kChannelFlag, &value, errorText); }, -200604, 9},
        {[&] { return get2308(session, unknown.variable(), kSecondDeviceFlag, &value, errorText); }, -290003, 0},
        {[&] { return get2304(task, channels.variable(), kChannelFlag, &value, nullptr); }, -7, 0},
    };
    // Only the last case reaches this answer, since the other get2304 calls are refused earlier.
    // It carries the value 1 with the code -7, and the caller must still get 0. That case also
    // passes no error variable.
    korvo::inject(kChannelFlag, {.value = uint64_t{1}, .code = -7});
    for (const auto& [call, code, left] : cases) {
        value = 9;
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_EQ(value, left);
        EXPECT_THAT(peek().take(), IsEmpty());
        if (left == 9) {
            EXPECT_THAT(frameworkCalls(), Each(Not(StartsWith("get23"))));
            EXPECT_THAT(error.text(), HasSubstr(describe(code)));
        }
        // The codes -200604 and -200233 occur in several cases, so a text left from one case could
        // satisfy the check of the next.
        error.dispose();
    }

    // The session's manager is asked for first, even for a name that needs none of it.
    korvo::journal().script("getInstance", -7);
    value = 9;
    EXPECT_EQ(get2307(session, located.variable(), kFirstDeviceFlag, &value, errorText), -7);
    EXPECT_EQ(value, 0);
    // Removes the scripted failure, so the same call with the same name now succeeds and delivers
    // 1.
    korvo::journal().reset();
    EXPECT_EQ(get2307(session, located.variable(), kFirstDeviceFlag, &value, errorText), 0);
    EXPECT_EQ(value, 1);
}

TEST_F(HandWrittenAccessors, TheDesiredValueIsTheOneLastSetAndIsTracedUnderTheLock)
{
    peek().onEndOfCall([&] { EXPECT_TRUE(korvo::isLocked(task)); });
    HostText channel("Dev1/in0");
    HostText device("Dev1");
    // What was set, and what the framework made of it.
    channelAttribute<double>(kMinimum).desiredValue = -2.5;
    channelAttribute<int32_t>(kTerminalConfig).desiredValue = 10106;
    channelAttribute<uint32_t>(kTransferThreshold).desiredValue = 16;
    attributeOf<double>(task, kRate).desiredValue = 2.5;
    attributeOf<uint32_t>(task, kDivisor).desiredValue = 32;

    // Channel and device names are traced under the same entry, activeProperty; only the text
    // differs.
    const std::string selected = R"(activeProperty:110="Dev1/in0")";
    const std::string devices = R"(activeProperty:110="Dev1")";
    const struct {
        std::function<int32_t(uint32_t, std::string&)> call;
        uint32_t id;
        std::string name, first, second, value;
    } cases[] = {
        // Only this one traces the ID first.
        {[&](uint32_t id, std::string& got) {
             // 7 is none of the values planted above, so a getter that wrote nothing would be
             // noticed.
             double value = 7;
             const int32_t code = getChannelF64DesiredAP(task, channel.variable(), tAttributeID{id}, &value, errorText);
             // The assignment binds tighter than the comma: the value's text is stored in got
             // first, then code is returned.
             return got = describe(value), code;
         },
         kMinimum, "getChannelF64DesiredAP", "attributeID:100=7645", selected, "*paramValue:19=-2.5"},
        {[&](uint32_t id, std::string& got) {
             int32_t value = 7;
             const int32_t code = getChannelI32DesiredAP(task, channel.variable(), tAttributeID{id}, &value, errorText);
             return got = describe(value), code;
         },
         kTerminalConfig, "getChannelI32DesiredAP", selected, "attributeID:100=4247", "*paramValue:3=10106"},
        {[&](uint32_t id, std::string& got) {
             uint32_t value = 7;
             const int32_t code = getChannelU32DesiredAP(task, channel.variable(), tAttributeID{id}, &value, errorText);
             return got = describe(value), code;
         },
         kTransferThreshold, "getChannelU32DesiredAP", selected, "attributeID:100=10858", "*paramValue:1=16"},
        {[&](uint32_t id, std::string& got) {
             double value = 7;
             const int32_t code = getTimingF64DesiredAP(task, device.variable(), tAttributeID{id}, &value, errorText);
             return got = describe(value), code;
         },
         kRate, "getTimingF64DesiredAP", devices, "attributeID:100=4932", "*paramValue:19=2.5"},
        {[&](uint32_t id, std::string& got) {
             uint32_t value = 7;
             const int32_t code = getTimingU32DesiredAP(task, device.variable(), tAttributeID{id}, &value, errorText);
             return got = describe(value), code;
         },
         kDivisor, "getTimingU32DesiredAP", devices, "attributeID:100=4871", "*paramValue:1=32"},
    };
    for (const auto& [call, id, name, first, second, value] : cases) {
        SCOPED_TRACE(name);
        std::string got;
        watch();
        EXPECT_EQ(call(id, got), 0);
        // For the first case this builds getChannelF64DesiredAP(taskName:110="T",
        // attributeID:100=7645, activeProperty:110="Dev1/in0") -> (*paramValue:19=-2.5,
        // extendedErrorInfoHdlPtr:110="old") = 0.
        EXPECT_EQ(tracedCall(), name + R"((taskName:110="T", )" + first + ", " + second + ") -> (" + value +
                                    R"(, extendedErrorInfoHdlPtr:110="old") = 0)");
        // Ties the traced value to the delivered one. The "=" matters: without it a delivered 6
        // would pass for the traced 16.
        EXPECT_THAT(value, EndsWith("=" + got));
    }
    // The last two cases name a device, so a timing getter replaces the channel selection too.
    EXPECT_EQ(toUtf8(task->activeChannels), "Dev1");
}

TEST_F(HandWrittenAccessors, ADesiredValueThatCannotBeAgreedLeavesTheCallersVariable)
{
    HostText both("Dev1/in0:1");
    channelAttribute<double>(kMinimum, "Dev1/in0").desiredValue = NAN;
    channelAttribute<double>(kMinimum, "Dev1/in1").desiredValue = NAN;
    nVDMEL200::tAttributeOf<double> fast(tAttributeID{kRate});
    nVDMEL200::tAttributeOf<double> slow(tAttributeID{kRate});
    // Only one of the two attributes with this ID is given 2, so they disagree and the timing case
    // has no single value to deliver.
    fast.desiredValue = 2;
    korvo::setTimingAttributes(task, kRate, {&fast, &slow});

    double value = 7;
    int32_t number = 7;
    const struct {
        std::function<int32_t(HostStringHandle*)> call;
        int32_t code;
    } cases[] = {
        // A NaN differs from every value, itself included.
        {[&](HostStringHandle* e) {
             return getChannelF64DesiredAP(task, both.variable(), tAttributeID{kMinimum}, &value, e);
         },
         -200657},
        {[&](HostStringHandle* e) {
             // The attribute holds doubles and is asked for as an int32_t. The code is -89000 and
             // not -200657, so the type is judged before the two channels' values are compared.
             return getChannelI32DesiredAP(task, both.variable(), tAttributeID{kMinimum}, &number, e);
         },
         -89000},
        {[&](HostStringHandle* e) { return getTimingF64DesiredAP(task, nullptr, tAttributeID{kRate}, &value, e); },
         -200708},
        {[&](HostStringHandle* e) {
             return getChannelF64DesiredAP(task, both.variable(), tAttributeID{kMinimum}, nullptr, e);
         },
         -200604},
        {[&](HostStringHandle* e) { return getTimingF64DesiredAP(nullptr, nullptr, tAttributeID{kRate}, &value, e); },
         -200604},
    };
    for (const auto& [call, code] : cases) {
        SCOPED_TRACE(code);
        HostText text("old");
        watch();
        EXPECT_EQ(call(text.variable()), code);
        // The trace shows the caller's text as it was before this call's.
        EXPECT_THAT(tracedCall(), EndsWith(R"(extendedErrorInfoHdlPtr:110="old") = )" + describe(code)));
        EXPECT_THAT(text.text(), HasSubstr(describe(code)));
    }
    EXPECT_EQ(value, 7);
    EXPECT_EQ(number, 7);
}

TEST_F(HandWrittenAccessors, TheEnumeratedCapabilityIsTheGenericAccessorsForItsOneID)
{
    HostText device("Dev1");
    // Three elements go in and two come out, so the array must also be given its new size.
    HostNumbers<int32_t> values({1, 2, 3});
    watch();
    EXPECT_EQ(get304E(session, device.variable(), kEnumeratedCapability, values.variable(), errorText), 0);
    EXPECT_EQ(values.values(), (std::vector<int32_t>{10322, 10302}));
    EXPECT_EQ(tracedCall(),
              R"(getCapabilitiesI32EnumVtrAP(activeProperty:110="Dev1", attributeID:100=12366) -> )"
              R"((paramValue:102=[10322, 10302], paramValue.size:3=2, extendedErrorInfoForPeek:110="") = 0)");

    // Another ID is refused without a word.
    watch();
    // Unlike get1276, this accessor neither traces the refusal nor writes an error text; the code
    // alone tells the caller.
    EXPECT_EQ(get304E(session, device.variable(), tAttributeID{0x304F}, values.variable(), errorText), -200233);
    EXPECT_THAT(peek().take(), IsEmpty());
    EXPECT_THAT(frameworkCalls(), IsEmpty());
    EXPECT_EQ(error.text(), "old");
    EXPECT_EQ(get304E(session, device.variable(), kEnumeratedCapability, nullptr, errorText), -200604);
}

} // namespace
} // namespace nTest
