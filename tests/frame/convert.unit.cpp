#include "frame/host/nWBConvert/arrays.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/host/tWBApplication.h"
#include "support/fixture.h"

namespace nTest {
namespace {

template <class T>
tVector<T> vectorOf(std::initializer_list<T> values)
{
    tVector<T> vector;
    vector.assign({values.begin(), values.size()});
    return vector;
}

class Convert : public LibraryTest {
protected:
    int32_t takeCode() { return std::exchange(record, {}).code; }

    tPlainStatusRecord record;
};

TEST_F(Convert, ReadsAStringLessOneTrailingZero)
{
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"}, {"abc\0"s, "abc"}, {"abc\0\0"s, "abc\0"s}, {"\0"s, ""}, {"µ € 𝄞", "µ € 𝄞"}};
    for (const auto& [bytes, text] : cases) {
        tWideString wide(u"old");
        tString narrow("old");
        hostStringToWide(HostText(bytes), wide, record);
        convertHostStringToStdString(HostText(bytes), narrow, record);
        EXPECT_EQ(toUtf8(wide), text);
        EXPECT_EQ(narrow.view(), text);
    }
    EXPECT_EQ(takeCode(), 0);
}

TEST_F(Convert, TakesWhatIsMissingOrNegativeAsEmpty)
{
    const HostString negative{-5};
    const HostString* const blocks[] = {nullptr, &negative};
    for (const HostStringInput handle : {HostStringInput{}, &blocks[0], &blocks[1]}) {
        tWideString text(u"old");
        hostStringToWide(handle, text, record);
        EXPECT_TRUE(text.empty());

        tVector<int32_t> numbers = vectorOf({1});
        convertHostArrayToVector(reinterpret_cast<HostArrayInput<int32_t>>(handle), numbers, record);
        EXPECT_TRUE(numbers.empty());

        tVector<tWideString> texts = vectorOf({tWideString(u"old")});
        convertHostStringArrayToWideVector(reinterpret_cast<HostStringArrayInput>(handle), texts, record);
        EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(takeCode(), 0);
}

TEST_F(Convert, WritesAStringInPlaceOrIntoANewHandle)
{
    HostText text("a longer old text");
    const HostStringHandle before = text;
    wideToHostString(u"µs", text.variable(), record);
    EXPECT_EQ(text.text(), "µs");
    copyBytesToHostString("abc\0"sv, text.variable(), record);
    EXPECT_EQ(text.text(), "abc");
    EXPECT_EQ(text.handle, before);

    HostText made(nullptr);
    wideToHostString(u"", made.variable(), record);
    EXPECT_EQ(made.text(), "");

    wideToHostString(u"nowhere", nullptr, record);
    EXPECT_EQ(takeCode(), 0);
}

TEST_F(Convert, KeepsTheOldStringWhenItsResizeFails)
{
    HostText text("old");
    for (const std::u16string_view newText : {u"new", u""}) {
        host().allocations().fail(1);
        wideToHostString(newText, text.variable(), record);
        EXPECT_THAT(record.file, HasSubstr("nWBConvert"));
        EXPECT_EQ(takeCode(), -50352);
        EXPECT_EQ(text.text(), "old");
    }
}

TEST_F(Convert, RefusesWhatWirebenchCannotCount)
{
    HostText text("old");
    copyBytesToHostString({"", size_t{1} << 31}, text.variable(), record);
    EXPECT_THAT(record.file, HasSubstr("nWBInternalUtils"));
    EXPECT_EQ(takeCode(), -50352);
}

TEST_F(Convert, SizesEachKindOfArrayUnderItsOwnCode)
{
    const auto check = [this]<class T>(int typeCode, T first, T second) {
        HostNumbers<T> array({9, 9, 9});
        host().journal().start();
        convertVectorToHostArray(vectorOf({first, second}), array.variable(), record);
        EXPECT_THAT(host().journal().take(), ElementsAre("NumericArrayResize(" + describe(typeCode) + ", 1, 2)"));
        EXPECT_THAT(array.values(), ElementsAre(first, second));

        tVector<T> back;
        convertHostArrayToVector<T>(array.handle, back, record);
        EXPECT_THAT(back, ElementsAre(first, second));
    };
    check(3, int32_t{-1}, INT32_MAX);
    check(7, uint32_t{1}, UINT32_MAX);
    check(5, uint8_t{1}, uint8_t{255});
    check(10, -1.5, 1e300);
    check(4, int64_t{-1}, INT64_MAX);
    check(8, uint64_t{1}, UINT64_MAX);
    EXPECT_EQ(takeCode(), 0);
}

TEST_F(Convert, CarriesBooleans)
{
    const tVector<uint32_t> booleans = vectorOf<uint32_t>({0, 1, 0x102});
    HostNumbers<HostBoolean> bytes(nullptr);
    HostNumbers<int32_t> words(nullptr);
    host().journal().start();
    convertU32VectorToHostBoolArray(booleans, bytes.variable(), record);
    convertBoolVectorToHostI32Array(booleans, words.variable(), record);
    EXPECT_THAT(host().journal().take(), ElementsAre("NumericArrayResize(5, 1, 3)", "NumericArrayResize(3, 1, 3)"));
    EXPECT_THAT(bytes.values(), ElementsAre(0, 1, 2));
    EXPECT_THAT(words.values(), ElementsAre(0, 1, 0x102));

    tVector<uint32_t> appended = vectorOf<uint32_t>({7});
    convertHostBoolArrayToU32Vector(bytes.values(), appended);
    EXPECT_THAT(appended, ElementsAre(7, 0, 1, 1));
}

TEST_F(Convert, ReportsAnArrayThatCannotBeWritten)
{
    const tVector<double> values = vectorOf({1.0});
    convertVectorToHostArray<double, double>(values, nullptr, record);
    EXPECT_EQ(takeCode(), -50352);

    tStatus2 status;
    convertVectorToHostArrayWithStatus<double>(values, nullptr, status);
    EXPECT_EQ(status.getCode(), -52002);

    HostNumbers<double> array({5, 6});
    host().allocations().fail(1);
    convertVectorToHostArrayWithStatus(values, array.handle, clearStatus(status));
    EXPECT_EQ(status.getCode(), -50352);
    EXPECT_THAT(array.values(), ElementsAre(5, 6));
}

TEST_F(Convert, RebuildsAStringArrayWithoutEverLeavingAWildHandle)
{
    const tWideString texts[] = {tWideString(u"a"), tWideString(), tWideString(u"µ")};
    HostTexts array({"1", "2", "3", "4", "5"});
    failEachAllocation(
        host().allocations(), [&] { convertWideVectorToHostStringArray(texts, array.variable(), record); },
        [&] {
            EXPECT_EQ(takeCode(), -50352);
            EXPECT_THAT(array.texts(), Each(AnyOf("<NULL>", "", "a")));
        });
    EXPECT_THAT(array.texts(), ElementsAre("a", "", "µ"));

    tVector<tWideString> back;
    failEachAllocation(
        korvo::allocations(), [&] { convertHostStringArrayToWideVector(array, back = {}, record); },
        [&] { EXPECT_EQ(takeCode(), -50352); });
    EXPECT_EQ(describe(back), R"(["a", "", "µ"])");

    const tString narrow[] = {tString("x")};
    convertStringVectorToHostStringArray(narrow, array.variable(), record);
    EXPECT_THAT(array.texts(), ElementsAre("x"));
    convertStringVectorToHostStringArray(narrow, nullptr, record);
    EXPECT_EQ(takeCode(), -50352);
}

using Settings = Convert;
constexpr HostApplicationRef kApplication{9};

TEST_F(Settings, HoldNumbersAsDecimalText)
{
    for (const auto& [value, text] : {std::pair(0U, "0"), std::pair(UINT32_MAX, "4294967295")}) {
        setApplicationSettingU32(kApplication, kProjectStorageSetting, value, record);
        EXPECT_EQ(host().getSetting(kApplication, "VD-Korvo.ProjectStorage"), text);
        uint32_t back = 5;
        getApplicationSettingU32(kApplication, kProjectStorageSetting, back, record);
        EXPECT_EQ(back, value);
    }
    EXPECT_EQ(takeCode(), 0);
}

TEST_F(Settings, ReportWhatWirebenchRefuses)
{
    uint32_t value = 5;
    getApplicationSettingU32(kApplication, kProjectStorageSetting, value, record);
    EXPECT_EQ(takeCode(), -50150);
    EXPECT_EQ(value, 5U);

    host().journal().script("TargetAppSetConfigSettings", 1);
    setApplicationSettingU32(kApplication, kProjectStorageSetting, 1, record);
    EXPECT_THAT(record.file, HasSubstr("tWBApplication"));
    EXPECT_EQ(takeCode(), -50150);
}

TEST_F(Settings, ReportACopyThatCannotBeMade)
{
    host().setSetting(kApplication, "VD-Korvo.OfflineStorage", "störe\0"s);
    tWideString text;
    host().allocations().fail(2); // the first is Wirebench's own answer
    getApplicationSettingWideString(kApplication, kOfflineStorageSetting, text, record);
    EXPECT_EQ(takeCode(), -50352);

    getApplicationSettingWideString(kApplication, kOfflineStorageSetting, text, record);
    EXPECT_EQ(toUtf8(text), "störe");
}

} // namespace
} // namespace nTest
