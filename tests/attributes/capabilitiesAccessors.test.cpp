/*
 * Runs the accessors that get, set and reset the capability attributes of a device, for single
 * values and for arrays. Each call brings a device name and a configuration session; the accessor
 * joins them into the name it gives the framework and converts between the host's types and the
 * framework's. Tests plant and inspect stored values through korvo::putCapability() and held(), so
 * that reading and writing are not merely checked against each other. Where calls or traces are
 * compared, recording starts right before the accessor, and script() forces the code a framework
 * function returns.
 */
#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

namespace nTest {
namespace {

// One attribute for each value type. Traces and the journal print the IDs in decimal: kBool is
// 31489, kU32 is 31494 and kF64s is 31498.
constexpr uint32_t kBool = korvo::kCapabilityBoolAttribute;
constexpr uint32_t kF64 = korvo::kCapabilityF64Attribute;
constexpr uint32_t kI32 = korvo::kCapabilityI32Attribute;
constexpr uint32_t kI64 = korvo::kCapabilityI64Attribute;
constexpr uint32_t kEnum = korvo::kCapabilityEnumAttribute;
constexpr uint32_t kU32 = korvo::kCapabilityU32Attribute;
constexpr uint32_t kU64 = korvo::kCapabilityU64Attribute;
constexpr uint32_t kText = korvo::kCapabilityTextAttribute;
constexpr uint32_t kBools = korvo::kCapabilityBoolVectorAttribute;
constexpr uint32_t kF64s = korvo::kCapabilityF64VectorAttribute;
constexpr uint32_t kI32s = korvo::kCapabilityI32VectorAttribute;
constexpr uint32_t kEnums = korvo::kCapabilityEnumVectorAttribute;
constexpr uint32_t kU32s = korvo::kCapabilityU32VectorAttribute;
constexpr uint32_t kTexts = korvo::kCapabilityTextVectorAttribute;

/// Dev1, in the store "lab.ini".
class CapabilitiesAccessors : public LibraryTest {
protected:
    // Reads the stored value past the accessors. The device must have the attribute, as the result
    // is dereferenced unchecked. Expectations spell out the stored type, such as uint32_t{1} for a
    // boolean.
    static korvo::tHeldValue held(uint32_t id) { return *korvo::readCapability(id); }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
    const HostText device{"Dev1"};
    // Stays "old" until a call fails, which is how the tests see that success does not touch it.
    HostText error{"old"};
};

TEST_F(CapabilitiesAccessors, SetGetAndResetEachScalar)
{
    const auto* dev = device.variable();
    // A host boolean other than 0 counts as true: this 2, and the 3 in the array test, are both
    // stored as 1.
    const HostBoolean two = 2;
    HostBoolean flag = 0;
    EXPECT_EQ(getCapabilitiesBoolAP(session, dev, tAttributeID{kBool}, &flag, error.variable()), 0);
    EXPECT_EQ(flag, 1);
    // The attribute starts out as 1, so it is put to 0 first. Otherwise the set that follows would
    // leave no visible change.
    EXPECT_TRUE(korvo::putCapability(kBool, uint32_t{0}));
    EXPECT_EQ(setCapabilitiesBoolAP(session, dev, tAttributeID{kBool}, &two, error.variable()), 0);
    EXPECT_EQ(held(kBool), korvo::tHeldValue(uint32_t{1}));

    const double rate = 2e6;
    double f64 = 0;
    EXPECT_EQ(setCapabilitiesF64AP(session, dev, tAttributeID{kF64}, &rate, error.variable()), 0);
    EXPECT_EQ(getCapabilitiesF64AP(session, dev, tAttributeID{kF64}, &f64, error.variable()), 0);
    EXPECT_EQ(f64, 2e6);
    EXPECT_EQ(resetCapabilitiesF64AP(session, dev, tAttributeID{kF64}, error.variable()), 0);
    // The reset brings back the device's own 1.25e6, not the 2e6 written before.
    EXPECT_EQ(held(kF64), korvo::tHeldValue(1.25e6));

    const int32_t mode = 10302;
    int32_t i32 = 0;
    EXPECT_EQ(setCapabilitiesI32EnumAP(session, dev, tAttributeID{kEnum}, &mode, error.variable()), 0);
    EXPECT_EQ(getCapabilitiesI32EnumAP(session, dev, tAttributeID{kEnum}, &i32, error.variable()), 0);
    EXPECT_EQ(i32, 10302);
    // A different attribute from the enumeration just read. Its -7 comes from the device and shows
    // that the sign survives.
    EXPECT_EQ(getCapabilitiesI32AP(session, dev, tAttributeID{kI32}, &i32, error.variable()), 0);
    EXPECT_EQ(i32, -7);
    uint32_t u32 = 0;
    EXPECT_EQ(getCapabilitiesU32AP(session, dev, tAttributeID{kU32}, &u32, error.variable()), 0);
    EXPECT_EQ(u32, 16);

    // The blanks at both ends are dropped on the way in, the one between the words stays.
    const HostText name(" Korvo 9200 ");
    HostText text("old text");
    EXPECT_EQ(setCapabilitiesWstringAP(session, dev, tAttributeID{kText}, name.variable(), error.variable()), 0);
    EXPECT_EQ(held(kText), korvo::tHeldValue(u"Korvo 9200")) << "white space filtered";
    EXPECT_EQ(getCapabilitiesWstringAP(session, dev, tAttributeID{kText}, text.variable(), error.variable()), 0);
    EXPECT_EQ(text.text(), "Korvo 9200");
    EXPECT_EQ(resetCapabilitiesWstringAP(session, dev, tAttributeID{kText}, error.variable()), 0);
    EXPECT_EQ(held(kText), korvo::tHeldValue(u"Korvo 9100"));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(CapabilitiesAccessors, SetGetAndResetEachArray)
{
    const auto* dev = device.variable();
    // The 3 shows that each element is reduced to 0 or 1. They are stored as 32-bit numbers and
    // read back as host booleans.
    const HostNumbers<HostBoolean> bools({0, 3, 1});
    HostNumbers<HostBoolean> readBools;
    EXPECT_EQ(setCapabilitiesBoolVtrAP(session, dev, tAttributeID{kBools}, bools.variable(), error.variable()), 0);
    EXPECT_EQ(held(kBools), korvo::tHeldValue(std::vector<uint32_t>{0, 1, 1}));
    // This is the host's journal, not the framework's. It starts just before the read, so the
    // single resize expected below belongs to the three elements delivered.
    host().journal().start();
    EXPECT_EQ(getCapabilitiesBoolVtrAP(session, dev, tAttributeID{kBools}, readBools.variable(), error.variable()), 0);
    EXPECT_EQ(readBools.values(), (std::vector<HostBoolean>{0, 1, 1}));
    // Wirebench sizes the framework's 32-bit booleans as bytes.
    EXPECT_THAT(host().journal().take("NumericArrayResize"), ElementsAre("NumericArrayResize(5, 1, 3)"));

    // Nothing was set here before, so the four numbers are those the device starts with.
    HostNumbers<double> f64s;
    EXPECT_EQ(getCapabilitiesF64VtrAP(session, dev, tAttributeID{kF64s}, f64s.variable(), error.variable()), 0);
    EXPECT_EQ(f64s.values(), (std::vector<double>{-10, 10, -5, 5}));

    const HostNumbers<int32_t> i32s({-3, 3});
    HostNumbers<int32_t> readI32s;
    EXPECT_EQ(setCapabilitiesI32VtrAP(session, dev, tAttributeID{kI32s}, i32s.variable(), error.variable()), 0);
    EXPECT_EQ(getCapabilitiesI32VtrAP(session, dev, tAttributeID{kI32s}, readI32s.variable(), error.variable()), 0);
    EXPECT_EQ(readI32s.values(), (std::vector<int32_t>{-3, 3}));
    EXPECT_EQ(resetCapabilitiesI32VtrAP(session, dev, tAttributeID{kI32s}, error.variable()), 0);
    // The reset restores the length as well: three elements again after the two that were set.
    EXPECT_EQ(held(kI32s), korvo::tHeldValue(std::vector<int32_t>{-1, 0, 1}));
    EXPECT_EQ(getCapabilitiesI32EnumVtrAP(session, dev, tAttributeID{kEnums}, readI32s.variable(), error.variable()),
              0);
    EXPECT_EQ(readI32s.values(), (std::vector<int32_t>{10322, 10302}));

    HostNumbers<uint32_t> u32s;
    EXPECT_EQ(getCapabilitiesU32VtrAP(session, dev, tAttributeID{kU32s}, u32s.variable(), error.variable()), 0);
    EXPECT_EQ(u32s.values(), (std::vector<uint32_t>{1, 2, 4, 8}));

    // Unlike the single text above, elements of an array keep their blanks, and an empty element
    // still counts as one.
    const HostTexts names({" Dev1/in7 ", ""});
    HostTexts texts({"old"});
    EXPECT_EQ(setCapabilitiesWstringVtrAP(session, dev, tAttributeID{kTexts}, names.variable(), error.variable()), 0);
    EXPECT_EQ(held(kTexts), korvo::tHeldValue(std::vector<std::u16string>{u" Dev1/in7 ", u""})) << "as they are";
    EXPECT_EQ(getCapabilitiesWstringVtrAP(session, dev, tAttributeID{kTexts}, texts.variable(), error.variable()), 0);
    EXPECT_EQ(texts.texts(), (std::vector<std::string>{" Dev1/in7 ", ""}));
    EXPECT_EQ(error.text(), "old");
}

TEST_F(CapabilitiesAccessors, NameTheDeviceInTheSessionsStoreUnlessTheNameSaysWhere)
{
    // A handle that was valid once. After the close it leads to no store, and the framework gets
    // the bare device name, just as for a session that was never opened.
    const tConfigSession closed{korvo::openConfigSession("gone.ini")};
    korvo::closeConfigSession(static_cast<uintptr_t>(closed));
    // The member named is what the framework must receive. " Dev1\t" is trimmed and joined with
    // the session's store to Dev1::||::URL=lab.ini, while a name that already has a ::||:: part is
    // passed on as it is. An empty name gets the store too, and it is the framework that refuses
    // it with -290003.
    const struct {
        std::optional<std::string> text;
        tConfigSession session;
        std::string named;
        int32_t code;
    } cases[] = {
        {"Dev1", session, "Dev1::||::URL=lab.ini", 0},
        {" Dev1\t", session, "Dev1::||::URL=lab.ini", 0},
        {"Dev1::||::URL=other.ini", session, "Dev1::||::URL=other.ini", 0},
        {"Dev1::||::hostname=far", session, "Dev1::||::hostname=far", 0},
        {"Dev1", closed, "Dev1", 0},
        {"Dev1", tConfigSession{}, "Dev1", 0},
        {"", session, "::||::URL=lab.ini", -290003},
        {std::string(1, '\0'), session, "::||::URL=lab.ini", -290003},
        {std::nullopt, session, "::||::URL=lab.ini", -290003},
    };
    for (const auto& [text, owner, named, code] : cases) {
        SCOPED_TRACE(text.value_or("<NULL>"));
        watch();
        // A null string and an empty one are different inputs with the same outcome. The third
        // kind, no pointer at all, follows after the loop.
        const HostText name = text ? HostText(*text) : HostText(nullptr);
        uint32_t value = 0;
        EXPECT_EQ(getCapabilitiesU32AP(owner, name.variable(), tAttributeID{kU32}, &value, error.variable()), code);
        // The journal also holds calls that failed, so the names the framework refused can be
        // compared as well.
        EXPECT_THAT(korvo::journal().take("getDeviceCapabilitiesAttribute"),
                    ElementsAre("getDeviceCapabilitiesAttribute(\"" + named + "\", 31494, u32)"));
    }
    uint32_t value = 0;
    EXPECT_EQ(getCapabilitiesU32AP(session, nullptr, tAttributeID{kU32}, &value, error.variable()), -290003);
    EXPECT_THAT(error.text(), Not(HasSubstr("Task")));

    watch();
    const HostText targeted("Dev1::||::URL=other.ini");
    EXPECT_EQ(getCapabilitiesU32AP(session, targeted.variable(), tAttributeID{kU32}, &value, error.variable()), 0);
    // The session's store is looked up only if the name needs it; a name that says where costs no
    // such call.
    EXPECT_THAT(korvo::journal().take("getURLForSession"), IsEmpty());
}

TEST_F(CapabilitiesAccessors, TryA64BitHolderWhereThe32BitOneDoesNotFit)
{
    const auto* dev = device.variable();
    int32_t signedValue = 0;
    // The accepted range is symmetric, from -2147483647 to 2147483647, so -2147483648 gets -50175
    // as well. The low 32 bits are delivered either way: 2147483648 comes out as -2147483648, and
    // 4294967301 as 5.
    const std::pair<int64_t, int32_t> signedCases[] = {
        {2147483647, 0}, {-2147483647, 0}, {2147483648, -50175}, {-2147483648, -50175}, {(1LL << 32) + 5, -50175}};
    for (const auto& [wide, code] : signedCases) {
        EXPECT_TRUE(korvo::putCapability(kI64, wide));
        EXPECT_EQ(getCapabilitiesI32AP(session, dev, tAttributeID{kI64}, &signedValue, error.variable()), code) << wide;
        EXPECT_EQ(signedValue, static_cast<int32_t>(wide));
    }
    // Checked between the two loops because both write to the same text. The signed getter's
    // report names where it was raised, the unsigned one's does not.
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));

    uint32_t unsignedValue = 7;
    // 4294967295 is the last value that fits. 4294967301 is refused, yet its remainder modulo
    // 4294967296, which is 5, is delivered.
    const std::pair<uint64_t, int32_t> unsignedCases[] = {{4294967295, 0}, {4294967296, -50175}, {4294967301, -50175}};
    for (const auto& [wide, code] : unsignedCases) {
        EXPECT_TRUE(korvo::putCapability(kU64, wide));
        EXPECT_EQ(getCapabilitiesU32AP(session, dev, tAttributeID{kU64}, &unsignedValue, error.variable()), code);
        EXPECT_EQ(unsignedValue, static_cast<uint32_t>(wide));
    }
    EXPECT_THAT(error.text(), Not(HasSubstr("Source:"))) << "the code alone";

    // Widening has to follow the type: -1 is extended with its sign, while 4294967295 is extended
    // with zeros and must not turn into -1.
    const int32_t minusOne = -1;
    const uint32_t largest = 4294967295;
    EXPECT_EQ(setCapabilitiesI32AP(session, dev, tAttributeID{kI64}, &minusOne, error.variable()), 0);
    EXPECT_EQ(setCapabilitiesU32AP(session, dev, tAttributeID{kU64}, &largest, error.variable()), 0);
    EXPECT_EQ(held(kI64), korvo::tHeldValue(int64_t{-1}));
    EXPECT_EQ(held(kU64), korvo::tHeldValue(uint64_t{4294967295}));

    // The enumeration getter ends with the type mismatch, -89000, on the very attribute that the
    // plain I32 accessors reach.
    int32_t enumerated = 0;
    EXPECT_EQ(getCapabilitiesI32EnumAP(session, dev, tAttributeID{kI64}, &enumerated, error.variable()), -89000);
    EXPECT_EQ(enumerated, -1) << "no second try";
}

TEST_F(CapabilitiesAccessors, RepeatTheResetsOf32BitNumbersAndTheirArraysOnce)
{
    using tReset = int32_t (*)(tConfigSession, const HostStringInput*, tAttributeID, HostStringHandle*);
    // Each reset with the number of framework calls it makes when all of them fail. Signed and
    // unsigned 32-bit numbers and their arrays get a second call, for the 64-bit type;
    // enumerations, doubles and booleans do not.
    const std::pair<tReset, size_t> cases[] = {
        {resetCapabilitiesI32AP, 2},    {resetCapabilitiesU32AP, 2},     {resetCapabilitiesI32VtrAP, 2},
        {resetCapabilitiesU32VtrAP, 2}, {resetCapabilitiesI32EnumAP, 1}, {resetCapabilitiesI32EnumVtrAP, 1},
        {resetCapabilitiesF64VtrAP, 1}, {resetCapabilitiesBoolAP, 1},
    };
    for (const auto& [reset, calls] : cases) {
        korvo::journal().reset();
        korvo::journal().script("resetDeviceCapabilitiesAttribute", -89000);
        // The same ID serves resets of all types, since the scripted code decides the outcome and
        // not the attribute.
        EXPECT_EQ(reset(session, device.variable(), tAttributeID{kU32}, error.variable()), -89000);
        EXPECT_THAT(korvo::journal().take("resetDeviceCapabilitiesAttribute"), SizeIs(calls));
    }
    // Only the first call fails now. The second try succeeds, and the caller gets its 0 and hears
    // nothing of the -89000 before it.
    korvo::journal().script("resetDeviceCapabilitiesAttribute", -89000, 1);
    EXPECT_EQ(resetCapabilitiesU32VtrAP(session, device.variable(), tAttributeID{kU32s}, error.variable()), 0);
}

TEST_F(CapabilitiesAccessors, ReadAnArrayThatTheDeviceLacksAsEmpty)
{
    const auto* dev = device.variable();
    // Filled beforehand, so that a size of 0 proves the array was emptied.
    HostNumbers<double> f64s({1, 2});
    // The device has no attribute 0x7BFF. An array getter turns that into success with no
    // elements, while the single values at the end of this test report it as -200452.
    EXPECT_EQ(getCapabilitiesF64VtrAP(session, dev, tAttributeID{0x7BFF}, f64s.variable(), error.variable()), 0);
    EXPECT_EQ(f64s.sizes(), std::vector{0});
    HostTexts texts({"old"});
    EXPECT_EQ(getCapabilitiesWstringVtrAP(session, dev, tAttributeID{0x7BFF}, texts.variable(), error.variable()), 0);
    EXPECT_THAT(texts.texts(), IsEmpty());
    // A second code that is turned into success with an empty array, here for an attribute the
    // device does have.
    korvo::journal().script("getDeviceCapabilitiesAttribute", -200197);
    HostNumbers<int32_t> enums({1});
    EXPECT_EQ(getCapabilitiesI32EnumVtrAP(session, dev, tAttributeID{kEnums}, enums.variable(), error.variable()), 0);
    EXPECT_EQ(enums.sizes(), std::vector{0});
    EXPECT_EQ(error.text(), "old");

    // A scripted 0 ends the forced failure. The -89000 that follows is the framework's own answer
    // to signed numbers read as unsigned ones.
    korvo::journal().script("getDeviceCapabilitiesAttribute", 0);
    HostNumbers<uint32_t> u32s({1, 2, 3});
    // Remembered to show that the getter empties the array within the memory block it already has,
    // even after an error.
    const auto* block = *u32s.handle;
    EXPECT_EQ(getCapabilitiesU32VtrAP(session, dev, tAttributeID{kI32s}, u32s.variable(), error.variable()), -89000);
    EXPECT_EQ(u32s.sizes(), std::vector{0});
    EXPECT_EQ(*u32s.handle, block) << "emptied in place";

    // None of the four starts with what a failed read delivers, so the tuple below shows that each
    // getter wrote its own substitute: 0.0, 0, -1 and an empty text.
    double f64 = 1;
    HostBoolean flag = 1;
    int32_t enumerated = 1;
    HostText text("old text");
    EXPECT_EQ(getCapabilitiesF64AP(session, dev, tAttributeID{0x7BFF}, &f64, error.variable()), -200452);
    EXPECT_EQ(getCapabilitiesBoolAP(session, dev, tAttributeID{0x7BFF}, &flag, error.variable()), -200452);
    EXPECT_EQ(getCapabilitiesI32EnumAP(session, dev, tAttributeID{0x7BFF}, &enumerated, error.variable()), -200452);
    EXPECT_EQ(getCapabilitiesWstringAP(session, dev, tAttributeID{0x7BFF}, text.variable(), error.variable()), -200452);
    EXPECT_EQ(std::tuple(f64, flag, enumerated, text.text()), std::tuple(0.0, 0, -1, ""));
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Attribute: 0x7BFF"), Not(HasSubstr("Task"))));
}

TEST_F(CapabilitiesAccessors, RefuseAMissingValueBeforeNamingTheDevice)
{
    // The journal is not looked at until the getter and the setter have both refused, so one check
    // for an empty list covers the two.
    watch();
    EXPECT_EQ(getCapabilitiesBoolAP(session, device.variable(), tAttributeID{kBool}, nullptr, error.variable()),
              -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    EXPECT_EQ(tracedCall(), R"(getCapabilitiesBoolAP(activeProperty:110="Dev1", attributeID:100=31489) -> )"
                            R"((extendedErrorInfoForPeek:110=")" +
                                error.text() + R"(") = -200604)");
    EXPECT_EQ(setCapabilitiesF64VtrAP(session, device.variable(), tAttributeID{kF64s}, nullptr, nullptr), -200604);
    EXPECT_THAT(korvo::journal().take(), IsEmpty());

    // An array of texts behaves differently: its missing target is noticed on delivery, after the
    // framework was asked, and gives -50352, the same code as a lack of memory.
    EXPECT_EQ(getCapabilitiesWstringVtrAP(session, device.variable(), tAttributeID{kTexts}, nullptr, nullptr), -50352);
    EXPECT_THAT(korvo::journal().take("getDeviceCapabilitiesAttribute"), SizeIs(1)) << "read, but not delivered";
}

TEST_F(CapabilitiesAccessors, TraceTheDeviceTheIDAndTheValue)
{
    const auto* dev = device.variable();
    watch();
    std::vector<double> eleven(11, 0.5);
    // The ninth of eleven elements stands out, so it would show if the trace went beyond the first
    // eight. The size entry still says 11.
    eleven[8] = 9;
    const HostNumbers<double> f64s(eleven);
    EXPECT_EQ(setCapabilitiesF64VtrAP(session, dev, tAttributeID{kF64s}, f64s.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), R"(setCapabilitiesF64VtrAP(activeProperty:110="Dev1", attributeID:99=31498, )"
                            "paramValue.size:3=11, paramValue:20=[0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5])" +
                                kTracedSuccess);

    // For enumerations the trace puts the size after the values and not before them. Again eight
    // of the eleven are written.
    const HostNumbers<int32_t> enums({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(setCapabilitiesI32EnumVtrAP(session, dev, tAttributeID{kEnums}, enums.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), R"(setCapabilitiesI32EnumVtrAP(activeProperty:110="Dev1", attributeID:99=12366, )"
                            "paramValue:102=[1, 2, 3, 4, 5, 6, 7, 8], paramValue.size:3=11)" +
                                kTracedSuccess);

    // Seven texts, of which the trace lists five, each under its index. They are put straight into
    // the store, so that the getter is the only call traced.
    EXPECT_TRUE(korvo::putCapability(kTexts, std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f", u"g"}));
    HostTexts texts;
    EXPECT_EQ(getCapabilitiesWstringVtrAP(session, dev, tAttributeID{kTexts}, texts.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), R"(getCapabilitiesWstringVtrAP(activeProperty:110="Dev1", attributeID:100=31501) -> )"
                            R"((paramValue.size:3=7, paramValue[0]:110="a", paramValue[1]:110="b", )"
                            R"(paramValue[2]:110="c", paramValue[3]:110="d", paramValue[4]:110="e", )"
                            R"(extendedErrorInfoForPeek:110="") = 0)");

    // A null device is traced as an empty text, and the trace is written although the call fails.
    EXPECT_EQ(resetCapabilitiesU32AP(session, nullptr, tAttributeID{kU32}, error.variable()), -290003);
    EXPECT_THAT(tracedCall(), StartsWith(R"(resetCapabilitiesU32AP(activeProperty:110="", attributeID:99=31494) -> )"
                                         R"((extendedErrorInfoForPeek:110="Error -290003)"));
}

TEST_F(CapabilitiesAccessors, ReportEveryLackOfMemoryAndDeliverNothingThen)
{
    HostText text("old text");
    int32_t code = 0;
    // The first function is run repeatedly, with a different allocation failing each time, and the
    // second checks each such run. The 0 expected afterwards belongs to a last run in which
    // nothing failed.
    failEachAllocation(
        korvo::allocations(),
        [&] {
            code = getCapabilitiesWstringAP(session, device.variable(), tAttributeID{kText}, text.variable(),
                                            error.variable());
        },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_EQ(text.text(), "");
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text.text(), "Korvo 9100");

    // Four elements against the three held, {1, 0, 1}, and different from the first one on. A
    // write broken off halfway would therefore show in the length or in the content, so the
    // converted array has to be complete before the store is touched.
    const HostNumbers<HostBoolean> bools({0, 3, 0, 1});
    failEachAllocation(
        korvo::allocations(),
        [&] {
            code = setCapabilitiesBoolVtrAP(session, device.variable(), tAttributeID{kBools}, bools.variable(),
                                            error.variable());
        },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_EQ(held(kBools), korvo::tHeldValue(std::vector<uint32_t>{1, 0, 1})) << "nothing half-written";
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(held(kBools), korvo::tHeldValue(std::vector<uint32_t>{0, 1, 0, 1}));
}

} // namespace
} // namespace nTest
