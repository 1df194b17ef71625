/*
 * Checks the two exported functions that offer filtered attribute IDs and IO names to a front
 * panel's controls. Each asks a scripted framework, whose journal shows what it was asked, and
 * answers by the caller-buffer rules: a size query, a whole copy or a refusal. The checks of an
 * empty journal show where the framework must not be reached at all.
 */
#include "support/fixture.h"

#include <vdwbai/filters.h>

namespace nTest {
namespace {

using Filters = LibraryTest;

TEST_F(Filters, OfferTheAttributeIDsOfTheConfiguredDevices)
{
    watch();
    std::vector<uint32_t> ids(4, 9);
    EXPECT_EQ(ngGetFilteredAttributeIDs(nullptr, nullptr, 0), 3);
    EXPECT_EQ(ngGetFilteredAttributeIDs(nullptr, ids.data(), 2), -200234);
    EXPECT_THAT(ids, Each(9U));
    EXPECT_EQ(ngGetFilteredAttributeIDs(nullptr, ids.data(), 4), 0);
    EXPECT_THAT(ids, ElementsAre(0x1101U, 0x1102U, 0x1103U, 9U));
    // Taking the calls empties the journal, so the later checks see only what came after. With a
    // device configured the second argument is 2; without one it is 1 and the list is empty.
    EXPECT_THAT(korvo::journal().take("setFilterPref"), Each(R"(setFilterPref(0, 2, ["Dev1"]))"));

    korvo::scriptConfiguredDevices({});
    const uint8_t proceed = 0;
    EXPECT_EQ(ngGetFilteredAttributeIDs(&proceed, nullptr, 0), 3);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("getInstance()", "getConfDevices(0)", "setFilterPref(0, 1, [])",
                                                     R"(getFilteredIDs(0, ""))"));

    const uint8_t skip = 1;
    // A flag that points to a non-zero value skips the filtering: the answer is 0 and the
    // framework is not asked. A null flag counts as 0.
    EXPECT_EQ(ngGetFilteredAttributeIDs(&skip, nullptr, 0), 0);
    EXPECT_EQ(ngGetFilteredAttributeIDs(&skip, ids.data(), 4), 0);
    EXPECT_THAT(korvo::journal().take(), IsEmpty());

    korvo::scriptFilteredAttributeIDs(std::nullopt);
    EXPECT_EQ(ngGetFilteredAttributeIDs(nullptr, nullptr, 0), -50256);
    // An empty list is a valid answer of no IDs, unlike the missing one above, which is an error.
    korvo::scriptFilteredAttributeIDs(std::vector<uint32_t>());
    EXPECT_EQ(ngGetFilteredAttributeIDs(nullptr, ids.data(), 4), 0);
}

TEST_F(Filters, OfferTheIONamesPastTheFirstTwo)
{
    // The first two names are left out and the rest joined with ", ". A single name is offered all
    // the same, while exactly two leave nothing.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"a", "b", "c"}, "c"}, {{"a", "b", "c", "Maß"}, "c, Maß"}, {{"a", "b"}, ""}, {{"a"}, "a"}, {{}, ""},
    };
    for (const auto& [names, offered] : cases) {
        korvo::scriptIONames(names);
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        const auto ask = [&](char* into, uint32_t capacity) {
            return ngGetFilteredKorvoIOControlNames("AI", 5, 1, "Dev1", into, capacity);
        };
        // Counted in bytes with the terminator: "c, Maß" is 7 bytes and needs 8. An empty text
        // needs 0.
        const auto needed = static_cast<int32_t>(offered.empty() ? 0 : offered.size() + 1);
        EXPECT_EQ(ask(nullptr, 0), needed);
        if (needed > 0) {
            EXPECT_EQ(ask(buffer, static_cast<uint32_t>(needed - 1)), -200228);
            EXPECT_EQ(buffer[0], '#');
        }
        // A capacity of 0 would be a query, so the empty text is asked for with room for its
        // terminator.
        EXPECT_EQ(ask(buffer, static_cast<uint32_t>(std::max(needed, 1))), 0);
        EXPECT_EQ(std::string(buffer), offered);
    }
}

TEST_F(Filters, HandTheFrameworkTheirFiltersAndRefuseANullText)
{
    watch();
    EXPECT_EQ(ngGetFilteredKorvoIOControlNames("AI", 5, 1, "Dev1", nullptr, 0), 19);
    EXPECT_THAT(
        korvo::journal().take("getIONames"),
        ElementsAre(R"(getIONames("", "AI", [bitfield=5, showInvalidItems=1, device="Dev1", projectFilter=2]))"));

    char buffer[4] = "##";
    // Null texts are refused before the framework is asked and before the buffer is written.
    EXPECT_EQ(ngGetFilteredKorvoIOControlNames(nullptr, 5, 1, "Dev1", buffer, 4), -50004);
    EXPECT_EQ(ngGetFilteredKorvoIOControlNames("AI", 5, 1, nullptr, buffer, 4), -50004);
    EXPECT_STREQ(buffer, "##");
    EXPECT_THAT(korvo::journal().take(), IsEmpty());

    // An error of the framework is the answer to a query too, in place of a size.
    korvo::journal().script("getIONames", -290001);
    EXPECT_EQ(ngGetFilteredKorvoIOControlNames("AI", 5, 1, "Dev1", nullptr, 0), -290001);
}

} // namespace
} // namespace nTest
