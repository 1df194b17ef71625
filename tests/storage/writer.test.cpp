#include "support/storageTest.h"

namespace nTest {
namespace {

constexpr uint32_t kAttribute = 0x1234; // 4660, as the journal shows it
constexpr int32_t kUnknownToken = -50020;
constexpr int32_t kBadGuid = -52005;

/// A store with a device that has a channel, and a device that has none.
class StorageWriter : public LibraryTest {
protected:
    static std::string parsed(const std::string& guid) { return "_fromString(\"" + guid + "\")"; }

    /// Before the objects' GUIDs are asked for.
    const bool stocked = (korvo::addToStore("W", "2 DevA\n 1 ChanA;DevA/in0\n2 DevB"), true);
    const std::string devA = korvo::storedGuid("W", "DevA");
    const std::string devB = korvo::storedGuid("W", "DevB");
    const HostText object{devA};
    StorageTokens tokens;
    uint32_t writer = tokens.writer("W");
    uint32_t session = tokens.session("W");
};

/// An export called with a token and DevA, and the line that its writer's method journals.
struct WriterCall {
    std::string name;
    std::function<int32_t(uint32_t token, HostStringInput object)> call;
    std::string journaled;
    bool takesObject = true;
};

TEST_F(StorageWriter, HandEachWriterMethodItsConvertedArgumentsAndNothingElse)
{
    const HostNumbers<int32_t> i32({-1, 2});
    const HostNumbers<uint32_t> u32({4000000000U});
    const HostNumbers<double> f64({1.5, -2.25});
    const HostNumbers<int64_t> i64({-5, int64_t{1} << 40}); // 8-byte elements start 8 bytes into the block
    const HostNumbers<uint64_t> u64({uint64_t{1} << 63});
    const HostTexts texts({"a", "b\0"s});
    const HostTimeStamp moment{.fraction = uint64_t{1} << 63, .seconds = -3};
    const std::string g = devA;
    const WriterCall calls[] = {
        {"save", [](uint32_t t, HostStringInput) { return KrvStorage_save(t, nullptr); }, "save()", false},
        {"autoSelectSimulationFlags",
         [](uint32_t t, HostStringInput) { return KrvStorage_autoSelectSimulationFlags(t, nullptr); },
         "autoSelectSimulationFlags()", false},
        {"setAttributeI32",
         [](uint32_t t, HostStringInput o) { return KrvStorage_setAttributeI32(t, o, kAttribute, -7, nullptr); },
         "setAttributeI32(" + g + ", 4660, -7)"},
        {"setAttributeU32",
         [](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttributeU32(t, o, kAttribute, 4000000000U, nullptr);
         },
         "setAttributeU32(" + g + ", 4660, 4000000000)"},
        {"setAttributeF64",
         [](uint32_t t, HostStringInput o) { return KrvStorage_setAttributeF64(t, o, kAttribute, 2.5, nullptr); },
         "setAttributeF64(" + g + ", 4660, 2.5)"},
        {"setAttributeI64",
         [](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttributeI64(t, o, kAttribute, -(int64_t{1} << 40), nullptr);
         },
         "setAttributeI64(" + g + ", 4660, -1099511627776)"},
        {"setAttributeU64",
         [](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttributeU64(t, o, kAttribute, ~uint64_t{0}, nullptr);
         },
         "setAttributeU64(" + g + ", 4660, 18446744073709551615)"},
        {"setAttributeString",
         [](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttributeString(t, o, kAttribute, "µ x\0"_h, nullptr);
         },
         "setAttributeString(" + g + ", 4660, \"µ x\")"},
        {"setAttribute1DI32",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DI32(t, o, kAttribute, i32.variable(), nullptr);
         },
         "setAttributeI32Vtr(" + g + ", 4660, [-1, 2])"},
        {"setAttribute1DU32",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DU32(t, o, kAttribute, u32.variable(), nullptr);
         },
         "setAttributeU32Vtr(" + g + ", 4660, [4000000000])"},
        {"setAttribute1DF64",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DF64(t, o, kAttribute, f64.variable(), nullptr);
         },
         "setAttributeF64Vtr(" + g + ", 4660, [1.5, -2.25])"},
        {"setAttribute1DI64",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DI64(t, o, kAttribute, i64.variable(), nullptr);
         },
         "setAttributeI64Vtr(" + g + ", 4660, [-5, 1099511627776])"},
        {"setAttribute1DU64",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DU64(t, o, kAttribute, u64.variable(), nullptr);
         },
         "setAttributeU64Vtr(" + g + ", 4660, [9223372036854775808])"},
        {"setAttribute1DString",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttribute1DString(t, o, kAttribute, texts.variable(), nullptr);
         },
         "setAttributeStringVtr(" + g + ", 4660, [\"a\", \"b\"])"},
        {"setAttributeTime",
         [&](uint32_t t, HostStringInput o) { return KrvStorage_setAttributeTime(t, o, kAttribute, &moment, nullptr); },
         "setAttributeTime(" + g + ", 4660, -3+9223372036854775808/2^64)"},
        {"setAttributeGUID",
         [&](uint32_t t, HostStringInput o) {
             return KrvStorage_setAttributeGUID(t, o, kAttribute, HostText(devB), nullptr);
         },
         "setAttributeGUID(" + g + ", 4660, " + devB + ")"},
        {"setName", [](uint32_t t, HostStringInput o) { return KrvStorage_setName(t, o, "DevC"_h, 3, nullptr); },
         "setName(" + g + ", \"DevC\", 3)"},
        {"setToSimulated", [](uint32_t t, HostStringInput o) { return KrvStorage_setToSimulated(t, o, nullptr); },
         "setSimulation(" + g + ", 1)"},
        {"deleteObject", [](uint32_t t, HostStringInput o) { return KrvStorage_deleteObject(t, o, 1, nullptr); },
         "deleteObject(" + g + ", 1)"},
    };
    const std::string before = korvo::describeStore("W");
    for (const WriterCall& each : calls) {
        SCOPED_TRACE(each.name);
        korvo::journal().start();
        EXPECT_EQ(each.call(writer, object), 0);
        std::vector<std::string> expected = {each.journaled};
        if (each.takesObject) {
            expected.insert(expected.begin(), parsed(devA));
        }
        if (each.name == "setAttributeGUID") {
            expected.insert(expected.end() - 1, parsed(devB));
        }
        EXPECT_THAT(korvo::journal().take(), ElementsAreArray(expected));

        // A session's token is refused before anything is read or called.
        EXPECT_EQ(each.call(session, object), kUnknownToken);
        EXPECT_THAT(korvo::journal().take(), IsEmpty());
    }
    EXPECT_EQ(korvo::describeStore("W"), before) << "save came first, with nothing to save";
}

TEST_F(StorageWriter, ReportARefusedTokenWithTheBareCode)
{
    HostText error;
    EXPECT_EQ(KrvStorage_setAttributeI32(session, object, kAttribute, 1, error), kUnknownToken);
    EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(kUnknownToken)), Not(HasSubstr("wbgenericStorageWriter"))));
    // A NULL error text is only a text that nobody receives.
    EXPECT_EQ(KrvStorage_save(0xCCCC7777, nullptr), kUnknownToken);
}

TEST_F(StorageWriter, CallTheWriterWithAFailedParseAndNeverParseTheValueAfterIt)
{
    const struct {
        std::string object;
        std::string value;
        std::vector<std::string> journaled;
    } cases[] = {
        {"not a guid", devB, {parsed("not a guid")}},
        {devA, "{" + devB + "}", {parsed(devA), parsed("{" + devB + "}")}},
    };
    for (const auto& [objectText, valueText, journaled] : cases) {
        SCOPED_TRACE(objectText + " " + valueText);
        HostText error;
        korvo::journal().start();
        EXPECT_EQ(KrvStorage_setAttributeGUID(writer, HostText(objectText), kAttribute, HostText(valueText), error),
                  kBadGuid);
        EXPECT_THAT(korvo::journal().take(), ElementsAreArray(journaled));
        EXPECT_THAT(error.text(), HasSubstr(describe(kBadGuid)));
    }
    EXPECT_EQ(KrvStorage_save(writer, nullptr), 0);
    EXPECT_EQ(korvo::describeStoredObject("W", "DevA"), "real");
}

TEST_F(StorageWriter, TakeMissingArraysAndTextsAsEmptyAndRequireTheTime)
{
    const HostNumbers<int32_t> none;
    const HostArrayInput<int32_t> heldNull = nullptr;
    const std::pair<const HostArrayInput<int32_t>*, std::string> arrays[] = {
        {nullptr, "NULL variable"}, {&heldNull, "variable holding NULL"}, {none.variable(), "count of 0"}};
    for (const auto& [variable, label] : arrays) {
        korvo::journal().start();
        EXPECT_EQ(KrvStorage_setAttribute1DI32(writer, object, kAttribute, variable, nullptr), 0) << label;
        EXPECT_THAT(korvo::journal().take("set"), ElementsAre("setAttributeI32Vtr(" + devA + ", 4660, [])")) << label;
    }
    const HostTexts noTexts;
    EXPECT_EQ(KrvStorage_setAttribute1DString(writer, object, kAttribute, nullptr, nullptr), 0);
    EXPECT_EQ(KrvStorage_setAttribute1DString(writer, object, kAttribute, noTexts.variable(), nullptr), 0);
    korvo::journal().start();
    EXPECT_EQ(KrvStorage_setAttributeString(writer, object, kAttribute, nullptr, nullptr), 0);
    EXPECT_EQ(KrvStorage_setName(writer, object, "\0"_h, 0, nullptr), -200077) << "no object goes without a name";
    EXPECT_THAT(korvo::journal().take("set"),
                ElementsAre("setAttributeString(" + devA + ", 4660, \"\")", "setName(" + devA + ", \"\", 0)"));

    HostText error;
    EXPECT_EQ(KrvStorage_setAttributeTime(writer, object, kAttribute, nullptr, error), -200604);
    EXPECT_THAT(korvo::journal().take("set"), IsEmpty());
    EXPECT_THAT(error.text(), AllOf(HasSubstr("-200604"), HasSubstr("wbgenericStorageWriter")));
}

TEST_F(StorageWriter, ShowEditsToTheWriterAtOncePublishThemBySavingAndLoseThemUnsaved)
{
    const auto read = [&](uint32_t token) {
        int32_t value = -1;
        const int32_t code = KrvStorage_getAttributeI32(token, object, kAttribute, &value, nullptr);
        return code == 0 ? value : code;
    };
    constexpr int32_t kNone = -200452;

    ASSERT_EQ(KrvStorage_setAttributeI32(writer, object, kAttribute, 42, nullptr), 0);
    ASSERT_EQ(KrvStorage_setAttributeF64(writer, object, kAttribute + 1, 0.5, nullptr), 0);
    ASSERT_EQ(KrvStorage_setToSimulated(writer, HostText(devB), nullptr), 0);
    ASSERT_EQ(KrvStorage_setName(writer, object, "DevC"_h, 0, nullptr), 0);
    EXPECT_EQ(read(writer), 42);
    EXPECT_EQ(read(session), kNone);
    EXPECT_EQ(korvo::describeStore("W"), "2 DevA\n 1 ChanA;DevA/in0\n2 DevB\n");

    ASSERT_EQ(KrvStorage_save(writer, nullptr), 0);
    EXPECT_EQ(read(session), 42);
    EXPECT_EQ(korvo::describeStore("W"), "2 DevC\n 1 ChanA;DevA/in0\n2 DevB\n");
    EXPECT_EQ(korvo::describeStoredObject("W", "DevC"), "real 1234=i32 42 1235=f64 0.5");
    EXPECT_EQ(korvo::describeStoredObject("W", "DevB"), "simulated");

    ASSERT_EQ(KrvStorage_setAttributeI32(writer, object, kAttribute, 43, nullptr), 0);
    ASSERT_EQ(KrvStorage_deleteObject(writer, HostText(devB), 0, nullptr), 0);
    EXPECT_EQ(read(writer), 43);
    tokens.releaseAll();
    EXPECT_EQ(read(tokens.session("W")), 42);
    EXPECT_EQ(korvo::describeStore("W"), "2 DevC\n 1 ChanA;DevA/in0\n2 DevB\n");
}

TEST_F(StorageWriter, DeleteAnObjectWithItsChildrenOnlyWhenAskedTo)
{
    HostText error;
    EXPECT_EQ(KrvStorage_deleteObject(writer, object, 0, error), -200077) << "its channel would have no parent";
    EXPECT_THAT(error.text(), Not(IsEmpty()));
    EXPECT_EQ(KrvStorage_save(writer, nullptr), 0);
    EXPECT_EQ(korvo::describeStore("W"), "2 DevA\n 1 ChanA;DevA/in0\n2 DevB\n");

    EXPECT_EQ(KrvStorage_deleteObject(writer, object, 1, nullptr), 0);
    EXPECT_EQ(KrvStorage_deleteObject(writer, object, 1, nullptr), korvo::kErrorUnknownObject);
    EXPECT_EQ(KrvStorage_save(writer, nullptr), 0);
    EXPECT_EQ(korvo::describeStore("W"), "2 DevB\n");
}

TEST_F(StorageWriter, RefuseANameThatAnotherObjectOfTheClassHas)
{
    HostText error;
    EXPECT_EQ(KrvStorage_setName(writer, object, "devb"_h, 0, error), -200089);
    EXPECT_THAT(error.text(), HasSubstr("devb"));
    // A channel is of another class.
    EXPECT_EQ(KrvStorage_setName(writer, object, "ChanA"_h, 0, nullptr), 0);
}

TEST_F(StorageWriter, SimulateTheDevicesThatAreNotThere)
{
    korvo::addToStore("S", "2 Dev1\n2 Ghost\n 1 Chan;Ghost/in0");
    const uint32_t own = tokens.writer("S");
    ASSERT_EQ(KrvStorage_setToSimulated(own, guidOf("Dev1", "S"), nullptr), 0);
    ASSERT_EQ(KrvStorage_autoSelectSimulationFlags(own, nullptr), 0);
    ASSERT_EQ(KrvStorage_save(own, nullptr), 0);
    EXPECT_EQ(korvo::describeStoredObject("S", "Dev1"), "real");
    EXPECT_EQ(korvo::describeStoredObject("S", "Ghost"), "simulated");
    EXPECT_THAT(korvo::describeStoredObject("S", "Chan"), StartsWith("real ")) << "a channel is no device";
}

TEST_F(StorageWriter, WriteOnSeparateStoresWhileOthersReadThroughTheWritersOnThreads)
{
    constexpr int kStores = 3;
    constexpr int kRounds = 30;
    std::vector<uint32_t> writers;
    std::vector<std::string> guids;
    for (int store = 0; store < kStores; ++store) {
        const std::string location = "M" + describe(store);
        korvo::addToStore(location, "2 DevA");
        writers.push_back(tokens.writer(location));
        guids.push_back(korvo::storedGuid(location, "DevA"));
    }
    onThreads(2 * kStores, [&](int thread) {
        const int store = thread % kStores;
        const HostText device(guids[store]);
        if (thread < kStores) {
            for (int32_t round = 0; round < kRounds; ++round) {
                EXPECT_EQ(KrvStorage_setAttributeI32(writers[store], device, kAttribute, round, nullptr), 0);
                EXPECT_EQ(KrvStorage_save(writers[store], nullptr), 0);
            }
            return;
        }
        // What a reader of the writer sees never goes back.
        int32_t seen = -1;
        for (int round = 0; round < kRounds; ++round) {
            int32_t value = -1;
            const int32_t code = KrvStorage_getAttributeI32(writers[store], device, kAttribute, &value, nullptr);
            if (code == 0) {
                EXPECT_GE(value, seen);
                seen = value;
            } else {
                EXPECT_EQ(code, -200452) << "only before the first write";
                EXPECT_EQ(seen, -1);
            }
        }
    });
    for (int store = 0; store < kStores; ++store) {
        EXPECT_EQ(korvo::describeStoredObject("M" + describe(store), "DevA"), "real 1234=i32 29");
    }
}

} // namespace
} // namespace nTest
