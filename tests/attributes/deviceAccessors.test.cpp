#include "support/taskTest.h"

#include <vdwbai/attributes.h>

namespace nTest {
namespace {

using nVDMEL200::iAttribute;
using nVDMEL200::tAttributeOf;
using nVDMEL200::tValueState;

// The device attributes of the stand-in's Dev1.
constexpr tAttributeID kIsSimulated{0x2A80};
constexpr tAttributeID kMaximumRate{0x2A81};
constexpr tAttributeID kProductCategory{0x2A82};
constexpr tAttributeID kSerialNumber{0x2A83};
constexpr tAttributeID kMemorySize{0x2A84};
constexpr tAttributeID kTerminals{0x2A85};

constexpr int32_t kDisagree = -224506;

struct Validator final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return blocks; }

    bool blocks = false;
};

/// A committal or retrieval strategy that fails with `code`, if it has one.
struct Strategy final : nVDMEL200::iAttributeStrategy {
    uint32_t invoke(iAttribute& /*attribute*/, tStatus2& status) override
    {
        ++calls;
        if (code != 0) {
            status.setCode(code);
        }
        return 1;
    }

    int calls = 0;
    int32_t code = 0;
};

/// The attribute of another device than Dev1, which the stand-in does not have: its default is in force.
template <class T>
struct OtherDevice : tAttributeOf<T> {
    OtherDevice(tAttributeID id, const T& value) : tAttributeOf<T>(id)
    {
        this->stateValidator = &validator;
        this->state = tValueState::kDefault;
        this->defaultValue = this->desiredValue = this->actualValue = value;
    }

    Validator validator;
};

/// State, desired and actual value.
template <class T>
std::string fieldsOf(const tAttributeOf<T>& attribute)
{
    return describe(attribute.state) + ' ' + describe(attribute.desiredValue) + ' ' + describe(attribute.actualValue);
}

tVector<tWideString> textsOf(std::initializer_list<const char16_t*> texts)
{
    tVector<tWideString> vector;
    std::ranges::for_each(texts, [&](const char16_t* text) { vector.push_back(tWideString(text)); });
    return vector;
}

/// The task "T" uses Dev1 through its channel.
class DeviceAccessors : public TaskTest {
protected:
    DeviceAccessors() { addAnalogInputs(refnum, "Dev1/in0"); }

    template <class T>
    tAttributeOf<T>& dev1(tAttributeID id) const
    {
        return *nVDORB100::classCast<tAttributeOf<T>>(korvo::findDeviceAttribute(task, id));
    }

    /// From now on the framework answers for `id` with Dev1's attribute and then `others`.
    void addDevices(tAttributeID id, std::vector<iAttribute*> others) const
    {
        others.insert(others.begin(), korvo::findDeviceAttribute(task, id));
        korvo::setDeviceAttributes(task, id, std::move(others));
    }

    static size_t marks() { return korvo::journal().take("setAttributeStateNotVerified").size(); }
};

TEST_F(DeviceAccessors, ReadWriteAndResetTheDevice)
{
    const HostBoolean seven = 7;
    const double rate = 2.5;
    const int32_t category = 14000;
    const uint32_t serial = 77;
    HostBoolean flag = 9;
    double number = 0;
    int32_t enumerated = 0;
    uint32_t whole = 0;

    const struct {
        std::string name;
        std::function<int32_t()> set, get, reset;
        std::function<std::string()> fields, read;
        std::string afterSet, readAfterSet, readAfterReset;
    } cases[] = {
        {"Bool", [&] { return setDeviceBoolAP(task, nullptr, kIsSimulated, &seven, error.variable()); },
         [&] { return getDeviceBoolAP(task, nullptr, kIsSimulated, &flag, error.variable()); },
         [&] { return resetDeviceBoolAP(task, nullptr, kIsSimulated, error.variable()); },
         [&] { return fieldsOf(dev1<uint32_t>(kIsSimulated)); }, [&] { return describe(int{flag}); }, "1 1 1", "1",
         "0"},
        {"F64", [&] { return setDeviceF64AP(task, "x"_h.variable(), kMaximumRate, &rate, error.variable()); },
         [&] { return getDeviceF64AP(task, "x"_h.variable(), kMaximumRate, &number, error.variable()); },
         [&] { return resetDeviceF64AP(task, "x"_h.variable(), kMaximumRate, error.variable()); },
         [&] { return fieldsOf(dev1<double>(kMaximumRate)); }, [&] { return describe(number); }, "1 2.5 2.5", "2.5",
         "250000"},
        {"I32Enum", [&] { return setDeviceI32Enum(task, kProductCategory, &category, error.variable()); },
         [&] { return getDeviceI32Enum(task, kProductCategory, &enumerated, error.variable()); },
         [&] { return resetDeviceI32Enum(task, kProductCategory, error.variable()); },
         [&] { return fieldsOf(dev1<int32_t>(kProductCategory)); }, [&] { return describe(enumerated); },
         "1 14000 14000", "14000", "14643"},
        {"I32EnumAP", [&] { return setDeviceI32EnumAP(task, nullptr, kProductCategory, &category, error.variable()); },
         [&] { return getDeviceI32EnumAP(task, nullptr, kProductCategory, &enumerated, error.variable()); },
         [&] { return resetDeviceI32EnumAP(task, nullptr, kProductCategory, error.variable()); },
         [&] { return fieldsOf(dev1<int32_t>(kProductCategory)); }, [&] { return describe(enumerated); },
         "1 14000 14000", "14000", "14643"},
        {"U32", [&] { return setDeviceU32AP(task, ""_h.variable(), kSerialNumber, &serial, error.variable()); },
         [&] { return getDeviceU32AP(task, ""_h.variable(), kSerialNumber, &whole, error.variable()); },
         [&] { return resetDeviceU32AP(task, ""_h.variable(), kSerialNumber, error.variable()); },
         [&] { return fieldsOf(dev1<uint32_t>(kSerialNumber)); }, [&] { return describe(whole); }, "1 77 77", "77",
         "1715004"},
    };
    watch();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.set(), 0);
        EXPECT_EQ(test.fields(), test.afterSet);
        EXPECT_EQ(marks(), 1);
        EXPECT_EQ(test.get(), 0);
        EXPECT_EQ(test.read(), test.readAfterSet);
        EXPECT_EQ(test.reset(), 0);
        EXPECT_EQ(marks(), 1);
        EXPECT_EQ(test.get(), 0);
        EXPECT_EQ(test.read(), test.readAfterReset);
    }
    EXPECT_EQ(error.text(), "old");

    dev1<uint32_t>(kIsSimulated).actualValue = 2;
    EXPECT_EQ(getDeviceBoolAP(task, nullptr, kIsSimulated, &flag, error.variable()), 0);
    EXPECT_EQ(flag, 1);
}

TEST_F(DeviceAccessors, ReadATextArray)
{
    dev1<tVector<tWideString>>(kTerminals).actualValue = textsOf({u"PFI0", u"RTSI1"});
    HostTexts texts({"stale"});
    EXPECT_EQ(getDeviceWstringVtrAP(task, nullptr, kTerminals, texts.variable(), error.variable()), 0);
    EXPECT_THAT(texts.texts(), ElementsAre("PFI0", "RTSI1"));

    // A NULL pointer is refused when the texts are to be delivered.
    EXPECT_EQ(getDeviceWstringVtrAP(task, nullptr, kTerminals, nullptr, error.variable()), -50352);

    // Of another type, the array is emptied.
    EXPECT_EQ(getDeviceWstringVtrAP(task, nullptr, kMaximumRate, texts.variable(), error.variable()), -89000);
    EXPECT_THAT(texts.texts(), IsEmpty());
}

TEST_F(DeviceAccessors, DeliverNoTextsThatCouldNotBeCopied)
{
    OtherDevice<tVector<tWideString>> other(kTerminals, textsOf({u"PFI0", u"RTSI1"}));
    dev1<tVector<tWideString>>(kTerminals).actualValue = textsOf({u"PFI0", u"RTSI1"});
    addDevices(kTerminals, {&other});
    HostTexts texts({"stale"});
    int32_t code = 0;
    // Neither the framework's copy nor the caller's array may end up with some of the texts.
    for (nStandIn::tAllocations* allocations : {&korvo::allocations(), &host().allocations()}) {
        failEachAllocation(
            *allocations,
            [&] { code = getDeviceWstringVtrAP(task, nullptr, kTerminals, texts.variable(), error.variable()); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_THAT(texts.texts(), IsEmpty());
            });
        EXPECT_EQ(code, 0);
        EXPECT_THAT(texts.texts(), ElementsAre("PFI0", "RTSI1"));
    }
}

TEST_F(DeviceAccessors, TraceUnderTheirOwnNames)
{
    double number = 0;
    const int32_t category = 3;
    watch();
    EXPECT_EQ(getDeviceF64AP(task, " Dev9 "_h.variable(), kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("getDeviceF64AP") +
                                R"(, activeProperty:110=" Dev9 ", attributeID:100=10881))"
                                R"( -> (*paramValue:19=250000, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(setDeviceI32Enum(task, kProductCategory, &category, error.variable()), 0);
    EXPECT_EQ(tracedCall(),
              tracedOnTask("setDeviceI32Enum") + ", attributeID:99=10882, *paramValue:101=3)" + kTracedSuccess);
    EXPECT_EQ(resetDeviceMultiF64AP(task, nullptr, kMaximumRate, error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("resetDeviceMultiF64AP") +
                                R"(, activeProperty:110="", attributeID:99=10881))" + kTracedSuccess);
}

TEST_F(DeviceAccessors, OfAllDevicesIgnoreTheActivePropertyText)
{
    task->activeChannels = tWideString(u"in0");
    double number = 0;
    watch();
    HostText texts[] = {"Dev9/nothing"_h, ""_h, HostText(nullptr)};
    for (const HostText& text : texts) {
        EXPECT_EQ(getDeviceF64AP(task, &text.handle, kMaximumRate, &number, error.variable()), 0);
        EXPECT_EQ(number, 250000);
        EXPECT_EQ(setDeviceF64AP(task, &text.handle, kMaximumRate, &number, error.variable()), 0);
    }
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(task->activeChannels.view(), u"in0");
    EXPECT_THAT(korvo::journal().take(), Each(Not(HasSubstr("parse"))));
}

TEST_F(DeviceAccessors, OfAllDevicesMustAgree)
{
    Strategy retrieval;
    OtherDevice<double> second(kMaximumRate, 1.0);
    OtherDevice<double> third(kMaximumRate, 1.0);
    third.retrievalStrategy = &retrieval;
    addDevices(kMaximumRate, {&second, &third});

    double number = 0;
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, &number, error.variable()), kDisagree);
    EXPECT_EQ(number, 250000);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("0x2A81"), HasSubstr("genericAttributes")));
    EXPECT_EQ(retrieval.calls, 0);

    // Nor does one NaN agree with another.
    dev1<double>(kMaximumRate).actualValue = second.actualValue = third.actualValue = std::nan("");
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, &number, error.variable()), kDisagree);
    EXPECT_TRUE(std::isnan(number));

    // Texts agree whatever their case.
    OtherDevice<tVector<tWideString>> other(kTerminals, textsOf({u"pfi0", u"rtsi1"}));
    dev1<tVector<tWideString>>(kTerminals).actualValue = textsOf({u"PFI0", u"RTSI1"});
    addDevices(kTerminals, {&other});
    HostTexts texts;
    EXPECT_EQ(getDeviceWstringVtrAP(task, nullptr, kTerminals, texts.variable(), error.variable()), 0);
    EXPECT_THAT(texts.texts(), ElementsAre("PFI0", "RTSI1"));
    other.actualValue.push_back(tWideString(u"PFI1"));
    EXPECT_EQ(getDeviceWstringVtrAP(task, nullptr, kTerminals, texts.variable(), error.variable()), kDisagree);
    EXPECT_THAT(texts.texts(), IsEmpty());
}

TEST_F(DeviceAccessors, DeliverTheFirstDeviceWhateverItsRetrievalSays)
{
    Strategy retrieval;
    retrieval.code = -7;
    auto& first = dev1<double>(kMaximumRate);
    first.retrievalStrategy = &retrieval;
    double number = 0;
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, &number, error.variable()), -7);
    EXPECT_EQ(number, 250000);
    EXPECT_EQ(getDeviceMultiF64AP(task, "Dev1"_h.variable(), kMaximumRate, &number, error.variable()), -7);
    EXPECT_EQ(number, 250000);
    EXPECT_EQ(retrieval.calls, 2);
}

TEST_F(DeviceAccessors, WithoutDevicesFindNothing)
{
    const HostRefnum empty = newTask("Empty");
    tTask* bare = taskOf(empty);
    HostBoolean flag = 9;
    double number = 9;
    int32_t enumerated = 9;
    watch();
    EXPECT_EQ(getDeviceBoolAP(bare, nullptr, kIsSimulated, &flag, error.variable()), 0);
    EXPECT_EQ(getDeviceF64AP(bare, nullptr, kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(getDeviceI32Enum(bare, kProductCategory, &enumerated, error.variable()), 0);
    EXPECT_EQ(std::tuple(flag, number, enumerated), std::tuple(0, 0.0, -1));
    EXPECT_EQ(setDeviceF64AP(bare, nullptr, kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(resetDeviceI32Enum(bare, kProductCategory, error.variable()), 0);
    EXPECT_EQ(marks(), 0);
}

TEST_F(DeviceAccessors, RefuseWhatTheyCannotReach)
{
    double number = 9;
    int32_t enumerated = 9;
    watch();
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, nullptr, error.variable()), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    EXPECT_EQ(setDeviceMultiF64AP(task, "Dev1"_h.variable(), kMaximumRate, nullptr, error.variable()), -200604);
    EXPECT_THAT(korvo::journal().take(), Each(StartsWith("getTaskName")));
    EXPECT_EQ(getDeviceF64AP(nullptr, nullptr, kMaximumRate, &number, error.variable()), -200604);

    // An attribute of another type, or none.
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kProductCategory, &number, error.variable()), -89000);
    EXPECT_EQ(getDeviceI32EnumAP(task, nullptr, tAttributeID{0x7777}, &enumerated, error.variable()), -89000);
    EXPECT_EQ(std::tuple(number, enumerated), std::tuple(0.0, -1));
    EXPECT_EQ(setDeviceI32EnumAP(task, nullptr, kMaximumRate, &enumerated, error.variable()), -89000);
    EXPECT_EQ(dev1<double>(kMaximumRate).state, tValueState::kDefault);

    korvo::journal().script("getDeviceAttributePtrVtr", -1);
    EXPECT_EQ(getDeviceF64AP(task, nullptr, kMaximumRate, &number, error.variable()), -1);
    EXPECT_EQ(number, 0);
}

TEST_F(DeviceAccessors, OfU32AreTriedIn64Bits)
{
    uint32_t whole = 9;
    EXPECT_EQ(getDeviceU32AP(task, nullptr, kMemorySize, &whole, error.variable()), 0);
    EXPECT_EQ(whole, 4096);

    auto& memory = dev1<uint64_t>(kMemorySize);
    for (const auto& [held, code, read] : {std::tuple(uint64_t{0xFFFFFFFF}, 0, 0xFFFFFFFFU),
                                           {uint64_t{1} << 32, -50175, 0},
                                           {(uint64_t{3} << 32) + 5, -50175, 5}}) {
        memory.actualValue = held;
        EXPECT_EQ(getDeviceU32AP(task, nullptr, kMemorySize, &whole, error.variable()), code);
        EXPECT_EQ(whole, read);
    }

    const uint32_t large = 0xFFFFFFF0;
    EXPECT_EQ(setDeviceU32AP(task, nullptr, kMemorySize, &large, error.variable()), 0);
    EXPECT_EQ(fieldsOf(memory), "1 4294967280 4294967280");
    EXPECT_EQ(resetDeviceU32AP(task, nullptr, kMemorySize, error.variable()), 0);
    EXPECT_EQ(fieldsOf(memory), "0 4096 4096");
}

TEST_F(DeviceAccessors, LeaveAValueThatTheUserSetAlone)
{
    OtherDevice<double> second(kMaximumRate, 1.0);
    second.validator.blocks = true;
    addDevices(kMaximumRate, {&second});
    const double rate = 5;
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), -200557);
    EXPECT_EQ(fieldsOf(second), "0 1 1");

    // Even a blocked device takes a value that it holds already.
    second.state = tValueState::kSetByUser;
    second.desiredValue = 5;
    watch();
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), 0);
    EXPECT_EQ(marks(), 0);

    // Unless a commit has to say so.
    Strategy commit;
    second.committalStrategy = &commit;
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), 0);
    EXPECT_EQ(std::tuple(commit.calls, marks()), std::tuple(1, 1));
}

TEST_F(DeviceAccessors, StopAtTheDeviceThatFails)
{
    Strategy commit;
    commit.code = -5;
    OtherDevice<double> second(kMaximumRate, 1.0);
    OtherDevice<double> third(kMaximumRate, 1.0);
    second.committalStrategy = &commit;
    addDevices(kMaximumRate, {&second, &third});
    const double rate = 5;
    watch();
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), -5);
    EXPECT_EQ(fieldsOf(dev1<double>(kMaximumRate)), "1 5 5");
    EXPECT_EQ(fieldsOf(second), "0 1 1");
    EXPECT_EQ(fieldsOf(third), "0 1 1");
    EXPECT_EQ(marks(), 1);

    // A reset is not taken back.
    EXPECT_EQ(resetDeviceF64AP(task, nullptr, kMaximumRate, error.variable()), -5);
    EXPECT_EQ(fieldsOf(dev1<double>(kMaximumRate)), "0 250000 250000");
    second.state = tValueState::kSetByUser;
    EXPECT_EQ(resetDeviceF64AP(task, nullptr, kMaximumRate, error.variable()), -5);
    EXPECT_EQ(second.state, tValueState::kDefault);
    EXPECT_EQ(marks(), 2);

    // Telling the task cannot hide the failure.
    korvo::journal().script("setAttributeStateNotVerified", -9);
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), -5);
    commit.code = 0;
    EXPECT_EQ(setDeviceF64AP(task, nullptr, kMaximumRate, &rate, error.variable()), -9);
}

class DeviceMultiAccessors : public DeviceAccessors {};

TEST_F(DeviceMultiAccessors, NameTheDevicesByTheActiveChannels)
{
    double number = 0;
    int32_t enumerated = 0;
    watch();
    EXPECT_EQ(getDeviceMultiF64AP(task, " Dev1 "_h.variable(), kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(number, 250000);
    EXPECT_EQ(task->activeChannels.view(), u" Dev1 ");
    EXPECT_THAT(korvo::journal().take(), ElementsAre("getTaskName()", R"(parseColonSyntaxStringToListW(" Dev1 "))",
                                                     "verifyAttributes(locked task)",
                                                     R"(getDeviceMultiAttributePtr(locked task, ["Dev1"], 10881))"));

    const int32_t category = 4;
    EXPECT_EQ(setDeviceMultiI32EnumAP(task, nullptr, kProductCategory, &category, error.variable()), 0);
    EXPECT_EQ(task->activeChannels.view(), u"");
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre("getTaskName()", R"(parseColonSyntaxStringToListW(""))",
                            "getDeviceMultiAttributeList(locked task, 10882, [])", "setAttributeStateNotVerified()"));
    EXPECT_EQ(getDeviceMultiI32EnumAP(task, ""_h.variable(), kProductCategory, &enumerated, error.variable()), 0);
    EXPECT_EQ(enumerated, 4);
    EXPECT_EQ(resetDeviceMultiI32EnumAP(task, "Dev0:1"_h.variable(), kProductCategory, error.variable()), -290003);
    EXPECT_EQ(task->activeChannels.view(), u"Dev0:1");
    EXPECT_THAT(error.text(), HasSubstr("Dev0"));
    EXPECT_EQ(dev1<int32_t>(kProductCategory).actualValue, 4);
}

TEST_F(DeviceMultiAccessors, NameTheDeviceWhoseChangeFailed)
{
    OtherDevice<double> second(kMaximumRate, 1.0);
    OtherDevice<double> third(kMaximumRate, 1.0);
    second.validator.blocks = true;
    addDevices(kMaximumRate, {&second, &third});
    const double rate = 5;
    watch();
    EXPECT_EQ(setDeviceMultiF64AP(task, "Dev1, Dev2, Dev3"_h.variable(), kMaximumRate, &rate, error.variable()),
              -200557);
    EXPECT_THAT(error.text(), HasSubstr("Device: Dev2"));
    EXPECT_EQ(fieldsOf(dev1<double>(kMaximumRate)), "1 5 5");
    EXPECT_EQ(fieldsOf(third), "0 1 1");
    EXPECT_EQ(marks(), 1);

    // A reset names none, and it is not held back by a block.
    Strategy commit;
    commit.code = -5;
    second.committalStrategy = &commit;
    EXPECT_EQ(resetDeviceMultiF64AP(task, "Dev1, Dev2, Dev3"_h.variable(), kMaximumRate, error.variable()), -5);
    EXPECT_THAT(error.text(), Not(HasSubstr("Device:")));
    EXPECT_EQ(fieldsOf(dev1<double>(kMaximumRate)), "0 250000 250000");
    EXPECT_EQ(marks(), 1);

    // A device whose attribute is of another class stops the set before it is tried, so no device is named.
    OtherDevice<int32_t> wrongClass(kMaximumRate, 1);
    addDevices(kMaximumRate, {&wrongClass, &third});
    EXPECT_EQ(setDeviceMultiF64AP(task, "Dev1, Dev2, Dev3"_h.variable(), kMaximumRate, &rate, error.variable()),
              -89000);
    EXPECT_EQ(fieldsOf(dev1<double>(kMaximumRate)), "1 5 5");
    EXPECT_EQ(fieldsOf(third), "0 1 1");
    const std::vector<std::string> calls = korvo::journal().take();
    EXPECT_THAT(calls, Not(Contains(StartsWith("getDeviceMultiAttributeErrorContext"))));
    EXPECT_THAT(calls, Contains("setAttributeStateNotVerified()"));
}

TEST_F(DeviceMultiAccessors, ReachNoDeviceWhenTheirNamesCouldNotBeListed)
{
    OtherDevice<double> second(kMaximumRate, 1.0);
    addDevices(kMaximumRate, {&second});
    const HostText names("Dev1, Dev2");
    const double rate = 5;
    double number = 9;
    const struct {
        std::string name;
        std::function<int32_t()> call;
        std::function<std::string()> outcome;
        std::string outcomeOfFailure;
    } cases[] = {
        {"get", [&] { return getDeviceMultiF64AP(task, names.variable(), kMaximumRate, &number, error.variable()); },
         [&] { return describe(number); }, "0"},
        {"set", [&] { return setDeviceMultiF64AP(task, names.variable(), kMaximumRate, &rate, error.variable()); },
         [&] { return fieldsOf(dev1<double>(kMaximumRate)) + ", " + fieldsOf(second); }, "0 250000 250000, 0 1 1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int32_t code = 0;
        failEachAllocation(
            korvo::allocations(), [&] { code = test.call(); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_EQ(test.outcome(), test.outcomeOfFailure);
            });
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(number, 250000);
    EXPECT_EQ(fieldsOf(second), "1 5 5");
}

TEST_F(DeviceMultiAccessors, ReadTheOneAttributeThatTheFrameworkAnswers)
{
    OtherDevice<double> second(kMaximumRate, 1.0);
    addDevices(kMaximumRate, {&second});
    double number = 0;
    EXPECT_EQ(getDeviceMultiF64AP(task, "Dev1, Dev2"_h.variable(), kMaximumRate, &number, error.variable()), 0);
    EXPECT_EQ(number, 250000);

    korvo::setDeviceAttributes(task, kMaximumRate, {});
    EXPECT_EQ(getDeviceMultiF64AP(task, "Dev1"_h.variable(), kMaximumRate, &number, error.variable()), -89000);
    EXPECT_EQ(number, 0);
}

} // namespace
} // namespace nTest
