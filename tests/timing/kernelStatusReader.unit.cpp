/*
 * Tests how a status that the kernel returns as bytes becomes a tStatus2. The lowest tests read
 * single numbers and texts through a reader over an array, the middle ones a whole status, and the
 * upper ones call waitThroughKernelProxy() with a proxy that answers as told. Reading works on a
 * status word under one rule: an error stops further reads, an earlier warning keeps its place,
 * and running out of bytes gives zeros and a warning. Cut and random replies then check that
 * reading stays within the bytes.
 */
#include "timing/kernelStatusReader.h"
#include "support/fixture.h"
#include "timing/tArrayReader.h"

#include <random>

namespace nTest {
namespace {

using nVDORB100::iDataReader;
using nVDQXSL100::kWarningEndOfData;
using tReader = nVDQXSL100::tVirtualDataReader<nVDQXSL100::tDataReader<nVDQXSL100::tArrayReader<uint8_t>>>;
using tRead = std::function<std::string(iDataReader&, int32_t*)>;

// A positive code, set before a read or a wait to show that a later warning does not replace it.
constexpr int32_t kHeldWarning = 200052;

// Widens each unit by itself, without decoding, so that narrow and wide texts can be compared as
// one type.
template <class Text>
std::u16string unitsOf(const Text& text)
{
    return {text.view().begin(), text.view().end()};
}

/// Reads a status in its externalised form from exactly these bytes, so that AddressSanitizer sees any read beyond
/// them.
tStatus2 readStatusFrom(std::span<const uint8_t> bytes, int32_t& word)
{
    const std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::ranges::copy(bytes, copy.get());
    tReader reader(copy.get(), static_cast<uint32_t>(bytes.size()));
    tStatus2 status;
    // The objects and readExternal() share one word, so an error met by the reader also stops the
    // rest of the status from being read.
    nVDORB100::tObjectReader objects(reader, &word);
    status.readExternal(objects, &word);
    EXPECT_LE(reader.reader().source().position(), bytes.size());
    return status;
}

/// A status with report items of every type that the externalised form has.
korvo::tExternalStatus kernelStatus(int32_t code)
{
    // The unsigned values lie beyond the signed range of their width, such as 200 for 8 bits and
    // 60000 for 16, so an item read with the wrong sign would print differently.
    return {code,
            "vdkorvofk",
            "kernel/timing/wait.cpp",
            77,
            {{1, std::vector<int8_t>{-8, 7}},
             {2, std::vector<uint8_t>{200}},
             {3, std::vector<int16_t>{-30000}},
             {4, std::vector<uint16_t>{60000}},
             {5, std::vector<int32_t>{-2000000000}},
             {6, std::vector<uint32_t>{4000000000}},
             {7, std::vector<int64_t>{-9000000000}},
             {8, std::vector<uint64_t>{18000000000000000000U}},
             {9, std::vector<float>{1.5F}},
             {10, std::vector<double>{-0.25, 1e300}},
             {11, std::vector<std::string>{"Dev1", ""}},
             {177, std::vector<std::u16string>{u"Schleife \u00e4\u20ac"}}}};
}

// The end of the report on kernelStatus(). Item 177 is printed as "Name", and the empty second
// text of item 11 leaves its line ending in a comma and a blank.
constexpr const char* kKernelStatusItems = "\nItem 1: -8, 7\nItem 2: 200\nItem 3: -30000\nItem 4: 60000"
                                           "\nItem 5: -2000000000\nItem 6: 4000000000\nItem 7: -9000000000"
                                           "\nItem 8: 18000000000000000000\nItem 9: 1.5\nItem 10: -0.25, 1e+300"
                                           "\nItem 11: Dev1, \nName: Schleife \u00e4\u20ac"
                                           "\nSource: vdkorvofk, kernel/timing/wait.cpp, line 77";

/// A kernel component that answers a wait as the test says, and remembers what it was given.
class tTestProxy final : public iKernelProxy {
public:
    void call(void* parameters, uint32_t functionCode, void* result, uint32_t resultSize, void* reserved,
              uint32_t reservedSize, uint32_t flags, int32_t* status) override
    {
        auto& wait = *static_cast<tKernelWaitParameters*>(parameters);
        auto& reply = *static_cast<KernelStatusReply*>(wait.output);
        // Recorded before anything is written below, so the last two numbers, the present mark and
        // the result code, show what the caller put there before the call.
        given = describe(std::vector<uint64_t>{functionCode, resultSize, reservedSize, flags, wait.inputSize,
                                               wait.outputSize, *static_cast<const uint32_t*>(wait.input),
                                               reply.present, static_cast<uint64_t>(*wait.resultCode)}) +
                (reserved ? " and a reserved pointer" : "");
        std::memcpy(result, &answer, sizeof answer);
        *wait.resultCode = resultCode;
        // The bytes are copied whole, so a test may not set more of them than
        // KernelStatusReply::status holds.
        if (!replied.empty()) {
            reply.present = 1;
            std::ranges::copy(replied, reply.status);
        }
        // A failure is reported only over a status that is not yet an error, as a callee that
        // respects earlier errors would do.
        if (*status >= 0 && failure != 0) {
            *status = failure;
        }
    }

    // Copied to the caller's result in every call, even one that then fails.
    KernelWaitResult answer{};
    int32_t resultCode = 0;
    /// The bytes of a status that follows; none when empty.
    std::vector<uint8_t> replied;
    int32_t failure = 0;
    std::string given;
};

class KernelStatusReader : public LibraryTest {
protected:
    /// Waits with the status holding `held`.
    tStatus2 wait(int32_t held = 0)
    {
        // The code goes in before the call, so the wait has to merge whatever it finds with it.
        tStatus2 status;
        status.setCode(held);
        const uint32_t timeout = 250;
        KernelWaitResult result{};
        waitThroughKernelProxy(proxy, &timeout, result, status);
        return status;
    }

    tTestProxy proxy;
};

TEST_F(KernelStatusReader, ReadsNumbersBigEndianWithZerosBeyondTheEnd)
{
    // The first number is read in a statement of its own, because the operands of + may be
    // evaluated in either order.
    const auto twice = [](iDataReader& reader, int32_t* word) {
        const uint16_t first = reader.readU16(word);
        return describe(first) + ' ' + describe(reader.readU16(word));
    };
    // Missing bytes count as zeros at the low end: 0x12, 0x34 read as 32 bits give 0x12340000, and
    // 0xAB read twice as 16 bits gives 0xAB00, then 0. A double of which only 0xC0, 0x04 is there
    // still gives -2.5, with the warning.
    const struct {
        std::vector<uint8_t> bytes;
        tRead read;
        std::string value;
        int32_t word;
    } cases[] = {
        {{0, 0, 1, 2}, [](iDataReader& reader, int32_t* word) { return describe(reader.readU32(word)); }, "258", 0},
        {{0, 0, 1, 2}, twice, "0 258", 0},
        {{0x12, 0x34},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readU32(word)); },
         describe(0x12340000),
         kWarningEndOfData},
        {{0xAB}, twice, describe(0xAB00) + " 0", kWarningEndOfData},
        {{}, [](iDataReader& reader, int32_t* word) { return describe(reader.readU8(word)); }, "0", kWarningEndOfData},
        {{0xFF}, [](iDataReader& reader, int32_t* word) { return describe(reader.readU8(word)); }, "255", 0},
        {{0xFF}, [](iDataReader& reader, int32_t* word) { return describe(reader.readI8(word)); }, "-1", 0},
        {{0xFF, 0xFE}, [](iDataReader& reader, int32_t* word) { return describe(reader.readI16(word)); }, "-2", 0},
        {{0x80, 0, 0, 0},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readI32(word)); },
         "-2147483648",
         0},
        {{1, 2, 3, 4, 5, 6, 7, 8},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readU64(word)); },
         describe(0x0102030405060708),
         0},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readI64(word)); },
         "-2",
         0},
        {{0x3F, 0xC0, 0, 0},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readF32(word)); },
         "1.5",
         0},
        {{0xC0, 0, 0, 0, 0, 0, 0, 0},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readF64(word)); },
         "-2",
         0},
        {{0xC0, 0x04},
         [](iDataReader& reader, int32_t* word) { return describe(reader.readF64(word)); },
         "-2.5",
         kWarningEndOfData},
    };
    for (const auto& [bytes, read, value, word] : cases) {
        SCOPED_TRACE(describe(bytes) + " read as " + value);
        // Another warning keeps its place, and does not stop the reader.
        for (const int32_t held : {0, kHeldWarning}) {
            // Each pass needs a new reader, since the one before has used up the bytes.
            tReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
            int32_t status = held;
            EXPECT_EQ(read(reader, &status), value);
            EXPECT_EQ(status, held == 0 ? word : held);
        }
    }
}

TEST_F(KernelStatusReader, ReadsTextsOfTheLengthTheyDeclare)
{
    const auto narrow = [](iDataReader& reader, int32_t* word) { return toUtf8(unitsOf(reader.readString(word))); };
    const auto wide = [](iDataReader& reader, int32_t* word) { return toUtf8(unitsOf(reader.readWideString(word))); };
    // A text is a length of four bytes and then its units. The length in units is held against the
    // bytes of the whole array, its own four included: 6 in an array of 6 is padded although two
    // characters follow, while 8 in an array of 7 is refused. A wide unit cut in half keeps its
    // high byte, so 0x42 becomes U+4200.
    const struct {
        std::vector<uint8_t> bytes;
        tRead read;
        std::u16string text;
        int32_t word;
    } cases[] = {
        {{0, 0, 0, 3, 'a', 'b', 'c'}, narrow, u"abc", 0},
        {{0, 0, 0, 5, 'a', 'b', 'c'}, narrow, u"abc\0\0"s, kWarningEndOfData},
        {{0, 0, 0, 2, 0x00, 0xE4, 0x20, 0xAC}, wide, u"\u00e4\u20ac", 0},
        {{0, 0, 0, 3, 0x00, 0x41, 0x42}, wide, u"A\u4200\0"s, kWarningEndOfData},
        {{0, 0, 0}, narrow, u"", kWarningEndOfData},
        {{0, 0}, wide, u"", kWarningEndOfData},
        // A length up to that of the whole array is padded; a longer one could be in no reply.
        {{0, 0, 0, 6, 'x', 'y'}, narrow, u"xy\0\0\0\0"s, kWarningEndOfData},
        {{0, 0, 0, 6, 0, 'x'}, wide, u"x\0\0\0\0\0"s, kWarningEndOfData},
        {{0, 0, 0, 8, 'x', 'y', 'z'}, narrow, u"", kErrorMemoryFull},
        {{0, 0, 0, 9, 0, 'x', 0, 'y'}, wide, u"", kErrorMemoryFull},
        {{0xFF, 0xFF, 0xFF, 0xFF, 'x'}, narrow, u"", kErrorMemoryFull},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0, 'x'}, wide, u"", kErrorMemoryFull},
    };
    for (const auto& [bytes, read, text, word] : cases) {
        SCOPED_TRACE(describe(bytes));
        for (const int32_t held : {0, kHeldWarning}) {
            tReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
            int32_t status = held;
            const int64_t requests = korvo::allocations().requests();
            EXPECT_EQ(read(reader, &status), toUtf8(text));
            // An error takes the place of the held warning; the end-of-data warning does not.
            EXPECT_EQ(status, held == 0 || word < 0 ? word : held);
            if (word == kErrorMemoryFull) {
                // The length is judged before memory is asked for, so a huge one costs nothing.
                EXPECT_EQ(korvo::allocations().requests(), requests) << "something was reserved";
            }
        }
    }

    const std::vector<uint8_t> bytes{0, 0, 0, 3, 'a', 'b', 'c'};
    tReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    int32_t status = kHeldWarning;
    // The bytes are sound here, and only the memory for the text is lacking; that error also
    // displaces the held warning.
    korvo::allocations().fail(1);
    EXPECT_EQ(narrow(reader, &status), "");
    EXPECT_EQ(status, kErrorMemoryFull);
}

TEST_F(KernelStatusReader, ReadsNothingOnceTheWordHoldsAnError)
{
    // No byte is zero, so a number that was read in spite of the error would not come out as 0.
    const std::vector<uint8_t> bytes(16, 0x11);
    const tRead reads[] = {
        [](iDataReader& reader, int32_t* word) { return describe(reader.readString(word).view()); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readWideString(word).view()); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readU8(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readI8(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readU16(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readI16(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readU32(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readI32(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readU64(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readI64(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readF32(word)); },
        [](iDataReader& reader, int32_t* word) { return describe(reader.readF64(word)); },
    };
    for (const tRead& read : reads) {
        tReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        int32_t status = -1;
        EXPECT_THAT(read(reader, &status), AnyOf("0", R"("")"));
        EXPECT_EQ(status, -1);
        // The position must not move either: a read after an error consumes nothing.
        EXPECT_EQ(reader.reader().source().position(), 0U);
    }
}

TEST_F(KernelStatusReader, HandsTheKernelTheTimeoutAndItsBuffers)
{
    // The value needs more than 32 bits and the sleep request has its top bit set, so a narrowed
    // or sign-changed copy would be noticed.
    proxy.answer = {0x123456789, 0x80000005, 0};
    const uint32_t timeout = 250;
    KernelWaitResult result{};
    tStatus2 status;
    const int64_t requests = korvo::allocations().requests();
    waitThroughKernelProxy(proxy, &timeout, result, status);
    EXPECT_EQ(korvo::allocations().requests(), requests) << "a wait without a status allocated";

    // In the order that the proxy records them: function code 40, 16 bytes of result, no reserved
    // bytes, no flags, 4 bytes of input, 3072 of output, the timeout 250, then the present mark
    // and the result code, both cleared beforehand.
    EXPECT_EQ(proxy.given, "[40, 16, 0, 0, 4, 3072, 250, 0, 0]");
    EXPECT_EQ(result.value, 0x123456789U);
    EXPECT_EQ(result.sleepRequest, 0x80000005U);
    EXPECT_EQ(status.getCode(), 0);
}

TEST_F(KernelStatusReader, NamesTheKernelForAResultCodeWithoutStatus)
{
    // Held code, result code, expected code. An error replaces a held warning, a warning fills
    // only an empty status, and 0 changes nothing.
    const struct {
        int32_t held, resultCode, code;
    } cases[] = {
        {0, -201234, -201234}, {0, 0, 0}, {0, 7, 7}, {kHeldWarning, -201234, -201234}, {kHeldWarning, 7, kHeldWarning},
    };
    for (const auto& [held, resultCode, code] : cases) {
        SCOPED_TRACE(describe(held) + " meets " + describe(resultCode));
        proxy.resultCode = resultCode;
        const tStatus2 status = wait(held);
        EXPECT_EQ(status.getCode(), code);
        // Only where the result code was taken over does the status name the proxy as its place; a
        // held warning keeps its own.
        if (code == resultCode && code != 0) {
            EXPECT_STREQ(status.getComponent(), "vdwbai_nr_utf8 proxy");
            EXPECT_STREQ(status.getFile(), "This is NOT an error in vdwbai_nr_utf8. See "
                                           "vdqxsl/tStatus2KernelProxyWrapper for information");
            EXPECT_EQ(status.getLine(), 363U);
        }
    }
}

TEST_F(KernelStatusReader, ReadsNothingFromAFailedCall)
{
    // The reply and the result code are both filled in, so either would show if it were read after
    // the failed call.
    proxy.replied = korvo::externalize(kernelStatus(-201234));
    proxy.resultCode = -5;
    proxy.failure = kErrorBadPointer;
    const tStatus2 status = wait();
    EXPECT_EQ(status.getCode(), kErrorBadPointer);
    EXPECT_STRNE(status.getComponent(), "vdkorvofk");

    // With an error already, or without a timeout, the kernel is not asked.
    proxy.given.clear();
    EXPECT_EQ(wait(-1).getCode(), -1);
    KernelWaitResult result{};
    tStatus2 untimed;
    waitThroughKernelProxy(proxy, nullptr, result, untimed);
    EXPECT_EQ(untimed.getCode(), kErrorNullPointer);
    EXPECT_EQ(proxy.given, "");
}

TEST_F(KernelStatusReader, TakesTheStatusOfTheReplyByTheMergeRule)
{
    proxy.resultCode = -5; // stands behind the status, and is not read
    const struct {
        int32_t held, reported, code;
    } cases[] = {
        {0, -201234, -201234}, {kHeldWarning, -201234, -201234}, {0, 7, 7}, {kHeldWarning, 7, kHeldWarning}, {0, 0, 0},
    };
    for (const auto& [held, reported, code] : cases) {
        SCOPED_TRACE(describe(held) + " meets " + describe(reported));
        proxy.replied = korvo::externalize(kernelStatus(reported));
        const tStatus2 status = wait(held);
        EXPECT_EQ(status.getCode(), code);
        // A status that is taken brings its report items and source along, not just its code.
        // Where the held warning wins, there is nothing of the reply to look for.
        if (code == reported && code != 0) {
            EXPECT_THAT(reportOf(status), EndsWith(kKernelStatusItems));
        }
    }
}

TEST_F(KernelStatusReader, NamesItselfForWhatTheReplyLacks)
{
    // A text that runs to the end of the reply is padded; one that no reply could hold is refused.
    korvo::tExternalStatus cut{0, "vdkorvofk", std::string(3060, 'f'), 1, {}};
    proxy.replied = korvo::externalize(cut);
    proxy.replied.resize(sizeof KernelStatusReply::status);
    const tStatus2 padded = wait();
    // The reply itself carries code 0, so what remains is the reader's own warning, under this
    // component's name instead of the kernel's.
    EXPECT_EQ(padded.getCode(), kWarningEndOfData);
    EXPECT_STREQ(padded.getComponent(), kComponentName);
    EXPECT_THAT(padded.getFile(), EndsWith("timing/tArrayReader.h"));

    proxy.replied = korvo::externalize(kernelStatus(-201234));
    // Makes the length 0xFFFFFFFF, more than any reply holds, so the component is refused before
    // memory is requested for it.
    std::fill_n(proxy.replied.begin() + 6, 4, 0xFF); // the length of the component
    const int64_t requests = korvo::allocations().requests();
    const tStatus2 refused = wait();
    EXPECT_EQ(refused.getCode(), kErrorMemoryFull);
    EXPECT_THAT(refused.getFile(), EndsWith("timing/tArrayReader.h"));
    EXPECT_EQ(korvo::allocations().requests(), requests + 1) << "more than the status was allocated";
}

TEST_F(KernelStatusReader, GivesTheKernelsErrorOrALackOfMemoryWhenMemoryRunsOut)
{
    proxy.replied = korvo::externalize(kernelStatus(-201234));
    tStatus2 status;
    // The status is cleared before each run, so that a code from the run before cannot pass for
    // the new one. Memory may run out before or after the kernel's code is taken over, hence the
    // two accepted codes.
    failEachAllocation(
        korvo::allocations(), [&] { clearStatus(status)._assign(wait()); },
        [&] { EXPECT_THAT(status.getCode(), AnyOf(-201234, kErrorMemoryFull)); });
    // The last run has all the memory it needs and must give the complete report.
    EXPECT_THAT(reportOf(status), EndsWith(kKernelStatusItems));
}

TEST_F(KernelStatusReader, ReadsEveryCutOfAStatusWithinIt)
{
    const std::vector<uint8_t> whole = korvo::externalize(kernelStatus(-201234));
    // Includes both ends: no bytes at all and the whole status.
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE("cut to " + describe(length) + " bytes");
        int32_t word = 0;
        const tStatus2 status = readStatusFrom(std::span(whole).first(length), word);
        // With fewer than two bytes the mark at the start is incomplete and the bytes are not
        // taken for a status. Any later cut is padded with zeros and ends in the warning.
        EXPECT_EQ(word, length == whole.size() ? 0 : length < 2 ? korvo::kErrorNotAStatus : kWarningEndOfData);
        if (length == whole.size()) {
            EXPECT_THAT(reportOf(status), EndsWith(kKernelStatusItems));
        }
    }
}

TEST_F(KernelStatusReader, SurvivesRandomReplies)
{
    // What is checked is that nothing is read beyond the bytes, nothing leaks and nothing hangs.
    std::mt19937 random(109);
    std::vector<uint8_t> bytes;
    for (int round = 0; round < 4000; ++round) {
        // Even rounds take 0 to 255 bytes, odd rounds a full reply. The generator has a fixed
        // seed, so a failing round comes back in the next run.
        bytes.resize(round % 2 == 0 ? random() % 256 : sizeof KernelStatusReply::status);
        // Mostly zeros, so that counts and lengths are often small enough to be read.
        std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random() % 3 == 0 ? random() : 0); });
        // In two of every four rounds, one short and one full, the bytes begin with 0 and 1. That
        // start lets them be read as a status, so the random part behind it is reached.
        if (round % 4 < 2 && bytes.size() >= 2) {
            bytes[0] = 0;
            bytes[1] = 1;
        }
        int32_t word = 0;
        (void)readStatusFrom(bytes, word);
        // A reply of full size also takes the way through the proxy, where it is merged into the
        // status of a wait.
        if (bytes.size() == sizeof KernelStatusReply::status) {
            proxy.replied = bytes;
            (void)wait();
        }
    }
}

} // namespace
} // namespace nTest
