#include "channels/nUtilities.h"
#include "support/fixture.h"

namespace nTest {
namespace {

using UsageAttribute = LibraryTest;

TEST_F(UsageAttribute, OfAnUnknownChannelTypeIsReportedWithTheType)
{
    tStatus2 status;
    EXPECT_EQ(getUsageAttributeForChannelType(tChannelType{10151}, status), 0U);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(getUsageAttributeForChannelType(tChannelType{5}, status), 0U);
    EXPECT_EQ(getUsageAttributeForChannelType(tChannelType{10100}, status), 0U);
    EXPECT_THAT(reportOf(status), AllOf(StartsWith("Error -200077"), HasSubstr("Attribute: [5] of 0x187F\n")));
}

} // namespace
} // namespace nTest
