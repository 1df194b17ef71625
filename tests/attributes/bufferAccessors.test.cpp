/*
 * Runs ten accessors that pass a task's four 64-bit buffer sizes through 32-bit parameters. Two
 * tables pair each accessor with its attribute ID and the names its trace uses, so one loop can
 * serve a whole kind. Where framework calls or traces are compared, watch() comes first, then the
 * accessor, then the expectations. Taking the journal empties it, so each expectation has to
 * follow the call it is about. korvo::inject() makes the framework answer for one attribute ID
 * with a chosen value, a chosen code or both.
 */
#include "support/accessorTest.h"
#include "support/taskTest.h"

namespace nTest {
namespace {

// The sizes of the buffers, as the task's reader and writer keep them.
constexpr uint32_t kInput = 0x186C;
constexpr uint32_t kInputOnboard = 0x230A;
constexpr uint32_t kOutput = 0x186D;
constexpr uint32_t kOutputOnboard = 0x230B;

// The smallest size that needs a 33rd bit, 4294967296. Its low 32 bits are 0, while the value one
// below it still fits, with all 32 bits set.
constexpr uint64_t kFirstTooLarge = uint64_t{1} << 32;

using Getter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, uint32_t*, HostStringHandle*);
using Setter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, const uint32_t*, HostStringHandle*);
using Reset = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostStringHandle*);

/// Each getter with its ID, its cookie and its value entry.
struct GetterCase {
    Getter get;
    uint32_t id;
    // The trace writes a getter's entry after the arrow, because the value is a result. The
    // entries in kWriters stand among the arguments instead.
    std::string cookie, entry;
};
const GetterCase kGetters[] = {
    {get186C, kInput, "getInput.BufSize", "*BufInputBufSizeValue"},
    {get230A, kInputOnboard, "getInput.OnbrdBufSize", "*BufInputOnbrdBufSizeValue"},
    {get186D, kOutput, "getOutput.BufSize", "*BufOutputBufSizeValue"},
    {get230B, kOutputOnboard, "getOutput.OnbrdBufSize", "*BufOutputOnbrdBufSizeValue"},
};

// A setter and the reset of the same attribute. Both trace names are built from the one property:
// Input.BufSize gives setInput.BufSize and resetInput.BufSize. The onboard input size has a getter
// above but no row here.
struct WriterCase {
    Setter set;
    Reset reset;
    uint32_t id;
    std::string property, entry;
};
const WriterCase kWriters[] = {
    {set186C, reset186C, kInput, "Input.BufSize", "*BufInputBufSizeValue"},
    {set186D, reset186D, kOutput, "Output.BufSize", "*BufOutputBufSizeValue"},
    {set230B, reset230B, kOutputOnboard, "Output.OnbrdBufSize", "*BufOutputOnbrdBufSizeValue"},
};

class BufferAccessors : public TaskTest {
protected:
    // A reference to the attribute inside the task, so a test can also plant a value that no
    // setter has seen.
    nVDMEL200::tAttributeOf<uint64_t>& size(uint32_t id) const { return attributeOf<uint64_t>(task, id); }

    /// State, desired and actual value.
    std::string fieldsOf(uint32_t id) const
    {
        // One text for all three fields lets one comparison cover them: "1 64 64" after a user has
        // set 64, or "0" and twice the default after a reset.
        const auto& held = size(id);
        return describe(held.state) + ' ' + describe(held.desiredValue) + ' ' + describe(held.actualValue);
    }

    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        // Taking empties the journal, so a second use in a test sees just the calls made since the
        // first.
        std::vector<std::string> calls = korvo::journal().take();
        std::erase(calls, "getTaskName()");
        return calls;
    }

    static tAttributeID id(uint32_t value) { return tAttributeID{value}; }

    HostText selectorText{"any"};
    /// Only traced.
    const HostStringInput* const selector = selectorText.variable();
    HostStringHandle* const errorText = error.variable();
};

TEST_F(BufferAccessors, GettersReadTheSizeThatTheTaskKeepsAndTraceItUnderTheirOwnNames)
{
    // Counted down before each use, so the getters meet 4294967294, 4294967293 and so on. As no
    // two attributes are given the same size, a getter that read its neighbour's would fail.
    uint64_t held = 4294967295;
    for (const auto& [get, wanted, cookie, entry] : kGetters) {
        SCOPED_TRACE(cookie);
        size(wanted).actualValue = --held;
        uint32_t value = 7;
        watch();
        EXPECT_EQ(get(task, selector, id(wanted), &value, errorText), 0);
        EXPECT_EQ(value, held);
        EXPECT_THAT(frameworkCalls(), ElementsAre("get" + hex(wanted) + "(locked task)"));
        EXPECT_EQ(tracedCall(), cookie + R"((taskName:110="T", activeProperty:110="any", attributeID:100=)" +
                                    describe(wanted) + ") -> (" + entry + ":1=" + describe(held) +
                                    R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(BufferAccessors, SettersHandTheFrameworkTheSizeWidenedAndResetsRestoreItsDefault)
{
    // With all 32 bits set, zero extension can be told from sign extension: widened as a signed
    // number, it would arrive as 18446744073709551615.
    const uint32_t largest = 4294967295;
    for (const auto& [set, reset, wanted, property, entry] : kWriters) {
        SCOPED_TRACE(property);
        // Read before the set, so that the reset is measured against a default the setter had no
        // chance to touch.
        const uint64_t initial = size(wanted).defaultValue;
        watch();
        EXPECT_EQ(set(task, selector, id(wanted), &largest, errorText), 0);
        EXPECT_EQ(fieldsOf(wanted), "1 4294967295 4294967295");
        EXPECT_THAT(frameworkCalls(), ElementsAre("set" + hex(wanted) + "(locked task, 4294967295)"));
        EXPECT_EQ(tracedCall(), "set" + property + R"((taskName:110="T", activeProperty:110="any", attributeID:99=)" +
                                    describe(wanted) + ", " + entry + ":1=4294967295)" + kTracedSuccess);

        EXPECT_EQ(reset(task, selector, id(wanted), errorText), 0);
        EXPECT_EQ(fieldsOf(wanted), "0 " + describe(initial) + ' ' + describe(initial));
        EXPECT_THAT(frameworkCalls(), ElementsAre("reset" + hex(wanted) + "(locked task)"));
        EXPECT_EQ(tracedCall(), "reset" + property + R"((taskName:110="T", activeProperty:110="any", attributeID:99=)" +
                                    describe(wanted) + ")" + kTracedSuccess);
    }
}

TEST_F(BufferAccessors, ASizeThatAU32CannotHoldIsRefusedAndItsLowBitsDelivered)
{
    // What the framework is made to answer, then the code and the value the getter must give. For
    // 4294967297 that is -50175 and the low 32 bits, 1. A negative code from the framework wins
    // over the size check, and 0 is delivered.
    const struct {
        korvo::tInjection injection;
        int32_t code;
        uint32_t value;
    } cases[] = {
        {{kFirstTooLarge - 1}, 0, 4294967295},
        {{kFirstTooLarge}, -50175, 0},
        {{kFirstTooLarge + 1}, -50175, 1},
        // A warning of the framework's gives way; its error stays, and nothing is delivered.
        {{kFirstTooLarge + 2, 12}, -50175, 2},
        {{uint64_t{3}, 12}, 12, 3},
        {{kFirstTooLarge + 2, -7}, -7, 0},
    };
    for (const auto& [injection, code, expected] : cases) {
        korvo::inject(kInput, injection);
        uint32_t value = 9;
        // A new text for each case, since the report of an earlier error would still be in it when
        // a later case must leave "old" alone. The 9 above is in no row, so a 0 has to come from
        // the getter.
        HostText text("old");
        EXPECT_EQ(get186C(task, selector, id(kInput), &value, text.variable()), code);
        EXPECT_EQ(value, expected);
        // The error text has neither component nor source of the library's for the one code it raises bare.
        EXPECT_EQ(text.text() == "old", code >= 0);
        EXPECT_THAT(text.text(), Not(HasSubstr("wbgeneratedAttributes")));
    }
}

TEST_F(BufferAccessors, AnotherIDOrAMissingValueIsRefusedBeforeTheFrameworkIsAsked)
{
    uint32_t value = 7;
    // Hides the fixture's size() within this test, which is why the attribute is looked at through
    // fieldsOf().
    const uint32_t size = 5;
    // Rows with two faults show which check wins: the ID of the output with no pointer gives
    // -200604 from get186C but -200233 from set186C. valueEntry is empty where there is no value
    // to trace. The getter with the wrong ID is traced with 0 and not with the 7 it was called
    // with, as it clears its result even when it refuses.
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string valueEntry;
    } cases[] = {
        // A getter checks the pointer first, a setter the ID.
        {[&] { return get186C(task, selector, id(kOutput), nullptr, errorText); }, -200604, ""},
        {[&] { return get230A(task, selector, id(kInput), &value, errorText); }, -200233,
         "*BufInputOnbrdBufSizeValue:1=0"},
        {[&] { return set186C(task, selector, id(kOutput), nullptr, errorText); }, -200233, ""},
        {[&] { return set186D(task, selector, id(kOutput), nullptr, errorText); }, -200604, ""},
        {[&] { return set230B(task, selector, id(kInput), &size, errorText); }, -200233,
         "*BufOutputOnbrdBufSizeValue:1=5"},
        {[&] { return reset186D(task, selector, id(kOutputOnboard), errorText); }, -200233, ""},
    };
    // Taken before the calls, because set186D and reset186D would alter this attribute if their
    // refusal came too late.
    const std::string before = fieldsOf(kOutput);
    watch();
    for (const auto& [call, code, valueEntry] : cases) {
        EXPECT_EQ(call(), code);
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        expectRefusalReported(code, valueEntry, error);
    }
    // The preset stays.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fieldsOf(kOutput), before);
}

TEST_F(BufferAccessors, ANullOrDestroyedTaskIsRefusedWithoutBeingTouched)
{
    // The pointer is kept beyond the life of its task, so the loop can demand the same refusal for
    // it as for null.
    tTask* const destroyed = taskOf(newTask("gone"));
    EXPECT_EQ(KrvDestroyTask(destroyed, nullptr), 0);
    const uint32_t size = 5;
    for (tTask* const owner : {static_cast<tTask*>(nullptr), destroyed}) {
        uint32_t value = 7;
        watch();
        EXPECT_EQ(get186C(owner, selector, id(kInput), &value, errorText), -200604);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(set186D(owner, selector, id(kOutput), &size, errorText), -200604);
        EXPECT_EQ(reset230B(owner, nullptr, id(kOutputOnboard), nullptr), -200604);
        // getTaskName() would match "get" too, but frameworkCalls() has removed it. Calls with
        // other beginnings are tolerated.
        EXPECT_THAT(frameworkCalls(), Each(Not(AnyOf(StartsWith("get"), StartsWith("set"), StartsWith("reset")))));
        peek().take();
    }
    EXPECT_THAT(error.text(), HasSubstr("-200604"));
}

TEST_F(BufferAccessors, AnErrorOfTheFrameworksReachesTheCallerAndAWarningLeavesItsTextAlone)
{
    uint32_t value = 7;
    // Only the code is forced here, not a value. It stays in force for later calls, as the reset
    // further down returns it too.
    korvo::inject(kOutput, {.code = -200452});
    watch();
    EXPECT_EQ(get186D(task, nullptr, id(kOutput), &value, errorText), -200452);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(error.text(), HasSubstr("-200452"));
    // Without a selector its entry is empty.
    EXPECT_THAT(tracedCall(), AllOf(HasSubstr(R"(activeProperty:110="")"), HasSubstr("*BufOutputBufSizeValue:1=0"),
                                    Not(HasSubstr(R"(extendedErrorInfoForPeek:110="")")), EndsWith(") = -200452")));
    EXPECT_EQ(reset186D(task, selector, id(kOutput), nullptr), -200452);

    korvo::inject(kOutput, {.code = 3});
    HostText text("old");
    const uint32_t size = 64;
    EXPECT_EQ(set186D(task, selector, id(kOutput), &size, text.variable()), 3);
    // A positive code is a warning, so the size is written all the same and the returned 3 is the
    // caller's only sign of it.
    EXPECT_EQ(fieldsOf(kOutput), "1 64 64");
    EXPECT_EQ(text.text(), "old");
}

} // namespace
} // namespace nTest
