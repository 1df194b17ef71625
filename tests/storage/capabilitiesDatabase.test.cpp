#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

namespace nTest {
namespace {

namespace db = korvo::nCapabilitiesDatabase;

constexpr int32_t kNoSuchAttribute = -200452;
constexpr int32_t kBadGuid = -52005;

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// What the framework was asked since the last look, without the parsing of GUIDs.
std::vector<std::string> asked()
{
    std::vector<std::string> lines = korvo::journal().take();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("_fromString("); });
    return lines;
}

using CapabilitiesDatabase = LibraryTest;

TEST_F(CapabilitiesDatabase, AskEachQuestionOfItsOwnOperationWithTheLocationInTheURL)
{
    const HostText k9100(upperCase(db::kK9100));
    HostText text;
    HostTexts first, second, ids;
    HostNumbers<int32_t> i32s;
    HostNumbers<uint32_t> u32s;
    HostNumbers<double> f64s;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    double f64 = 0;
    const auto attribute = [&](const char* operation) {
        return operation + ("(\"at L\", " + std::string(db::kK9100) + ", 4660)");
    };
    const std::pair<std::function<int32_t(HostStringInput)>, std::string> cases[] = {
        {[&](HostStringInput at) { return KrvSDC_getClassIDFromProductNumber(at, 0x7A91, &u32, text, nullptr); },
         R"(getClassIDFromProductNumber("at L", 31377))"},
        {[&](HostStringInput at) { return KrvSDC_getClassIDsFromProductType(at, "pcie"_h, ids.variable(), nullptr); },
         R"(getClassIDsFromProductType("at L", "pcie"))"},
        {[&](HostStringInput at) {
             return KrvSDC_getProductDisplayNamesFromClassID(at, k9100, first.variable(), second.variable(),
                                                             ids.variable(), nullptr);
         },
         R"(getProductDisplayNamesFromClassGUID("at L", )" + std::string(db::kK9100) + ")"},
        {[&](HostStringInput at) {
             return KrvSDC_getPluginDevicesSupportingSimulation(at, first.variable(), second.variable(), ids.variable(),
                                                                nullptr);
         },
         R"(getPluginDevicesThatSupportSimulation("at L"))"},
        {[&](HostStringInput at) {
             return KrvSDC_getSubClassGUIDsFromBaseClass(at, HostText(db::kPlugInBase), ids.variable(), nullptr);
         },
         R"(getSubClassGUIDsFromBaseClass("at L", )" + std::string(db::kPlugInBase) + ")"},
        {[&](HostStringInput at) { return KrvSDC_getClassAttributeI32(at, k9100, 0x1234, &i32, nullptr); },
         attribute("getClassI32Attribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttributeU32(at, k9100, 0x1234, &u32, nullptr); },
         attribute("getClassU32Attribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttributeBool(at, k9100, 0x1234, &u32, nullptr); },
         attribute("getClassBoolAttribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttributeF64(at, k9100, 0x1234, &f64, nullptr); },
         attribute("getClassF64Attribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttributeString(at, k9100, 0x1234, text, nullptr); },
         attribute("getClassStringAttribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttribute1DI32(at, k9100, 0x1234, i32s.variable(), nullptr); },
         attribute("getClassI32VtrAttribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttribute1DU32(at, k9100, 0x1234, u32s.variable(), nullptr); },
         attribute("getClassU32VtrAttribute")},
        {[&](HostStringInput at) {
             return KrvSDC_getClassAttribute1DBool(at, k9100, 0x1234, i32s.variable(), nullptr);
         },
         attribute("getClassBoolVtrAttribute")},
        {[&](HostStringInput at) { return KrvSDC_getClassAttribute1DF64(at, k9100, 0x1234, f64s.variable(), nullptr); },
         attribute("getClassF64VtrAttribute")},
        {[&](HostStringInput at) {
             return KrvSDC_getClassAttribute1DString(at, k9100, 0x1234, ids.variable(), nullptr);
         },
         attribute("getClassStringVtrAttribute")},
    };
    watch();
    for (const auto& [call, line] : cases) {
        SCOPED_TRACE(line);
        // A trailing zero is no part of the location.
        (void)call(HostText(std::string("at L\0", 5)));
        EXPECT_THAT(asked(), ElementsAre(line));
        // The empty location still builds a URL and asks.
        (void)call(nullptr);
        EXPECT_THAT(asked(), ElementsAre(StartsWith(line.substr(0, line.find('(') + 1) + "\"\"")));
    }
}

TEST_F(CapabilitiesDatabase, WriteWhetherAProductNumberIsKnownWhateverTheStatusAndItsClassOnlyWhenAllIsWell)
{
    struct Case {
        uint32_t productNumber;
        uint32_t found;
        std::string classID;
    };
    for (const auto& [productNumber, found, classID] : {Case{0x7A92, 1, db::kK9200}, Case{0x1234, 0, "old"}}) {
        uint32_t answer = 7;
        HostText text("old");
        EXPECT_EQ(KrvSDC_getClassIDFromProductNumber(nullptr, productNumber, &answer, text, nullptr), 0);
        EXPECT_EQ(answer, found);
        EXPECT_EQ(text.text(), classID);
    }

    // The class's text cannot be written: the answer stays, the handle stays as it was.
    uint32_t answer = 7;
    HostText text("old");
    HostText error;
    host().allocations().fail(1);
    EXPECT_EQ(KrvSDC_getClassIDFromProductNumber(nullptr, 0x7A91, &answer, text, error), -50352);
    host().allocations().fail(0);
    EXPECT_EQ(answer, 1U);
    EXPECT_EQ(text.text(), "old");
    EXPECT_THAT(error.text(), Not(IsEmpty()));
}

TEST_F(CapabilitiesDatabase, ListClassesAsTheirTextsInTheDatabasesOrder)
{
    const auto subClasses = [](const std::string& base) {
        HostTexts ids({"old"});
        EXPECT_EQ(KrvSDC_getSubClassGUIDsFromBaseClass(nullptr, HostText(base), ids.variable(), nullptr), 0);
        return ids.texts();
    };
    EXPECT_THAT(subClasses(db::kPlugInBase), ElementsAre(db::kK9100, db::kK9200));
    EXPECT_THAT(subClasses(upperCase(db::kK9100)), IsEmpty()) << "an empty list is rebuilt empty";

    const auto ofType = [](const std::string& type) {
        HostTexts ids({"old"});
        EXPECT_EQ(KrvSDC_getClassIDsFromProductType(nullptr, HostText(type), ids.variable(), nullptr), 0);
        return ids.texts();
    };
    EXPECT_THAT(ofType("PCIE"), ElementsAre(db::kK9100, db::kK9200));
    EXPECT_THAT(ofType(""), IsEmpty());
}

TEST_F(CapabilitiesDatabase, ListProductsWithTheirTwoNamesAndClasses)
{
    struct Lists {
        int32_t code;
        std::vector<std::string> first, second, ids;
        bool operator==(const Lists&) const = default;
    };
    const auto listed =
        [](const std::function<int32_t(HostStringArrayHandle*, HostStringArrayHandle*, HostStringArrayHandle*)>& call) {
            HostTexts first({"old"}), second({"old"}), ids({"old"});
            const int32_t code = call(first.variable(), second.variable(), ids.variable());
            return Lists{code, first.texts(), second.texts(), ids.texts()};
        };
    const auto products = [&](const std::string& classID) {
        return listed([&](auto* first, auto* second, auto* ids) {
            return KrvSDC_getProductDisplayNamesFromClassID(nullptr, HostText(classID), first, second, ids, nullptr);
        });
    };
    const Lists k9100{0, {"K-9100"}, {"Korvo K-9100 multifunction"}, {db::kK9100}};
    EXPECT_EQ(listed([](auto* first, auto* second, auto* ids) {
                  return KrvSDC_getPluginDevicesSupportingSimulation(nullptr, first, second, ids, nullptr);
              }),
              k9100)
        << "the plug-in devices that can be simulated";
    EXPECT_EQ(products(db::kK9100), k9100);
    EXPECT_EQ(
        products(db::kPlugInBase),
        (Lists{0, {"K-9100", "K-9200"}, {"Korvo K-9100 multifunction", "Korvo K-9200"}, {db::kK9100, db::kK9200}}));
    EXPECT_EQ(products(db::kModuleOfOtherFamily), (Lists{0, {}, {}, {}}));
    // Errors leave every list as it was.
    EXPECT_EQ(products(std::string(db::kK9100).substr(1)), (Lists{kBadGuid, {"old"}, {"old"}, {"old"}}));
    EXPECT_EQ(products("00000000-0000-0000-0000-000000000000"),
              (Lists{korvo::kErrorUnknownObject, {"old"}, {"old"}, {"old"}}));
}

TEST_F(CapabilitiesDatabase, ReadAClassAttributeOfEachType)
{
    const HostText k9100(db::kK9100);
    int32_t i32 = 0;
    uint32_t u32 = 0, boolean = 0;
    double f64 = 0;
    HostText text;
    HostNumbers<int32_t> i32s, booleans;
    HostNumbers<uint32_t> u32s;
    HostNumbers<double> f64s;
    HostTexts texts;
    host().journal().start();
    EXPECT_EQ(KrvSDC_getClassAttributeI32(nullptr, k9100, db::kI32Attribute, &i32, nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttributeU32(nullptr, k9100, db::kU32Attribute, &u32, nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttributeBool(nullptr, k9100, db::kBoolAttribute, &boolean, nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttributeF64(nullptr, k9100, db::kF64Attribute, &f64, nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttributeString(nullptr, k9100, db::kTextAttribute, text, nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttribute1DI32(nullptr, k9100, db::kI32sAttribute, i32s.variable(), nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttribute1DU32(nullptr, k9100, db::kU32sAttribute, u32s.variable(), nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttribute1DBool(nullptr, k9100, db::kBoolsAttribute, booleans.variable(), nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttribute1DF64(nullptr, k9100, db::kF64sAttribute, f64s.variable(), nullptr), 0);
    EXPECT_EQ(KrvSDC_getClassAttribute1DString(nullptr, k9100, db::kTextsAttribute, texts.variable(), nullptr), 0);

    EXPECT_EQ(i32, -7);
    EXPECT_EQ(u32, 16U);
    EXPECT_EQ(boolean, 2U) << "the framework's boolean, unchanged";
    EXPECT_EQ(f64, 1.25e6);
    EXPECT_EQ(text.text(), "K-9100 \xC3\x9Cnits");
    EXPECT_THAT(i32s.values(), ElementsAre(-1, 0, 1));
    EXPECT_THAT(u32s.values(), ElementsAre(1U, 2U, 4U, 0x80000000U));
    EXPECT_THAT(booleans.values(), ElementsAre(0, 1, 0x10));
    EXPECT_EQ((*booleans.handle)->sizes[0], 3);
    EXPECT_THAT(f64s.values(), ElementsAre(-10, 10.5));
    EXPECT_THAT(texts.texts(), ElementsAre("in0", "", "in1"));
    // The framework's booleans are int32 elements, as its signed numbers are.
    EXPECT_THAT(host().journal().take("NumericArrayResize"),
                ElementsAre("NumericArrayResize(3, 1, 3)", "NumericArrayResize(7, 1, 4)", "NumericArrayResize(3, 1, 3)",
                            "NumericArrayResize(10, 1, 2)"));
}

TEST_F(CapabilitiesDatabase, LeaveOutputsAsTheyWereWhenTheFrameworkRefuses)
{
    const HostText k9100(db::kK9100);
    int32_t i32 = 99;
    HostText text("old");
    HostNumbers<int32_t> i32s({5});
    HostTexts texts({"old"});
    HostText error;
    const std::pair<uint32_t, int32_t> refusals[] = {{0x1234, kNoSuchAttribute}, {db::kF64sAttribute, -89000}};
    for (const auto& [attribute, code] : refusals) {
        SCOPED_TRACE(attribute);
        EXPECT_EQ(KrvSDC_getClassAttributeI32(nullptr, k9100, attribute, &i32, error), code);
        EXPECT_THAT(error.text(), Not(IsEmpty()));
        EXPECT_EQ(KrvSDC_getClassAttributeString(nullptr, k9100, attribute, text, nullptr), code);
        EXPECT_EQ(KrvSDC_getClassAttribute1DI32(nullptr, k9100, attribute, i32s.variable(), nullptr), code);
        EXPECT_EQ(KrvSDC_getClassAttribute1DString(nullptr, k9100, attribute, texts.variable(), nullptr), code);
    }
    EXPECT_EQ(i32, 99);
    EXPECT_EQ(text.text(), "old");
    EXPECT_THAT(i32s.values(), ElementsAre(5));
    EXPECT_THAT(texts.texts(), ElementsAre("old"));
}

TEST_F(CapabilitiesDatabase, RefuseANullOutputBeforeAskingAndAListThatCannotBeMade)
{
    const HostText k9100(db::kK9100);
    HostText text;
    HostTexts texts;
    watch();
    EXPECT_EQ(KrvSDC_getClassIDFromProductNumber(nullptr, 0x7A91, nullptr, text, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttributeI32(nullptr, k9100, db::kI32Attribute, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttributeU32(nullptr, k9100, db::kU32Attribute, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttributeBool(nullptr, k9100, db::kBoolAttribute, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttributeF64(nullptr, k9100, db::kF64Attribute, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttribute1DI32(nullptr, k9100, db::kI32sAttribute, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvSDC_getClassAttribute1DBool(nullptr, k9100, db::kBoolsAttribute, nullptr, nullptr), -200604);
    EXPECT_THAT(asked(), IsEmpty()) << "nothing is asked";
    // The refusal names the export's own file.
    HostText error;
    EXPECT_EQ(KrvSDC_getClassAttribute1DU32(nullptr, k9100, db::kU32sAttribute, nullptr, error), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbSDCAccessor"));
    EXPECT_EQ(text.text(), "");

    EXPECT_EQ(KrvSDC_getSubClassGUIDsFromBaseClass(nullptr, HostText(db::kPlugInBase), nullptr, nullptr), -50352);
    EXPECT_EQ(KrvSDC_getClassAttribute1DString(nullptr, k9100, db::kTextsAttribute, nullptr, nullptr), -50352);
    // A NULL text handle gets one of its own, which is not left behind.
    EXPECT_EQ(KrvSDC_getClassAttributeString(nullptr, k9100, db::kTextAttribute, nullptr, nullptr), 0);
}

TEST_F(CapabilitiesDatabase, ParseAClassIDBeforeOrAfterTheLocationAsEachQuestionDoes)
{
    // The location's wide text is the first thing that the framework is asked to hold, and it cannot be. A class's
    // own questions parse the empty class ID first and never convert the location; the others convert the location
    // first and never parse.
    int32_t i32 = 0;
    HostTexts first, second, ids;
    const std::pair<std::function<int32_t()>, int32_t> cases[] = {
        {[&] { return KrvSDC_getClassAttributeI32("L"_h, ""_h, db::kI32Attribute, &i32, nullptr); }, kBadGuid},
        {[&] { return KrvSDC_getSubClassGUIDsFromBaseClass("L"_h, ""_h, ids.variable(), nullptr); }, kBadGuid},
        {[&] {
             return KrvSDC_getProductDisplayNamesFromClassID("L"_h, ""_h, first.variable(), second.variable(),
                                                             ids.variable(), nullptr);
         },
         -50352},
        {[&] {
             return KrvSDC_getmRackModulesSupportingSimulation("L"_h, ""_h, first.variable(), second.variable(),
                                                               ids.variable(), nullptr);
         },
         -50352},
    };
    for (const auto& [call, code] : cases) {
        korvo::allocations().fail(1);
        EXPECT_EQ(call(), code);
        korvo::allocations().fail(0);
    }
}

TEST_F(CapabilitiesDatabase, OfferTheSimulatableModulesOfAChassisFamilySortedInAnyCase)
{
    HostTexts sorted({"old"}), names({"old"}), ids({"old"});
    watch();
    EXPECT_EQ(KrvSDC_getmRackModulesSupportingSimulation("L"_h, HostText(upperCase(db::kChassis)), sorted.variable(),
                                                         names.variable(), ids.variable(), nullptr),
              0);
    // Not simulatable, unnamed, flagged and of another family: none of these is offered.
    EXPECT_THAT(sorted.texts(), ElementsAre("A-mod", "b-mod"));
    EXPECT_THAT(names.texts(), ElementsAre("b-mod", "A-mod"));
    EXPECT_THAT(ids.texts(), ElementsAre(db::kModuleB, db::kModuleA));
    const std::string b = db::kModuleB;
    EXPECT_THAT(asked(),
                testing::IsSupersetOf({R"(getClassStringAttribute("L", )" + std::string(db::kChassis) + ", 12203)",
                                       R"(getSubClassGUIDsFromBaseClass("L", )" + std::string(db::kModuleBase) + ")",
                                       R"(getClassBoolAttribute("L", )" + b + ", 10811)",
                                       R"(getDeviceClassSupportsSimulation("L", )" + b + ")",
                                       R"(getClassStringAttribute("L", )" + b + ", 10690)",
                                       R"(isModuleInFamily("L", )" + b + R"(, "Rack-A"))"}));

    // A chassis that is not in the database: nothing is written.
    EXPECT_EQ(KrvSDC_getmRackModulesSupportingSimulation(nullptr, HostText(db::kK9100), sorted.variable(),
                                                         names.variable(), ids.variable(), nullptr),
              kNoSuchAttribute);
    EXPECT_THAT(sorted.texts(), ElementsAre("A-mod", "b-mod"));
    EXPECT_THAT(ids.texts(), ElementsAre(db::kModuleB, db::kModuleA));
}

TEST_F(CapabilitiesDatabase, AnswerOnManyThreadsAtOnce)
{
    onThreads(4, [](int /*thread*/) {
        for (int round = 0; round < 20; ++round) {
            HostTexts sorted, names, ids;
            EXPECT_EQ(KrvSDC_getmRackModulesSupportingSimulation(nullptr, HostText(db::kChassis), sorted.variable(),
                                                                 names.variable(), ids.variable(), nullptr),
                      0);
            EXPECT_THAT(sorted.texts(), ElementsAre("A-mod", "b-mod"));
            double value = 0;
            EXPECT_EQ(KrvSDC_getClassAttributeF64(nullptr, HostText(db::kK9100), db::kF64Attribute, &value, nullptr),
                      0);
            EXPECT_EQ(value, 1.25e6);
        }
    });
}

} // namespace
} // namespace nTest
