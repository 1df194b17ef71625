/*
 * Checks the two helpers that answer into a caller's buffer, one for text and one for numbers. A
 * null buffer or a capacity of 0 makes the call a size query, answered with the size needed;
 * otherwise the whole answer is copied or none of it. Buffers are filled with a marker first, so a
 * stray write shows.
 */
#include "nextGen/cutility.h"
#include "support/fixture.h"

namespace nTest {
namespace {

using CallerBuffer = LibraryTest;

TEST_F(CallerBuffer, AnswersASizeQueryCopiesWhatFitsAndRefusesTheRest)
{
    struct Case {
        const char* form;
        std::u16string text;
        uint32_t capacity;
        bool hasBuffer;
        int32_t answer;
        std::string copied;
        std::string required;
    };
    // In UTF-8 "Maß" takes 4 bytes and a terminator, so a capacity of 5 just fits and 4 is refused
    // with the required 5 in the report. An empty text answers a query with 0, not 1.
    const Case cases[] = {
        {"query by NULL", u"abc", 8, false, 4, "", ""}, {"query by 0", u"abc", 0, true, 4, "", ""},
        {"empty query", u"", 0, false, 0, "", ""},      {"empty", u"", 1, true, 0, "", ""},
        {"exact", u"Maß", 5, true, 0, "Maß", ""},       {"one short", u"Maß", 4, true, -200228, "", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        char buffer[8];
        std::memset(buffer, '#', sizeof buffer);
        tStatus2 status;
        EXPECT_EQ(answerText(c.text, c.hasBuffer ? buffer : nullptr, c.capacity, status), c.answer);
        std::string expected(sizeof buffer, '#');
        // Only a successful copy touches the buffer, and then just the text and its terminator;
        // the '#' after them must survive.
        if (c.answer == 0 && c.hasBuffer && c.capacity > 0) {
            expected.replace(0, c.copied.size() + 1, c.copied + '\0');
        }
        EXPECT_EQ(std::string(buffer, sizeof buffer), expected);
        if (!c.required.empty()) {
            EXPECT_THAT(reportOf(status), AllOf(HasSubstr("cutility"), HasSubstr("\nRequired size: " + c.required)));
        }
    }
}

TEST_F(CallerBuffer, CountsNumbersAndNeverWritesPastTheCapacity)
{
    const uint32_t numbers[] = {5, 6, 7};
    uint32_t buffer[4] = {9, 9, 9, 9};
    tStatus2 status;
    EXPECT_EQ(answerNumbers(numbers, nullptr, 3, status), 3);
    EXPECT_EQ(answerNumbers(numbers, buffer, 0, status), 3);
    EXPECT_EQ(answerNumbers({}, nullptr, 0, status), 0);
    EXPECT_EQ(answerNumbers(numbers, buffer, 2, status), -200234);
    EXPECT_THAT(buffer, Each(9U));
    EXPECT_THAT(reportOf(status), AllOf(HasSubstr("cutility"), HasSubstr("\nRequired size: 3\n")));
    // The refusal above is still in the status and would be the answer here, so it is cleared
    // first.
    EXPECT_EQ(answerNumbers(numbers, buffer, 4, clearStatus(status)), 0);
    EXPECT_THAT(buffer, ElementsAre(5U, 6U, 7U, 9U));

    // An error that is there already is the answer, also to a query.
    setStatus(status, -5);
    EXPECT_EQ(answerNumbers(numbers, nullptr, 0, status), -5);
    EXPECT_EQ(answerText(u"abc", nullptr, 0, status), -5);
}

} // namespace
} // namespace nTest
