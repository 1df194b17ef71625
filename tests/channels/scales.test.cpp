#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

#include <numeric>

namespace nTest {
namespace {

constexpr tUnitsPreScaled kVolts{10348};
/// What the framework answers for a name that it does not take.
constexpr int32_t kRefused = -200077;

class Scales : public LibraryTest {
public:
    Scales() { watch(); }

    HostText error;
    HostText nameOut{"stale"};
    HostNumbers<double> three{{1.5, 2.5, 3.5}};
    HostNumbers<double> two{{4.5, 5.5}};
};

TEST_F(Scales, PassAndTraceEachArgumentInItsPlace)
{
    const struct {
        std::function<int32_t(Scales&)> create;
        std::string traced;
        std::string passed;
    } cases[] = {
        {[](Scales& s) { return KrvCreateScaleLinear(" S "_h, 1.5, 2.5, s.error); },
         R"(KrvCreateScaleLinear(scaleName:110=" S ", slope:19=1.5, yIntercept:19=2.5))",
         R"(KAPICreateScaleLinear("S", 1.5, 2.5))"},
        {[](Scales& s) { return KrvCreateScaleMapRanges(" S "_h, 1.5, 2.5, 3.5, 4.5, s.error); },
         R"(KrvCreateScaleMapRanges(scaleName:110=" S ", engMin:19=1.5, engMax:19=2.5, rawMin:19=3.5, rawMax:19=4.5))",
         R"(KAPICreateScaleMapRanges("S", 1.5, 2.5, 3.5, 4.5))"},
        {[](Scales& s) { return KrvCreateScalePolynomial(" S "_h, s.three, s.two, s.error); },
         R"(KrvCreateScalePolynomial(scaleName:110=" S ", forwardCoeffs.size:3=3, forwardCoeffs:20=[1.5, 2.5, 3.5], )"
         R"(reverseCoeffs.size:3=2, reverseCoeffs:20=[4.5, 5.5]))",
         R"(KAPICreateScalePolynomial("S", [1.5, 2.5, 3.5], [4.5, 5.5]))"},
        {[](Scales& s) { return KrvCreateScaleTable(" S "_h, s.three, s.two, s.error); },
         R"(KrvCreateScaleTable(scaleName:110=" S ", rawValues.size:3=3, rawValues:20=[1.5, 2.5, 3.5], )"
         R"(engValues.size:3=2, engValues:20=[4.5, 5.5]))",
         R"(KAPICreateScaleTable("S", [1.5, 2.5, 3.5], [4.5, 5.5]))"},
        {[](Scales& s) { return KrvCreateScaleLinear110(nullptr, " S "_h, 1.5, 2.5, s.error); },
         R"(KrvCreateScaleLinear110(wbAppRef:15=0, scaleName:110=" S ", slope:19=1.5, yIntercept:19=2.5))",
         R"(KAPICreateScaleLinear("S::||::URL=", 1.5, 2.5))"},
        {[](Scales& s) { return KrvCreateScaleMapRanges110(nullptr, " S "_h, 1.5, 2.5, 3.5, 4.5, s.error); },
         R"(KrvCreateScaleMapRanges110(wbAppRef:15=0, scaleName:110=" S ", engMin:19=1.5, engMax:19=2.5, )"
         R"(rawMin:19=3.5, rawMax:19=4.5))",
         R"(KAPICreateScaleMapRanges("S::||::URL=", 1.5, 2.5, 3.5, 4.5))"},
        {[](Scales& s) { return KrvCreateScalePolynomial110(nullptr, " S "_h, s.three, s.two, s.error); },
         R"(KrvCreateScalePolynomial110(wbAppRef:15=0, scaleName:110=" S ", forwardCoeffs.size:3=3, )"
         R"(forwardCoeffs:20=[1.5, 2.5, 3.5], reverseCoeffs.size:3=2, reverseCoeffs:20=[4.5, 5.5]))",
         R"(KAPICreateScalePolynomial("S::||::URL=", [1.5, 2.5, 3.5], [4.5, 5.5]))"},
        {[](Scales& s) { return KrvCreateScaleTable110(nullptr, " S "_h, s.three, s.two, s.error); },
         R"(KrvCreateScaleTable110(wbAppRef:15=0, scaleName:110=" S ", rawValues.size:3=3, )"
         R"(rawValues:20=[1.5, 2.5, 3.5], engValues.size:3=2, engValues:20=[4.5, 5.5]))",
         R"(KAPICreateScaleTable("S::||::URL=", [1.5, 2.5, 3.5], [4.5, 5.5]))"},
        {[](Scales& s) { return KrvCreateLinScale(nullptr, " S "_h, 1.5, 2.5, kVolts, " V "_h, s.nameOut, s.error); },
         R"(KrvCreateLinScale(wbAppRef:15=0, scaleName:110=" S ", slope:19=1.5, yIntercept:19=2.5, )"
         R"(preScaledUnits:103={0x18F7, 10348}, scaledUnits:110=" V "))",
         R"(KAPICreateLinScale("S::||::URL=", 1.5, 2.5, 10348, "V"))"},
        {[](Scales& s) {
             return KrvCreateMapScale(nullptr, " S "_h, 1.5, 2.5, 3.5, 4.5, kVolts, " V "_h, s.nameOut, s.error);
         },
         R"(KrvCreateMapScale(wbAppRef:15=0, scaleName:110=" S ", engMin:19=1.5, engMax:19=2.5, rawMin:19=3.5, )"
         R"(rawMax:19=4.5, preScaledUnits:103={0x18F7, 10348}, scaledUnits:110=" V "))",
         R"(KAPICreateMapScale("S::||::URL=", 1.5, 2.5, 3.5, 4.5, 10348, "V"))"},
        {[](Scales& s) {
             return KrvCreatePolynomialScale(nullptr, " S "_h, s.three, s.two, kVolts, " V "_h, s.nameOut, s.error);
         },
         R"(KrvCreatePolynomialScale(wbAppRef:15=0, scaleName:110=" S ", forwardCoeffs.size:3=3, )"
         R"(forwardCoeffs:20=[1.5, 2.5, 3.5], reverseCoeffs.size:3=2, reverseCoeffs:20=[4.5, 5.5], )"
         R"(preScaledUnits:103={0x18F7, 10348}, scaledUnits:110=" V "))",
         R"(KAPICreatePolynomialScale("S::||::URL=", [1.5, 2.5, 3.5], [4.5, 5.5], 10348, "V"))"},
        // The table's units alone keep their blanks.
        {[](Scales& s) {
             return KrvCreateTableScale(nullptr, " S "_h, s.three, s.two, kVolts, " V "_h, s.nameOut, s.error);
         },
         R"(KrvCreateTableScale(wbAppRef:15=0, scaleName:110=" S ", rawValues.size:3=3, )"
         R"(rawValues:20=[1.5, 2.5, 3.5], engValues.size:3=2, engValues:20=[4.5, 5.5], )"
         R"(preScaledUnits:103={0x18F7, 10348}, scaledUnits:110=" V "))",
         R"(KAPICreateTableScale("S::||::URL=", [1.5, 2.5, 3.5], [4.5, 5.5], 10348, " V "))"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.passed);
        EXPECT_EQ(each.create(*this), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(each.passed));
        const bool isNewest = each.passed.ends_with("\")");
        EXPECT_EQ(tracedCall(),
                  each.traced + (isNewest ? R"( -> (scaleNameOut:110="S", extendedErrorInfoForPeek:110="") = 0)"
                                          : kTracedSuccess));
        if (isNewest) {
            EXPECT_EQ(nameOut.text(), "S");
        }
    }
}

TEST_F(Scales, GoToTheStoreOfTheirApplicationUnlessTheyNameOne)
{
    const HostApplicationRef application{7};
    host().setSetting(application, "VD-Korvo.OfflineStorage", "here");

    EXPECT_EQ(KrvCreateLinScale(&application, " S "_h, 1.5, 2.5, kVolts, "V"_h, nameOut, error), 0);
    EXPECT_EQ(nameOut.text(), "S");
    EXPECT_EQ(korvo::describeScale("here", "S"), R"("linear", 1.5, 2.5, 10348, "V")");
    EXPECT_EQ(korvo::describeScale("", "S"), "");

    EXPECT_EQ(KrvCreateScaleLinear110(&application, "T::||::hostname=h"_h, 1, 2, error), 0);
    EXPECT_EQ(KrvCreateScaleLinear(" U "_h, 3, 4, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(HasSubstr(R"(("S::||::URL=here")"),
                                                           HasSubstr(R"(("T::||::hostname=h")"), HasSubstr(R"(("U")")));
    EXPECT_EQ(korvo::describeScale("", "U"), R"("linear", 3, 4)");
}

TEST_F(Scales, TraceEightValuesOfALongArrayAndNoneOfAnAbsentOne)
{
    std::vector<double> values(20);
    std::iota(values.begin(), values.end(), 1);
    const HostNumbers<double> raw(values);

    EXPECT_EQ(KrvCreateScaleTable(" S "_h, raw, HostNumbers<double>(nullptr), error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvCreateScaleTable(scaleName:110=" S ", rawValues.size:3=20, )"
                            R"(rawValues:20=[1, 2, 3, 4, 5, 6, 7, 8]))" +
                                kTracedSuccess);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(HasSubstr(", [])")));
    EXPECT_THAT(korvo::describeScale("", "S"), HasSubstr("18, 19, 20], []"));
}

TEST_F(Scales, ThatFailStillGiveBackTheirPlainName)
{
    EXPECT_EQ(KrvCreateMapScale(nullptr, "  "_h, 1, 2, 3, 4, kVolts, "V"_h, nameOut, error), kRefused);
    EXPECT_EQ(nameOut.text(), "");
    EXPECT_THAT(error.text(), Not(IsEmpty()));
    EXPECT_THAT(tracedCall(), HasSubstr(R"(-> (scaleNameOut:110="", extendedErrorInfoForPeek:110=")"));
}

TEST_F(Scales, AreSavedUnderTheirOwnNameOrAnother)
{
    ASSERT_EQ(KrvCreateScaleLinear(" S "_h, 1.5, 2.5, error), 0);
    korvo::journal().take();

    EXPECT_EQ(KrvSaveScale(" S "_h, " A "_h, " me "_h, 0, 2, 3, error), 0);
    EXPECT_EQ(KrvSaveScale130("S"_h, nullptr, "me"_h, 0, 2, 3, 7, error), 0);
    EXPECT_EQ(KrvSaveScale140(nullptr, "S::||::URL="_h, "B"_h, "me"_h, 0, 2, 3, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPISaveScale("S", "A", " me ", 0, 2, 3))",
                                                           R"(KAPISaveScale("S", "", "me", 0, 2, 3, 7))",
                                                           R"(KAPISaveScale("S::||::URL=", "B", "me", 0, 2, 3, 1))"));
    EXPECT_EQ(korvo::describeScale("", "A"), R"("linear", 1.5, 2.5 saved " me ", [0, 2, 3, 0])");
    EXPECT_EQ(korvo::describeScale("", "S"), R"("linear", 1.5, 2.5 saved "me", [0, 2, 3, 7])");

    // A saved name is taken only with the overwrite flag.
    EXPECT_EQ(KrvSaveScale140(nullptr, "S"_h, "A"_h, "me"_h, 0, 0, 0, error), kRefused);
    peek().take();
    EXPECT_EQ(KrvSaveScale140(nullptr, "S"_h, "A"_h, "me"_h, 5, 0, 0, error), 0);
    EXPECT_THAT(tracedCall(),
                R"(KrvSaveScale140(wbAppRef:15=0, scaleName:110="S", saveAs:110="A", author:110="me", )"
                R"(overwriteMode:21/4=5, allowInteractiveEditing:21/4=0, allowInteractiveDeletion:21/4=0))" +
                    kTracedSuccess);

    EXPECT_EQ(KrvDeleteScaleConfig(" A "_h, error), 0);
    EXPECT_EQ(korvo::describeScale("", "A"), "");
    EXPECT_EQ(KrvDeleteScaleConfig("A"_h, error), korvo::kErrorUnknownObject);
    EXPECT_EQ(KrvSaveScaleConfig(" S "_h, error), kRefused);
}

TEST_F(Scales, TheNewestSaveHasAllItsTextsBeforeItLooksForTheStore)
{
    // The store's location cannot be read. The save-as name or the author that cannot be held is what the caller
    // hears all the same; with both, the location's failure.
    const HostApplicationRef application{7};
    host().journal().script("TargetAppGetConfigSettings", 1424);
    for (const auto& [nthAllocation, code] : {std::pair{2, -50352}, {3, -50352}, {0, -50150}}) {
        SCOPED_TRACE(nthAllocation);
        korvo::allocations().fail(nthAllocation);
        EXPECT_EQ(KrvSaveScale140(&application, " S "_h, " A "_h, "me"_h, 0, 2, 3, error), code);
        EXPECT_EQ(korvo::allocations().hasFailed(), nthAllocation != 0);
        korvo::allocations().fail(0);
        EXPECT_THAT(error.text(), StartsWith("Error " + describe(code)));
    }
}

} // namespace
} // namespace nTest
