/*
 * Tests a JSON writer that inserts values into a text in place and a reader that lists a text's
 * values as flat records. The writer's buffer holds a complete text after each step, then zeros,
 * then a guard byte 'J' at its very end. Each insertion returns the position for the next one,
 * which has to replace the old position because a growing buffer can move. Random texts from the
 * writer finally go through the reader, whole, cut short and damaged.
 */
#include "nextGen/json/jsonReader.h"
#include "nextGen/json/jsonWriter.h"
#include "support/fixture.h"

#include <memory>
#include <random>

namespace nTest {
namespace {

/// The bytes of a buffer, the zeros of its free room shown as '_'.
std::string bytesOf(const char* buffer, size_t size)
{
    std::string bytes(buffer, size);
    std::ranges::replace(bytes, '\0', '_');
    return bytes;
}

TEST(JsonWriter, StartsOnlyWhereTheTextLeavesRoomForTheGuard)
{
    char buffer[8];
    // "[]" needs 4 bytes: two for the text, one for a zero and one for the guard. The position
    // returned is that of the closing bracket, where the next element goes in.
    EXPECT_EQ(jsonInit(buffer, 3, "[]"), nullptr);
    ASSERT_EQ(jsonInit(buffer, 4, "[]"), buffer + 1);
    EXPECT_EQ(bytesOf(buffer, 4), "[]_J");
    // No free byte is left, so the insertion is refused and the text stays as it was.
    EXPECT_EQ(jsonAddInt(buffer + 1, nullptr, 1), nullptr);
    EXPECT_EQ(bytesOf(buffer, 4), "[]_J");

    // Without a text the buffer starts as an empty array.
    ASSERT_EQ(jsonInit(buffer, 8, nullptr), buffer + 1);
    EXPECT_EQ(bytesOf(buffer, 8), "[]_____J");
}

TEST(JsonWriter, AddsMembersAndElementsWithCommasOnlyBetweenThem)
{
    char buffer[64];
    char* array = jsonInit(buffer, sizeof buffer, "[]");
    char* object = jsonAddObject(array, nullptr);
    // The text is now "[{}]" and the position returned, 3, is the array's closing bracket. One
    // before it is the object's own closing brace, which is where its members are added.
    ASSERT_EQ(object, buffer + 3);
    char* end = jsonAddString(object - 1, "a", "x");
    end = jsonAddInt(end, "b", -12);
    EXPECT_EQ(jsonAddObject(end, "c"), buffer + std::strlen(R"([{"a":"x","b":-12,"c":{})"));
    EXPECT_STREQ(buffer, R"([{"a":"x","b":-12,"c":{}}])");

    // At an opening bracket, before the first element.
    EXPECT_NE(jsonAddInt(buffer, nullptr, 7), nullptr);
    EXPECT_STREQ(buffer, R"([7,{"a":"x","b":-12,"c":{}}])");

    // What does not fit changes nothing, to the last byte.
    const std::string before(buffer, sizeof buffer);
    // The text has 28 bytes, and the string would add 43 with its quotes and comma. That makes 71,
    // more than the 62 that the zero and the guard leave of 64.
    EXPECT_EQ(jsonAddString(buffer, nullptr, std::string(40, 'y')), nullptr);
    EXPECT_EQ(std::string(buffer, sizeof buffer), before);
    EXPECT_EQ(buffer[sizeof buffer - 1], 'J');
}

TEST(JsonWriter, EscapesControlBytesQuotesAndBackslashesAndNothingElse)
{
    // The byte 0x7F is escaped like the control bytes below 0x20. The slash and bytes from 0x80 up
    // pass as they are, even where they are not valid UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1F\x7F", R"(\u001f\u007f)"}, {"\b\t\n\f\r", R"(\b\t\n\f\r)"},
        {"\"\\/", R"(\"\\/)"},           {std::string("\0\x01", 2), R"(\u0000\u0001)"},
        {"Maß 東 \xFF", "Maß 東 \xFF"},
    };
    for (const auto& [text, escaped] : cases) {
        char written[64] = {};
        // The length computed beforehand must match what is written: the two bytes 0x1F and 0x7F
        // become 12.
        EXPECT_EQ(jsonEscapedLength(text), escaped.size()) << escaped;
        EXPECT_EQ(jsonEscape(text, written), written + escaped.size());
        EXPECT_EQ(std::string(written), escaped);
    }
}

TEST(JsonWriter, GrowsItsBufferByDoublingAndKeepsThePosition)
{
    tJsonBuffer json;
    char* end = json.init(8, "[]");
    const tJsonGrowth growth = json.growth();
    for (int i = 0; i < 20; ++i) {
        end = jsonAddString(end, nullptr, "abc", growth);
        ASSERT_NE(end, nullptr);
    }
    std::string items;
    for (int i = 0; i < 20; ++i) {
        items += i ? R"(,"abc")" : R"("abc")";
    }
    EXPECT_EQ(json.text(), "[" + items + "]");
    EXPECT_EQ(*end, ']');

    nStandIn::tAllocations& memory = korvo::allocations();
    // Makes the next allocation fail. The 1000 characters need a larger buffer, so the insertion
    // returns null, but the text written so far must survive.
    memory.fail(1);
    EXPECT_EQ(jsonAddString(end, nullptr, std::string(1000, 'x'), growth), nullptr);
    memory.fail(0);
    EXPECT_TRUE(json.allocationFailed());
    // Twenty items of 5 bytes, 19 commas and 2 brackets make 121.
    EXPECT_EQ(json.text().size(), 20 * 6 + 1);
}

/// `text` in a block of its own size, so that a read past its end is caught.
bool readAlone(std::string_view text, tVector<tJsonRecord>& records)
{
    const auto block = std::make_unique_for_overwrite<char[]>(text.size());
    std::ranges::copy(text, block.get());
    // Callers reuse the vector, and it is to hold the records of this text only.
    records.clear();
    return readJson({block.get(), text.size()}, records);
}

tJsonRecord errorOf(std::string_view text)
{
    tVector<tJsonRecord> records;
    EXPECT_FALSE(readAlone(text, records)) << text;
    // A failed read leaves its error as the last record, behind those of the values read before
    // it.
    return records.empty() ? tJsonRecord{} : records[records.size() - 1];
}

TEST(JsonReader, RecordsEachValueWithItsPlaceAndLength)
{
    const std::string_view text = R"( {"a" : [1, -2.5e+3, true, false, null, "x\"\u00e9"], "b":{}} )";
    tVector<tJsonRecord> records;
    ASSERT_TRUE(readAlone(text, records));
    std::vector<std::tuple<tJsonKind, std::string_view, bool>> seen;
    for (const tJsonRecord& record : records) {
        // For a number the flag tells that it has a fraction or an exponent; for a boolean it is
        // the value. A container comes before its contents and its length spans both brackets, a
        // string's length includes its quotes and leaves escapes as written, and keys get no
        // record.
        seen.emplace_back(record.kind, text.substr(record.position, record.lengthOrError), record.flag);
    }
    using enum tJsonKind;
    EXPECT_THAT(seen, ElementsAre(std::tuple(kObject, text.substr(1, text.size() - 2), false),
                                  std::tuple(kArray, R"([1, -2.5e+3, true, false, null, "x\"\u00e9"])", false),
                                  std::tuple(kNumber, "1", false), std::tuple(kNumber, "-2.5e+3", true),
                                  std::tuple(kBoolean, "true", true), std::tuple(kBoolean, "false", false),
                                  std::tuple(kNull, "null", false), std::tuple(kString, R"("x\"\u00e9")", false),
                                  std::tuple(kObject, "{}", false)));
}

TEST(JsonReader, SaysWhyAndWhereATextIsNoJson)
{
    using enum tJsonError;
    // The position is where reading could not go on, counted from 0. In "[1,]" that is the bracket
    // at 3, after the comma; a bad escape is placed at its backslash, and a literal or number
    // where it stops matching, so "nul" gives 3. The deepest case has one bracket too many, and
    // that bracket is the one reported.
    const std::tuple<std::string, tJsonError, uint32_t> cases[] = {
        {R"("abc)", kBadString, 4},
        {"\"a\x01\"", kBadString, 2},
        {R"({"a" 1})", kNoColon, 5},
        {R"({1:2})", kBadString, 1},
        {R"([1 2])", kUnexpected, 3},
        {R"(["\q"])", kBadEscape, 2},
        {R"("\u12G4")", kBadEscape, 1},
        {R"([1,])", kTrailingComma, 3},
        {R"({"a":1, })", kTrailingComma, 8},
        {R"({"a":1)", kBadObject, 6},
        {"[", kBadArray, 1},
        {"", kBadString, 0}, // the first form tried
        {"x", kBadString, 0},
        {"nul", kNotALiteral, 3},
        {"[fals]", kNotALiteral, 5},
        {"-", kNotALiteral, 1},
        {"1.", kNotALiteral, 2},
        {"1e+", kNotALiteral, 3},
        {"[1] x", kUnexpected, 4},
        {std::string(kMaxJsonDepth + 1, '['), kTooDeep, kMaxJsonDepth},
    };
    for (const auto& [text, error, position] : cases) {
        const tJsonRecord record = errorOf(text);
        // An error record carries its error code in the field that holds the length for other
        // kinds.
        EXPECT_EQ(std::tuple(record.kind, record.lengthOrError, record.position),
                  std::tuple(tJsonKind::kError, static_cast<uint32_t>(error), position))
            << text;
    }
}

/// Writes random objects of random strings and numbers into a growing buffer.
class tRandomJson {
public:
    // The seed fixes the sequence, so a failing text can be made again.
    explicit tRandomJson(uint32_t seed) : _random(seed) {}

    std::string write(tJsonBuffer& json)
    {
        char* end = json.init(16, "[]");
        const tJsonGrowth growth = json.growth();
        _values = 0;
        // Counting down from 0 to 3 through 0 gives one to four elements, so the array is never
        // empty.
        for (int element = pick(4); element >= 0 && end; --element) {
            end = addValue(end, nullptr, 0, growth);
        }
        EXPECT_NE(end, nullptr);
        return std::string(json.text());
    }

    /// The values written, the array's included.
    size_t values() const { return _values + 1; }

private:
    int pick(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }

    std::string anyBytes()
    {
        std::string bytes(static_cast<size_t>(pick(12)), ' ');
        for (char& byte : bytes) {
            byte = static_cast<char>(pick(256));
        }
        return bytes;
    }

    // Inserts one random value at the given position and returns the position after it, or null
    // once an insertion has failed. The key is null for an element of the array.
    char* addValue(char* at, const char* key, int depth, const tJsonGrowth& growth)
    {
        ++_values;
        // From depth 6 on only strings and numbers are drawn, which ends the recursion.
        switch (depth < 6 ? pick(3) : pick(2)) {
        case 0:
            return jsonAddString(at, key, anyBytes(), growth);
        case 1:
            return jsonAddInt(at, key, static_cast<int32_t>(_random()), growth);
        default: {
            char* end = jsonAddObject(at, key, growth);
            // Steps back onto the new object's closing brace, where its members go in. They may
            // move the buffer, so the way out is worked out from the last position inside, not
            // from the old end.
            char* inside = end ? end - 1 : nullptr;
            for (int member = pick(4); member > 0 && inside; --member) {
                // Passed as a C string, so a zero among the random bytes ends the key early.
                const std::string name = anyBytes();
                inside = addValue(inside, name.c_str(), depth + 1, growth);
            }
            return inside ? inside + 1 : nullptr;
        }
        }
    }

    std::mt19937 _random;
    size_t _values = 0;
};

TEST(JsonReader, TakesWhatTheWriterWritesAndRefusesItBrokenWithoutReadingPastIt)
{
    std::mt19937 random(7);
    for (uint32_t seed = 0; seed < 200; ++seed) {
        tRandomJson generator(seed);
        tJsonBuffer json;
        const std::string text = generator.write(json);
        tVector<tJsonRecord> records;
        ASSERT_TRUE(readAlone(text, records)) << text;
        // The generator counts values and not keys, just as the reader records them.
        ASSERT_EQ(records.size(), generator.values()) << text;
        EXPECT_EQ(records[0].lengthOrError, text.size());

        // No part of an array from its start is JSON.
        for (size_t length = 0; length < text.size(); ++length) {
            ASSERT_FALSE(readAlone(std::string_view(text).substr(0, length), records)) << text << " at " << length;
        }
        // Any single change is read to its end at most, and what is taken is recorded within the text.
        for (int change = 0; change < 50; ++change) {
            std::string broken = text;
            // The new byte may equal the old one or leave valid JSON, so a successful read is no
            // failure here; only the bounds of its records are checked.
            broken[random() % broken.size()] = static_cast<char>(random() % 256);
            if (readAlone(broken, records)) {
                for (const tJsonRecord& record : records) {
                    ASSERT_LE(record.position + record.lengthOrError, broken.size()) << broken;
                }
            }
        }
    }
}

} // namespace
} // namespace nTest
