#include "channels/wbcreateScale/targetNames.h"
#include "support/fixture.h"

namespace nTest {
namespace {

TEST(DecoratedNames, AreCutAtTheirFirstMarkerWhateverItsCase)
{
    const struct {
        std::u16string decorated;
        std::u16string plain;
        std::u16string target;
    } cases[] = {
        {u"MyScale", u"MyScale", u""},
        {u"MyScale::||::URL=", u"MyScale", u""},
        {u"A::||::url=x", u"A", u"x"},
        {u"A::||::hostname=h", u"A", u"h"},
        {u"A::||::HOSTNAME=h::||::URL=u", u"A::||::HOSTNAME=h", u"u"},
        {u"A::||::URL=u::||::URL=v", u"A", u"u::||::URL=v"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(toUtf8(each.decorated));
        tStatus2 status;
        const tWideString decorated(each.decorated.c_str());
        tWideString target(u"stale");
        tWideString plain;
        splitDecoratedName(decorated, target, plain, status);
        EXPECT_EQ(std::u16string(plain.view()), each.plain);
        EXPECT_EQ(std::u16string(target.view()), each.target);

        // The plain name may replace the decorated one in place.
        tWideString inPlace(each.decorated.c_str());
        splitDecoratedName(inPlace, target, inPlace, status);
        EXPECT_EQ(std::u16string(inPlace.view()), each.plain);
        EXPECT_EQ(status.getCode(), 0);
    }
}

} // namespace
} // namespace nTest
