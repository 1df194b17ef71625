#include "frame/status/report.h"
#include "support/fixture.h"

namespace nTest {
namespace {

using Status = LibraryTest;

TEST_F(Status, TakesACodeByOneRuleOnEveryRoad)
{
    const struct {
        int32_t held, incoming, result;
    } cases[] = {
        {0, 0, 0},           {0, 200052, 200052},      {0, -50352, -50352},   {200052, 0, 200052},
        {200052, 7, 200052}, {200052, -50352, -50352}, {-200552, 7, -200552}, {-200552, -50352, -200552},
    };
    for (const auto& [held, incoming, result] : cases) {
        SCOPED_TRACE(describe(held) + " meets " + describe(incoming));
        tPlainStatusRecord source;
        source.code = incoming;
        tStatus2 sourceObject;
        sourceObject.setCode(incoming);

        tPlainStatusRecord records[2];
        records[0].code = records[1].code = held;
        EXPECT_EQ(setStatus(records[0], incoming), result != held);
        EXPECT_EQ(mergeStatus(records[1], source), result != held);
        EXPECT_THAT(records, Each(testing::Field(&tPlainStatusRecord::code, result)));

        tStatus2 objects[5];
        std::ranges::for_each(objects, [&](tStatus2& object) { object.setCode(held); });
        setStatus(objects[0], incoming);
        setBareCode(objects[1], incoming);
        mergeStatus(objects[2], sourceObject);
        mergeStatusIntoStatus2(source, objects[3]);
        mergeStatus(tStatusScope(objects[4]), source);
        EXPECT_THAT(objects, Each(testing::Property(&tStatus2::getCode, result)));
    }
}

TEST_F(Status, TakesABareCodeWithNothingOfTheWarningThatItReplaces)
{
    tStatus2 status;
    tReport().addAttribute(tAttributeID{0x143}).raise(200052, status);
    setBareCode(status, -50175);
    EXPECT_EQ(status.getCode(), -50175);
    EXPECT_STREQ(status.getComponent(), "");
    EXPECT_STREQ(status.getFile(), "");
    EXPECT_EQ(status.getLine(), 0U);
    EXPECT_EQ(status.getDescription(), nullptr);

    // An error that it does not replace keeps all of its record.
    tReport().addAttribute(tAttributeID{0x143}).raise(-200077, clearStatus(status));
    setBareCode(status, -50175);
    EXPECT_EQ(status.getCode(), -200077);
    EXPECT_THAT(reportOf(status), AllOf(HasSubstr("\nAttribute: 0x0143\n"), HasSubstr("status.unit.cpp")));
}

TEST_F(Status, CutsLongTextsInARecord)
{
    const std::string head(49, 'h');
    const std::string tail(49, 't');
    for (const auto& [file, stored] :
         {std::pair(head + "xy" + tail, head + "xy" + tail), std::pair(head + "xyz" + tail, head + ".." + tail)}) {
        tPlainStatusRecord record;
        setStatus(record, -1, "twelve_chars", file.c_str(), 7);
        EXPECT_STREQ(record.component, "twelve_ch");
        EXPECT_EQ(record.file, stored);
        EXPECT_EQ(record.line, 7U);
    }
}

TEST_F(Status, CarriesExtraWordsUpToTheFirstZeroAndNothingFromAShortRecord)
{
    tPlainStatusRecord source;
    setStatus(source, -1, "component", "file", 7);
    std::ranges::copy(std::array{1, 2, 0, 4}, source.extra);

    tPlainStatusRecord destination;
    std::ranges::fill(destination.extra, 9);
    mergeStatus(destination, source);
    EXPECT_THAT(std::span(destination.extra, 4), ElementsAre(1, 2, 0, 9));

    source.structSize = 8;
    tStatus2 status;
    mergeStatusIntoStatus2(source, status);
    EXPECT_EQ(status.getCode(), -1);
    EXPECT_STREQ(status.getFile(), "");

    tPlainStatusRecord shortRecord;
    shortRecord.structSize = 8;
    setStatus(shortRecord, -2, "component", "file", 7);
    EXPECT_EQ(shortRecord.code, -2);
    EXPECT_STREQ(shortRecord.file, "");
}

TEST_F(Status, NamesTheCheckThatFailed)
{
    tStatus2 status;
    const uint32_t line = __LINE__ + 1;
    require(false, -5, status);
    EXPECT_STREQ(status.getComponent(), "vdwbai_nr_utf8");
    EXPECT_STREQ(status.getFile(), "tests/frame/status.unit.cpp");
    EXPECT_EQ(status.getLine(), line);

    setStatus(tStatusScope(clearStatus(status)), -6);
    EXPECT_EQ(status.getCode(), -6);
    EXPECT_STREQ(status.getComponent(), "vdwbai_nr");
}

using ReportItems = LibraryTest;

/// Offers the text for an empty list, and no 64-bit numbers.
struct Translator final : iReportableTranslator, iReportableTranslatorForEmptyContainers {
    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override
    {
        return nVDORB100::castAmong<iReportableTranslatorForEmptyContainers>(this, id);
    }
    std::u16string_view getOpeningText() override { return u"<"; }
    void prepare(tWideString& text, tStatus2& /*status*/) override { text.append(u">"); }
    std::u16string_view getSeparator() override { return u","; }
    std::u16string_view getEmptyText() override { return u"none"; }
    tWideString format(uint32_t value) override { return tWideString(toUtf16("u" + describe(value))); }
    tWideString format(int32_t value) override { return tWideString(toUtf16("i" + describe(value))); }
    tWideString format(double value) override { return tWideString(toUtf16("f" + describe(value))); }
    tWideString format(const tWideString& value) override { return value; }
};

template <class T>
std::string textOfItem(const T& value, int32_t codeWhenMade = 0)
{
    tStatus2 status;
    status.setCode(codeWhenMade);
    const tIntrinsicTypeReportable<T> item(value, status);

    Translator translator;
    tWideString text;
    item.toText(translator, text, clearStatus(status));
    return toUtf8(text);
}

TEST_F(ReportItems, AreFormattedByTheTranslator)
{
    EXPECT_EQ(textOfItem(uint32_t{7}), "<>u7");
    EXPECT_EQ(textOfItem(int32_t{-7}), "<>i-7");
    EXPECT_EQ(textOfItem(2.5), "<>f2.5");
    EXPECT_EQ(textOfItem(tWideString(u"name")), "<>name");
    EXPECT_EQ(textOfItem(int64_t{0x100000005}), "<>u5");
    EXPECT_EQ(textOfItem(uint32_t{7}, -1), "<>none");
}

TEST_F(ReportItems, AreEqualOnlyInTypeAndValue)
{
    tStatus2 status;
    const tIntrinsicTypeReportable<uint32_t> seven(7, status);
    EXPECT_TRUE(seven.equals(tIntrinsicTypeReportable<uint32_t>(7, status), status));
    EXPECT_FALSE(seven.equals(tIntrinsicTypeReportable<uint32_t>(8, status), status));
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_FALSE(seven.equals(tIntrinsicTypeReportable<int32_t>(7, status), status));
    EXPECT_EQ(status.getCode(), -89000);
}

TEST_F(ReportItems, GoWithTheirCodeOrGiveWayToALackOfMemory)
{
    const tWideString name(u"Left");
    tStatus2 status;
    failEachAllocation(
        korvo::allocations(),
        [&] {
            tReport()
                .addAttribute(tAttributeID{0x143})
                .add(kRequestedSamplesItem, int64_t{-5000000000})
                .add(kNameItem, name)
                .raise(-200098, clearStatus(status));
        },
        [&] { EXPECT_THAT(status.getCode(), AnyOf(-50352, -200098)); });

    EXPECT_EQ(status.getCode(), -200098);
    EXPECT_THAT(reportOf(status), HasSubstr("\nAttribute: 0x0143\nRequested samples: -5000000000\nName: Left\n"));
}

TEST_F(ReportItems, DescribeAValueOutsideItsSet)
{
    tStatus2 status;
    const int32_t allowed[] = {10287, 10140, 10141};
    const nVDKIWI_1_0::tDiscreteRangeErrorDescription<int32_t> description(5, allowed, status);
    setStatus(status, -200077, &description, tWhere::current());
    EXPECT_THAT(reportOf(status), HasSubstr("\nAttribute: 0x1225\nRejected value: [5] of 0x1225\n"
                                            "Allowed values: [10287, 10140, 10141] of 0x1225\n"));
}

} // namespace
} // namespace nTest
