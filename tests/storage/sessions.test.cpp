#include "support/storageTest.h"

namespace nTest {
namespace {

constexpr uint32_t kInvalidSession = 0xCCFFFFFF;
constexpr uint32_t kInvalidWriter = 0xCCCCFFFF;
constexpr uint32_t kAttribute = 0x1234;

using StorageSessions = LibraryTest;

TEST_F(StorageSessions, HandOutTokensUpwardsFromTheStartOfTheirRanges)
{
    inFreshProcess([] {
        StorageTokens tokens;
        EXPECT_EQ(tokens.session(), 0xCC000000U);
        EXPECT_EQ(tokens.writer("B"), 0xCCCC0000U);
        EXPECT_EQ(tokens.session("C"), 0xCC000002U);
        tokens.releaseAll();
        // A released token is not handed out again before the range is used up.
        EXPECT_EQ(tokens.session(), 0xCC000003U);
        EXPECT_EQ(tokens.writer("B"), 0xCCCC0001U);
    });
}

TEST_F(StorageSessions, GiveAWriterItsOwnEditsAndPublishThemOnlyWhenSaved)
{
    korvo::addToStore("S", "2 DevA");
    const HostText device = guidOf("DevA", "S");
    korvo::addToStore("S", "2 DevB");
    StorageTokens tokens;
    const uint32_t writer = tokens.writer("S");
    const uint32_t session = tokens.session("S");
    const auto readThrough = [&](uint32_t token) {
        int32_t value = -1;
        const int32_t code = KrvStorage_getAttributeI32(token, device, kAttribute, &value, nullptr);
        return std::pair(code, value);
    };

    EXPECT_EQ(KrvStorage_setAttributeI32(writer, device, kAttribute, 42, nullptr), 0);
    EXPECT_EQ(readThrough(writer), std::pair(0, 42));
    EXPECT_EQ(readThrough(session).first, -200452) << "a reader sees what was saved";

    tokens.releaseAll();
    EXPECT_EQ(readThrough(tokens.session("S")).first, -200452) << "a writer released unsaved loses its edits";
}

TEST_F(StorageSessions, RefuseTokensThatAreNotLiveWithABareCode)
{
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    HostText error;
    int32_t value = 7;

    EXPECT_EQ(KrvStorage_getAttributeI32(0xCC7FFFFF, guidOf("Dev1"), kAttribute, &value, error), -50020);
    EXPECT_EQ(value, 7);
    EXPECT_THAT(error.text(), Not(IsEmpty()));
    // A session's token reads, but does not write.
    EXPECT_EQ(KrvStorage_setAttributeI32(session, guidOf("Dev1"), kAttribute, 1, nullptr), -50020);
    EXPECT_EQ(KrvStorage_releaseSessionWriter(session, nullptr), -50020);

    uint32_t writer = 0;
    EXPECT_EQ(KrvStorage_getSessionWriter(0xCC7FFFFF, &writer, nullptr), -50020);
    EXPECT_EQ(writer, kInvalidWriter);
    EXPECT_EQ(KrvStorage_releaseSession(0xCC7FFFFF, nullptr), -50020);
    EXPECT_EQ(KrvStorage_releaseSession(kInvalidSession, nullptr), -50020);
}

TEST_F(StorageSessions, GiveASessionOneWriterAtATime)
{
    StorageTokens tokens;
    const uint32_t session = tokens.session();
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(KrvStorage_getSessionWriter(session, &first, nullptr), 0);
    EXPECT_EQ(KrvStorage_getSessionWriter(session, &second, nullptr), korvo::kErrorStoreBusy);
    EXPECT_EQ(second, kInvalidWriter);
    EXPECT_EQ(KrvStorage_releaseSessionWriter(first, nullptr), 0);
    EXPECT_EQ(KrvStorage_getSessionWriter(session, &second, nullptr), 0);
    EXPECT_EQ(KrvStorage_releaseSessionWriter(second, nullptr), 0);
}

TEST_F(StorageSessions, ReleaseASessionOrWriterThatGotNoToken)
{
    // Whatever fails, nothing is left open: the fixture sees to that.
    uint32_t token = 5;
    EXPECT_EQ(KrvStorage_getSession("S"_h, nullptr, nullptr), -200604);
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(), [&] { code = KrvStorage_getSession("S"_h, &token, nullptr); },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_THAT(token, AnyOf(5U, kInvalidSession)) << "a token that the caller might take for live";
        });
    EXPECT_EQ(KrvStorage_releaseSession(token, nullptr), 0);

    StorageTokens tokens;
    const uint32_t session = tokens.session();
    failEachAllocation(
        korvo::allocations(), [&] { code = KrvStorage_getSessionWriter(session, &token, nullptr); },
        [&] {
            EXPECT_EQ(code, -50352);
            EXPECT_EQ(token, kInvalidWriter);
        });
    EXPECT_EQ(KrvStorage_releaseSessionWriter(token, nullptr), 0);
}

TEST_F(StorageSessions, ReadGuidsOnlyInTheirFullForm)
{
    korvo::addToStore("", "2 DevA");
    const std::string guid = korvo::storedGuid("", "DevA");
    StorageTokens tokens;
    const uint32_t writer = tokens.writer();
    std::string upper = guid;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    const std::pair<std::string, int32_t> cases[] = {
        {guid, 0},
        {upper, 0},
        {guid + '\0', 0}, // a trailing zero is no part of the text
        {"{" + guid + "}", -52005},
        {guid.substr(1), -52005},
        {"", -52005},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(KrvStorage_setAttributeI32(writer, HostText(text), kAttribute, 1, nullptr), code) << text;
    }
    EXPECT_EQ(KrvStorage_setAttributeI32(writer, nullptr, kAttribute, 1, nullptr), -52005);
}

TEST_F(StorageSessions, ServeReadersAndWritersOnManyThreads)
{
    korvo::addToStore("", "2 DevA");
    const HostText device = guidOf("DevA");
    StorageTokens tokens;
    const uint32_t shared = tokens.session();
    onThreads(4, [&](int thread) {
        const std::string location = "T" + describe(thread);
        korvo::addToStore(location, "2 DevA");
        const HostText own = guidOf("DevA", location);
        for (int round = 0; round < 20; ++round) {
            uint32_t session = 0;
            uint32_t writer = 0;
            int32_t value = 0;
            ASSERT_EQ(KrvStorage_getSession(HostText(location), &session, nullptr), 0);
            ASSERT_EQ(KrvStorage_getSessionWriter(session, &writer, nullptr), 0);
            EXPECT_EQ(KrvStorage_setAttributeI32(writer, own, kAttribute, round, nullptr), 0);
            EXPECT_EQ(KrvStorage_getAttributeI32(writer, own, kAttribute, &value, nullptr), 0);
            EXPECT_EQ(value, round);
            EXPECT_EQ(KrvStorage_getAttributeI32(shared, device, kAttribute, &value, nullptr), -200452);
            EXPECT_EQ(KrvStorage_releaseSessionWriter(writer, nullptr), 0);
            EXPECT_EQ(KrvStorage_releaseSession(session, nullptr), 0);
        }
    });
}

} // namespace
} // namespace nTest
