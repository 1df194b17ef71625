/*
 * Checks the accessors that get, set and reset one attribute of a task's reader or writer, picked
 * by its ID. A test presets the attribute object directly through attribute<T>(), calls an
 * accessor, and compares the returned code, the delivered value or the attribute's fields, the
 * calls that the framework's journal recorded and the trace. The tests of paths use Wirebench's
 * own journal as well. Reading a journal empties it, so each step has to take or drop its entries
 * before the next one is counted. Strategy objects attached to an attribute let a test steer what
 * a commit or a retrieval does.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

// The attributes of the stand-in's reader and writer.
constexpr uint32_t kAutoStart = 0x2A80;       // u32, served as Bool
// Journal and trace write the IDs in decimal, so 0x2A81 appears as 10881 in the expectations. The
// IDs from 0x2A90 on belong to the writer and are looked up through getWriteAttributePtr instead
// of getReadAttributePtr.
constexpr uint32_t kOffset = 0x2A81;          // i32
constexpr uint32_t kLongOffset = 0x2A82;      // i64
constexpr uint32_t kRelativeTo = 0x2A83;      // i32, an enumerated value
constexpr uint32_t kRawDataWidth = 0x2A84;    // u32
constexpr uint32_t kAvailable = 0x2A85;       // u64
constexpr uint32_t kTotalSamples = 0x2A86;    // u64
constexpr uint32_t kChannelsToRead = 0x2A87;  // a text
constexpr uint32_t kLoggingFile = 0x2A88;     // a text that holds a path
constexpr uint32_t kWriteOffset = 0x2A90;     // i32
constexpr uint32_t kWriteLongOffset = 0x2A91; // i64
constexpr uint32_t kRegeneration = 0x2A92;    // i32, an enumerated value
constexpr uint32_t kSpaceAvailable = 0x2A93;  // u32
constexpr uint32_t kWriteTotal = 0x2A94;      // u64

// Returned when the ID names an attribute of another type than the accessor asks for, and equally
// when there is no attribute under the ID.
constexpr int32_t kWrongClass = -89000;

/// A committal or retrieval strategy that answers what it is told, and may replace the value first.
struct Strategy final : nVDMEL200::iAttributeStrategy {
    // The attribute is changed before the status is touched, so a strategy that fails still leaves
    // its value behind. The code is set only while the status is not fatal, which keeps an earlier
    // error, and a code of 0 leaves the status as it came. The answer is returned after a failure
    // too.
    uint32_t invoke(nVDMEL200::iAttribute& attribute, tStatus2& status) override
    {
        ++calls;
        act(attribute);
        if (status.isNotFatal() && code != 0) {
            status.setCode(code);
        }
        return answer;
    }

    int calls = 0;
    int32_t code = 0;
    // For a commit, 1 lets the accessor mark the task as not verified, and 0 makes it leave the
    // mark out.
    uint32_t answer = 1;
    // An empty function instead of an unset one, because invoke calls it without a check and an
    // unset std::function throws when called.
    std::function<void(nVDMEL200::iAttribute&)> act = [](nVDMEL200::iAttribute&) {};
};

/// A path variable of the caller's, which it destroys.
struct PathVariable {
    // Goes through Wirebench itself and so makes an FStringToPath call of its own. Tests that
    // count those calls build their variables before watch().
    explicit PathVariable(const std::string& text) { HOST(nWirebench, FStringToPath)(HostText(text), &path); }
    // A copy would hold the same path, and both destructors would destroy it.
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;
    ~PathVariable() { HOST(nWirebench, FDestroyPath)(path); }

    std::string text() const
    {
        HostText text(nullptr);
        const bool isPath = HOST(nWirebench, FPathToFileSystemDSString)(path, text.variable()) == 0;
        return isPath ? text.text() : "not a path";
    }

    // Getters receive its address and may put another path here. The destructor destroys whichever
    // one is held at the end.
    HostPath path = nullptr;
};

class ReaderAccessors : public TaskTest {
protected:
    // The held object itself, so a test can preset values or attach a strategy without an
    // accessor. T has to be the type that the framework keeps, such as int64_t for kLongOffset,
    // not the narrower type that an accessor delivers.
    template <class T>
    nVDMEL200::tAttributeOf<T>& attribute(uint32_t id) const
    {
        return attributeOf<T>(task, id);
    }

    /// State, desired and actual value.
    template <class T>
    std::string fieldsOf(uint32_t id) const
    {
        // After a successful set this reads for instance "1 -5 -5", after a reset "0 5 5": the
        // state is 1 for a value that was set and 0 for the default.
        const auto& held = attribute<T>(id);
        return describe(held.state) + ' ' + describe(held.desiredValue) + ' ' + describe(held.actualValue);
    }

    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        // Taking empties the record, so the result covers what happened since the last take.
        // Without the name entries the rest can be compared exactly, order included.
        std::vector<std::string> calls = korvo::journal().take();
        std::erase(calls, "getTaskName()");
        return calls;
    }

    static size_t marks() { return korvo::journal().take("setAttributeStateNotVerified").size(); }

    /// How many times an attribute was looked up.
    static size_t lookups()
    {
        // Matched by the start of the entry, since the ID that follows varies. The whole record is
        // taken, so the next count begins at zero.
        return std::ranges::count_if(korvo::journal().take(), [](const std::string& call) {
            return call.starts_with("getReadAttributePtr") || call.starts_with("getWriteAttributePtr");
        });
    }

    tAttributeID id(uint32_t value) const { return tAttributeID{value}; }

    // Declared before active because members are initialised in the order of their declaration,
    // and active points into this object.
    HostText activeText{"Dev1/in0"};
    /// Only traced.
    const HostStringInput* const active = activeText.variable();
    HostStringHandle* const errorText = error.variable();
};

TEST_F(ReaderAccessors, GettersVerifyTheTaskThenReadTheOneAttributeOfTheID)
{
    // Presets go into actualValue, the field that the getters deliver. The 2 has to come out as
    // the Bool 1, -12 has to keep its sign, and 4000000000 is above 2147483647, so it would change
    // if it passed through a signed number.
    attribute<uint32_t>(kAutoStart).actualValue = 2;
    attribute<int32_t>(kOffset).actualValue = -12;
    attribute<uint32_t>(kRawDataWidth).actualValue = 4000000000;
    attribute<tWideString>(kChannelsToRead).actualValue = tWideString(u"Dev1/in0");
    attribute<int32_t>(kWriteOffset).actualValue = 9;

    HostBoolean boolean = 0;
    int32_t number = 0;
    uint32_t unsignedNumber = 0;
    uint64_t wide = 0;
    HostText text("old");
    const struct {
        std::function<int32_t()> get;
        std::function<std::string()> value;
        std::string expected, traced, lookup;
    } cases[] = {
        {[&] { return getReaderBoolAP(task, active, id(kAutoStart), &boolean, errorText); },
         [&] { return describe(boolean); }, "1", "*paramValue:21/1=1", "getReadAttributePtr(locked task, 10880)"},
        {[&] { return getReaderI32AP(task, active, id(kOffset), &number, errorText); },
         [&] { return describe(number); }, "-12", "*paramValue:3=-12", "getReadAttributePtr(locked task, 10881)"},
        {[&] { return getReaderI32EnumAP(task, active, id(kRelativeTo), &number, errorText); },
         [&] { return describe(number); }, "10425", "*paramValue:101=10425", "getReadAttributePtr(locked task, 10883)"},
        {[&] { return getReaderU32AP(task, active, id(kRawDataWidth), &unsignedNumber, errorText); },
         [&] { return describe(unsignedNumber); }, "4000000000", "*paramValue:1=4000000000",
         "getReadAttributePtr(locked task, 10884)"},
        {[&] { return getReaderU64AP(task, active, id(kTotalSamples), &wide, errorText); },
         [&] { return describe(wide); }, "1099511627776", "*paramValue:95=1099511627776",
         "getReadAttributePtr(locked task, 10886)"},
        {[&] { return getReaderWstringAP(task, active, id(kChannelsToRead), text.variable(), errorText); },
         [&] { return text.text(); }, "Dev1/in0", R"(paramValue:110="Dev1/in0")",
         "getReadAttributePtr(locked task, 10887)"},
        {[&] { return getWriterI32AP(task, active, id(kWriteOffset), &number, errorText); },
         [&] { return describe(number); }, "9", "*paramValue:3=9", "getWriteAttributePtr(locked task, 10896)"},
        {[&] { return getWriterI32EnumAP(task, active, id(kRegeneration), &number, errorText); },
         [&] { return describe(number); }, "10097", "*paramValue:101=10097",
         "getWriteAttributePtr(locked task, 10898)"},
        {[&] { return getWriterU32AP(task, active, id(kSpaceAvailable), &unsignedNumber, errorText); },
         [&] { return describe(unsignedNumber); }, "4096", "*paramValue:1=4096",
         "getWriteAttributePtr(locked task, 10899)"},
    };
    const std::u16string activeChannels(task->activeChannels.view());
    watch();
    for (const auto& [get, value, expected, traced, lookup] : cases) {
        EXPECT_EQ(get(), 0);
        EXPECT_EQ(value(), expected);
        EXPECT_THAT(frameworkCalls(), ElementsAre("verifyAttributes(locked task)", lookup));
        // The ID is cut out of the expected lookup: in "getReadAttributePtr(locked task, 10881)"
        // the five characters after ", " are 10881. This relies on IDs of five decimal digits.
        EXPECT_THAT(tracedCall(), EndsWith(R"(activeProperty:110="Dev1/in0", attributeID:100=)" +
                                           lookup.substr(lookup.find(", ") + 2, 5) + ") -> (" + traced +
                                           R"(, extendedErrorInfoForPeek:110="") = 0)"));
    }
    // The text selects nothing, and is left where it was.
    EXPECT_EQ(task->activeChannels.view(), activeChannels);
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ReaderAccessors, SettersChangeAndMarkTheTaskUnlessTheUserHasSetThatValue)
{
    // Neither 0 nor 1, to tell the two places apart: the trace shows the caller's 7, while the
    // attribute holds 1.
    const HostBoolean yes = 7;
    const int32_t offset = -5;
    const int32_t relativeTo = 10426;
    const uint32_t width = 4000000000;
    const uint64_t total = 5000000000;
    HostText channels(" Dev1/in1 ");
    const struct {
        std::function<int32_t()> set;
        std::function<std::string()> fields;
        std::string expected, traced;
    } cases[] = {
        {[&] { return setReaderBoolAP(task, active, id(kAutoStart), &yes, errorText); },
         [&] { return fieldsOf<uint32_t>(kAutoStart); }, "1 1 1", "*paramValue:21/1=7"},
        {[&] { return setReaderI32AP(task, active, id(kOffset), &offset, errorText); },
         [&] { return fieldsOf<int32_t>(kOffset); }, "1 -5 -5", "*paramValue:3=-5"},
        {[&] { return setReaderI32EnumAP(task, active, id(kRelativeTo), &relativeTo, errorText); },
         [&] { return fieldsOf<int32_t>(kRelativeTo); }, "1 10426 10426", "*paramValue:101=10426"},
        {[&] { return setReaderU32AP(task, active, id(kRawDataWidth), &width, errorText); },
         [&] { return fieldsOf<uint32_t>(kRawDataWidth); }, "1 4000000000 4000000000", "*paramValue:1=4000000000"},
        {[&] { return setReaderU64AP(task, active, id(kTotalSamples), &total, errorText); },
         [&] { return fieldsOf<uint64_t>(kTotalSamples); }, "1 5000000000 5000000000", "*paramValue:95=5000000000"},
        {[&] { return setReaderWstringAP(task, active, id(kChannelsToRead), channels.variable(), errorText); },
         [&] { return fieldsOf<tWideString>(kChannelsToRead); }, R"(1 "Dev1/in1" "Dev1/in1")",
         R"(paramValue:110=" Dev1/in1 ")"},
        {[&] { return setWriterI32AP(task, active, id(kWriteOffset), &offset, errorText); },
         [&] { return fieldsOf<int32_t>(kWriteOffset); }, "1 -5 -5", "*paramValue:3=-5"},
        {[&] { return setWriterI32EnumAP(task, active, id(kRegeneration), &relativeTo, errorText); },
         [&] { return fieldsOf<int32_t>(kRegeneration); }, "1 10426 10426", "*paramValue:101=10426"},
    };
    watch();
    for (const auto& [set, fields, expected, traced] : cases) {
        EXPECT_EQ(set(), 0);
        EXPECT_EQ(fields(), expected);
        EXPECT_EQ(marks(), 1);
        EXPECT_THAT(tracedCall(), HasSubstr(", " + traced + ") -> ("));

        // Drops the calls of the first set, which gave one mark. The repeated set finds the same
        // value already set by the user, so it returns 0, leaves the fields alone and must not
        // mark the task again.
        korvo::journal().start();
        EXPECT_EQ(set(), 0);
        EXPECT_EQ(fields(), expected);
        EXPECT_THAT(frameworkCalls(), Not(Contains("setAttributeStateNotVerified()")));
        peek().take();
    }

    // Letters that differ only in case make no other text.
    HostText otherCase("DEV1/IN1");
    EXPECT_EQ(setReaderWstringAP(task, active, id(kChannelsToRead), otherCase.variable(), errorText), 0);
    // The spelling that came first stays, which shows that the value was not written a second
    // time.
    EXPECT_EQ(fieldsOf<tWideString>(kChannelsToRead), R"(1 "Dev1/in1" "Dev1/in1")");
    EXPECT_EQ(marks(), 0);
}

TEST_F(ReaderAccessors, SettersOfACommittedAttributeAlwaysCommit)
{
    Strategy commit;
    attribute<uint32_t>(kRawDataWidth).committalStrategy = &commit;
    const uint32_t width = 2;
    korvo::journal().start();

    // The second pass sets 2 again, which would leave no mark on an attribute without a strategy.
    // Here the commit runs both times, and its answer decides: 1 gives one mark, 0 gives none.
    for (const uint32_t answer : {1U, 0U}) {
        commit.answer = answer;
        EXPECT_EQ(setReaderU32AP(task, active, id(kRawDataWidth), &width, errorText), 0);
        EXPECT_EQ(marks(), answer);
    }
    EXPECT_EQ(commit.calls, 2);
    EXPECT_EQ(fieldsOf<uint32_t>(kRawDataWidth), "1 2 2");

    // A commit that fails takes the change back.
    commit.code = -7;
    const uint32_t other = 3;
    // State, desired value and actual value are back at 1, 2 and 2 afterwards, while -7 reaches
    // both the caller and the error text.
    EXPECT_EQ(setReaderU32AP(task, active, id(kRawDataWidth), &other, errorText), -7);
    EXPECT_EQ(fieldsOf<uint32_t>(kRawDataWidth), "1 2 2");
    EXPECT_EQ(marks(), 0);
    EXPECT_THAT(error.text(), HasSubstr("-7"));
}

TEST_F(ReaderAccessors, ResetsMarkTheTaskEvenAtTheDefaultUnlessTheirCommitSaysOtherwise)
{
    const struct {
        std::function<int32_t()> reset;
        std::string lookup;
    } cases[] = {
        {[&] { return resetReaderBoolAP(task, active, id(kAutoStart), errorText); }, "getReadAttributePtr"},
        {[&] { return resetReaderI32AP(task, active, id(kOffset), errorText); }, "getReadAttributePtr"},
        {[&] { return resetReaderI32EnumAP(task, active, id(kRelativeTo), errorText); }, "getReadAttributePtr"},
        {[&] { return resetReaderU32AP(task, active, id(kRawDataWidth), errorText); }, "getReadAttributePtr"},
        {[&] { return resetReaderU64AP(task, active, id(kTotalSamples), errorText); }, "getReadAttributePtr"},
        {[&] { return resetReaderWstringAP(task, active, id(kChannelsToRead), errorText); }, "getReadAttributePtr"},
        {[&] { return resetWriterI32AP(task, active, id(kWriteOffset), errorText); }, "getWriteAttributePtr"},
        {[&] { return resetWriterI32EnumAP(task, active, id(kRegeneration), errorText); }, "getWriteAttributePtr"},
    };
    watch();
    for (const auto& [reset, lookup] : cases) {
        EXPECT_EQ(reset(), 0);
        // A reset does not verify the task first as a getter does: one lookup and one mark are the
        // whole exchange. The attributes still hold their defaults, so the mark does not depend on
        // a changed value.
        EXPECT_THAT(frameworkCalls(), ElementsAre(StartsWith(lookup), "setAttributeStateNotVerified()"));
        EXPECT_THAT(tracedCall(), HasSubstr(R"(, attributeID:99=)"));
    }

    auto& width = attribute<uint32_t>(kRawDataWidth);
    width.desiredValue = width.actualValue = 9;
    width.state = nVDMEL200::tValueState::kSetByUser;
    Strategy commit;
    commit.answer = 0;
    width.committalStrategy = &commit;
    EXPECT_EQ(resetReaderU32AP(task, active, id(kRawDataWidth), errorText), 0);
    EXPECT_EQ(fieldsOf<uint32_t>(kRawDataWidth), "0 2 2");
    EXPECT_EQ(marks(), 0);

    // A commit that fails after a reset takes nothing back.
    width.desiredValue = width.actualValue = 9;
    // A setter in the same position restores the former value. Here the 9 is gone and the default
    // 2 stays, although the caller receives -7.
    commit.code = -7;
    EXPECT_EQ(resetReaderU32AP(task, active, id(kRawDataWidth), errorText), -7);
    EXPECT_EQ(fieldsOf<uint32_t>(kRawDataWidth), "0 2 2");
    EXPECT_EQ(marks(), 0);
}

TEST_F(ReaderAccessors, ThirtyTwoBitNumbersThatTheFrameworkHoldsIn64BitsMustFit)
{
    int32_t number = 0;
    uint32_t unsignedNumber = 0;
    // Presets the 64-bit value and reads it with the given 32-bit getter. The call is a statement
    // of its own because the arguments of std::pair may be evaluated in either order, and number
    // must be described after the getter has written it.
    const auto readI32 = [&](uint32_t wideID, int64_t held, auto get) {
        attribute<int64_t>(wideID).actualValue = held;
        const int32_t code = get(task, active, id(wideID), &number, errorText);
        return std::pair(code, describe(number));
    };
    const auto readU32 = [&](uint32_t wideID, uint64_t held, auto get) {
        attribute<uint64_t>(wideID).actualValue = held;
        const int32_t code = get(task, active, id(wideID), &unsignedNumber, errorText);
        return std::pair(code, describe(unsignedNumber));
    };
    korvo::journal().start();

    // The getter looks for a 32-bit attribute first and then looks the same ID up again as a
    // 64-bit one. Both tries verify the task, hence four calls. -2147483647 is the lowest value
    // that is accepted.
    EXPECT_EQ(readI32(kLongOffset, -2147483647, getReaderI32AP), std::pair(0, "-2147483647"s));
    EXPECT_THAT(frameworkCalls(),
                ElementsAre("verifyAttributes(locked task)", "getReadAttributePtr(locked task, 10882)",
                            "verifyAttributes(locked task)", "getReadAttributePtr(locked task, 10882)"));
    // The output receives the low 32 bits all the same.
    EXPECT_EQ(readI32(kLongOffset, -2147483648, getReaderI32AP), std::pair(-50175, "-2147483648"s));
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    // One above the largest int32_t. The low 32 bits are 80000000 in hexadecimal, which read as a
    // signed number give -2147483648.
    EXPECT_EQ(readI32(kLongOffset, 2147483648, getReaderI32AP), std::pair(-50175, "-2147483648"s));
    // The 1 has to be 64 bits wide, since shifting a 32-bit int by 32 places is undefined. Of
    // 4294967296 + 5 the low half is 5.
    EXPECT_EQ(readI32(kWriteLongOffset, (int64_t{1} << 32) + 5, getWriterI32AP), std::pair(-50175, "5"s));
    EXPECT_EQ(readU32(kAvailable, 4294967295, getReaderU32AP), std::pair(0, "4294967295"s));
    EXPECT_EQ(readU32(kAvailable, uint64_t{1} << 32, getReaderU32AP), std::pair(-50175, "0"s));
    EXPECT_THAT(error.text(), Not(HasSubstr("wbgeneratedAttributes")));
    EXPECT_EQ(readU32(kWriteTotal, (uint64_t{1} << 33) + 6, getWriterU32AP), std::pair(-50175, "6"s));

    // Setters widen the value as its sign says, and resets reach the 64-bit attribute too.
    const int32_t minusOne = -1;
    // Both values have the same 32 bits, all set. The signed setters must store -1 in 64 bits and
    // the unsigned one 4294967295, so a wrong extension would show at once.
    const uint32_t largest = 4294967295;
    EXPECT_EQ(setReaderI32AP(task, active, id(kLongOffset), &minusOne, errorText), 0);
    EXPECT_EQ(setWriterI32AP(task, active, id(kWriteLongOffset), &minusOne, errorText), 0);
    EXPECT_EQ(setReaderU32AP(task, active, id(kAvailable), &largest, errorText), 0);
    EXPECT_EQ(fieldsOf<int64_t>(kLongOffset), "1 -1 -1");
    EXPECT_EQ(fieldsOf<int64_t>(kWriteLongOffset), "1 -1 -1");
    EXPECT_EQ(fieldsOf<uint64_t>(kAvailable), "1 4294967295 4294967295");
    EXPECT_EQ(marks(), 3);
    EXPECT_EQ(resetReaderU32AP(task, active, id(kAvailable), errorText), 0);
    EXPECT_EQ(resetWriterI32AP(task, active, id(kWriteLongOffset), errorText), 0);
    EXPECT_EQ(fieldsOf<uint64_t>(kAvailable), "0 7 7");
    EXPECT_EQ(fieldsOf<int64_t>(kWriteLongOffset), "0 5 5");
    EXPECT_EQ(marks(), 2);
}

TEST_F(ReaderAccessors, AttributesOfAnotherTypeOrNoneAreRefused)
{
    int32_t number = 0;
    uint32_t unsignedNumber = 0;
    HostText text("old");
    const tAttributeID missing{0x9999};
    korvo::journal().start();

    // An enumerated value does not fall back to 64 bits, and keeps its preset.
    EXPECT_EQ(getReaderI32EnumAP(task, active, id(kLongOffset), &number, errorText), kWrongClass);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(setWriterI32EnumAP(task, active, id(kWriteLongOffset), &number, errorText), kWrongClass);
    EXPECT_EQ(fieldsOf<int64_t>(kWriteLongOffset), "0 5 5");
    // One lookup for each of the two calls. A plain 32-bit accessor needs two for an ID that has
    // no 32-bit attribute, as the next call shows.
    EXPECT_EQ(lookups(), 2);

    EXPECT_EQ(getReaderU32AP(task, active, missing, &unsignedNumber, errorText), kWrongClass);
    EXPECT_EQ(lookups(), 2);
    EXPECT_EQ(getReaderWstringAP(task, active, id(kOffset), text.variable(), errorText), kWrongClass);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(resetReaderBoolAP(task, active, missing, errorText), kWrongClass);
    EXPECT_EQ(marks(), 0);

    // A warning of the lookup's gives way; its error stays, and starts no second try.
    korvo::journal().script("getReadAttributePtr", 5);
    EXPECT_EQ(getReaderI32AP(task, active, missing, &number, errorText), kWrongClass);
    korvo::journal().script("getReadAttributePtr", -200088);
    EXPECT_EQ(getReaderI32AP(task, active, id(kOffset), &number, errorText), -200088);
    // Two lookups for the missing ID, whose warning did not stop the second try, and one for the
    // lookup that failed with -200088.
    EXPECT_EQ(lookups(), 3);
}

TEST_F(ReaderAccessors, ACodeRaisedBareKeepsNothingOfTheFrameworksWarningThatItReplaces)
{
    // The framework's warnings name its own source; the codes that the library raises alone must not.
    constexpr uint32_t kInputBufferSize = 0x186C;
    constexpr int32_t kWarning = 12;
    korvo::journal().script("verifyAttributes", kWarning);
    korvo::inject(kInputBufferSize, {(uint64_t{1} << 32) + 2, kWarning});
    attribute<uint64_t>(kAvailable).actualValue = uint64_t{1} << 32;

    int32_t number = 0;
    uint32_t unsignedNumber = 0;
    // Three ways to such a code: an injected value of 4294967298 that does not fit in 32 bits, an
    // attribute that holds 4294967296, and an enumerated read of a 64-bit attribute.
    const struct {
        const char* accessor;
        std::function<int32_t()> get;
        int32_t code;
    } cases[] = {
        {"get186C", [&] { return get186C(task, active, id(kInputBufferSize), &unsignedNumber, errorText); }, -50175},
        {"getReaderU32AP", [&] { return getReaderU32AP(task, active, id(kAvailable), &unsignedNumber, errorText); },
         -50175},
        {"getReaderI32EnumAP", [&] { return getReaderI32EnumAP(task, active, id(kLongOffset), &number, errorText); },
         kWrongClass},
    };
    for (const auto& [accessor, get, code] : cases) {
        SCOPED_TRACE(accessor);
        EXPECT_EQ(get(), code);
        EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), Not(HasSubstr("Source:"))));
    }
}

TEST_F(ReaderAccessors, GettersDeliverWhatTheirRetrievalLeavesEvenWhenItFails)
{
    Strategy retrieval;
    // The cast is not checked at run time, so this strategy may be attached to uint32_t attributes
    // only. It changes the value just before the getter reads it.
    retrieval.act = [](nVDMEL200::iAttribute& attribute) {
        static_cast<nVDMEL200::tAttributeOf<uint32_t>&>(attribute).actualValue = 77;
    };
    attribute<uint32_t>(kRawDataWidth).retrievalStrategy = &retrieval;
    uint32_t width = 0;
    EXPECT_EQ(getReaderU32AP(task, active, id(kRawDataWidth), &width, errorText), 0);
    EXPECT_EQ(width, 77);

    retrieval.code = -7;
    // Put back to 2, so an output of 2 would mean that the value was read before the strategy ran.
    attribute<uint32_t>(kRawDataWidth).actualValue = 2;
    EXPECT_EQ(getReaderU32AP(task, active, id(kRawDataWidth), &width, errorText), -7);
    EXPECT_EQ(width, 77);

    // A text that failed is no text.
    Strategy failing;
    // A second strategy that changes nothing, because the first one would treat this text
    // attribute as a uint32_t one.
    failing.code = -7;
    attribute<tWideString>(kChannelsToRead).retrievalStrategy = &failing;
    attribute<tWideString>(kChannelsToRead).actualValue = tWideString(u"Dev1/in0");
    HostText text("old");
    EXPECT_EQ(getReaderWstringAP(task, active, id(kChannelsToRead), text.variable(), errorText), -7);
    EXPECT_EQ(text.text(), "");
}

TEST_F(ReaderAccessors, RefuseAMissingValuePointerBeforeTheFrameworkIsAsked)
{
    const std::function<int32_t()> calls[] = {
        [&] { return getReaderBoolAP(task, active, id(kAutoStart), nullptr, errorText); },
        [&] { return getReaderI32AP(task, active, id(kOffset), nullptr, errorText); },
        [&] { return getReaderU64AP(task, active, id(kTotalSamples), nullptr, errorText); },
        [&] { return getReaderWstringAP(task, active, id(kChannelsToRead), nullptr, errorText); },
        [&] { return getWriterU32AP(task, active, id(kSpaceAvailable), nullptr, errorText); },
        [&] { return setReaderBoolAP(task, active, id(kAutoStart), nullptr, errorText); },
        [&] { return setReaderU32AP(task, active, id(kRawDataWidth), nullptr, errorText); },
        [&] { return setReaderWstringAP(task, active, id(kChannelsToRead), nullptr, errorText); },
        [&] { return setWriterI32EnumAP(task, active, id(kRegeneration), nullptr, errorText); },
    };
    watch();
    for (const auto& call : calls) {
        EXPECT_EQ(call(), -200604);
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
        // Emptied in each round, so the text checked next has to come from that round's own call.
        error.dispose();
        EXPECT_THAT(tracedCall(), AllOf(Not(HasSubstr("*paramValue")), HasSubstr(") = -200604")));
    }
}

TEST_F(ReaderAccessors, DoublesAreTheFrameworksConversionOf64BitNumbers)
{
    double value = -1;
    watch();
    // The value is 2 to the 40th, which a double holds exactly, so plain equality is enough here
    // and for the 2 to the 33rd below.
    EXPECT_EQ(getReaderF64U64AP(task, active, id(kTotalSamples), &value, errorText), 0);
    EXPECT_EQ(value, 1099511627776.0);
    EXPECT_THAT(frameworkCalls(),
                ElementsAre("verifyAttributes(locked task)", "getReadAttributePtr(locked task, 10886)",
                            "u64_convertToF64(1099511627776)"));
    EXPECT_THAT(tracedCall(), HasSubstr("(*paramValue:19=1099511627776, "));
    EXPECT_EQ(getWriterF64U64AP(task, active, id(kWriteTotal), &value, errorText), 0);
    EXPECT_EQ(value, 8589934592.0);

    // Neither a 32-bit attribute nor a refused conversion delivers anything.
    EXPECT_EQ(getReaderF64U64AP(task, active, id(kRawDataWidth), &value, errorText), kWrongClass);
    EXPECT_EQ(value, 0);
    korvo::journal().script("u64_convertToF64", -200394);
    // Set again, since the 0 left by the previous failure would hide whether this call writes one.
    value = -1;
    EXPECT_EQ(getWriterF64U64AP(task, active, id(kWriteTotal), &value, errorText), -200394);
    EXPECT_EQ(value, 0);
}

TEST_F(ReaderAccessors, PathsAreKeptAsTheirFileSystemText)
{
    PathVariable path("C:\\Old");
    attribute<tWideString>(kLoggingFile).actualValue = tWideString(u"C:\\Data\\reads.log");
    watch();
    // The attribute is read as a text, which Wirebench then turns into the path, so a single
    // FStringToPath with that text is expected.
    EXPECT_EQ(getReaderPathStringAP(task, active, id(kLoggingFile), &path.path, errorText), 0);
    EXPECT_EQ(path.text(), "C:\\Data\\reads.log");
    EXPECT_THAT(host().journal().take("FStringToPath"), ElementsAre(R"(FStringToPath("C:\Data\reads.log"))"));
    EXPECT_EQ(tracedCall(), tracedOnTask("getReaderPathStringAP") +
                                R"(, activeProperty:110="Dev1/in0", attributeID:100=10888) -> )"
                                R"((pathStrTemp:110="C:\Data\reads.log", extendedErrorInfoForPeek:110="") = 0)");

    // White space is part of a path.
    PathVariable other(" D:\\My logs\\b.log");
    korvo::journal().start();
    EXPECT_EQ(setReaderPathStringAP(task, active, id(kLoggingFile), &other.path, errorText), 0);
    // The leading blank survives in both values, whereas setReaderWstringAP trims the text it is
    // given.
    EXPECT_EQ(fieldsOf<tWideString>(kLoggingFile), R"(1 " D:\My logs\b.log" " D:\My logs\b.log")");
    EXPECT_THAT(frameworkCalls(),
                ElementsAre("getReadAttributePtr(locked task, 10888)", "setAttributeStateNotVerified()"));
    EXPECT_THAT(tracedCall(), EndsWith(R"(attributeID:99=10888, pathStrTemp:110=" D:\My logs\b.log") -> )"
                                       R"((extendedErrorInfoForPeek:110="") = 0)"));

    EXPECT_EQ(resetReaderPathStringAP(task, active, id(kLoggingFile), errorText), 0);
    EXPECT_EQ(fieldsOf<tWideString>(kLoggingFile), R"(0 "" "")");
    EXPECT_EQ(marks(), 1);
}

TEST_F(ReaderAccessors, PathsThatWirebenchRefusesAreNotPaths)
{
    PathVariable path("C:\\Old");
    watch();

    // A text that is no path is Wirebench's answer, which is a warning here, and leaves the path alone.
    attribute<tWideString>(kLoggingFile).actualValue = tWideString(u"C:\\a|b");
    EXPECT_EQ(getReaderPathStringAP(task, active, id(kLoggingFile), &path.path, errorText), nStandIn::kHostBadPath);
    EXPECT_EQ(path.text(), "C:\\Old");
    // The refused text above gave a warning and kept the old path. A conversion that ends in an
    // error leaves the caller with something that is no path.
    host().journal().script("FStringToPath", -5);
    EXPECT_EQ(getReaderPathStringAP(task, active, id(kLoggingFile), &path.path, errorText), -5);
    EXPECT_EQ(path.text(), "not a path");
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    // Ends the scripted -5 before the next variable is built, as its constructor calls
    // FStringToPath too.
    host().journal().reset();

    // Nor is anything that a failed read leaves, and Wirebench is not asked to make one of it.
    PathVariable another("C:\\Old");
    watch();
    // kOffset holds an int32_t, so the read fails before there is a text. The old path is replaced
    // even so, and the caller cannot mistake it for a result.
    EXPECT_EQ(getReaderPathStringAP(task, active, id(kOffset), &another.path, errorText), kWrongClass);
    EXPECT_EQ(another.text(), "not a path");
    EXPECT_THAT(host().journal().take("FStringToPath"), IsEmpty());
    EXPECT_THAT(tracedCall(), HasSubstr(R"(attributeID:100=10881) -> (extendedErrorInfoForPeek:110=)"));

    EXPECT_EQ(getReaderPathStringAP(task, active, id(kLoggingFile), nullptr, errorText), -200604);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(attributeID:100=10888) -> (paramValue:110="", extendedErrorInfoForPeek)"));

    // A path that has no file-system text sets nothing.
    korvo::journal().start();
    // The failed read above turned another into no path, which is the input needed here. The
    // setter asks for the path's text before it looks the attribute up, so its failure leaves the
    // attribute as it was, with the actual value preset earlier.
    EXPECT_EQ(setReaderPathStringAP(task, active, id(kLoggingFile), &another.path, errorText), -50150);
    EXPECT_THAT(frameworkCalls(), IsEmpty());
    EXPECT_EQ(fieldsOf<tWideString>(kLoggingFile), R"(0 "" "C:\a|b")");
    EXPECT_THAT(tracedCall(), HasSubstr(R"(attributeID:99=10888) -> )"));
}

} // namespace
} // namespace nTest
