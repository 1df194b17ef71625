#include "support/storageTest.h"

namespace nTest {
namespace {

namespace topology = korvo::nTopology;

constexpr uint32_t kAttribute = 0x1234;
constexpr int32_t kUnknownToken = -50020;
constexpr int32_t kNotAGuid = -52005;
constexpr int32_t kScripted = -12345;

using HardwareTopology = LibraryTest;

/// The journal's lines of one framework function since the last look.
std::vector<std::string> callsOf(const std::string& function)
{
    return korvo::journal().take(function + "(");
}

/// Creates through `writer` with both objects named, for those creators that take two.
using Creator = std::function<int32_t(uint32_t writer, HostStringInput parent, HostStringInput dependency,
                                      uint32_t number, HostStringHandle newID, HostStringHandle errorText)>;

struct CreatorCase {
    const char* function;
    Creator create;
    bool takesDependency;
};

const CreatorCase kCreators[] = {
    {"createDevice",
     [](uint32_t writer, HostStringInput parent, HostStringInput, uint32_t number, HostStringHandle id,
        HostStringHandle error) { return KrvStorage_createDevice(writer, parent, number, id, error); },
     false},
    {"createProduct",
     [](uint32_t writer, HostStringInput parent, HostStringInput, uint32_t number, HostStringHandle id,
        HostStringHandle error) { return KrvStorage_createProduct(writer, parent, number, id, error); },
     false},
    {"createAccessory", KrvStorage_createAccessory, true},
    {"createModuleProduct", KrvStorage_createModuleProduct, true},
};

TEST_F(HardwareTopology, CreateObjectsThatTheirWriterSeesAndOthersDoNotBeforeASave)
{
    korvo::addToStore("", "2 DevA");
    const std::string parent = korvo::storedGuid("", "Dev1");
    const std::string dependency = korvo::storedGuid("", "DevA");
    for (const auto& [function, create, takesDependency] : kCreators) {
        SCOPED_TRACE(function);
        StorageTokens tokens;
        const uint32_t writer = tokens.writer();
        const uint32_t session = tokens.session();
        HostText newID("untouched");
        korvo::journal().start();

        ASSERT_EQ(create(writer, HostText(parent), HostText(dependency), 7, newID, nullptr), 0);
        const std::string arguments = takesDependency ? parent + ", " + dependency : parent;
        EXPECT_THAT(callsOf(function), ElementsAre(std::string(function) + "(" + arguments + ", 7)"));
        ASSERT_THAT(newID.text(), SizeIs(36));
        EXPECT_NE(newID.text(), parent);

        // The writer has the object, without attributes; a reader of what was saved has no such object.
        int32_t value = 0;
        EXPECT_EQ(KrvStorage_getAttributeI32(writer, newID, kAttribute, &value, nullptr), -200452);
        EXPECT_EQ(KrvStorage_getAttributeI32(session, newID, kAttribute, &value, nullptr), korvo::kErrorUnknownObject);
        EXPECT_EQ(KrvStorage_setAttributeI32(writer, newID, kAttribute, 5, nullptr), 0);
        EXPECT_EQ(KrvStorage_getAttributeI32(writer, newID, kAttribute, &value, nullptr), 0);
        EXPECT_EQ(value, 5);
    }
}

TEST_F(HardwareTopology, CreateNothingWithoutAWriterOrAParentThatParses)
{
    const HostText parent = guidOf("Dev1");
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    const uint32_t writer = tokens.writer();
    const std::string good = korvo::storedGuid("", "Dev1");
    struct Case {
        uint32_t token;
        std::string parent;
        std::string dependency;
        int32_t code;
    };
    const Case cases[] = {
        {session, good, good, kUnknownToken}, // a session's token does not write
        {0xCCCC7777, good, good, kUnknownToken},
        {writer, "{" + good + "}", good, kNotAGuid},
        {writer, "", good, kNotAGuid},
        {writer, good, good.substr(1), kNotAGuid},
        // A GUID that parses but names nothing there is the framework's to refuse.
        {writer, "00000000-0000-0000-0000-000000000001", good, korvo::kErrorUnknownObject},
    };
    for (const auto& [function, create, takesDependency] : kCreators) {
        for (const Case& test : cases) {
            if (!takesDependency && test.dependency != good) {
                continue;
            }
            SCOPED_TRACE(std::string(function) + " with " + test.parent + " and " + test.dependency);
            HostText newID("untouched");
            HostText error;
            EXPECT_EQ(create(test.token, HostText(test.parent), HostText(test.dependency), 1, newID, error), test.code);
            EXPECT_EQ(newID.text(), "untouched");
            EXPECT_THAT(error.text(), Not(IsEmpty()));
        }
    }
    EXPECT_EQ(KrvStorage_createDevice(writer, parent, 1, nullptr, nullptr), 0) << "a new ID nobody asked for";
}

TEST_F(HardwareTopology, CreateAndAskOnManyThreads)
{
    StorageTokens tokens;
    const uint32_t shared = tokens.session();
    const HostText dev1 = guidOf("Dev1");
    onThreads(4, [&](int thread) {
        const std::string location = "T" + describe(thread);
        korvo::addToStore(location, "2 DevA");
        const HostText parent = guidOf("DevA", location);
        for (uint32_t round = 0; round < 10; ++round) {
            uint32_t session = 0;
            uint32_t writer = 0;
            uint32_t answer = 9;
            HostText newID;
            ASSERT_EQ(KrvStorage_getSession(HostText(location), &session, nullptr), 0);
            ASSERT_EQ(KrvStorage_getSessionWriter(session, &writer, nullptr), 0);
            EXPECT_EQ(KrvStorage_createDevice(writer, parent, round, newID, nullptr), 0);
            EXPECT_EQ(KrvStorage_isBrixCommunicationSupported(writer, newID, &answer, nullptr), 0);
            EXPECT_EQ(answer, 0U);
            EXPECT_EQ(KrvStorage_isBrixCommunicationSupported(shared, newID, &answer, nullptr),
                      korvo::kErrorUnknownObject);
            EXPECT_EQ(KrvStorage_isBrixCommunicationSupported(shared, dev1, &answer, nullptr), 0);
            EXPECT_EQ(KrvStorage_releaseSessionWriter(writer, nullptr), 0);
            EXPECT_EQ(KrvStorage_releaseSession(session, nullptr), 0);
        }
    });
}

TEST_F(HardwareTopology, AnswerTheQuestionsOfADeviceThroughAnyToken)
{
    using Question = int32_t (*)(uint32_t, HostStringInput, uint32_t*, HostStringHandle);
    const std::tuple<const char*, Question, uint32_t> questions[] = {
        {"isVaneDigitizationSupported", KrvStorage_isVaneDigitizationSupported, topology::kVaneDigitizationAttribute},
        {"isTedsCommunicationSupported", KrvStorage_isTedsCommunicationSupported,
         topology::kTedsCommunicationAttribute},
        {"isBrixDigitizationSupported", KrvStorage_isBrixDigitizationSupported, topology::kBrixDigitizationAttribute},
        {"isBrixCommunicationSupported", KrvStorage_isBrixCommunicationSupported,
         topology::kBrixCommunicationAttribute},
    };
    const HostText device = guidOf("Dev1");
    for (const auto& [function, ask, attribute] : questions) {
        SCOPED_TRACE(function);
        topology::putStoredAttribute("", "Dev1", attribute, 3U);
        StorageTokens tokens;
        korvo::journal().start();
        for (const uint32_t token : {tokens.session(), tokens.writer()}) {
            uint32_t answer = 0;
            EXPECT_EQ(ask(token, device, &answer, nullptr), 0);
            EXPECT_EQ(answer, 3U);
        }
        EXPECT_THAT(callsOf(function), ElementsAre(std::string(function) + "(" + textOf(device) + ")",
                                                   std::string(function) + "(" + textOf(device) + ")"));

        // An error comes with the framework's answer; a token that is not live, with none.
        const uint32_t session = tokens.session();
        korvo::journal().script(function, kScripted);
        uint32_t answer = 0;
        HostText error;
        EXPECT_EQ(ask(session, device, &answer, error), kScripted);
        EXPECT_EQ(answer, 3U);
        EXPECT_THAT(error.text(), Not(IsEmpty()));
        answer = 9;
        EXPECT_EQ(ask(0xCC777777, device, &answer, nullptr), kUnknownToken);
        EXPECT_EQ(answer, 9U);
        EXPECT_EQ(ask(session, device, nullptr, nullptr), -200604);
    }
    // A device that says nothing of it does not support it.
    korvo::journal().reset();
    korvo::addToStore("", "2 DevA");
    StorageTokens tokens;
    uint32_t answer = 9;
    EXPECT_EQ(KrvStorage_isVaneDigitizationSupported(tokens.session(), guidOf("DevA"), &answer, nullptr), 0);
    EXPECT_EQ(answer, 0U);
}

TEST_F(HardwareTopology, ListTheResourcesOfADevice)
{
    korvo::addToStore("", "2 DevA");
    topology::putStoredAttribute("", "Dev1", topology::kResourcesAttribute, std::vector<uint32_t>{3, 1, 4});
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    HostNumbers<uint32_t> resources({9, 9, 9, 9});
    korvo::journal().start();

    EXPECT_EQ(KrvStorage_getDeviceResources(session, guidOf("Dev1"), 5, resources.variable(), nullptr), 0);
    EXPECT_THAT(callsOf("getDeviceResources"), ElementsAre("getDeviceResources(" + textOf(guidOf("Dev1")) + ", 5)"));
    EXPECT_THAT(resources.values(), ElementsAre(3, 1, 4));

    // None is an empty list; an error leaves the caller's list alone.
    EXPECT_EQ(KrvStorage_getDeviceResources(session, guidOf("DevA"), 5, resources.variable(), nullptr), 0);
    EXPECT_THAT(resources.sizes(), ElementsAre(0));
    HostNumbers<uint32_t> kept({9});
    EXPECT_EQ(KrvStorage_getDeviceResources(session, "not a GUID"_h, 5, kept.variable(), nullptr), kNotAGuid);
    EXPECT_THAT(kept.values(), ElementsAre(9));
    EXPECT_EQ(KrvStorage_getDeviceResources(session, guidOf("Dev1"), 5, nullptr, nullptr), -200604);
}

TEST_F(HardwareTopology, HandTheSensorDescriptionsOfAPhysicalChannelTheirNameAsItIsAndEveryByte)
{
    StorageTokens tokens;
    const uint32_t writer = tokens.writer();
    korvo::journal().start();
    const HostText channel(" Dev1/in0\t");

    // NULL stands for no handle.
    const std::pair<std::optional<std::string>, std::string> bitstreams[] = {
        {std::string("\x01\x00\x02\x00", 4), "[1, 0, 2, 0]"},
        {std::string(1, '\0'), "[0]"},
        {"", "[]"},
        {std::nullopt, "[]"},
    };
    for (const auto& [bytes, journalled] : bitstreams) {
        const HostText bitstream = bytes ? HostText(*bytes) : HostText(nullptr);
        EXPECT_EQ(KrvStorage_addVirtualTeds(writer, channel, bitstream, nullptr), 0);
        EXPECT_THAT(callsOf("addVirtualTedsBitstream"),
                    ElementsAre("addVirtualTedsBitstream(\" Dev1/in0\t\", " + journalled + ")"));
    }
    EXPECT_EQ(KrvStorage_addVirtualTeds(tokens.session(), channel, "\x01"_h, nullptr), kUnknownToken);

    uint32_t answer = 0;
    uint32_t templateID = 0;
    EXPECT_EQ(KrvStorage_getTedsTemplateID(writer, channel, &answer, &templateID, nullptr), 0);
    EXPECT_EQ(std::pair(answer, templateID), std::pair(1U, topology::kTedsTemplate));
    EXPECT_THAT(callsOf("getTedsTemplateID"), ElementsAre("getTedsTemplateID(\" Dev1/in0\t\")"));
    EXPECT_EQ(KrvStorage_getTedsTemplateID(writer, channel, &answer, nullptr, nullptr), -200604);

    answer = 0;
    EXPECT_EQ(KrvStorage_isChannelScannableForTeds(tokens.session(), channel, &answer, nullptr), 0);
    EXPECT_EQ(answer, 1U);
    EXPECT_THAT(callsOf("isChannelScannableForTeds"), ElementsAre("isChannelScannableForTeds(\" Dev1/in0\t\")"));
}

TEST_F(HardwareTopology, LeaveTheNumbersThatTheFrameworkWritesAsTheyWereWhenItFailsWithoutWriting)
{
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    struct Case {
        const char* function;
        std::function<int32_t(uint32_t token, uint32_t* values)> call;
        std::vector<uint32_t> values;
        /// What the caller holds after the failure: what the framework returned, and otherwise what it held before.
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"getTedsTemplateID",
         [](uint32_t token, uint32_t* values) {
             return KrvStorage_getTedsTemplateID(token, "Dev1/in0"_h, &values[0], &values[1], nullptr);
         },
         {11, 77},
         {0, 77}},
        {"getVaneModuleAISupportCapabilities",
         [](uint32_t token, uint32_t* values) {
             return KrvStorage_getVaneModuleAISupportCapabilities(token, "VM-4AI"_h, &values[0], &values[1], &values[2],
                                                                  nullptr);
         },
         {11, 22, 33},
         {11, 22, 33}},
        {"verifyVaneConfiguration",
         [](uint32_t token, uint32_t* values) {
             return KrvStorage_verifyVaneConfiguration(token, guidOf("Dev1"), &values[0], nullptr);
         },
         {77},
         {77}},
    };
    for (Case item : cases) {
        SCOPED_TRACE(item.function);
        korvo::journal().script(item.function, kScripted);
        EXPECT_EQ(item.call(session, item.values.data()), kScripted);
        EXPECT_EQ(item.values, item.expected);
    }
}

TEST_F(HardwareTopology, WaitForADeviceOfAStoreByItsLocation)
{
    korvo::addToStore("S", "2 DevS");
    const HostText device = guidOf("DevS", "S");
    korvo::journal().start();

    EXPECT_EQ(KrvStorage_waitForDeviceToLoad("S"_h, device, 9, nullptr), 0);
    EXPECT_EQ(KrvStorage_waitForDeviceToLoad(nullptr, device, 0, nullptr), 0);
    EXPECT_THAT(callsOf("waitForDeviceToLoad"), ElementsAre("waitForDeviceToLoad(\"S\", " + textOf(device) + ", 9)",
                                                            "waitForDeviceToLoad(\"\", " + textOf(device) + ", 0)"));

    HostText error;
    EXPECT_EQ(KrvStorage_waitForDeviceToLoad("S"_h, "DevS"_h, 9, error), kNotAGuid);
    EXPECT_THAT(error.text(), Not(IsEmpty()));
    korvo::journal().script("waitForDeviceToLoad", kScripted);
    EXPECT_EQ(KrvStorage_waitForDeviceToLoad("S"_h, device, 9, nullptr), kScripted);
}

TEST_F(HardwareTopology, TrimEveryTextOfTheHardwareThatIsAddedOrDeleted)
{
    HostText blanks(" \t\r\n\f\v");
    HostText padded("  Chassis 1\t");
    HostText inner(" a b ");
    HostText empty("");
    HostText none(nullptr);
    const HostStringInput* missing = nullptr;
    const auto text = [](HostText& held) { return const_cast<const HostStringInput*>(held.variable()); };
    korvo::journal().start();

    EXPECT_EQ(KrvHardwareInvokeAddBrixChassis(text(padded), text(blanks), 4, text(inner), -2, nullptr), 0);
    EXPECT_EQ(KrvHardwareInvokeDeleteBrixChassis(text(padded), nullptr), 0);
    EXPECT_EQ(
        KrvHardwareInvokeAddBrixModule(text(padded), missing, 3, text(none), text(empty), -1, text(inner), nullptr), 0);
    EXPECT_EQ(KrvHardwareInvokeDeleteBrixModule(missing, 6, nullptr), 0);
    EXPECT_THAT(korvo::journal().take("KAPIHardwareInvoke"),
                ElementsAre(R"(KAPIHardwareInvokeAddBrixChassis("Chassis 1", "", 4, "a b", -2))",
                            R"(KAPIHardwareInvokeDeleteBrixChassis("Chassis 1"))",
                            R"(KAPIHardwareInvokeAddBrixModule("Chassis 1", "", 3, "", "", -1, "a b"))",
                            R"(KAPIHardwareInvokeDeleteBrixModule("", 6))"));

    // The error text reaches the caller's variable, in a new handle if need be.
    for (const char* function : {"KAPIHardwareInvokeAddBrixChassis", "KAPIHardwareInvokeDeleteBrixChassis",
                                 "KAPIHardwareInvokeAddBrixModule", "KAPIHardwareInvokeDeleteBrixModule"}) {
        korvo::journal().script(function, kScripted);
    }
    const std::function<int32_t(HostStringHandle*)> calls[] = {
        [&](HostStringHandle* error) {
            return KrvHardwareInvokeAddBrixChassis(text(padded), missing, 1, missing, 0, error);
        },
        [&](HostStringHandle* error) { return KrvHardwareInvokeDeleteBrixChassis(text(padded), error); },
        [&](HostStringHandle* error) {
            return KrvHardwareInvokeAddBrixModule(missing, missing, 1, missing, missing, 0, missing, error);
        },
        [&](HostStringHandle* error) { return KrvHardwareInvokeDeleteBrixModule(text(padded), 1, error); },
    };
    for (const auto& call : calls) {
        HostText error(nullptr);
        EXPECT_EQ(call(error.variable()), kScripted);
        EXPECT_THAT(error.text(), Not(AnyOf(IsEmpty(), "<NULL>")));
        EXPECT_EQ(call(nullptr), kScripted);
    }
}

} // namespace
} // namespace nTest
