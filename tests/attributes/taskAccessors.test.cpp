#include "support/taskTest.h"

namespace nTest {
namespace {

constexpr uint32_t kFlag = korvo::kTaskFlagAttribute;
constexpr uint32_t kCount = korvo::kTaskCountAttribute;
constexpr uint32_t kWideCount = korvo::kTaskWideCountAttribute;
constexpr uint32_t kMode = korvo::kTaskModeAttribute;
constexpr uint32_t kNote = korvo::kTaskNoteAttribute;
constexpr uint32_t kTags = korvo::kTaskTagsAttribute;

class TaskAccessors : public TaskTest {
protected:
    korvo::tHeldValue held(uint32_t id) const { return *korvo::readTaskAttribute(task, id); }
};

TEST_F(TaskAccessors, SetGetAndResetEachValueType)
{
    const HostBoolean two = 2;
    HostBoolean flag = 0;
    EXPECT_EQ(setTaskBool(task, tAttributeID{kFlag}, &two, error.variable()), 0);
    EXPECT_EQ(held(kFlag), korvo::tHeldValue(uint32_t{1}));
    EXPECT_EQ(getTaskBool(task, tAttributeID{kFlag}, &flag, error.variable()), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(korvo::putTaskAttribute(task, kFlag, uint32_t{7}));
    EXPECT_EQ(getTaskBool(task, tAttributeID{kFlag}, &flag, error.variable()), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(resetTaskBool(task, tAttributeID{kFlag}, error.variable()), 0);
    EXPECT_EQ(getTaskBool(task, tAttributeID{kFlag}, &flag, error.variable()), 0);
    EXPECT_EQ(flag, 0);

    const int32_t count = -5;
    int32_t number = 0;
    EXPECT_EQ(setTaskI32(task, tAttributeID{kCount}, &count, error.variable()), 0);
    EXPECT_EQ(getTaskI32(task, tAttributeID{kCount}, &number, error.variable()), 0);
    EXPECT_EQ(number, -5);
    EXPECT_EQ(resetTaskI32(task, tAttributeID{kCount}, error.variable()), 0);
    EXPECT_EQ(held(kCount), korvo::tHeldValue(int32_t{3}));

    const int32_t mode = 10123;
    EXPECT_EQ(setTaskI32Enum(task, tAttributeID{kMode}, &mode, error.variable()), 0);
    EXPECT_EQ(getTaskI32Enum(task, tAttributeID{kMode}, &number, error.variable()), 0);
    EXPECT_EQ(number, 10123);
    EXPECT_EQ(resetTaskI32Enum(task, tAttributeID{kMode}, error.variable()), 0);
    EXPECT_EQ(held(kMode), korvo::tHeldValue(int32_t{10178}));

    const HostText note("  a note \t");
    HostText text("old text");
    EXPECT_EQ(setTaskWstring(task, tAttributeID{kNote}, note.variable(), error.variable()), 0);
    EXPECT_EQ(held(kNote), korvo::tHeldValue(u"a note")) << "white space filtered";
    EXPECT_EQ(getTaskWstring(task, tAttributeID{kNote}, text.variable(), error.variable()), 0);
    EXPECT_EQ(text.text(), "a note");
    EXPECT_EQ(resetTaskWstring(task, tAttributeID{kNote}, error.variable()), 0);
    EXPECT_EQ(held(kNote), korvo::tHeldValue(u"note"));

    const HostTexts tags({" one ", "", "two"});
    HostTexts texts({"old"});
    EXPECT_EQ(setTaskWstringVtr(task, tAttributeID{kTags}, tags.variable(), error.variable()), 0);
    EXPECT_EQ(held(kTags), korvo::tHeldValue(std::vector<std::u16string>{u" one ", u"", u"two"})) << "as they are";
    EXPECT_EQ(getTaskWstringVtr(task, tAttributeID{kTags}, texts.variable(), error.variable()), 0);
    EXPECT_EQ(texts.texts(), (std::vector<std::string>{" one ", "", "two"}));
    EXPECT_EQ(resetTaskWstringVtr(task, tAttributeID{kTags}, error.variable()), 0);
    EXPECT_EQ(getTaskWstringVtr(task, tAttributeID{kTags}, texts.variable(), error.variable()), 0);
    EXPECT_EQ(texts.texts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(TaskAccessors, TryA64BitHolderWhereThe32BitOneDoesNotFit)
{
    int32_t value = 0;
    const std::pair<int64_t, int32_t> cases[] = {
        {2147483647, 0}, {-2147483647, 0}, {2147483648, -50175}, {-2147483648, -50175}, {(1LL << 32) + 5, -50175}};
    for (const auto& [wide, code] : cases) {
        EXPECT_TRUE(korvo::putTaskAttribute(task, kWideCount, wide));
        EXPECT_EQ(getTaskI32(task, tAttributeID{kWideCount}, &value, error.variable()), code) << wide;
        EXPECT_EQ(value, static_cast<int32_t>(wide)) << "the low 32 bits, in range or not";
    }
    EXPECT_THAT(error.text(), AllOf(HasSubstr("-50175"), HasSubstr("wbgeneratedAttributes")));

    watch();
    const int32_t minusOne = -1;
    EXPECT_EQ(setTaskI32(task, tAttributeID{kWideCount}, &minusOne, error.variable()), 0);
    EXPECT_EQ(held(kWideCount), korvo::tHeldValue(int64_t{-1})) << "sign-extended";
    EXPECT_THAT(korvo::journal().take("setTaskAttribute"), ElementsAre("setTaskAttribute(locked task, 31235, i32 -1)",
                                                                       "setTaskAttribute(locked task, 31235, i64 -1)"));

    korvo::journal().script("getTaskAttribute", -89000);
    EXPECT_EQ(getTaskI32(task, tAttributeID{kWideCount}, &value, error.variable()), -89000);
    EXPECT_EQ(value, 0) << "the 0 of a failed second try";
}

TEST_F(TaskAccessors, RepeatTheResetOfA32BitNumberOnlyAndOnlyOnce)
{
    const struct {
        int nth;
        int32_t (*reset)(tTask*, tAttributeID, HostStringHandle*);
        int32_t code;
        size_t calls;
    } cases[] = {
        {1, resetTaskI32, 0, 2},       {0, resetTaskI32, -89000, 2},     {0, resetTaskI32Enum, -89000, 1},
        {0, resetTaskBool, -89000, 1}, {0, resetTaskWstring, -89000, 1},
    };
    for (const auto& [nth, reset, code, calls] : cases) {
        korvo::journal().reset();
        korvo::journal().script("resetTaskAttribute", -89000, nth);
        EXPECT_EQ(reset(task, tAttributeID{kCount}, error.variable()), code);
        EXPECT_THAT(korvo::journal().take("resetTaskAttribute"),
                    AllOf(SizeIs(calls), Each("resetTaskAttribute(locked task, 31234)")));
    }
}

TEST_F(TaskAccessors, OfOtherValueTypesMakeNoSecondTryAndDeliverNothing)
{
    HostBoolean flag = 1;
    int32_t number = 5;
    HostText text("old text");
    HostTexts texts({"old"});
    const tAttributeID wide{kWideCount};
    EXPECT_EQ(getTaskBool(task, wide, &flag, error.variable()), -89000);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(getTaskI32Enum(task, wide, &number, error.variable()), -89000);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(getTaskWstring(task, wide, text.variable(), error.variable()), -89000);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(getTaskWstringVtr(task, wide, texts.variable(), error.variable()), -89000);
    EXPECT_THAT(texts.texts(), IsEmpty());

    const HostBoolean on = 1;
    const int32_t mode = 1;
    EXPECT_EQ(setTaskBool(task, wide, &on, error.variable()), -89000);
    EXPECT_EQ(setTaskI32Enum(task, wide, &mode, error.variable()), -89000);
    EXPECT_EQ(held(kWideCount), korvo::tHeldValue(int64_t{4}));

    EXPECT_EQ(getTaskI32(task, tAttributeID{0x7AFF}, &number, error.variable()), -200452);
    EXPECT_EQ(number, 0);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Attribute: 0x7AFF"), HasSubstr("Task: T")));
}

TEST_F(TaskAccessors, RefuseAMissingValueOrTaskBeforeAskingTheFramework)
{
    watch();
    EXPECT_EQ(getTaskI32(task, tAttributeID{kCount}, nullptr, error.variable()), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    EXPECT_THAT(tracedCall(),
                StartsWith(tracedOnTask("getTaskI32") +
                           R"(, attributeID:100=31234) -> (extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_EQ(setTaskWstring(task, tAttributeID{kNote}, nullptr, nullptr), -200604);
    EXPECT_EQ(getTaskWstringVtr(task, tAttributeID{kTags}, nullptr, nullptr), -50352) << "read, but not delivered";
    EXPECT_THAT(korvo::journal().take("getTaskAttribute"), ElementsAre("getTaskAttribute(locked task, 31238, texts)"));
    EXPECT_THAT(korvo::journal().take("setTaskAttribute"), IsEmpty());

    KrvDestroyTask(task, nullptr);
    int32_t value = 3;
    EXPECT_EQ(getTaskI32Enum(task, tAttributeID{kMode}, &value, error.variable()), -200604);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(resetTaskI32(task, tAttributeID{kMode}, error.variable()), -200604);
}

TEST_F(TaskAccessors, TraceTheTaskTheIDAndTheValue)
{
    watch();
    int32_t number = 0;
    EXPECT_EQ(getTaskI32Enum(task, tAttributeID{kMode}, &number, error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("getTaskI32Enum") + R"(, attributeID:100=31236) -> (*paramValue:101=10178, )"
                                                             R"(extendedErrorInfoForPeek:110="") = 0)");

    const HostText note("x");
    EXPECT_EQ(setTaskWstring(task, tAttributeID{kNote}, note.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(),
              tracedOnTask("setTaskWstring") + R"(, attributeID:99=31237, paramValue:110="x"))" + kTracedSuccess);

    const HostTexts tags({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(setTaskWstringVtr(task, tAttributeID{kTags}, tags.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("setTaskWstringVtr") +
                                R"(, attributeID:99=31238, paramValue.size:3=6, paramValue[0]:110="a", )"
                                R"(paramValue[1]:110="b", paramValue[2]:110="c", paramValue[3]:110="d", )"
                                R"(paramValue[4]:110="e"))" +
                                kTracedSuccess);

    EXPECT_EQ(resetTaskBool(task, tAttributeID{kFlag}, error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("resetTaskBool") + ", attributeID:99=31233)" + kTracedSuccess);
}

} // namespace
} // namespace nTest
