#include "support/storageTest.h"

#include <regex>

namespace nTest {
namespace {

namespace nTopology = korvo::nTopology;

constexpr uint32_t kAttribute = 0x1234;
constexpr int32_t kFrameworkError = -200077;
const std::string kZero = "00000000-0000-0000-0000-000000000000";

/// One export, called with the token given, Dev1's GUID for every object and distinct numbers, so that the journal
/// shows their order. A creator writes into `newObject`.
struct Call {
    std::string function;
    std::function<int32_t(uint32_t token, HostStringInput dev1, HostStringHandle newObject)> call;
    /// The arguments that the framework function is to receive, after the writer or reader; `%` stands for Dev1.
    std::string arguments;
    bool creates = false;
};

std::string withDev1(std::string arguments)
{
    for (size_t at = arguments.find('%'); at != std::string::npos; at = arguments.find('%')) {
        arguments.replace(at, 1, korvo::storedGuid("", "Dev1"));
    }
    return arguments;
}

const Call kWriterCalls[] = {
    {"createTEDSInterface",
     [](auto token, auto a, auto out) { return KrvStorage_createTEDSInterface(token, a, 3, out, nullptr); }, "%, 3",
     true},
    {"configureTEDSInterfaceCommunication",
     [](auto token, auto a, auto) {
         return KrvStorage_configureTEDSInterfaceCommunication(token, a, 3, a, 5, nullptr);
     },
     "%, 3, %, 5"},
    {"createMRackChassis",
     [](auto token, auto a, auto out) { return KrvStorage_createMRackChassis(token, a, 3, out, nullptr); }, "%, 3",
     true},
    {"createRowanModule",
     [](auto token, auto a, auto out) { return KrvStorage_createRowanModule(token, a, a, 3, out, nullptr); }, "%, %, 3",
     true},
    {"createLinkbusCable",
     [](auto token, auto, auto out) { return KrvStorage_createLinkbusCable(token, 3, out, nullptr); }, "3", true},
    {"createVaneCarrier",
     [](auto token, auto a, auto out) { return KrvStorage_createVaneCarrier(token, a, 3, out, nullptr); }, "%, 3",
     true},
    {"createVaneModule",
     [](auto token, auto a, auto out) { return KrvStorage_createVaneModule(token, a, a, 3, out, nullptr); }, "%, %, 3",
     true},
    {"configureVaneCarrierConnectedDev",
     [](auto token, auto a, auto) { return KrvStorage_configureVaneCarrierConnectedDev(token, a, a, 3, nullptr); },
     "%, %, 3"},
    {"addVaneModule",
     [](auto token, auto a, auto) { return KrvStorage_addVaneModule(token, a, " VM-4AI\t"_h, 3, nullptr); },
     "%, \" VM-4AI\t\", 3"},
    {"createBrixChassis",
     [](auto token, auto a, auto out) { return KrvStorage_createBrixChassis(token, a, 3, out, nullptr); }, "%, 3",
     true},
    {"createBrixModule",
     [](auto token, auto a, auto out) { return KrvStorage_createBrixModule(token, a, a, 3, out, nullptr); }, "%, %, 3",
     true},
    {"configureBrixChassisCommunication",
     [](auto token, auto a, auto) {
         return KrvStorage_configureBrixChassisCommunication(token, a, 3, a, 7, 5, nullptr);
     },
     "%, 3, %, 7, 5"},
    {"configureBrixModuleDigitizingDevice",
     [](auto token, auto a, auto) { return KrvStorage_configureBrixModuleDigitizingDevice(token, a, a, 7, nullptr); },
     "%, %, 7"},
    {"configureBrixModuleConnectedDevice",
     [](auto token, auto a, auto) { return KrvStorage_configureBrixModuleConnectedDevice(token, a, a, nullptr); },
     "%, %"},
    {"createRelayDeckCarrier",
     [](auto token, auto a, auto out) { return KrvStorage_createRelayDeckCarrier(token, a, 3, out, nullptr); }, "%, 3",
     true},
    {"createRelayDeckDevice",
     [](auto token, auto a, auto out) {
         return KrvStorage_createRelayDeckDevice(token, a, a, "Deck 1"_h, out, nullptr);
     },
     "%, %, \"Deck 1\"", true},
    {"createRelayDeckCard",
     [](auto token, auto a, auto out) {
         return KrvStorage_createRelayDeckCard(token, a, a, 3, a, "Card\0"_h, out, nullptr);
     },
     "%, %, 3, %, \"Card\"", true},
};

using ChassisTopology = LibraryTest;

TEST_F(ChassisTopology, HandsEachWriterFunctionItsArgumentsInOrder)
{
    for (const Call& call : kWriterCalls) {
        SCOPED_TRACE(call.function);
        StorageTokens tokens;
        const uint32_t writer = tokens.writer();
        HostText newObject("old");
        watch();
        ASSERT_EQ(call.call(writer, guidOf("Dev1"), newObject), 0);
        EXPECT_THAT(korvo::journal().take(call.function + "("),
                    ElementsAre(call.function + "(" + withDev1(call.arguments) + ")"));
        if (!call.creates) {
            EXPECT_EQ(newObject.text(), "old");
            continue;
        }
        // The new object is there for the writer, and only for it until it is saved.
        const std::string made = newObject.text();
        EXPECT_TRUE(std::regex_match(made, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << made;
        int32_t value = 0;
        EXPECT_EQ(KrvStorage_getAttributeI32(writer, HostText(made), kAttribute, &value, nullptr), -200452);
        EXPECT_EQ(KrvStorage_getAttributeI32(tokens.session(), HostText(made), kAttribute, &value, nullptr),
                  korvo::kErrorUnknownObject);
    }
}

TEST_F(ChassisTopology, BuildsOnWhatItCreated)
{
    StorageTokens tokens;
    const uint32_t writer = tokens.writer();
    HostText carrier;
    HostText module;
    ASSERT_EQ(KrvStorage_createVaneCarrier(writer, guidOf("Dev1"), 1, carrier, nullptr), 0);
    EXPECT_EQ(KrvStorage_createVaneModule(writer, carrier, guidOf("Dev1"), 2, module, nullptr), 0);
    EXPECT_NE(module.text(), carrier.text());

    // A parent that the writer does not have: the framework's own error, and no new ID.
    HostText error;
    HostText orphan("old");
    const HostText unknown("0123abcd-0000-0000-0000-000000000000");
    EXPECT_EQ(KrvStorage_createVaneModule(writer, unknown, guidOf("Dev1"), 2, orphan, error),
              korvo::kErrorUnknownObject);
    EXPECT_EQ(orphan.text(), "old");
    EXPECT_THAT(error.text(), Not(IsEmpty()));
}

TEST_F(ChassisTopology, AnswersQuestionsThroughAnyReader)
{
    StorageTokens tokens;
    const std::vector<std::string> none;
    for (const uint32_t token : {tokens.session(), tokens.writer()}) {
        SCOPED_TRACE(token);
        HostTexts types({"old", "older"});
        EXPECT_EQ(KrvStorage_getVaneModuleTypes(token, 1, types.variable(), nullptr), 0);
        EXPECT_EQ(types.texts(), nTopology::kVaneModules.at(1));
        EXPECT_EQ(KrvStorage_getVaneModuleTypes(token, 9, types.variable(), nullptr), 0);
        EXPECT_EQ(types.texts(), none);
        EXPECT_EQ(types.sizes(), std::vector{0});

        uint32_t x = 0;
        uint32_t y = 0;
        uint32_t z = 0;
        EXPECT_EQ(KrvStorage_getVaneModuleAISupportCapabilities(token, "VM-8AI"_h, &x, &y, &z, nullptr), 0);
        EXPECT_EQ(std::vector({x, y, z}),
                  std::vector(std::begin(nTopology::kAISupport), std::end(nTopology::kAISupport)));

        uint32_t answer = 99;
        EXPECT_EQ(KrvStorage_checkVanePSU7Overload(token, guidOf("Dev1"), 3, &answer, nullptr), 0);
        EXPECT_EQ(answer, nTopology::kOverloaded);
        EXPECT_EQ(KrvStorage_verifyVaneConfiguration(token, guidOf("Dev1"), &answer, nullptr), 0);
        EXPECT_EQ(answer, nTopology::kVaneConfigurationAnswer);
        EXPECT_EQ(KrvStorage_verifyVaneDualStageSlotConfiguration(token, guidOf("Dev1"), 3, nullptr), 0);
    }

    // Each reaches its own function with its arguments; a session's token through a read operation of its own.
    const uint32_t session = tokens.session();
    uint32_t answer = 0;
    watch();
    EXPECT_EQ(KrvStorage_checkVanePSU7Overload(session, guidOf("Dev1"), 3, &answer, nullptr), 0);
    EXPECT_EQ(KrvStorage_verifyVaneDualStageSlotConfiguration(session, guidOf("Dev1"), 5, nullptr), 0);
    EXPECT_EQ(KrvStorage_verifyVaneConfiguration(session, guidOf("Dev1"), &answer, nullptr), 0);
    HostTexts types;
    EXPECT_EQ(KrvStorage_getVaneModuleTypes(session, 2, types.variable(), nullptr), 0);
    uint32_t x = 0;
    EXPECT_EQ(KrvStorage_getVaneModuleAISupportCapabilities(session, "VM-4AI\0"_h, &x, &x, &x, nullptr), 0);
    std::vector<std::string> calls = korvo::journal().take();
    std::erase_if(calls, [](const std::string& line) { return line.starts_with("_fromString"); });
    EXPECT_THAT(calls, ElementsAre("beginReadOperation()", withDev1("isVanePSU7PowerModuleOverloaded(%, 3)"),
                                   "endReadOperation()", "beginReadOperation()",
                                   withDev1("verifyVaneDualStageSlotConfiguration(%, 5)"), "endReadOperation()",
                                   "beginReadOperation()", withDev1("verifyVaneConfiguration(%)"), "endReadOperation()",
                                   "beginReadOperation()", "getSupportedVaneModules(2)", "endReadOperation()",
                                   "beginReadOperation()", "getVaneModuleAISupportCapabilities(\"VM-4AI\")",
                                   "endReadOperation()"));
}

TEST_F(ChassisTopology, RefusesATokenOfNoWriterBeforeConvertingAnything)
{
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    for (const uint32_t token : {session, 0xCCCC7777U, 0U}) {
        for (const Call& call : kWriterCalls) {
            SCOPED_TRACE(call.function + " with " + describe(token));
            HostText newObject("old");
            watch();
            EXPECT_EQ(call.call(token, guidOf("Dev1"), newObject), -50020);
            EXPECT_THAT(korvo::journal().take(), IsEmpty());
            EXPECT_EQ(newObject.text(), "old");
        }
    }
    // No reader either: the answers are left alone.
    uint32_t answer = 99;
    HostTexts types({"old"});
    EXPECT_EQ(KrvStorage_checkVanePSU7Overload(0xCC777777, guidOf("Dev1"), 3, &answer, nullptr), -50020);
    EXPECT_EQ(KrvStorage_verifyVaneConfiguration(0xCC777777, guidOf("Dev1"), &answer, nullptr), -50020);
    EXPECT_EQ(KrvStorage_getVaneModuleTypes(0xCC777777, 1, types.variable(), nullptr), -50020);
    EXPECT_EQ(answer, 99U);
    EXPECT_EQ(types.texts(), std::vector<std::string>{"old"});
}

TEST_F(ChassisTopology, CallsTheFrameworkWithAGuidThatDoesNotParseAndConvertsNothingAfterIt)
{
    StorageTokens tokens;
    const uint32_t writer = tokens.writer();
    HostText card("old");
    HostText error;
    watch();
    EXPECT_EQ(
        KrvStorage_createRelayDeckCard(writer, "Dev1"_h, guidOf("Dev1"), 3, guidOf("Dev1"), "Card"_h, card, error),
        -52005);
    // The first ID alone is parsed, and the name is not converted.
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre("_fromString(\"Dev1\")", "createRelayDeckCard(" + kZero + ", " + kZero + ", 3, " + kZero +
                                                         ", \"\", after an error)"));
    EXPECT_EQ(card.text(), "old");
    EXPECT_THAT(error.text(), Not(IsEmpty()));

    // The same on the reader road, which still writes the answer that it was given.
    uint32_t answer = 99;
    EXPECT_EQ(KrvStorage_checkVanePSU7Overload(writer, nullptr, 3, &answer, nullptr), -52005);
    EXPECT_EQ(answer, 0U);
}

TEST_F(ChassisTopology, ReportsTheFrameworksErrors)
{
    StorageTokens tokens;
    const uint32_t writer = tokens.writer();
    for (const char* function : {"createLinkbusCable", "isVanePSU7PowerModuleOverloaded", "verifyVaneConfiguration",
                                 "getVaneModuleAISupportCapabilities", "getSupportedVaneModules"}) {
        korvo::journal().script(function, kFrameworkError);
    }
    HostText cable("old");
    HostText error;
    EXPECT_EQ(KrvStorage_createLinkbusCable(writer, 3, cable, error), kFrameworkError);
    EXPECT_EQ(cable.text(), "old");
    EXPECT_THAT(error.text(), Not(IsEmpty()));

    // A number that the framework answers reaches the caller with the error; the caller's variables that it was given
    // hold what it left there, here nothing; a list does not.
    uint32_t answer = 99;
    EXPECT_EQ(KrvStorage_checkVanePSU7Overload(writer, guidOf("Dev1"), 3, &answer, nullptr), kFrameworkError);
    EXPECT_EQ(answer, 0U);
    answer = 99;
    EXPECT_EQ(KrvStorage_verifyVaneConfiguration(writer, guidOf("Dev1"), &answer, nullptr), kFrameworkError);
    EXPECT_EQ(answer, 99U);
    uint32_t x = 97;
    uint32_t y = 98;
    uint32_t z = 99;
    EXPECT_EQ(KrvStorage_getVaneModuleAISupportCapabilities(writer, "VM-4AI"_h, &x, &y, &z, nullptr), kFrameworkError);
    EXPECT_EQ(std::vector({x, y, z}), std::vector({97U, 98U, 99U}));
    HostTexts types({"old"});
    EXPECT_EQ(KrvStorage_getVaneModuleTypes(writer, 1, types.variable(), nullptr), kFrameworkError);
    EXPECT_EQ(types.texts(), std::vector<std::string>{"old"});
}

TEST_F(ChassisTopology, BuildsAndAsksOnManyThreads)
{
    StorageTokens tokens;
    const uint32_t shared = tokens.session();
    onThreads(4, [&](int thread) {
        const std::string location = "T" + describe(thread);
        korvo::addToStore(location, "2 DevA");
        const HostText device = guidOf("DevA", location);
        uint32_t session = 0;
        uint32_t writer = 0;
        ASSERT_EQ(KrvStorage_getSession(HostText(location), &session, nullptr), 0);
        ASSERT_EQ(KrvStorage_getSessionWriter(session, &writer, nullptr), 0);
        for (int round = 0; round < 10; ++round) {
            HostText chassis;
            HostText module;
            HostTexts types;
            EXPECT_EQ(KrvStorage_createBrixChassis(writer, device, 1, chassis, nullptr), 0);
            EXPECT_EQ(KrvStorage_createBrixModule(writer, chassis, device, 2, module, nullptr), 0);
            EXPECT_EQ(KrvStorage_getVaneModuleTypes(shared, 2, types.variable(), nullptr), 0);
            EXPECT_EQ(types.texts(), nTopology::kVaneModules.at(2));
        }
        EXPECT_EQ(KrvStorage_releaseSessionWriter(writer, nullptr), 0);
        EXPECT_EQ(KrvStorage_releaseSession(session, nullptr), 0);
    });
}

} // namespace
} // namespace nTest
