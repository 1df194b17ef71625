#include "frame/tTokenMap.h"
#include "support/fixture.h"

namespace nTest {
namespace {

using TokenMap = LibraryTest;

TEST_F(TokenMap, NeverHandsOutItsReservedRange)
{
    tTokenMap<int, 1000, 1009, tTokenRange{1002, 1007}> map;
    int object = 0;
    tStatus2 status;
    std::vector<uint32_t> issued;
    for (int i = 0; i < 5; ++i) {
        issued.push_back(map.issueToken(&object, status));
    }
    EXPECT_THAT(issued, ElementsAre(1000U, 1001U, 1008U, 1009U, 1010U));
    EXPECT_EQ(status.getCode(), -50150);
    EXPECT_EQ(map.find(1001), &object);
    EXPECT_EQ(map.find(1002), nullptr);
}

} // namespace
} // namespace nTest
