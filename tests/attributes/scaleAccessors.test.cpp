/*
 * Checks the getters and setters of a scale's attributes, each tied to one attribute ID, against
 * four small scales that the fixture creates. A call names its scale by a text and a session; the
 * accessor checks the ID and the value pointer, passes name and value to the framework, and traces
 * the call under its own names. The tests compare the returned code, the framework calls taken
 * with attributeCalls(), the trace and the delivered value. Both records are shared and emptied by
 * reading, so a call whose entries are not checked has to have them discarded.
 */
#include "support/accessorTest.h"

#include <vdwbai/vdwbai.h>

#include <regex>

namespace nTest {
namespace {

// Stands for the default store. A name used with it reaches the framework without a suffix, as in
// get1227("S"), while a real session adds one.
constexpr tConfigSession kNoSession{};
// Also what a scale reports that was made without units, as the session test at the end shows.
constexpr tUnitsPreScaled kVolts{10348};
constexpr tUnitsPreScaled kAmperes{10342};

/// A scale of each kind, in the default store: L linear, M a map of ranges, P polynomial, T a table.
class ScaleAccessors : public LibraryTest {
protected:
    ScaleAccessors()
    {
        HostText nameOut;
        // Within a scale the numbers differ, and the arrays have three and two values, so a getter
        // that reads a neighbouring attribute is noticed. Failures are reported with EXPECT
        // because googletest's ASSERT macros cannot be used in a constructor.
        const HostNumbers<double> three({1.5, 2.5, 3.5}), two({4.5, 5.5});
        EXPECT_EQ(KrvCreateLinScale(nullptr, "L"_h, 1.5, 2.5, kVolts, "V"_h, nameOut, error), 0);
        EXPECT_EQ(KrvCreateMapScale(nullptr, "M"_h, 1.5, 2.5, 3.5, 4.5, kAmperes, "mA"_h, nameOut, error), 0);
        EXPECT_EQ(KrvCreatePolynomialScale(nullptr, "P"_h, three, two, kVolts, "Pa"_h, nameOut, error), 0);
        EXPECT_EQ(KrvCreateTableScale(nullptr, "T"_h, three, two, kAmperes, "N"_h, nameOut, error), 0);
        // Comes last, so that creating the scales does not appear among the calls that a test
        // examines.
        watch();
    }

    /// Calls a getter of a number and says how its value came out.
    template <class T>
    static std::string number(int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID, T*,
                                             HostStringHandle*),
                              const char* scale, uint32_t id, int32_t expectedCode = 0)
    {
        // T is deduced from the getter's signature, so held has exactly the type that the getter
        // writes. The HostText is a temporary that lives until the end of the full expression, and
        // therefore through the whole call. No error text is passed; the code alone tells the
        // outcome.
        T held{};
        EXPECT_EQ(get(kNoSession, HostText(scale).variable(), tAttributeID{id}, &held, nullptr), expectedCode);
        return describe(held);
    }
    static std::string text(int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID, HostStringHandle*,
                                           HostStringHandle*),
                            const char* scale, uint32_t id)
    {
        // Holds a text beforehand, so an empty attribute counts as read only if the getter clears
        // it. The quotes in the result make an empty text visible.
        HostText held("before");
        EXPECT_EQ(get(kNoSession, HostText(scale).variable(), tAttributeID{id}, held.variable(), nullptr), 0);
        return '"' + held.text() + '"';
    }
    static std::string numbers(int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID,
                                              HostArrayHandle<double>*, HostStringHandle*),
                               const char* scale, uint32_t id)
    {
        // Longer than the arrays of the scales, so the getter has to shrink it. A 9 left over at
        // the end would show in the result.
        HostNumbers<double> held({9, 9, 9, 9});
        EXPECT_EQ(get(kNoSession, HostText(scale).variable(), tAttributeID{id}, held.variable(), nullptr), 0);
        return describe(held.values());
    }

    HostText error{"old"};
    // Points into error and therefore has to be declared after it, as members are initialised in
    // the order of their declaration.
    HostStringHandle* const errorText = error.variable();
};

TEST_F(ScaleAccessors, GettersReadTheirOwnAttributeOfTheScaleAndTraceItUnderTheirOwnNames)
{
    const struct {
        const char* scale;
        uint32_t id;
        // The rows wrap text, number or numbers in a generic lambda, because number is a template
        // whose T is known only once a getter is given. The common signature lets one loop run
        // getters of all three kinds.
        std::function<std::string(const char* scale, uint32_t id)> get;
        std::string cookie, traced, value;
    } cases[] = {
        {"L", 0x1226, [](auto... a) { return text(get1226, a...); }, "getDescr", R"(ScaleDescrValue:110="")", R"("")"},
        {"M", 0x191B, [](auto... a) { return text(get191B, a...); }, "getScaledUnits",
         R"(ScaleScaledUnitsValue:110="mA")", R"("mA")"},
        {"T", 0x18F7, [](auto... a) { return number(get18F7, a...); }, "getPreScaledUnits",
         "*ScalePreScaledUnitsValue:101=10342", "10342"},
        {"P", 0x1929, [](auto... a) { return number(get1929, a...); }, "getScaleType", "*ScaleTypeValue:101=10603",
         describe(korvo::kPolynomialScale)},
        {"L", 0x1227, [](auto... a) { return number(get1227, a...); }, "getLin.Slope", "*ScaleLinSlopeValue:19=1.5",
         "1.5"},
        {"L", 0x1228, [](auto... a) { return number(get1228, a...); }, "getLin.YIntercept",
         "*ScaleLinYInterceptValue:19=2.5", "2.5"},
        // A map of ranges is made from the scaled minimum and maximum, then the pre-scaled ones.
        {"M", 0x1229, [](auto... a) { return number(get1229, a...); }, "getMap.ScaledMax",
         "*ScaleMapScaledMaxValue:19=2.5", "2.5"},
        {"M", 0x1231, [](auto... a) { return number(get1231, a...); }, "getMap.PreScaledMax",
         "*ScaleMapPreScaledMaxValue:19=4.5", "4.5"},
        {"M", 0x1230, [](auto... a) { return number(get1230, a...); }, "getMap.ScaledMin",
         "*ScaleMapScaledMinValue:19=1.5", "1.5"},
        {"M", 0x1232, [](auto... a) { return number(get1232, a...); }, "getMap.PreScaledMin",
         "*ScaleMapPreScaledMinValue:19=3.5", "3.5"},
        {"P", 0x1234, [](auto... a) { return numbers(get1234, a...); }, "getPoly.ForwardCoeff",
         "ScalePolyForwardCoeffValue.size:3=3, ScalePolyForwardCoeffValue:20=[1.5, 2.5, 3.5]", "[1.5, 2.5, 3.5]"},
        {"P", 0x1235, [](auto... a) { return numbers(get1235, a...); }, "getPoly.ReverseCoeff",
         "ScalePolyReverseCoeffValue.size:3=2, ScalePolyReverseCoeffValue:20=[4.5, 5.5]", "[4.5, 5.5]"},
        // A table is made from the pre-scaled values, then the scaled ones. The size entry keeps its whole name.
        {"T", 0x1236, [](auto... a) { return numbers(get1236, a...); }, "getTable.ScaledVals",
         "ScaleTableScaledValsValue.size:3=2, ScaleTableScaledValsValue:20=[4.5, 5.5]", "[4.5, 5.5]"},
        {"T", 0x1237, [](auto... a) { return numbers(get1237, a...); }, "getTable.PreScaledVals",
         "ScaleTablePreScaledValsValue.size:3=3, ScaleTablePreScaledValsValue:20=[1.5, 2.5, 3.5]", "[1.5, 2.5, 3.5]"},
    };
    for (const auto& [scale, id, get, cookie, traced, value] : cases) {
        SCOPED_TRACE(cookie);
        EXPECT_EQ(get(scale, id), value);
        // One framework call is expected, with the ID in hexadecimal as part of its name: 0x191B
        // on M gives get191B("M"). The trace writes the same ID in decimal, 6427.
        EXPECT_THAT(attributeCalls(), ElementsAre("get" + hex(id) + "(\"" + scale + "\")"));
        EXPECT_EQ(tracedCall(), cookie + "(activeScale:110=\"" + scale + "\", attributeID:100=" + describe(id) +
                                    ") -> (" + traced + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
}

TEST_F(ScaleAccessors, SettersHandTheirValueToTheScaleWhichKeepsIt)
{
    const int32_t units = 10349;
    // This and the 0.5 below are exact in binary, so they can be compared as text after the round
    // trip.
    const double value = 7.25;
    const HostText description(" for the bridge "), scaled("kPa ");
    const HostNumbers<double> values({-1, 0.5});
    // Returns a temporary that lives until the end of the return statement in which it is used, so
    // the pointer from variable() holds for the setter's call. It must not be stored beyond that.
    const auto on = [](const char* scale) { return HostText(scale); };
    const struct {
        std::function<int32_t()> set;
        std::function<std::string()> get;
        std::string traced, passed, read;
    } cases[] = {
        // A text is traced as the caller gave it, and reaches the framework without its white space.
        {[&] { return set1226(kNoSession, on("P").variable(), tAttributeID{0x1226}, description.variable(), nullptr); },
         [] { return text(get1226, "P", 0x1226); },
         R"(setDescr(activeScale:110="P", attributeID:99=4646, ScaleDescrValue:110=" for the bridge "))",
         R"(set1226("P", "for the bridge"))", R"("for the bridge")"},
        {[&] { return set191B(kNoSession, on("L").variable(), tAttributeID{0x191B}, scaled.variable(), nullptr); },
         [] { return text(get191B, "L", 0x191B); },
         R"(setScaledUnits(activeScale:110="L", attributeID:99=6427, ScaleScaledUnitsValue:110="kPa "))",
         R"(set191B("L", "kPa"))", R"("kPa")"},
        {[&] { return set18F7(kNoSession, on("M").variable(), tAttributeID{0x18F7}, &units, nullptr); },
         [] { return number(get18F7, "M", 0x18F7); },
         R"(setPreScaledUnits(activeScale:110="M", attributeID:99=6391, *ScalePreScaledUnitsValue:101=10349))",
         R"(set18F7("M", 10349))", "10349"},
        {[&] { return set1227(kNoSession, on("L").variable(), tAttributeID{0x1227}, &value, nullptr); },
         [] { return number(get1227, "L", 0x1227); },
         R"(setLin.Slope(activeScale:110="L", attributeID:99=4647, *ScaleLinSlopeValue:19=7.25))",
         R"(set1227("L", 7.25))", "7.25"},
        {[&] { return set1228(kNoSession, on("L").variable(), tAttributeID{0x1228}, &value, nullptr); },
         [] { return number(get1228, "L", 0x1228); },
         R"(setLin.YIntercept(activeScale:110="L", attributeID:99=4648, *ScaleLinYInterceptValue:19=7.25))",
         R"(set1228("L", 7.25))", "7.25"},
        {[&] { return set1229(kNoSession, on("M").variable(), tAttributeID{0x1229}, &value, nullptr); },
         [] { return number(get1229, "M", 0x1229); },
         R"(setMap.ScaledMax(activeScale:110="M", attributeID:99=4649, *ScaleMapScaledMaxValue:19=7.25))",
         R"(set1229("M", 7.25))", "7.25"},
        {[&] { return set1231(kNoSession, on("M").variable(), tAttributeID{0x1231}, &value, nullptr); },
         [] { return number(get1231, "M", 0x1231); },
         R"(setMap.PreScaledMax(activeScale:110="M", attributeID:99=4657, *ScaleMapPreScaledMaxValue:19=7.25))",
         R"(set1231("M", 7.25))", "7.25"},
        {[&] { return set1230(kNoSession, on("M").variable(), tAttributeID{0x1230}, &value, nullptr); },
         [] { return number(get1230, "M", 0x1230); },
         R"(setMap.ScaledMin(activeScale:110="M", attributeID:99=4656, *ScaleMapScaledMinValue:19=7.25))",
         R"(set1230("M", 7.25))", "7.25"},
        {[&] { return set1232(kNoSession, on("M").variable(), tAttributeID{0x1232}, &value, nullptr); },
         [] { return number(get1232, "M", 0x1232); },
         R"(setMap.PreScaledMin(activeScale:110="M", attributeID:99=4658, *ScaleMapPreScaledMinValue:19=7.25))",
         R"(set1232("M", 7.25))", "7.25"},
        {[&] { return set1234(kNoSession, on("P").variable(), tAttributeID{0x1234}, values.variable(), nullptr); },
         [] { return numbers(get1234, "P", 0x1234); },
         R"(setPoly.ForwardCoeff(activeScale:110="P", attributeID:99=4660, ScalePolyForwardCoeffValue.size:3=2, )"
         R"(ScalePolyForwardCoeffValue:20=[-1, 0.5]))",
         R"(set1234("P", [-1, 0.5]))", "[-1, 0.5]"},
        {[&] { return set1235(kNoSession, on("P").variable(), tAttributeID{0x1235}, values.variable(), nullptr); },
         [] { return numbers(get1235, "P", 0x1235); },
         R"(setPoly.ReverseCoeff(activeScale:110="P", attributeID:99=4661, ScalePolyReverseCoeffValue.size:3=2, )"
         R"(ScalePolyReverseCoeffValue:20=[-1, 0.5]))",
         R"(set1235("P", [-1, 0.5]))", "[-1, 0.5]"},
        {[&] { return set1236(kNoSession, on("T").variable(), tAttributeID{0x1236}, values.variable(), nullptr); },
         [] { return numbers(get1236, "T", 0x1236); },
         R"(setTable.ScaledVals(activeScale:110="T", attributeID:99=4662, ScaleTableScaledValsValue.size:3=2, )"
         R"(ScaleTableScaledValsValue:20=[-1, 0.5]))",
         R"(set1236("T", [-1, 0.5]))", "[-1, 0.5]"},
        {[&] { return set1237(kNoSession, on("T").variable(), tAttributeID{0x1237}, values.variable(), nullptr); },
         [] { return numbers(get1237, "T", 0x1237); },
         R"(setTable.PreScaledVals(activeScale:110="T", attributeID:99=4663, )"
         R"(ScaleTablePreScaledValsValue.size:3=2, ScaleTablePreScaledValsValue:20=[-1, 0.5]))",
         R"(set1237("T", [-1, 0.5]))", "[-1, 0.5]"},
    };
    for (const auto& [set, get, traced, passed, read] : cases) {
        SCOPED_TRACE(traced);
        EXPECT_EQ(set(), 0);
        EXPECT_THAT(attributeCalls(), ElementsAre(passed));
        EXPECT_EQ(tracedCall(), traced + kTracedSuccess);
        EXPECT_EQ(get(), read);
        // The getter has just added a call and a trace of its own. Both are thrown away here, or
        // the next round would find them in front of the setter's.
        attributeCalls();
        peek().take();
    }
    // The store keeps what was set, with the scale.
    EXPECT_EQ(korvo::describeScale("", "L"), R"("linear", 7.25, 7.25, 10348, "kPa")");
}

TEST_F(ScaleAccessors, AnArraySetterPassesEveryValueAndTracesAtMostEight)
{
    const HostNumbers<double> ten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), none;
    HostNumbers<double> negative({1, 2});
    (*static_cast<HostArrayHandle<double>>(negative))->sizes[0] = -3;
    // Its address is a handle whose inner pointer is null, which is a different input from a null
    // handle. The setter has to cope with both before it can look at a size.
    const HostArray<double>* noBlock = nullptr;
    const struct {
        // Kept as a handle in the row and passed by address, so the value pointer itself is valid
        // in each case, even where the handle is null.
        HostArrayInput<double> values;
        std::string passed, traced;
    } cases[] = {
        {ten, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]",
         ", ScaleTableScaledValsValue.size:3=10, ScaleTableScaledValsValue:20=[1, 2, 3, 4, 5, 6, 7, 8]"},
        {none, "[]", ", ScaleTableScaledValsValue.size:3=0, ScaleTableScaledValsValue:20=[]"},
        // No array at all, or one that holds nothing to read: empty, and no error.
        {nullptr, "[]", ""},
        {&noBlock, "[]", ""},
        {negative, "[]", ", ScaleTableScaledValsValue.size:3=0, ScaleTableScaledValsValue:20=[]"},
    };
    for (const auto& [values, passed, traced] : cases) {
        SCOPED_TRACE(passed + traced);
        // Of ten values all reach the framework, while the trace gives the size 10 and the first
        // eight. With a null handle or no block the trace has no size entry at all; a size of -3
        // is traced as 0.
        EXPECT_EQ(set1236(kNoSession, "T"_h.variable(), tAttributeID{0x1236}, &values, errorText), 0);
        EXPECT_THAT(attributeCalls(), ElementsAre(R"(set1236("T", )" + passed + ")"));
        EXPECT_EQ(tracedCall(),
                  R"(setTable.ScaledVals(activeScale:110="T", attributeID:99=4662)" + traced + ")" + kTracedSuccess);
    }
    // A value pointer is needed all the same.
    EXPECT_EQ(set1236(kNoSession, "T"_h.variable(), tAttributeID{0x1236}, nullptr, errorText), -200604);
    EXPECT_THAT(attributeCalls(), IsEmpty());
}

TEST_F(ScaleAccessors, AfterAFailureAnArrayIsEmptyAndATextToo)
{
    // The scale does have reverse coefficients, 4.5 and 5.5, and the caller's array holds three
    // values. An empty result can thus come from neither of them.
    korvo::inject(0x1235, {.code = -200452});
    HostNumbers<double> coefficients({1, 2, 3});
    EXPECT_EQ(get1235(kNoSession, "P"_h.variable(), tAttributeID{0x1235}, coefficients.variable(), errorText), -200452);
    EXPECT_EQ(coefficients.sizes(), std::vector<int32_t>{0});
    // The trace is made after the outputs are settled: it shows the emptied array and repeats the
    // error text that the caller received.
    EXPECT_EQ(tracedCall(), R"(getPoly.ReverseCoeff(activeScale:110="P", attributeID:100=4661) -> )"
                            R"((ScalePolyReverseCoeffValue.size:3=0, ScalePolyReverseCoeffValue:20=[], )"
                            R"(extendedErrorInfoForPeek:110=")" +
                                error.text() + R"(") = -200452)");
    EXPECT_THAT(error.text(), HasSubstr("-200452"));

    korvo::inject(0x191B, {.code = -200452});
    HostText units("V");
    EXPECT_EQ(get191B(kNoSession, "L"_h.variable(), tAttributeID{0x191B}, units.variable(), errorText), -200452);
    EXPECT_EQ(units.text(), "");
}

TEST_F(ScaleAccessors, AnotherIDOrAMissingValueIsRefusedBeforeTheFrameworkIsAsked)
{
    // Unlike the value that get1929 leaves, so the -1 checked at the end proves that the getter
    // writes its preset even when it refuses the ID. Texts and arrays have no such preset.
    int32_t type = 7;
    double slope = 7;
    HostText description("kept");
    HostNumbers<double> coefficients({1, 2});
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string traced;
    } cases[] = {
        {[&] { return get1929(kNoSession, "L"_h.variable(), tAttributeID{0x18F7}, &type, errorText); }, -200233,
         "*ScaleTypeValue:101=-1"},
        {[&] { return get1227(kNoSession, "L"_h.variable(), tAttributeID{0x1227}, nullptr, errorText); }, -200604, ""},
        // The caller's text and array stay as they were, and are traced so.
        {[&] { return get1226(kNoSession, "L"_h.variable(), tAttributeID{0x191B}, description.variable(), errorText); },
         -200233, R"(ScaleDescrValue:110="kept")"},
        {[&] {
             return get1234(kNoSession, "P"_h.variable(), tAttributeID{0x1235}, coefficients.variable(), errorText);
         },
         -200233, "ScalePolyForwardCoeffValue.size:3=2, ScalePolyForwardCoeffValue:20=[1, 2]"},
        {[&] { return set1227(kNoSession, "L"_h.variable(), tAttributeID{0x1228}, &slope, errorText); }, -200233,
         "*ScaleLinSlopeValue:19=7"},
        {[&] { return set1226(kNoSession, "L"_h.variable(), tAttributeID{0x1226}, nullptr, errorText); }, -200604,
         R"(ScaleDescrValue:110="")"},
    };
    // Two codes are told apart: -200233 for an ID that is not the accessor's own, even if it
    // belongs to another scale attribute, and -200604 for a missing value pointer.
    for (const auto& [call, code, traced] : cases) {
        SCOPED_TRACE(traced);
        EXPECT_EQ(call(), code);
        EXPECT_THAT(attributeCalls(), IsEmpty());
        expectRefusalReported(code, traced, error);
    }
    EXPECT_EQ(type, -1);
    EXPECT_EQ(description.text(), "kept");
    EXPECT_EQ(coefficients.values(), std::vector<double>({1, 2}));

    // Without a value pointer a text that was read is not delivered, but an array is missed.
    EXPECT_EQ(get191B(kNoSession, "L"_h.variable(), tAttributeID{0x191B}, nullptr, errorText), 0);
    // Here the missing pointer gives -50352, not the -200604 that a getter of a number returns for
    // it, so callers cannot rely on one code for a null output.
    EXPECT_EQ(get1236(kNoSession, "T"_h.variable(), tAttributeID{0x1236}, nullptr, errorText), -50352);
}

TEST_F(ScaleAccessors, AScaleIsFoundInTheStoreOfItsSessionAndHasOnlyTheAttributesOfItsKind)
{
    // The name carries its store after "::||::", so this scale goes to the store that the session
    // opened below refers to, with slope 3 and intercept 4.
    EXPECT_EQ(KrvCreateScaleLinear("S::||::URL=lab"_h, 3, 4, error), 0);
    const tConfigSession lab{korvo::openConfigSession("lab")};
    double slope = 0;
    EXPECT_EQ(get1227(lab, "S"_h.variable(), tAttributeID{0x1227}, &slope, errorText), 0);
    EXPECT_EQ(slope, 3);
    // Made without units, it has the framework's.
    int32_t units = 0;
    EXPECT_EQ(get18F7(lab, "S"_h.variable(), tAttributeID{0x18F7}, &units, errorText), 0);
    EXPECT_EQ(units, 10348);
    // Drops the calls made so far, so the first row below starts with an empty record.
    korvo::journal().take();

    // The name for the framework is put together from the first two fields. With lab, a name that
    // already ends in "::||::URL=lab" is trimmed and gets no second suffix, while a null name
    // counts as empty and becomes "::||::URL=lab", which no scale has. The last two codes differ
    // by cause: an unknown scale, or a known one without this attribute.
    const struct {
        tConfigSession session;
        HostText name;
        int32_t code;
        std::string passed;
    } cases[] = {
        {lab, HostText(" S::||::URL=lab "), 0, R"(get1227("S::||::URL=lab"))"},
        // Not in the default store.
        {kNoSession, HostText("S"), korvo::kErrorUnknownObject, R"(get1227("S"))"},
        {lab, HostText(nullptr), korvo::kErrorUnknownObject, R"(get1227("::||::URL=lab"))"},
        // A map of ranges has no slope.
        {kNoSession, HostText("M"), -200452, R"(get1227("M"))"},
    };
    for (const auto& [session, name, code, passed] : cases) {
        SCOPED_TRACE(passed);
        EXPECT_EQ(get1227(session, name.variable(), tAttributeID{0x1227}, &slope, errorText), code);
        EXPECT_THAT(attributeCalls(), ElementsAre(passed));
    }
    // The error text is that of the last row, so the row with M has to stay at the end.
    EXPECT_THAT(error.text(), HasSubstr("-200452"));
}

} // namespace
} // namespace nTest
