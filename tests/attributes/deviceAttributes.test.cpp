#include "support/accessorTest.h"

#include <vdwbai/vdwbai.h>

#include <variant>

namespace nTest {
namespace {

template <class Value>
using Getter = int32_t (*)(tConfigSession, const HostStringInput*, tAttributeID, Value*, HostStringHandle*);
using AnyGetter =
    std::variant<Getter<HostBoolean>, Getter<uint32_t>, Getter<int32_t>, Getter<double>, Getter<HostStringHandle>,
                 Getter<HostStringArrayHandle>, Getter<HostArrayHandle<uint32_t>>, Getter<HostArrayHandle<int32_t>>>;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

/// Every getter, with its ID, its traced property and its value entry.
struct GetterRow {
    AnyGetter get;
    uint32_t id;
    std::string property, entry;
};
const GetterRow kGetters[] = {
    // What a device knows of its calibration.
    {get1860, 0x1860, "SelfCal.Supported", "*SelfCalSupportedValue"},
    {get1864, 0x1864, "SelfCal.LastTemp", "*SelfCalLastTempValue"},
    {get1868, 0x1868, "ExtCal.RecommendedInterval", "*ExtCalRecommendedIntervalValue"},
    {get1867, 0x1867, "ExtCal.LastTemp", "*ExtCalLastTempValue"},
    {get1861, 0x1861, "Cal.UserDefinedInfo", "CalUserDefinedInfoValue"},
    {get191C, 0x191C, "Cal.UserDefinedInfo.MaxSize", "*CalUserDefinedInfoMaxSizeValue"},
    {get223B, 0x223B, "DevTemp", "*CalDevTempValue"},
    {get2FEB, 0x2FEB, "AccConnectionCount", "*AccessoryConnectionCountValue"},
    {get2FEC, 0x2FEC, "RecommendedAccConnectionCountLimit", "*RecommendedAccessoryConnectionCountLimitValue"},
    // Its identity, accessories and chassis.
    {get22CA, 0x22CA, "DevIsSimulated", "*DevIsSimulatedValue"},
    {get29A9, 0x29A9, "ProductCategory", "*ProductCategoryValue"},
    {get631, 0x631, "ProductType", "DevProductTypeValue"},
    {get231D, 0x231D, "ProductNum", "*DevProductNumValue"},
    {get632, 0x632, "DevSerialNum", "*DevDevSerialNumValue"},
    {get2F6D, 0x2F6D, "Accessory.ProductTypes", "DevAccessoryProductTypesValue"},
    {get2F6E, 0x2F6E, "Accessory.ProductNums", "DevAccessoryProductNumsValue"},
    {get2F6F, 0x2F6F, "Accessory.SerialNums", "DevAccessorySerialNumsValue"},
    {get2A8A, 0x2A8A, "CarrierSerialNum", "*CarrierSerialNumValue"},
    {get3171, 0x3171, "FieldNode.DevName", "FieldNodeDevNameValue"},
    {get3178, 0x3178, "FieldNode.BankDevNames", "FieldNodeBankDevNamesValue"},
    {get29B6, 0x29B6, "Chassis.ModuleDevNames", "ChassisModuleDevNamesValue"},
    // Its I/O resources.
    {get231E, 0x231E, "AI.PhysicalChans", "DevAIPhysicalChansValue"},
    {get2FD2, 0x2FD2, "AI.MeasTypes", "DevAISupportedMeasTypesValue"},
    {get2337, 0x2337, "AI.IntPhysicalChans", "DevAIIntPhysicalChansValue"},
    {get231F, 0x231F, "AO.PhysicalChans", "DevAOPhysicalChansValue"},
    {get2FD3, 0x2FD3, "AO.OutputTypes", "DevAOSupportedOutputTypesValue"},
    {get2320, 0x2320, "DI.Lines", "DevDILinesValue"},
    {get2321, 0x2321, "DI.Ports", "DevDIPortsValue"},
    {get2322, 0x2322, "DO.Lines", "DevDOLinesValue"},
    {get2323, 0x2323, "DO.Ports", "DevDOPortsValue"},
    {get2324, 0x2324, "CI.PhysicalChans", "DevCIPhysicalChansValue"},
    {get2FD4, 0x2FD4, "CI.MeasTypes", "DevCISupportedMeasTypesValue"},
    {get2325, 0x2325, "CO.PhysicalChans", "DevCOPhysicalChansValue"},
    {get2FD5, 0x2FD5, "CO.OutputTypes", "DevCOSupportedOutputTypesValue"},
    // Its bus, slot, network and terminals.
    {get2FD6, 0x2FD6, "TEDS.HWTEDSSupported", "*DevTEDSHWTEDSSupportedValue"},
    {get2326, 0x2326, "BusType", "*DevBusTypeValue"},
    {get2327, 0x2327, "PCI.BusNum", "*DevPCIBusNumValue"},
    {get2328, 0x2328, "PCI.DevNum", "*DevPCIDevNumValue"},
    {get2520, 0x2520, "PCI.BAR0", "*DevPCIBAR0Value"},
    {get2521, 0x2521, "PCI.BAR1", "*DevPCIBAR1Value"},
    {get2329, 0x2329, "PXI.ChassisNum", "*DevPXIChassisNumValue"},
    {get232A, 0x232A, "PXI.SlotNum", "*DevPXISlotNumValue"},
    {get29B7, 0x29B7, "ModuRack.ChassisDevName", "DevModuRackChassisDevNameValue"},
    {get29B8, 0x29B8, "ModuRack.SlotNum", "*DevModuRackSlotNumValue"},
    {get3161, 0x3161, "FlexCore.ChassisDevName", "DevFlexCoreChassisDevNameValue"},
    {get3162, 0x3162, "FlexCore.SlotNum", "*DevFlexCoreSlotNumValue"},
    {get2A8B, 0x2A8B, "TCPIP.Hostname", "DevTCPIPHostnameValue"},
    {get2A8C, 0x2A8C, "TCPIP.EthernetIP", "DevTCPIPEthernetIPValue"},
    {get2A8D, 0x2A8D, "TCPIP.WirelessIP", "DevTCPIPWirelessIPValue"},
    {get2A40, 0x2A40, "Terminals", "DevTerminalsValue"},
    {get2ECF, 0x2ECF, "Advanced.BirchLegacyCompatibility", "*DevBirchLegacyCompatibilityValue"},
};

/// Dev1, in a session of the store "lab.ini", whose text the framework appends to the device's name.
class DeviceAttributes : public LibraryTest {
protected:
    /// What the framework was asked for the attribute.
    static std::vector<std::string> callsOf(const std::string& operation, uint32_t id)
    {
        return korvo::journal().take(operation + hex(id) + "(");
    }

    static tAttributeID id(uint32_t value) { return tAttributeID{value}; }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
    const HostText device{"Dev1"};
    const HostStringInput* const dev = device.variable();
    HostText error{"old"};
    HostStringHandle* const errorText = error.variable();
};

/// The trace of a getter of Dev1 that succeeds.
std::string tracedGetter(const GetterRow& row, const std::string& outputs)
{
    return "get" + row.property + R"((activeDevice:110="Dev1", attributeID:100=)" + describe(row.id) + ") -> (" +
           outputs + R"(, extendedErrorInfoForPeek:110="") = 0)";
}

TEST_F(DeviceAttributes, EachGetterReadsItsOwnAttributeOfTheDeviceAndTracesItUnderItsOwnNames)
{
    for (const GetterRow& row : kGetters) {
        SCOPED_TRACE(row.property);
        const uint32_t n = row.id;
        const std::string tag = hex(n);
        const auto put = [&](korvo::tHeldValue value) { ASSERT_TRUE(korvo::putCatalogueAttribute("Dev1", n, value)); };
        const auto call = [&](auto get, auto* value) {
            watch();
            EXPECT_EQ(get(session, dev, id(n), value, errorText), 0);
            EXPECT_THAT(callsOf("get", n), ElementsAre("get" + tag + R"(("Dev1::||::URL=lab.ini"))"));
        };
        std::visit(Overloaded{
                       [&](Getter<HostBoolean> get) {
                           put(uint32_t{7});
                           HostBoolean value = 9;
                           call(get, &value);
                           EXPECT_EQ(value, 1);
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ":21/1=1"));
                       },
                       [&](Getter<uint32_t> get) {
                           put(3 * n);
                           uint32_t value = 9;
                           call(get, &value);
                           EXPECT_EQ(value, 3 * n);
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ":1=" + describe(3 * n)));
                       },
                       [&](Getter<int32_t> get) {
                           put(-static_cast<int32_t>(n));
                           int32_t value = 9;
                           call(get, &value);
                           EXPECT_EQ(value, -static_cast<int32_t>(n));
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ":101=-" + describe(n)));
                       },
                       [&](Getter<double> get) {
                           put(n + 0.5);
                           double value = 9;
                           call(get, &value);
                           EXPECT_EQ(value, n + 0.5);
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ":19=" + describe(n + 0.5)));
                       },
                       [&](Getter<HostStringHandle> get) {
                           put(toUtf16("v" + tag));
                           HostText value("old");
                           call(get, value.variable());
                           EXPECT_EQ(value.text(), "v" + tag);
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + R"(:110="v)" + tag + '"'));
                       },
                       [&](Getter<HostStringArrayHandle> get) {
                           put(std::vector{toUtf16("a" + tag), toUtf16("b" + tag)});
                           HostTexts value({"old"});
                           call(get, value.variable());
                           EXPECT_THAT(value.texts(), ElementsAre("a" + tag, "b" + tag));
                           // Element names are cut to 31 characters.
                           const auto element = [&](int i) {
                               return (row.entry + '[' + describe(i) + ']').substr(0, 31);
                           };
                           EXPECT_EQ(tracedCall(),
                                     tracedGetter(row, row.entry + ".size:3=2, " + element(0) + R"(:110="a)" + tag +
                                                           "\", " + element(1) + R"(:110="b)" + tag + '"'));
                       },
                       [&](Getter<HostArrayHandle<uint32_t>> get) {
                           put(std::vector{n, n + 1});
                           HostNumbers<uint32_t> value;
                           call(get, value.variable());
                           EXPECT_THAT(value.values(), ElementsAre(n, n + 1));
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ".size:3=2, " + row.entry + ":2=[" +
                                                                         describe(n) + ", " + describe(n + 1) + "]"));
                       },
                       [&](Getter<HostArrayHandle<int32_t>> get) {
                           put(std::vector{static_cast<int32_t>(n), -1});
                           HostNumbers<int32_t> value;
                           call(get, value.variable());
                           EXPECT_THAT(value.values(), ElementsAre(static_cast<int32_t>(n), -1));
                           // The elements come before the size.
                           EXPECT_EQ(tracedCall(), tracedGetter(row, row.entry + ":102=[" + describe(n) + ", -1], " +
                                                                         row.entry + ".size:3=2"));
                       },
                   },
                   row.get);
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(DeviceAttributes, SettersHandTheFrameworkTheValueAsItTakesItAndTraceItAsPassed)
{
    HostText info("  on bench 4\t");
    watch();
    EXPECT_EQ(set1861(session, dev, id(0x1861), info.variable(), errorText), 0);
    // White space is filtered out of the text that is set, but not out of the trace.
    EXPECT_THAT(callsOf("set", 0x1861), ElementsAre(R"(set1861("Dev1::||::URL=lab.ini", "on bench 4"))"));
    EXPECT_EQ(tracedCall(), R"(setCal.UserDefinedInfo(activeDevice:110="Dev1", attributeID:99=6241, )"
                            "CalUserDefinedInfoValue:110=\"  on bench 4\t\")" +
                                kTracedSuccess);
    HostText read;
    EXPECT_EQ(get1861(session, dev, id(0x1861), read.variable(), errorText), 0);
    EXPECT_EQ(read.text(), "on bench 4");
    peek().take();

    const uint32_t count = 77;
    EXPECT_EQ(set2FEB(session, dev, id(0x2FEB), &count, errorText), 0);
    EXPECT_THAT(callsOf("set", 0x2FEB), ElementsAre(R"(set2FEB("Dev1::||::URL=lab.ini", 77))"));
    EXPECT_EQ(tracedCall(), R"(setAccConnectionCount(activeDevice:110="Dev1", attributeID:99=12267, )"
                            "*AccessoryConnectionCountValue:1=77)" +
                                kTracedSuccess);

    // Any byte but 0 is true.
    for (const auto& [byte, framework] : {std::pair{2, 1}, {0x80, 1}, {0, 0}}) {
        const HostBoolean flag = byte;
        EXPECT_EQ(set2ECF(session, dev, id(0x2ECF), &flag, errorText), 0);
        EXPECT_THAT(callsOf("set", 0x2ECF),
                    ElementsAre(R"(set2ECF("Dev1::||::URL=lab.ini", )" + describe(framework) + ")"));
        EXPECT_EQ(tracedCall(),
                  R"(setAdvanced.BirchLegacyCompatibility(activeDevice:110="Dev1", attributeID:99=11983, )"
                  "*DevBirchLegacyCompatibilityValue:21/1=" +
                      describe(byte) + ")" + kTracedSuccess);
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(DeviceAttributes, TheNameIsFilteredAndGivenTheSessionsTextUnlessItSaysWhereTheDeviceIs)
{
    HostText blanks(" dEV1 ");
    HostText zeroEnded(std::string("Dev1\0", 5));
    HostText elsewhere("Dev1::||::URL=other.ini");
    HostText unknown("Dev9");
    HostText negative("Dev1");
    (*negative.handle)->count = -3;
    HostString* noBlock = nullptr;
    const HostStringHandle withoutBlock = &noBlock;
    const HostStringHandle nullHandle = nullptr;
    const tConfigSession closed{99};
    const struct {
        std::string what;
        const HostStringInput* name;
        tConfigSession session;
        std::string framework;
        int32_t code;
    } cases[] = {
        {"as it is", dev, session, "Dev1::||::URL=lab.ini", 0},
        {"its white space filtered, found in any case", blanks.variable(), session, "dEV1::||::URL=lab.ini", 0},
        {"without its zero byte", zeroEnded.variable(), session, "Dev1::||::URL=lab.ini", 0},
        {"that says where it is", elsewhere.variable(), session, "Dev1::||::URL=other.ini", 0},
        {"in a session that is not open", dev, closed, "Dev1", 0},
        {"unknown", unknown.variable(), session, "Dev9::||::URL=lab.ini", -200220},
        // Empty, and read no further: no device has that name.
        {"NULL", nullptr, session, "::||::URL=lab.ini", -200220},
        {"a NULL handle", &nullHandle, session, "::||::URL=lab.ini", -200220},
        {"a handle without a block", &withoutBlock, session, "::||::URL=lab.ini", -200220},
        {"a negative count", negative.variable(), session, "::||::URL=lab.ini", -200220},
    };
    for (const auto& [what, name, owner, framework, code] : cases) {
        SCOPED_TRACE(what);
        HostText type("old");
        watch();
        EXPECT_EQ(get631(owner, name, id(0x631), type.variable(), errorText), code);
        const std::vector<std::string> calls = korvo::journal().take();
        EXPECT_THAT(calls, Contains(R"(get631(")" + framework + R"("))"));
        // A name that says where the device is needs no session.
        EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("getURLFor"); }),
                  name == elsewhere.variable() ? 0 : 1);
        EXPECT_EQ(type.text(), code == 0 ? "Korvo 9100" : "");
        const std::string traced = tracedCall();
        if (code != 0) {
            EXPECT_THAT(error.text(), AllOf(HasSubstr("-200220"), HasSubstr("device identifier is invalid")));
            EXPECT_THAT(traced, AllOf(HasSubstr(R"(DevProductTypeValue:110="")"), EndsWith(") = -200220")));
        }
        if (framework.starts_with("::")) {
            EXPECT_THAT(traced, StartsWith(R"(getProductType(activeDevice:110="", attributeID:100=1585))"));
        }
    }
}

TEST_F(DeviceAttributes, AFailedPreparationStillCallsTheFrameworkWhichThenDoesNothing)
{
    korvo::journal().script("getURLForSession", -50352);
    HostText type("old");
    HostTexts chassis({"old"});
    EXPECT_EQ(get631(session, dev, id(0x631), type.variable(), errorText), -50352);
    EXPECT_EQ(get29B6(session, dev, id(0x29B6), chassis.variable(), nullptr), -50352);
    // Emptied, as after any failed call of the framework; a wrong ID would have left them.
    EXPECT_EQ(type.text(), "");
    EXPECT_THAT(chassis.texts(), IsEmpty());
    EXPECT_THAT(error.text(), HasSubstr("-50352"));

    // A warning stops nothing.
    korvo::journal().script("getURLForSession", 50);
    HostText untouched("old");
    EXPECT_EQ(get631(session, dev, id(0x631), type.variable(), untouched.variable()), 50);
    EXPECT_EQ(type.text(), "Korvo 9100");
    EXPECT_EQ(untouched.text(), "old");
}

TEST_F(DeviceAttributes, AnAttributeThatTheDeviceLacksIsTheFrameworksError)
{
    const HostText switchDevice("swdev1");
    double temperature = 7;
    EXPECT_EQ(get1864(session, switchDevice.variable(), id(0x1864), &temperature, errorText), -200452);
    EXPECT_EQ(temperature, 0);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("-200452"), Not(HasSubstr("Task"))));
    uint32_t slot = 0;
    EXPECT_EQ(get232A(session, switchDevice.variable(), id(0x232A), &slot, errorText), 0);
    EXPECT_EQ(slot, 5);
}

TEST_F(DeviceAttributes, ScalarGettersPresetTheirOutputAndRefuseAWrongIDOrAMissingOutputUnasked)
{
    uint32_t u32 = 7;
    int32_t i32 = 7;
    double f64 = 7;
    HostBoolean flag = 7;
    HostText text("old");
    HostTexts texts({"old"});
    HostNumbers<uint32_t> numbers({5});
    const uint32_t count = 5;
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string valueEntry;
    } cases[] = {
        {[&] { return get632(session, dev, id(0x631), &u32, errorText); }, -200233, "*DevDevSerialNumValue:1=0"},
        {[&] { return get29A9(session, dev, id(0x29AA), &i32, errorText); }, -200233, "*ProductCategoryValue:101=-1"},
        {[&] { return get223B(session, dev, id(0x1864), &f64, errorText); }, -200233, "*CalDevTempValue:19=0"},
        {[&] { return get2FD6(session, dev, id(0x22CA), &flag, errorText); }, -200233,
         "*DevTEDSHWTEDSSupportedValue:21/1=0"},
        // A text has no preset: the caller's stays, and is traced.
        {[&] { return get2A8B(session, dev, id(0x2A8C), text.variable(), errorText); }, -200233,
         R"(DevTCPIPHostnameValue:110="old")"},
        // An array has no preset either, and neither the caller's texts nor numbers change.
        {[&] { return get2324(session, dev, id(0x2325), texts.variable(), errorText); }, -200233,
         R"(DevCIPhysicalChansValue.size:3=1, DevCIPhysicalChansValue[0]:110="old")"},
        {[&] { return get2F6E(session, dev, id(0x2F6F), numbers.variable(), errorText); }, -200233,
         "DevAccessoryProductNumsValue.size:3=1, DevAccessoryProductNumsValue:2=[5]"},
        // The missing output is found before the wrong ID.
        {[&] { return get2326(session, dev, id(0x2326), nullptr, errorText); }, -200604, ""},
        {[&] { return get22CA(session, dev, id(0x22CA), nullptr, errorText); }, -200604, ""},
        {[&] { return get1864(session, dev, id(0x1864), nullptr, errorText); }, -200604, ""},
        {[&] { return get2327(session, dev, id(0x2328), nullptr, errorText); }, -200604, ""},
        // A setter checks the ID before it reads its value.
        {[&] { return set2FEB(session, dev, id(0x2FEC), nullptr, errorText); }, -200233, ""},
        {[&] { return set2ECF(session, dev, id(0x2ECE), &flag, errorText); }, -200233,
         "*DevBirchLegacyCompatibilityValue:21/1=0"},
        {[&] { return set2FEB(session, dev, id(0x2FEB), nullptr, errorText); }, -200604, ""},
        {[&] { return set2ECF(session, dev, id(0x2ECF), nullptr, errorText); }, -200604, ""},
        {[&] { return set1861(session, dev, id(0x1861), nullptr, errorText); }, -200604,
         R"(CalUserDefinedInfoValue:110="")"},
        {[&] { return set2FEB(session, dev, id(0x2FEC), &count, errorText); }, -200233,
         "*AccessoryConnectionCountValue:1=5"},
    };
    for (const auto& [call, code, valueEntry] : cases) {
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_THAT(korvo::journal().take(), IsEmpty());
        expectRefusalReported(code, valueEntry, error);
    }
    EXPECT_EQ(std::tuple(u32, i32, f64, flag, text.text()), std::tuple(0U, -1, 0.0, 0, "old"));
    EXPECT_THAT(texts.texts(), ElementsAre("old"));
    EXPECT_THAT(numbers.values(), ElementsAre(5));
}

TEST_F(DeviceAttributes, ScalarsAndTextsAfterTheFrameworksAnswer)
{
    // A Boolean is true for any value of the framework's but 0.
    korvo::inject(0x1860, {uint64_t{2}});
    HostBoolean flag = 0;
    EXPECT_EQ(get1860(session, dev, id(0x1860), &flag, errorText), 0);
    EXPECT_EQ(flag, 1);

    // A text that could not be read is emptied.
    korvo::inject(0x2A8B, {.code = -200452});
    HostText hostname("old");
    EXPECT_EQ(get2A8B(session, dev, id(0x2A8B), hostname.variable(), errorText), -200452);
    EXPECT_EQ(hostname.text(), "");
    EXPECT_THAT(error.text(), HasSubstr("The object has no such attribute."));

    // Without a pointer for it, a text is not delivered, and that is no error.
    EXPECT_EQ(get3171(session, dev, id(0x3171), nullptr, nullptr), 0);

    // A failure without an error text is still returned; a warning leaves the caller's text alone.
    EXPECT_EQ(get2A8B(session, dev, id(0x2A8B), hostname.variable(), nullptr), -200452);
    korvo::inject(0x2A8C, {.code = 12});
    error.dispose();
    HostText warned("old");
    EXPECT_EQ(get2A8C(session, dev, id(0x2A8C), hostname.variable(), warned.variable()), 12);
    EXPECT_EQ(hostname.text(), "192.168.0.21");
    EXPECT_EQ(warned.text(), "old");
}

TEST_F(DeviceAttributes, TextArraysDeliverEveryTextAndTraceTheirCountAndFiveOfThem)
{
    const std::vector<std::u16string> seven = {u"TB-1", u"TB-2", u"TB-3", u"TB-4", u"TB-5", u"TB-6", u"TB-7"};
    ASSERT_TRUE(korvo::putCatalogueAttribute("Dev1", 0x2F6D, seven));
    HostTexts types;
    watch();
    EXPECT_EQ(get2F6D(session, dev, id(0x2F6D), types.variable(), errorText), 0);
    EXPECT_THAT(types.texts(), ElementsAre("TB-1", "TB-2", "TB-3", "TB-4", "TB-5", "TB-6", "TB-7"));
    // The name of 29 characters loses the closing bracket of every element entry.
    EXPECT_EQ(tracedCall(),
              R"(getAccessory.ProductTypes(activeDevice:110="Dev1", attributeID:100=12141) -> )"
              R"((DevAccessoryProductTypesValue.size:3=7, DevAccessoryProductTypesValue[0:110="TB-1", )"
              R"(DevAccessoryProductTypesValue[1:110="TB-2", DevAccessoryProductTypesValue[2:110="TB-3", )"
              R"(DevAccessoryProductTypesValue[3:110="TB-4", DevAccessoryProductTypesValue[4:110="TB-5", )"
              R"(extendedErrorInfoForPeek:110="") = 0)");

    // A failure leaves the caller no element, whatever the array held.
    korvo::inject(0x231F, {.code = -200452});
    HostTexts outputs({"a", "b"});
    EXPECT_EQ(get231F(session, dev, id(0x231F), outputs.variable(), errorText), -200452);
    EXPECT_THAT(outputs.texts(), IsEmpty());
    EXPECT_THAT(tracedCall(),
                AllOf(HasSubstr("DevAOPhysicalChansValue.size:3=0, extendedErrorInfoForPeek:110=\"Error "),
                      EndsWith(") = -200452")));

    // Texts that were read but cannot be delivered are a lack of memory; after a failure there is nothing to deliver.
    EXPECT_EQ(get2A40(session, dev, id(0x2A40), nullptr, nullptr), -50352);
    korvo::inject(0x2A40, {.code = -200452});
    EXPECT_EQ(get2A40(session, dev, id(0x2A40), nullptr, nullptr), -200452);
}

TEST_F(DeviceAttributes, NumberArraysTraceEightElementsAndEnumerationsTheirElementsFirst)
{
    ASSERT_TRUE(korvo::putCatalogueAttribute("Dev1", 0x2F6E, std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    HostNumbers<uint32_t> numbers({99});
    watch();
    EXPECT_EQ(get2F6E(session, dev, id(0x2F6E), numbers.variable(), errorText), 0);
    EXPECT_THAT(numbers.values(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(tracedCall(), R"(getAccessory.ProductNums(activeDevice:110="Dev1", attributeID:100=12142) -> )"
                            "(DevAccessoryProductNumsValue.size:3=10, DevAccessoryProductNumsValue:2=[1, 2, 3, 4, 5, "
                            R"(6, 7, 8], extendedErrorInfoForPeek:110="") = 0)");

    ASSERT_TRUE(korvo::putCatalogueAttribute("Dev1", 0x2FD2, std::vector<int32_t>{10322, 10134, 10303}));
    HostNumbers<int32_t> types;
    EXPECT_EQ(get2FD2(session, dev, id(0x2FD2), types.variable(), errorText), 0);
    EXPECT_THAT(types.values(), ElementsAre(10322, 10134, 10303));
    EXPECT_EQ(tracedCall(), R"(getAI.MeasTypes(activeDevice:110="Dev1", attributeID:100=12242) -> )"
                            "(DevAISupportedMeasTypesValue:102=[10322, 10134, 10303], "
                            R"(DevAISupportedMeasTypesValue.size:3=3, extendedErrorInfoForPeek:110="") = 0)");

    // After a failure the caller's array keeps its storage and holds no element.
    korvo::inject(0x2FD3, {.code = -200452});
    HostNumbers<int32_t> outputs({1, 2});
    HostArrayHandle<int32_t> const before = outputs.handle;
    EXPECT_EQ(get2FD3(session, dev, id(0x2FD3), outputs.variable(), errorText), -200452);
    EXPECT_EQ(outputs.handle, before);
    EXPECT_THAT(outputs.sizes(), ElementsAre(0));
    EXPECT_THAT(tracedCall(),
                HasSubstr("DevAOSupportedOutputTypesValue:102=[], DevAOSupportedOutputTypesValue.size:3=0"));

    EXPECT_EQ(get2F6F(session, dev, id(0x2F6F), nullptr, nullptr), -50352);
    EXPECT_EQ(get2FD4(session, dev, id(0x2FD4), nullptr, nullptr), -50352);
}

TEST_F(DeviceAttributes, AreReadFromSeveralThreadsAtOnceWithoutALock)
{
    onThreads(4, [&](int /*thread*/) {
        for (int i = 0; i < 20; ++i) {
            HostTexts lines;
            HostText type;
            EXPECT_EQ(get2320(session, dev, id(0x2320), lines.variable(), nullptr), 0);
            EXPECT_EQ(get631(session, dev, id(0x631), type.variable(), nullptr), 0);
            EXPECT_THAT(lines.texts(), AllOf(SizeIs(24), Contains("Dev1/port2/line7")));
            EXPECT_EQ(type.text(), "Korvo 9100");
        }
    });
}

} // namespace
} // namespace nTest
