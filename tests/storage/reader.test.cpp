#include "support/storageTest.h"

namespace nTest {
namespace {

namespace reading = korvo::nStorageReading;

constexpr uint32_t kDevice = 2;
constexpr uint32_t kUnknownToken = 0xCC7FFFFF;
constexpr const char* kClassID = "0123abcd-4567-89ef-0123-456789abcdef";
constexpr int32_t kSentinel = 77;

/// What a call left in the caller's variables, each described as the journal describes values: the numbers and flags,
/// and the texts, lists and arrays.
struct Outputs {
    int32_t code = 0;
    std::vector<std::string> scalars;
    std::vector<std::string> others;
};

// The caller's variables, each holding something that no call writes, and what they hold afterwards.

std::string described(const HostText& text)
{
    return describe(text.text());
}

std::string described(const HostTexts& list)
{
    return describe(list.texts());
}

template <class T>
std::string described(const HostNumbers<T>& array)
{
    return describe(array.values());
}

std::string described(const HostTimeStamp& time)
{
    return describe(time.seconds) + '.' + describe(time.fraction);
}

/// A reason by its code alone, which is what the framework chose.
std::string reasonOf(const HostText& reason)
{
    const std::string text = reason.text();
    return text == "untouched" ? described(reason) : text.substr(0, text.find(':'));
}

bool isUntouched(const std::string& output)
{
    return output == R"("untouched")" || output == R"(["untouched"])" || output == "[77]";
}

/// All zero where the sentinels were: what the framework answers when it does nothing.
std::string zeroed(std::string scalar)
{
    for (size_t at = 0; (at = scalar.find("77", at)) != std::string::npos;) {
        scalar.replace(at, 2, "0");
    }
    return scalar;
}

struct Scene {
    std::string guid(const std::string& name) const { return korvo::storedGuid("R", name); }
    std::string destinationGuid(const std::string& name) const { return korvo::storedGuid("D", name); }
};

/// Store R holds DevA, DevB and DevB's channel; the destination, store D, another DevA and Other.
Scene makeScene()
{
    korvo::addToStore("R", "2 DevB\n 1 ChanB;DevB/ai0\n2 DevA");
    korvo::addToStore("D", "2 DevA\n2 Other");
    const tSSTimeAbsolute time{.fraction = 5, .seconds = 7};
    reading::setDetails("R", "DevA",
                        {.dependencies = {korvo::storedGuid("R", "DevB")},
                         .classID = kClassID,
                         .isSimulated = true,
                         .attributes = {
                             {0x10, int32_t{-5}},
                             {0x11, uint32_t{4000000000}},
                             {0x12, 2.5},
                             {0x13, int64_t{-1} << 40},
                             {0x14, ~uint64_t{0}},
                             {0x15, u"Volts \u00b5"},
                             {0x16, std::vector<int32_t>{1, -2}},
                             {0x17, std::vector<uint32_t>{3000000000}},
                             {0x18, std::vector<double>{0.5, -1.25}},
                             {0x19, std::vector<int64_t>{-3}},
                             {0x1A, std::vector<uint64_t>{uint64_t{1} << 63}},
                             {0x1B, std::vector<std::u16string>{u"a", u"\u00fc"}},
                             {0x1C, time},
                         }});
    return {};
}

struct ReaderCase {
    const char* name;
    /// The object whose GUID text the call is given, if it is given one.
    const char* object;
    /// The framework method's line in the journal, with `*` for the object's GUID.
    std::string journaled;
    std::function<Outputs(uint32_t token, HostStringInput object, uint32_t destination)> call;
};

/// What the framework was asked since the journal started, but for parsing GUIDs.
std::vector<std::string> frameworkCalls()
{
    std::vector calls = korvo::journal().take();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("_fromString("); });
    return calls;
}

bool hasDestination(const ReaderCase& row)
{
    return row.journaled.find(R"(["DevA", "Other"])") != std::string::npos;
}

template <class T>
Outputs attributeArray(int32_t (*get)(uint32_t, HostStringInput, uint32_t, HostArrayHandle<T>*, HostStringHandle),
                       uint32_t token, HostStringInput object, uint32_t id)
{
    HostNumbers<T> values({T{kSentinel}});
    const int32_t code = get(token, object, id, values.variable(), nullptr);
    return {code, {}, {described(values)}};
}

template <class T>
Outputs attributeNumber(int32_t (*get)(uint32_t, HostStringInput, uint32_t, T*, HostStringHandle), uint32_t token,
                        HostStringInput object, uint32_t id)
{
    T value{kSentinel};
    const int32_t code = get(token, object, id, &value, nullptr);
    return {code, {describe(value)}, {}};
}

const std::vector<ReaderCase>& readerCases()
{
    static const std::vector<ReaderCase> cases = {
        {"KrvStorage_getObjectGUIDsForClass", nullptr, "appendObjectsForStorageClassSortedByName(2)",
         [](uint32_t token, HostStringInput, uint32_t) {
             HostTexts list({"untouched"});
             const int32_t code = KrvStorage_getObjectGUIDsForClass(token, kDevice, list.variable(), nullptr);
             return Outputs{code, {}, {described(list)}};
         }},
        {"KrvStorage_getObjectNamesForClass", nullptr, "appendObjectNamesForStorageClassSortedByName(2)",
         [](uint32_t token, HostStringInput, uint32_t) {
             HostTexts list({"untouched"});
             const int32_t code = KrvStorage_getObjectNamesForClass(token, kDevice, list.variable(), nullptr);
             return Outputs{code, {}, {described(list)}};
         }},
        {"KrvStorage_getChildrenGUIDs", "DevB", "getChildren(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostTexts list({"untouched"});
             const int32_t code = KrvStorage_getChildrenGUIDs(token, object, list.variable(), nullptr);
             return Outputs{code, {}, {described(list)}};
         }},
        {"KrvStorage_getObjectDependencies", "DevA", "getDependencies(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostTexts list({"untouched"});
             const int32_t code = KrvStorage_getObjectDependencies(token, object, list.variable(), nullptr);
             return Outputs{code, {}, {described(list)}};
         }},
        {"KrvStorage_getParentObjectGUID", "ChanB", "getParent(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostText parent("untouched");
             const int32_t code = KrvStorage_getParentObjectGUID(token, object, parent, nullptr);
             return Outputs{code, {}, {described(parent)}};
         }},
        {"KrvStorage_getSupportedClasses", nullptr, "getSupportedStorageClasses()",
         [](uint32_t token, HostStringInput, uint32_t) {
             HostNumbers<int32_t> classes({kSentinel});
             const int32_t code = KrvStorage_getSupportedClasses(token, classes.variable(), nullptr);
             return Outputs{code, {}, {described(classes)}};
         }},
        {"KrvStorage_getGUIDFromName", nullptr, R"(getObjectGUIDFromName(2, "deva"))",
         [](uint32_t token, HostStringInput, uint32_t) {
             HostText object("untouched");
             const int32_t code = KrvStorage_getGUIDFromName(token, kDevice, "deva"_h, object, nullptr);
             return Outputs{code, {}, {described(object)}};
         }},
        {"KrvStorage_getNameFromGUID", "DevA", "getName(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostText name("untouched");
             const int32_t code = KrvStorage_getNameFromGUID(token, object, name, nullptr);
             return Outputs{code, {}, {described(name)}};
         }},
        {"KrvStorage_getClassForGUID", "DevA", "getStorageClassForObject(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             uint32_t storageClass = kSentinel;
             const int32_t code = KrvStorage_getClassForGUID(token, object, &storageClass, nullptr);
             return Outputs{code, {describe(storageClass)}, {}};
         }},
        {"KrvStorage_getClassIDFromGUID", "DevA", "getClassIDForObject(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostText classID("untouched");
             const int32_t code = KrvStorage_getClassIDFromGUID(token, object, classID, nullptr);
             return Outputs{code, {}, {described(classID)}};
         }},
        {"KrvStorage_getUniqueName", nullptr, R"(getUniqueName(2, "DevA"))",
         [](uint32_t token, HostStringInput, uint32_t) {
             HostText name("untouched");
             const int32_t code = KrvStorage_getUniqueName(token, kDevice, "DevA"_h, name, nullptr);
             return Outputs{code, {}, {described(name)}};
         }},
        {"KrvStorage_getLastChangeNumber", nullptr, "getLastChangeNumber()",
         [](uint32_t token, HostStringInput, uint32_t) {
             uint64_t number = kSentinel;
             const int32_t code = KrvStorage_getLastChangeNumber(token, &number, nullptr);
             return Outputs{code, {describe(number)}, {}};
         }},
        {"KrvStorage_getAttributeI32", "DevA", "getAttributeI32(*, 16)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeNumber(KrvStorage_getAttributeI32, token, object, 0x10);
         }},
        {"KrvStorage_getAttributeU32", "DevA", "getAttributeU32(*, 17)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeNumber(KrvStorage_getAttributeU32, token, object, 0x11);
         }},
        {"KrvStorage_getAttributeF64", "DevA", "getAttributeF64(*, 18)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeNumber(KrvStorage_getAttributeF64, token, object, 0x12);
         }},
        {"KrvStorage_getAttributeI64", "DevA", "getAttributeI64(*, 19)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeNumber(KrvStorage_getAttributeI64, token, object, 0x13);
         }},
        {"KrvStorage_getAttributeU64", "DevA", "getAttributeU64(*, 20)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeNumber(KrvStorage_getAttributeU64, token, object, 0x14);
         }},
        {"KrvStorage_getAttributeString", "DevA", "getAttributeString(*, 21)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostText value("untouched");
             const int32_t code = KrvStorage_getAttributeString(token, object, 0x15, value, nullptr);
             return Outputs{code, {}, {described(value)}};
         }},
        {"KrvStorage_getAttribute1DI32", "DevA", "getAttributeI32Vtr(*, 22)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeArray(KrvStorage_getAttribute1DI32, token, object, 0x16);
         }},
        {"KrvStorage_getAttribute1DU32", "DevA", "getAttributeU32Vtr(*, 23)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeArray(KrvStorage_getAttribute1DU32, token, object, 0x17);
         }},
        {"KrvStorage_getAttribute1DF64", "DevA", "getAttributeF64Vtr(*, 24)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeArray(KrvStorage_getAttribute1DF64, token, object, 0x18);
         }},
        {"KrvStorage_getAttribute1DI64", "DevA", "getAttributeI64Vtr(*, 25)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeArray(KrvStorage_getAttribute1DI64, token, object, 0x19);
         }},
        {"KrvStorage_getAttribute1DU64", "DevA", "getAttributeU64Vtr(*, 26)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             return attributeArray(KrvStorage_getAttribute1DU64, token, object, 0x1A);
         }},
        {"KrvStorage_getAttribute1DString", "DevA", "getAttributeStringVtr(*, 27)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostTexts values({"untouched"});
             const int32_t code = KrvStorage_getAttribute1DString(token, object, 0x1B, values.variable(), nullptr);
             return Outputs{code, {}, {described(values)}};
         }},
        {"KrvStorage_getAttributeTime", "DevA", "getAttributeTime(*, 28)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             HostTimeStamp time{kSentinel, kSentinel};
             const int32_t code = KrvStorage_getAttributeTime(token, object, 0x1C, &time, nullptr);
             return Outputs{code, {described(time)}, {}};
         }},
        {"KrvStorage_isObjectSimulated", "DevA", "isSimulated(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             uint32_t flag = kSentinel;
             const int32_t code = KrvStorage_isObjectSimulated(token, object, &flag, nullptr);
             return Outputs{code, {describe(flag)}, {}};
         }},
        {"KrvStorage_isObjectInIllegalState", "DevA", "isInIllegalState(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             uint32_t flag = kSentinel;
             HostText reason("untouched");
             const int32_t code = KrvStorage_isObjectInIllegalState(token, object, &flag, reason, nullptr);
             return Outputs{code, {describe(flag)}, {reasonOf(reason)}};
         }},
        {"KrvStorage_isObjectInInvalidState", "DevA", "isInInvalidState(*)",
         [](uint32_t token, HostStringInput object, uint32_t) {
             uint32_t flag = kSentinel;
             HostText reason("untouched");
             const int32_t code = KrvStorage_isObjectInInvalidState(token, object, &flag, reason, nullptr);
             return Outputs{code, {describe(flag)}, {reasonOf(reason)}};
         }},
        {"KrvStorage_isObjectInIllegalStateForDestination", "ChanB",
         R"(isInIllegalStateForDestination(*, ["DevA", "Other"]))",
         [](uint32_t token, HostStringInput object, uint32_t destination) {
             uint32_t flag = kSentinel;
             HostText reason("untouched");
             const int32_t code =
                 KrvStorage_isObjectInIllegalStateForDestination(token, object, destination, &flag, reason, nullptr);
             return Outputs{code, {describe(flag)}, {reasonOf(reason)}};
         }},
        {"KrvStorage_getUniqueNameInDestination", nullptr, R"(getUniqueName(2, "Other", ["DevA", "Other"]))",
         [](uint32_t token, HostStringInput, uint32_t destination) {
             HostText name("untouched");
             const int32_t code =
                 KrvStorage_getUniqueNameInDestination(token, kDevice, "Other"_h, destination, name, nullptr);
             return Outputs{code, {}, {described(name)}};
         }},
        {"KrvStorage_getMatchingObjectsInDestination", "DevA",
         R"(getMatchingObjectsInDestination(*, 5, ["DevA", "Other"]))",
         [](uint32_t token, HostStringInput object, uint32_t destination) {
             HostTexts matches({"untouched"});
             HostText defaultMatch("untouched");
             const int32_t code = KrvStorage_getMatchingObjectsInDestination(token, object, 5, destination,
                                                                             matches.variable(), defaultMatch, nullptr);
             return Outputs{code, {}, {described(matches), described(defaultMatch)}};
         }},
        {"KrvStorage_isSimulatableInDestination", "DevB", R"(isSimulatableInDestination(*, ["DevA", "Other"]))",
         [](uint32_t token, HostStringInput object, uint32_t destination) {
             uint32_t flag = kSentinel;
             const int32_t code = KrvStorage_isSimulatableInDestination(token, object, destination, &flag, nullptr);
             return Outputs{code, {describe(flag)}, {}};
         }},
        {"KrvStorage_isNameInUseInDestination", "DevA", R"(isNameInUseInDestination(*, ["DevA", "Other"]))",
         [](uint32_t token, HostStringInput object, uint32_t destination) {
             uint32_t flag = kSentinel;
             HostText conflicting("untouched");
             const int32_t code =
                 KrvStorage_isNameInUseInDestination(token, object, destination, &flag, conflicting, nullptr);
             return Outputs{code, {describe(flag)}, {described(conflicting)}};
         }},
    };
    return cases;
}

/// What each export gives for the scene, in the order of the table.
std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> expectedOutputs(const Scene& scene)
{
    const auto guid = [&](const std::string& name) { return describe(scene.guid(name)); };
    const auto list = [](const std::vector<std::string>& texts) { return describe(texts); };
    return {
        {"KrvStorage_getObjectGUIDsForClass", {{}, {list({scene.guid("DevA"), scene.guid("DevB")})}}},
        {"KrvStorage_getObjectNamesForClass", {{}, {list({"DevA", "DevB"})}}},
        {"KrvStorage_getChildrenGUIDs", {{}, {list({scene.guid("ChanB")})}}},
        {"KrvStorage_getObjectDependencies", {{}, {list({scene.guid("DevB")})}}},
        {"KrvStorage_getParentObjectGUID", {{}, {guid("DevB")}}},
        {"KrvStorage_getSupportedClasses", {{}, {"[1, 2, 3, 14796]"}}},
        {"KrvStorage_getGUIDFromName", {{}, {guid("DevA")}}},
        {"KrvStorage_getNameFromGUID", {{}, {R"("DevA")"}}},
        {"KrvStorage_getClassForGUID", {{"2"}, {}}},
        {"KrvStorage_getClassIDFromGUID", {{}, {describe(kClassID)}}},
        {"KrvStorage_getUniqueName", {{}, {R"("DevA1")"}}},
        // Adding the objects and then their details.
        {"KrvStorage_getLastChangeNumber", {{"2"}, {}}},
        {"KrvStorage_getAttributeI32", {{"-5"}, {}}},
        {"KrvStorage_getAttributeU32", {{"4000000000"}, {}}},
        {"KrvStorage_getAttributeF64", {{"2.5"}, {}}},
        {"KrvStorage_getAttributeI64", {{"-1099511627776"}, {}}},
        {"KrvStorage_getAttributeU64", {{"18446744073709551615"}, {}}},
        {"KrvStorage_getAttributeString", {{}, {describe("Volts \u00b5")}}},
        {"KrvStorage_getAttribute1DI32", {{}, {"[1, -2]"}}},
        {"KrvStorage_getAttribute1DU32", {{}, {"[3000000000]"}}},
        {"KrvStorage_getAttribute1DF64", {{}, {"[0.5, -1.25]"}}},
        {"KrvStorage_getAttribute1DI64", {{}, {"[-3]"}}},
        {"KrvStorage_getAttribute1DU64", {{}, {"[9223372036854775808]"}}},
        {"KrvStorage_getAttribute1DString", {{}, {list({"a", "\u00fc"})}}},
        {"KrvStorage_getAttributeTime", {{"7.5"}, {}}},
        {"KrvStorage_isObjectSimulated", {{"1"}, {}}},
        {"KrvStorage_isObjectInIllegalState", {{"0"}, {R"("untouched")"}}},
        {"KrvStorage_isObjectInInvalidState", {{"0"}, {R"("untouched")"}}},
        // The destination lacks the channel's device.
        {"KrvStorage_isObjectInIllegalStateForDestination",
         {{"1"}, {"Error " + describe(reading::kErrorParentMissing)}}},
        {"KrvStorage_getUniqueNameInDestination", {{}, {R"("Other1")"}}},
        {"KrvStorage_getMatchingObjectsInDestination",
         {{},
          {list({scene.destinationGuid("DevA"), scene.destinationGuid("Other")}),
           describe(scene.destinationGuid("DevA"))}}},
        {"KrvStorage_isSimulatableInDestination", {{"1"}, {}}},
        {"KrvStorage_isNameInUseInDestination", {{"1"}, {describe(scene.destinationGuid("DevA"))}}},
    };
}

using StorageReader = LibraryTest;

TEST_F(StorageReader, CallTheirOwnMethodThroughTheReaderOfEitherTokenAndHandBackWhatItGives)
{
    const Scene scene = makeScene();
    const auto expected = expectedOutputs(scene);
    ASSERT_EQ(expected.size(), readerCases().size());
    StorageTokens tokens;
    const uint32_t session = tokens.session("R");
    const uint32_t writer = tokens.writer("R");
    const uint32_t destination = tokens.session("D");

    for (const ReaderCase& row : readerCases()) {
        std::string journaled = row.journaled;
        if (const size_t star = journaled.find('*'); star != std::string::npos) {
            journaled.replace(star, 1, scene.guid(row.object));
        }
        // The destination's read operation lies inside the token's, and a writer's token begins none.
        const std::vector<std::string> throughSession =
            hasDestination(row) ? std::vector<std::string>{"beginReadOperation()", "beginReadOperation()", journaled,
                                                           "endReadOperation()", "endReadOperation()"}
                                : std::vector<std::string>{"beginReadOperation()", journaled, "endReadOperation()"};
        const std::vector<std::string> throughWriter =
            hasDestination(row) ? std::vector<std::string>{"beginReadOperation()", journaled, "endReadOperation()"}
                                : std::vector<std::string>{journaled};
        const HostText object(row.object ? scene.guid(row.object) : "");
        for (const auto& [token, calls] : {std::pair(session, throughSession), std::pair(writer, throughWriter)}) {
            korvo::journal().start();
            const Outputs outputs = row.call(token, object, destination);
            EXPECT_EQ(outputs.code, 0) << row.name;
            EXPECT_THAT(frameworkCalls(), ElementsAreArray(calls)) << row.name;
            EXPECT_EQ(outputs.scalars, expected.at(row.name).first) << row.name;
            EXPECT_EQ(outputs.others, expected.at(row.name).second) << row.name;
        }
    }
}

TEST_F(StorageReader, WriteNumbersAfterAFlawedObjectAndLeaveEverythingWhenAReaderIsRefused)
{
    const Scene scene = makeScene();
    StorageTokens tokens;
    const uint32_t session = tokens.session("R");
    const uint32_t destination = tokens.session("D");
    const HostText flawed("{" + scene.guid("DevA") + "}");

    for (const ReaderCase& row : readerCases()) {
        const HostText object(row.object ? scene.guid(row.object) : "");
        const Outputs untouched = row.call(kUnknownToken, object, destination);
        EXPECT_EQ(untouched.code, -50020) << row.name;
        EXPECT_THAT(untouched.scalars, Each(AnyOf("77", "77.77"))) << row.name;
        EXPECT_THAT(untouched.others, Each(testing::Truly(isUntouched))) << row.name;

        if (hasDestination(row)) {
            const Outputs refused = row.call(session, object, kUnknownToken);
            EXPECT_EQ(refused.code, -50020) << row.name << ": the destination is refused as the token is";
            EXPECT_EQ(refused.scalars, untouched.scalars) << row.name;
            EXPECT_EQ(refused.others, untouched.others) << row.name;
        }
        if (row.object) {
            const Outputs outputs = row.call(session, flawed, destination);
            EXPECT_EQ(outputs.code, -52005) << row.name;
            std::vector<std::string> zeros = untouched.scalars;
            std::ranges::transform(zeros, zeros.begin(), zeroed);
            EXPECT_EQ(outputs.scalars, zeros) << row.name << ": a number is the framework's answer all the same";
            EXPECT_THAT(outputs.others, Each(testing::Truly(isUntouched))) << row.name;
        }
    }
}

TEST_F(StorageReader, GiveTheReasonOfAStateAsItsTextWithoutFailing)
{
    korvo::addToStore("R", "2 \n2 Orphan");
    reading::setDetails("R", "Orphan", {.dependencies = {"00000000-0000-0000-0000-0000000000aa"}});
    StorageTokens tokens;
    const uint32_t session = tokens.session("R");
    uint32_t flag = kSentinel;
    HostText reason("untouched");
    HostText error("untouched");

    EXPECT_EQ(KrvStorage_isObjectInIllegalState(session, guidOf("", "R"), &flag, reason, error), 0);
    EXPECT_EQ(flag, 1U);
    EXPECT_THAT(reason.text(), StartsWith("Error " + describe(reading::kErrorNameless) + ":"));
    EXPECT_EQ(error.text(), "untouched");

    EXPECT_EQ(KrvStorage_isObjectInInvalidState(session, guidOf("Orphan", "R"), &flag, reason, error), 0);
    EXPECT_EQ(flag, 1U);
    EXPECT_THAT(reason.text(),
                AllOf(StartsWith("Error " + describe(reading::kErrorDependencyMissing) + ":"), HasSubstr("Orphan")));

    // The call's own failure goes to the error text, and leaves the reason alone.
    HostText untouchedReason("untouched");
    EXPECT_EQ(KrvStorage_isObjectInInvalidState(session, "nonsense"_h, &flag, untouchedReason, error), -52005);
    EXPECT_EQ(untouchedReason.text(), "untouched");
    EXPECT_THAT(error.text(), HasSubstr("-52005"));
}

TEST_F(StorageReader, AnswerWhatTheCallerLeftOutOrEmpty)
{
    makeScene();
    StorageTokens tokens;
    const uint32_t session = tokens.session("R");
    const uint32_t destination = tokens.session("D");
    const HostText object(korvo::storedGuid("R", "DevA"));

    // A class without objects still rebuilds the list.
    HostTexts list({"untouched"});
    EXPECT_EQ(KrvStorage_getObjectGUIDsForClass(session, 3, list.variable(), nullptr), 0);
    EXPECT_THAT(list.texts(), IsEmpty());
    // No name in use: the conflicting object stays as it was.
    uint32_t flag = kSentinel;
    HostText conflicting("untouched");
    EXPECT_EQ(
        KrvStorage_isNameInUseInDestination(session, guidOf("DevB", "R"), destination, &flag, conflicting, nullptr), 0);
    EXPECT_EQ(flag, 0U);
    EXPECT_EQ(conflicting.text(), "untouched");
    // A text or GUID written into a NULL handle goes to one that is disposed of at once.
    EXPECT_EQ(KrvStorage_getNameFromGUID(session, object, nullptr, nullptr), 0);
    EXPECT_EQ(KrvStorage_getParentObjectGUID(session, object, nullptr, nullptr), 0);

    // A NULL variable is refused before the framework is asked, a NULL list as the list that cannot be rebuilt.
    korvo::journal().start();
    EXPECT_EQ(KrvStorage_getClassForGUID(session, object, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvStorage_getAttributeTime(session, object, 0x1C, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvStorage_getAttribute1DF64(session, object, 0x18, nullptr, nullptr), -200604);
    EXPECT_EQ(KrvStorage_isNameInUseInDestination(session, object, destination, nullptr, conflicting, nullptr),
              -200604);
    EXPECT_THAT(frameworkCalls(), Each(AnyOf("beginReadOperation()", "endReadOperation()")));
    // The refusal names the export's own file.
    HostText error;
    EXPECT_EQ(KrvStorage_getAttributeI32(session, object, 0x10, nullptr, error), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgenericStorageReader"));
    EXPECT_EQ(KrvStorage_getAttributeTime(session, object, 0x1C, nullptr, error), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgenericStorageReader"));
    EXPECT_EQ(KrvStorage_getChildrenGUIDs(session, object, nullptr, nullptr), -50352);
    EXPECT_EQ(KrvStorage_getObjectNamesForClass(session, kDevice, nullptr, nullptr), -50352);
}

TEST_F(StorageReader, GiveTheSupportedClassesAsInt32Elements)
{
    StorageTokens tokens;
    HostNumbers<int32_t> classes;
    host().journal().start();
    EXPECT_EQ(KrvStorage_getSupportedClasses(tokens.session(), classes.variable(), nullptr), 0);
    // The framework's classes are unsigned.
    EXPECT_THAT(host().journal().take("NumericArrayResize"), ElementsAre("NumericArrayResize(3, 1, 4)"));
}

TEST_F(StorageReader, ReadOnManyThreadsWhileAWriterEditsAndTheStoreIsSaved)
{
    makeScene();
    const HostText object(korvo::storedGuid("R", "DevA"));
    StorageTokens tokens;
    const uint32_t writer = tokens.writer("R");
    const uint32_t session = tokens.session("R");
    uint64_t before = 0;
    ASSERT_EQ(KrvStorage_getLastChangeNumber(session, &before, nullptr), 0);
    constexpr int kRounds = 20;

    onThreads(4, [&](int thread) {
        uint64_t lastSeen = before;
        for (int round = 0; round < kRounds; ++round) {
            int32_t value = 0;
            if (thread == 0) {
                // The writer sees its own edits at once, while another saves the store under it.
                EXPECT_EQ(KrvStorage_setAttributeI32(writer, object, 0x10, round, nullptr), 0);
                EXPECT_EQ(KrvStorage_getAttributeI32(writer, object, 0x10, &value, nullptr), 0);
                EXPECT_EQ(value, round);
                reading::setDetails("R", "DevB", {.isSimulated = round % 2 == 0});
                continue;
            }
            HostTexts names;
            EXPECT_EQ(KrvStorage_getObjectNamesForClass(session, kDevice, names.variable(), nullptr), 0);
            EXPECT_THAT(names.texts(), ElementsAre("DevA", "DevB"));
            uint32_t flag = 1;
            HostText conflicting;
            EXPECT_EQ(KrvStorage_isNameInUseInDestination(session, object, writer, &flag, conflicting, nullptr), 0);
            EXPECT_EQ(flag, 0U) << "the writer holds the same object, not another of its name";
            EXPECT_EQ(KrvStorage_getAttributeI32(session, object, 0x10, &value, nullptr), 0);
            EXPECT_EQ(value, -5) << "a session reads what was saved, not what a writer holds";
            uint64_t number = 0;
            EXPECT_EQ(KrvStorage_getLastChangeNumber(session, &number, nullptr), 0);
            EXPECT_GE(number, lastSeen);
            lastSeen = number;
        }
    });
    uint64_t after = 0;
    ASSERT_EQ(KrvStorage_getLastChangeNumber(session, &after, nullptr), 0);
    EXPECT_EQ(after, before + kRounds);
}

} // namespace
} // namespace nTest
