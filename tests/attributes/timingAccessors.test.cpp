/*
 * Exercises the get, set and reset calls for a task's timing attributes the way a host program
 * makes them, with host strings, arrays and error handles. A call names an attribute by its ID and
 * passes an active property, the text that says which channels are meant. The tests compare return
 * codes, delivered values, error texts and traces, and look at the stored attribute or the journal
 * of framework calls where the call's own results do not tell enough. The steps of a test share
 * the scene's attributes, so the order of set, get and reset matters.
 */
#include "support/taskTest.h"

#include <sstream>

namespace nTest {
namespace {

// The scene's timing attributes, one of each kind and form.
constexpr tAttributeID kMode{0x1300};             // i32
// Reached through the Bool accessors, although it is held as a 32-bit number.
constexpr tAttributeID kRisingEdge{0x1301};       // u32
constexpr tAttributeID kTimebaseRate{0x1303};     // observable double
constexpr tAttributeID kClockTerminal{0x1304};    // text
constexpr tAttributeID kTimebaseTerminal{0x1305}; // observable text
constexpr tAttributeID kSyncTerminals{0x1306};    // texts
constexpr tAttributeID kDivisor{0x1307};          // u32
// That is 4294967301, which does not fit in 32 bits. Its low 32 bits are 5, the value that the U32
// getters deliver beside their error.
constexpr tAttributeID kTimebaseDivisor{0x1308};  // u64, 2^32 + 5
constexpr tAttributeID kActiveEdge{0x1309};       // observable i32
constexpr tAttributeID kDelays{0x130A};           // doubles
constexpr tAttributeID kTimingTypes{0x130B};      // i32s
constexpr tAttributeID kDescription{0x130C};      // text
constexpr tAttributeID kMasterChannel{0x130D};    // observable channel name
// Reached in two ways: as a double through F64U64 and as a 32-bit number through U32U64.
constexpr tAttributeID kSamples{0x1310};          // u64
constexpr tAttributeID kRate{0x1344};             // double
constexpr tAttributeID kStartTrigger{0x1393};     // text, read from the trigger masters
// No attribute of the scene has this ID, so a call with it fails with -200452. The journal shows
// it in decimal, as 30583.
constexpr tAttributeID kNone{0x7777};

class TimingAccessors : public TaskTest {
protected:
    // Reads the stored value straight from the attribute, past the accessors. T has to be the type
    // in which the attribute holds it, such as uint64_t for kSamples, and not the type that the
    // accessor delivers.
    template <class T>
    T actual(uint32_t id) const
    {
        return attributeOf<T>(task, id).actualValue;
    }

    // The active property that the last call left on the task. It is kept as given, neither
    // expanded nor trimmed.
    std::string activeChannels() const { return toUtf8(task->activeChannels); }

    HostText channels{"Dev1/in0"};
    // Points into channels, which has to stay declared before it because members are initialised
    // in the order of their declaration.
    const HostStringInput* const active = channels.variable();
};

/// An attribute of a test's own, whose default is in force and which nothing blocks.
template <class Attribute>
struct Held final : Attribute, nVDMEL200::iStateValidator {
    // Each Held has the ID kTimebaseRate, so an observable and a plain one can stand under the
    // same number.
    explicit Held(const typename Attribute::tValue& value) : Attribute(kTimebaseRate)
    {
        // The object is its own validator and so holds a pointer to itself; a memberwise copy
        // would still point at the original.
        this->stateValidator = this;
        this->state = nVDMEL200::tValueState::kDefault;
        // The three values start out equal, so a reset can later be told from a value that was
        // set: 7 goes back to 1.
        this->defaultValue = this->desiredValue = this->actualValue = value;
    }

    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};

// Counts the notifications and leaves the status alone, so it never turns a change down.
struct Observer final : nVDMEL200::iAttributeObserver {
    void notify(const nVDMEL200::iAttribute& /*before*/, nVDMEL200::iAttribute& /*attribute*/,
                tStatus2& /*status*/) override
    {
        ++calls;
    }

    int calls = 0;
};

// The prefix is written as plain text because std::showbase together with std::uppercase would
// give 0X. kDelays becomes 0x130A.
std::string hex(tAttributeID id)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << uint32_t{id};
    return text.str();
}

/// The part of a trace that an accessor of the scene's task logs before its own value.
std::string traced(const std::string& name, tAttributeID id, const std::string& activeProperty = "Dev1/in0")
{
    // Getters trace the ID under the number 100, setters and resets under 99. The result stops
    // after the ID without a closing bracket, so the caller adds either the bracket or further
    // parameters.
    const char* idType = name.starts_with("get") ? ":100=" : ":99=";
    return tracedOnTask(name) + R"(, activeProperty:110=")" + activeProperty + R"(", attributeID)" + idType +
           describe(id);
}

// Puts each number type through the same round: set, get, reset and get again, then the three
// calls with an ID that does not exist. The table holds what differs between the types.
TEST_F(TimingAccessors, OfNumbersGetSetAndResetTheirAttribute)
{
    const struct {
        std::string type;
        tAttributeID id;
        std::function<int32_t(tAttributeID, HostStringHandle*)> set;
        std::function<int32_t(tAttributeID, std::string&, HostStringHandle*)> get;
        std::function<int32_t(tAttributeID, HostStringHandle*)> reset;
        std::string setTraced, gotTraced, defaultGot;
    } cases[] = {
        {"Bool", kRisingEdge,
         [&](tAttributeID id, HostStringHandle* e) {
             // A host flag may hold another number than 1. The setter traces the 7 as it came,
             // while the getter gives back 1.
             const HostBoolean value = 7;
             return setTimingBoolAP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             // The presets of 9 in these getters match no expected result, so a call that wrote
             // nothing would show.
             HostBoolean value = 9;
             const int32_t code = getTimingBoolAP(task, active, id, &value, e);
             // The stored value is added only after a success, because with kNone there is no
             // attribute to look up. A reset flag gives 0/0, a failed read a bare 0.
             got = describe(int{value}) + (code == 0 ? "/" + describe(actual<uint32_t>(id)) : "");
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingBoolAP(task, active, id, e); },
         "*paramValue:21/1=7", "*paramValue:21/1=1", "0/0"},
        {"F64", kRate,
         [&](tAttributeID id, HostStringHandle* e) {
             const double value = 2.5;
             return setTimingF64AP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             double value = 9;
             const int32_t code = getTimingF64AP(task, active, id, &value, e);
             got = describe(value);
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingF64AP(task, active, id, e); },
         "*paramValue:19=2.5", "*paramValue:19=2.5", "1000"},
        {"F64Observable", kTimebaseRate,
         [&](tAttributeID id, HostStringHandle* e) {
             const double value = 2.5;
             return setTimingF64ObservableAP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             double value = 9;
             const int32_t code = getTimingF64ObservableAP(task, active, id, &value, e);
             got = describe(value);
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingF64ObservableAP(task, active, id, e); },
         "*paramValue:19=2.5", "*paramValue:19=2.5", "2e+07"},
        {"F64U64", kSamples,
         [&](tAttributeID id, HostStringHandle* e) {
             // The attribute holds whole numbers, so 2.5 is rounded on its way in. The half goes
             // up to 3, not to the even 2.
             const double value = 2.5;
             return setTimingF64U64AP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             double value = 9;
             const int32_t code = getTimingF64U64AP(task, active, id, &value, e);
             got = describe(value) + (code == 0 ? "/" + describe(actual<uint64_t>(id)) : "");
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingF64U64AP(task, active, id, e); },
         "*paramValue:19=2.5", "*paramValue:19=3", "1000/1000"},
        {"I32Enum", kMode,
         [&](tAttributeID id, HostStringHandle* e) {
             const int32_t value = 10123;
             return setTimingI32EnumAP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             int32_t value = 9;
             const int32_t code = getTimingI32EnumAP(task, active, id, &value, e);
             got = describe(value);
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingI32EnumAP(task, active, id, e); },
         "*paramValue:101=10123", "*paramValue:101=10123", "10178"},
        {"I32EnumObservable", kActiveEdge,
         [&](tAttributeID id, HostStringHandle* e) {
             const int32_t value = 10171;
             return setTimingI32EnumObservableAP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             int32_t value = 9;
             const int32_t code = getTimingI32EnumObservableAP(task, active, id, &value, e);
             got = describe(value);
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingI32EnumObservableAP(task, active, id, e); },
         "*paramValue:101=10171", "*paramValue:101=10171", "10280"},
        {"U32", kDivisor,
         [&](tAttributeID id, HostStringHandle* e) {
             // Above 2147483647, the largest signed 32-bit number, so a detour through int32_t
             // would show as a negative value.
             const uint32_t value = 4000000000;
             return setTimingU32AP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             uint32_t value = 9;
             const int32_t code = getTimingU32AP(task, active, id, &value, e);
             got = describe(value);
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingU32AP(task, active, id, e); },
         "*paramValue:1=4000000000", "*paramValue:1=4000000000", "4"},
        {"U32U64", kSamples,
         [&](tAttributeID id, HostStringHandle* e) {
             // Below 4294967296, so the 64-bit attribute can give it back in 32 bits without an
             // error.
             const uint32_t value = 4000000000;
             return setTimingU32U64AP(task, active, id, &value, e);
         },
         [&](tAttributeID id, std::string& got, HostStringHandle* e) {
             uint32_t value = 9;
             const int32_t code = getTimingU32U64AP(task, active, id, &value, e);
             got = describe(value) + (code == 0 ? "/" + describe(actual<uint64_t>(id)) : "");
             return code;
         },
         [&](tAttributeID id, HostStringHandle* e) { return resetTimingU32U64AP(task, active, id, e); },
         "*paramValue:1=4000000000", "*paramValue:1=4000000000", "1000/1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Goes into the calls that succeed and still reads "old" after them: a success does not
        // write to the host's error text, although the getter's trace reports an empty one.
        HostText untouched("old");
        std::string got;
        watch();
        EXPECT_EQ(c.set(c.id, untouched.variable()), 0);
        EXPECT_EQ(tracedCall(), traced("setTiming" + c.type + "AP", c.id) + ", " + c.setTraced + ")" + kTracedSuccess);
        EXPECT_EQ(c.get(c.id, got, untouched.variable()), 0);
        EXPECT_EQ(tracedCall(), traced("getTiming" + c.type + "AP", c.id) + ") -> (" + c.gotTraced +
                                    R"(, extendedErrorInfoForPeek:110="") = 0)");
        EXPECT_EQ(c.reset(c.id, untouched.variable()), 0);
        EXPECT_EQ(tracedCall(), traced("resetTiming" + c.type + "AP", c.id) + ")" + kTracedSuccess);
        EXPECT_EQ(c.get(c.id, got, untouched.variable()), 0);
        // The default comes back, so the reset did reach the attribute and did not merely return
        // 0.
        EXPECT_EQ(got, c.defaultGot);
        EXPECT_EQ(untouched.text(), "old");

        // A failed read leaves the preset, or false.
        EXPECT_EQ(c.get(kNone, got, error.variable()), -200452);
        // The I32 types are preset to -1 and the others to 0. The types that append the stored
        // value give a bare 0 here, since it is left out after a failure.
        EXPECT_EQ(got, c.type.starts_with("I32") ? "-1" : "0");
        EXPECT_THAT(error.text(), StartsWith("Error -200452"));
        // Without an error handle the failure is still returned as the code.
        EXPECT_EQ(c.set(kNone, nullptr), -200452);
        EXPECT_EQ(c.reset(kNone, nullptr), -200452);
    }
}

// Follows the active property from the call to the task and on to the framework, where the journal
// shows the expanded channel names and the list that was asked for.
TEST_F(TimingAccessors, ReachWhatTheActivePropertyNames)
{
    double rate = 0;
    watch();
    // The range Dev1/in0:1 stands for two channels. The framework is asked for Dev1/in0 and
    // Dev1/in1, while the task keeps the short text.
    EXPECT_EQ(getTimingF64AP(task, "Dev1/in0:1"_h.variable(), kRate, &rate, error.variable()), 0);
    EXPECT_EQ(activeChannels(), "Dev1/in0:1");
    // The journal gives IDs in decimal: 4932 is 0x1344, which is kRate.
    EXPECT_THAT(
        korvo::journal().take(),
        AllOf(Contains(R"(parseColonSyntaxStringToListW("Dev1/in0:1"))"),
              Contains(R"(getClockMasterTimingAttributePtrList(locked task, ["Dev1/in0", "Dev1/in1"], 4932))")));
    tracedCall();

    // The trigger attributes are read from the trigger masters; only the getters tell the two apart.
    HostText terminal;
    // The getter asks the trigger masters for 5011, which is 0x1393. The reset below asks for the
    // same ID through the general list.
    EXPECT_EQ(getTimingTerminalAP(task, active, kStartTrigger, terminal.variable(), error.variable()), 0);
    EXPECT_THAT(korvo::journal().take(),
                Contains(R"(getTriggerMasterTimingAttributePtrList(locked task, ["Dev1/in0"], 5011))"));
    EXPECT_EQ(resetTimingTerminalAP(task, active, kStartTrigger, error.variable()), 0);
    EXPECT_THAT(korvo::journal().take(), Contains(R"(getTimingAttributePtrList(locked task, ["Dev1/in0"], 5011))"));
    peek().take();

    // Absent or empty, it is empty, and it stays with the task after a failure.
    HostText empty(""), absent(nullptr);
    for (const HostStringInput* activeProperty :
         std::array<const HostStringInput*, 3>{nullptr, absent.variable(), empty.variable()}) {
        // The old text shows that the call itself writes the empty one, even though it then fails
        // over the unknown ID.
        task->activeChannels = tWideString(u"before");
        EXPECT_EQ(getTimingF64AP(task, activeProperty, kNone, &rate, error.variable()), -200452);
        EXPECT_EQ(activeChannels(), "");
        EXPECT_THAT(korvo::journal().take(), Contains("getClockMasterTimingAttributePtrList(locked task, [], 30583)"));
        EXPECT_THAT(tracedCall(), StartsWith(traced("getTimingF64AP", kNone, "") + ") -> "));
    }
    // A setter that fails leaves its active property on the task as well, with the spaces still
    // around it.
    EXPECT_EQ(setTimingF64AP(task, " Dev1/in3 "_h.variable(), kNone, &rate, error.variable()), -200452);
    EXPECT_EQ(activeChannels(), " Dev1/in3 ");
}

TEST_F(TimingAccessors, OfThirtyTwoBitNumbersReachSixtyFourBitAttributes)
{
    uint32_t value = 9;
    // The U32 accessors try again in 64 bits; U32U64 knows it from the start. Both refuse a value that is too large.
    EXPECT_EQ(getTimingU32AP(task, active, kTimebaseDivisor, &value, error.variable()), -50175);
    // The variable is written in spite of the error and receives the low 32 bits, so 2^32 + 5
    // leaves 5. A caller has to look at the code before using the value.
    EXPECT_EQ(value, 5U);
    EXPECT_THAT(error.text(), HasSubstr("-50175"));
    value = 9;
    EXPECT_EQ(getTimingU32U64AP(task, active, kTimebaseDivisor, &value, error.variable()), -50175);
    EXPECT_EQ(value, 5U);

    // Below the limit of 4294967296, so it passes in both directions without an error.
    const uint32_t large = 4000000000;
    EXPECT_EQ(setTimingU32AP(task, active, kTimebaseDivisor, &large, error.variable()), 0);
    EXPECT_EQ(actual<uint64_t>(kTimebaseDivisor), 4000000000U);
    EXPECT_EQ(getTimingU32AP(task, active, kTimebaseDivisor, &value, error.variable()), 0);
    EXPECT_EQ(value, 4000000000U);

    // Written straight into the attribute, since no 32-bit setter could carry it. 2^32 is the
    // smallest value that does not fit, and its low 32 bits are all zero. The variable held
    // 4000000000 before, so the 0 comes from this call.
    attributeOf<uint64_t>(task, kTimebaseDivisor).actualValue = uint64_t{1} << 32;
    EXPECT_EQ(getTimingU32AP(task, active, kTimebaseDivisor, &value, error.variable()), -50175);
    EXPECT_EQ(value, 0U);

    // The reset finds the 64-bit attribute too and brings back the scene's default.
    EXPECT_EQ(resetTimingU32AP(task, active, kTimebaseDivisor, error.variable()), 0);
    EXPECT_EQ(actual<uint64_t>(kTimebaseDivisor), (uint64_t{1} << 32) + 5);

    // Other types do not try again.
    int32_t mode = 0;
    // The enumeration getter stops at the wrong type with -89000, and the variable gets its preset
    // instead of the low bits.
    EXPECT_EQ(getTimingI32EnumAP(task, active, kTimebaseDivisor, &mode, error.variable()), -89000);
    EXPECT_EQ(mode, -1);
}

TEST_F(TimingAccessors, OfDoublesHeldInSixtyFourBitsRefuseThoseWithoutAWholeNumber)
{
    // None of these has a counterpart in uint64_t, and C++ leaves the conversion of such doubles
    // undefined, so they have to be refused before it. 18446744073709551616 is 2^64, one more than
    // the largest value. A NaN makes every ordered comparison false, so a check for "too small" or
    // "too large" alone would let it through.
    for (const double value : {-1.0, 18446744073709551616.0, std::nan("")}) {
        EXPECT_EQ(setTimingF64U64AP(task, active, kSamples, &value, error.variable()), -200394);
        EXPECT_THAT(error.text(), AllOf(HasSubstr("Attribute: 0x1310"), HasSubstr("Value: " + describe(value))));
        // The refusal comes before the write, so the default still stands.
        EXPECT_EQ(actual<uint64_t>(kSamples), 1000U);
    }
}

// The trace is cut to eight elements but the data are not: nine go in, eight are traced beside a
// size of 9, and nine come back.
TEST_F(TimingAccessors, OfNumberArraysTraceTheirFirstEightElements)
{
    HostNumbers<double> doubles({1, 2, 3, 4, 5, 6, 7, 8, 9});
    HostNumbers<int32_t> numbers({1, 2, 3, 4, 5, 6, 7, 8, 9});
    watch();
    EXPECT_EQ(setTimingF64VtrAP(task, active, kDelays, doubles.variable(), error.variable()), 0);
    // Doubles are traced with the size before the elements, enumerations with the size after them.
    // The getters keep the same order.
    EXPECT_EQ(tracedCall(), traced("setTimingF64VtrAP", kDelays) +
                                ", paramValue.size:3=9, paramValue:20=[1, 2, 3, 4, 5, 6, 7, 8])" + kTracedSuccess);
    EXPECT_EQ(setTimingI32EnumVtrAP(task, active, kTimingTypes, numbers.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), traced("setTimingI32EnumVtrAP", kTimingTypes) +
                                ", paramValue:102=[1, 2, 3, 4, 5, 6, 7, 8], paramValue.size:3=9)" + kTracedSuccess);
    EXPECT_EQ(describe(actual<tVector<double>>(kDelays)), "[1, 2, 3, 4, 5, 6, 7, 8, 9]");

    // Starts with a single element, so the getter has to make a host array larger that is too
    // small for nine.
    HostNumbers<double> gotDoubles({0});
    HostNumbers<int32_t> gotNumbers;
    EXPECT_EQ(getTimingF64VtrAP(task, active, kDelays, gotDoubles.variable(), error.variable()), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(" -> (paramValue.size:3=9, paramValue:20=[1, 2, 3, 4, 5, 6, 7, 8], "));
    EXPECT_EQ(getTimingI32EnumVtrAP(task, active, kTimingTypes, gotNumbers.variable(), error.variable()), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(" -> (paramValue:102=[1, 2, 3, 4, 5, 6, 7, 8], paramValue.size:3=9, "));
    EXPECT_THAT(gotDoubles.values(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(gotNumbers.values(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    // A failed read empties the array and keeps its storage.
    HostArray<double>* const storage = *gotDoubles.handle;
    EXPECT_EQ(getTimingF64VtrAP(task, active, kNone, gotDoubles.variable(), error.variable()), -200452);
    // The pointer was taken after the successful read, because that read may have moved the
    // storage when the array grew.
    EXPECT_EQ(std::tuple(*gotDoubles.handle, gotDoubles.sizes()[0]), std::tuple(storage, 0));
    EXPECT_EQ(getTimingI32EnumVtrAP(task, active, kNone, gotNumbers.variable(), error.variable()), -200452);
    EXPECT_EQ(gotNumbers.sizes()[0], 0);
    peek().take();

    // Without an array there is nothing to trace, and the attribute is emptied.
    HostNumbers<double> none(nullptr);
    // A null array counts as an empty one, so the nine delays are replaced by none. The trace ends
    // after the ID, with neither a size nor elements.
    EXPECT_EQ(setTimingF64VtrAP(task, active, kDelays, none.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), traced("setTimingF64VtrAP", kDelays) + ")" + kTracedSuccess);
    EXPECT_EQ(describe(actual<tVector<double>>(kDelays)), "[]");
    // The default is an empty list, so the nine numbers set above are gone.
    EXPECT_EQ(resetTimingI32EnumVtrAP(task, active, kTimingTypes, error.variable()), 0);
    EXPECT_EQ(describe(actual<tVector<int32_t>>(kTimingTypes)), "[]");
}

// The trace shows a text as the caller wrote it, while the getter returns it without the spaces
// around it.
TEST_F(TimingAccessors, OfTextsFilterThemAndAcceptOneTerminalOnly)
{
    using Setter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, const HostStringInput*, HostStringHandle*);
    using Getter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostStringHandle*, HostStringHandle*);
    // TerminalObservable and WstringObservable work on the same attribute. Two names are refused
    // by the first and stored by the second, so the rule of one terminal belongs to the accessor
    // and not to the attribute.
    const struct {
        std::string type;
        tAttributeID id;
        Setter set;
        Getter get;
        bool isTerminal;
    } cases[] = {
        {"Terminal", kClockTerminal, setTimingTerminalAP, getTimingTerminalAP, true},
        {"TerminalObservable", kTimebaseTerminal, setTimingTerminalObservableAP, getTimingTerminalObservableAP, true},
        {"Wstring", kDescription, setTimingWstringAP, getTimingWstringAP, false},
        {"WstringObservable", kTimebaseTerminal, setTimingWstringObservableAP, getTimingWstringObservableAP, false},
        {"WstringObservableChan", kMasterChannel, setTimingWstringObservableChanAP, getTimingWstringObservableChanAP,
         false},
    };
    watch();
    for (const auto& [type, id, set, get, isTerminal] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(set(task, active, id, " PFI0 "_h.variable(), error.variable()), 0);
        EXPECT_EQ(tracedCall(),
                  traced("setTiming" + type + "AP", id) + R"(, paramValue:110=" PFI0 "))" + kTracedSuccess);
        HostText got("old");
        EXPECT_EQ(get(task, active, id, got.variable(), error.variable()), 0);
        EXPECT_EQ(got.text(), "PFI0");
        EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (paramValue:110="PFI0", )"));

        // Two names are one too many for a terminal; a text takes them whole.
        const int32_t code = set(task, active, id, "PFI1, PFI2"_h.variable(), error.variable());
        tracedCall();
        // No error handle is passed, so the error text of the setter is still there when it is
        // checked below.
        EXPECT_EQ(get(task, active, id, got.variable(), nullptr), 0);
        if (isTerminal) {
            EXPECT_EQ(code, -200098);
            EXPECT_THAT(error.text(), AllOf(HasSubstr("wbgeneratedAttributes"), HasSubstr("Attribute: " + hex(id)),
                                            HasSubstr("Number of names: 2")));
            // A refused text changes nothing: the terminal from the first set is still stored.
            EXPECT_EQ(got.text(), "PFI0");
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(got.text(), "PFI1, PFI2");
        }
        tracedCall();

        // A lone zero byte is the empty text, which passes as no terminal.
        EXPECT_EQ(set(task, active, id, HostText(std::string(1, '\0')).variable(), error.variable()), 0);
        tracedCall();
        EXPECT_EQ(get(task, active, id, got.variable(), error.variable()), 0);
        EXPECT_EQ(got.text(), "");
        tracedCall();

        // A failed read empties the caller's text.
        got.dispose();
        got.handle = newText("old");
        EXPECT_EQ(get(task, active, kNone, got.variable(), error.variable()), -200452);
        EXPECT_EQ(got.text(), "");
        EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (paramValue:110="", extendedErrorInfoForPeek:110="Error -200452)"));
    }
}

// A range is expanded when it is stored and not folded again when it is read. Dev1/PFI0:2 is held
// as three names and comes back as these names, joined with a comma and a space.
TEST_F(TimingAccessors, OfNameListsExpandThemAndGiveThemBackAsOneText)
{
    // The element type is deduced from the first, spelled-out tuple, so the functions of both
    // entries need the same signatures.
    for (const auto& [set, get, name] : {std::tuple(&setTimingPhysChanVtrAP, &getTimingPhysChanVtrAP, "PhysChanVtr"),
                                         {&setTimingTerminalVtrAP, &getTimingTerminalVtrAP, "TerminalVtr"}}) {
        SCOPED_TRACE(name);
        watch();
        EXPECT_EQ(set(task, active, kSyncTerminals, " Dev1/PFI0:2 "_h.variable(), error.variable()), 0);
        EXPECT_EQ(tracedCall(), traced("setTiming"s + name + "AP", kSyncTerminals) +
                                    R"(, paramValue:110=" Dev1/PFI0:2 "))" + kTracedSuccess);
        EXPECT_EQ(describe(actual<tVector<tWideString>>(kSyncTerminals)), R"(["Dev1/PFI0", "Dev1/PFI1", "Dev1/PFI2"])");

        HostText got;
        EXPECT_EQ(get(task, active, kSyncTerminals, got.variable(), error.variable()), 0);
        EXPECT_EQ(got.text(), "Dev1/PFI0, Dev1/PFI1, Dev1/PFI2");
        EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (paramValue:110="Dev1/PFI0, Dev1/PFI1, Dev1/PFI2", )"));

        // The terminal reset serves both rounds, since both pairs of accessors work on the same
        // attribute. It also empties the list, so the second round cannot pass on names left by
        // the first.
        EXPECT_EQ(resetTimingTerminalVtrAP(task, active, kSyncTerminals, error.variable()), 0);
        EXPECT_EQ(describe(actual<tVector<tWideString>>(kSyncTerminals)), "[]");
    }
}

// Two attributes under one ID, an observable and a plain one, show how the accessors go through a
// list and what remains when one fails halfway.
TEST_F(TimingAccessors, OfObservablesAskOnlyTheSetterToTakeAPlainAttribute)
{
    Held<nVDMEL200::tAttributeOf<double>> plain(1);
    Held<nVDMEL200::tObservableOf<double>> observed(1);
    Observer observer;
    observed.observer = &observer;
    const double value = 7;
    double got = 9;

    // The order matters: with the observable first, the failing reset has already changed one
    // attribute when it meets the plain one.
    korvo::setTimingAttributes(task, kTimebaseRate, {&observed, &plain});
    EXPECT_EQ(setTimingF64ObservableAP(task, active, kTimebaseRate, &value, error.variable()), 0);
    // Both values are set, but the plain attribute has no observer, so one call is counted.
    EXPECT_EQ(std::tuple(observer.calls, observed.actualValue, plain.actualValue), std::tuple(1, 7, 7));
    // The observer is told even of a value that it already holds.
    EXPECT_EQ(setTimingF64ObservableAP(task, active, kTimebaseRate, &value, error.variable()), 0);
    EXPECT_EQ(observer.calls, 2);

    // The getter fails over the plain attribute although both hold 7, and it delivers the preset
    // 0.
    EXPECT_EQ(getTimingF64ObservableAP(task, active, kTimebaseRate, &got, error.variable()), -89000);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(resetTimingF64ObservableAP(task, active, kTimebaseRate, error.variable()), -89000);
    // The attributes before the failing one stay reset.
    EXPECT_EQ(std::tuple(observed.actualValue, plain.actualValue), std::tuple(1, 7));

    // The plain getter and reset do not care.
    EXPECT_EQ(getTimingF64AP(task, active, kTimebaseRate, &got, error.variable()), -200708);
    // The failed reset left 1 in one attribute and 7 in the other. A read over attributes that
    // disagree fails with -200708.
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1303"));
    // This reset takes both kinds, so both attributes hold 1 and the read that failed before
    // succeeds.
    EXPECT_EQ(resetTimingF64AP(task, active, kTimebaseRate, error.variable()), 0);
    EXPECT_EQ(getTimingF64AP(task, active, kTimebaseRate, &got, error.variable()), 0);
    EXPECT_EQ(got, 1);
}

// Makes the allocations inside a call fail in turn. Whichever one it is, the call has to report it
// and may not work with the shortened list.
TEST_F(TimingAccessors, DeliverNothingFromListsThatLackedMemory)
{
    // The framework leaves a list that it could not fill short and marked, and says nothing.
    korvo::behaviour().leavesMemoryMarks = true;
    // Built before any allocation is made to fail, so the failures fall into the accessor calls.
    HostText many("Dev1/in0:7"), terminals("Dev1/PFI0:2"), twoTerminals("PFI0, PFI1");
    const double newRate = 50;
    double rate = 9;
    int32_t code = 0;
    const auto expectMemoryFull = [&] { EXPECT_EQ(code, -50352); };

    failEachAllocation(
        korvo::allocations(), [&] { code = getTimingF64AP(task, many.variable(), kRate, &rate, nullptr); },
        [&] {
            expectMemoryFull();
            // The variable started at 9, so the 0 is the preset and not a value read from some of
            // the channels.
            EXPECT_EQ(rate, 0);
        });
    failEachAllocation(
        korvo::allocations(), [&] { code = setTimingF64AP(task, many.variable(), kRate, &newRate, nullptr); },
        [&] {
            expectMemoryFull();
            // A set that lacked memory must not reach the attribute, which still holds its
            // default.
            EXPECT_EQ(actual<double>(kRate), 1000);
        });
    // The final run, in which no allocation fails, stores the new rate.
    EXPECT_EQ(actual<double>(kRate), 50);

    failEachAllocation(
        korvo::allocations(),
        [&] { code = setTimingTerminalVtrAP(task, active, kSyncTerminals, terminals.variable(), nullptr); },
        [&] {
            expectMemoryFull();
            EXPECT_EQ(describe(actual<tVector<tWideString>>(kSyncTerminals)), "[]");
        });

    // Nor does a list of terminals that was cut short pass for one terminal.
    failEachAllocation(
        korvo::allocations(),
        [&] { code = setTimingTerminalAP(task, active, kClockTerminal, twoTerminals.variable(), nullptr); },
        [&] { EXPECT_THAT(code, AnyOf(-50352, -200098)); });
    // With enough memory both names are counted and refused. A list cut down to one name has to
    // end in one of the two errors as well, or PFI0 alone would be stored.
    EXPECT_EQ(code, -200098);
    EXPECT_EQ(actual<tWideString>(kClockTerminal).size(), 0U);
}

} // namespace
} // namespace nTest
