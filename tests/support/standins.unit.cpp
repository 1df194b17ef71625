// What the stand-ins answer for the value holders, and for paths, before the library has exports that use them.
#include "support/fixture.h"
#include "support/waveforms.h"

#include <korvo/capabilities.h>
#include <korvo/conversions.h>
#include <korvo/taskAttributes.h>
#include <korvo/taskCreation.h>
#include <wirebench/manager.h>

namespace nTest {
namespace {

using nVDAVL100::tValue;
using nVDAVL100::tValueType;

using StandIns = LibraryTest;

// A holder gives out its value only as the type it was made for: `as` answers null for another
// type, even for a narrower integer.
TEST_F(StandIns, HoldOneTypeOfValue)
{
    tStatus2 status;
    const tValue<int64_t> wide(-1, status);
    const nVDAVL100::iValue& held = wide;
    EXPECT_EQ(held.getValueType(), tValueType::kI64);
    EXPECT_EQ(*held.as<int64_t>(), -1);
    EXPECT_EQ(held.as<int32_t>(), nullptr);

    const tVector<tWideString> texts = [] {
        tVector<tWideString> made;
        EXPECT_TRUE(made.push_back(tWideString(u"text")));
        return made;
    }();
    // The failure is armed once `texts` is complete, so that it strikes the copying below and not
    // the building of the vector.
    korvo::allocations().fail(1);
    const tValue<tVector<tWideString>> copy(texts, status);
    EXPECT_EQ(status.getCode(), -50352);
    // `status` still carries -50352 here, and a holder made with a failed status stays empty
    // instead of copying its text.
    EXPECT_EQ(tValue<tWideString>(tWideString(u"not copied"), status).get().size(), 0U);
}

TEST_F(StandIns, KeepTheAttributesOfATask)
{
    tTask* task = newFrameworkTask("T");
    const tAttributeID wideCount{korvo::kTaskWideCountAttribute};
    tStatus2 status;
    tValue<int32_t> narrow(status);
    // The attribute holds 64 bits, so a 32-bit holder does not match it and the call reports
    // -89000.
    getTaskAttribute(*task, wideCount, narrow, status);
    EXPECT_EQ(status.getCode(), -89000);

    korvo::journal().start();
    // The calls that follow need a fresh status, because the first one keeps its error.
    tStatus2 retry;
    setTaskAttribute(*task, wideCount, tValue<int64_t>(-1, retry), retry);
    EXPECT_EQ(retry.getCode(), 0);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("setTaskAttribute(task, " + describe(wideCount) + ", i64 -1)"));
    EXPECT_EQ(korvo::readTaskAttribute(task, wideCount), korvo::tHeldValue(int64_t{-1}));
    // The reset replaces the -1 set above with the default of this attribute, 4.
    resetTaskAttribute(*task, wideCount, retry);
    EXPECT_EQ(korvo::readTaskAttribute(task, wideCount), korvo::tHeldValue(int64_t{4}));

    EXPECT_TRUE(korvo::putTaskAttribute(task, korvo::kTaskTagsAttribute, std::vector<std::u16string>{u" a "}));
    tValue<tVector<tWideString>> tags(retry);
    getTaskAttribute(*task, tAttributeID{korvo::kTaskTagsAttribute}, tags, retry);
    ASSERT_EQ(tags.get().size(), 1U);
    EXPECT_EQ(tags.get()[0].view(), u" a ");

    getTaskAttribute(*task, tAttributeID{1}, tags, retry);
    EXPECT_EQ(retry.getCode(), -200452);
    EXPECT_THAT(reportOf(retry), HasSubstr("Attribute: 0x0001"));
    tStatus2 noTask;
    KAPIDestroyTask(task, nullptr, noTask);
    resetTaskAttribute(*task, wideCount, noTask);
    EXPECT_EQ(noTask.getCode(), -200604);
}

TEST_F(StandIns, KeepTheCapabilitiesOfDev1InAnySession)
{
    const uintptr_t session = korvo::openConfigSession("here");
    EXPECT_EQ(korvo::openConfigSession("here"), session);
    tStatus2 status;
    tWideString url;
    tConfigSessionManager* manager = tConfigSessionManager::getInstance();
    manager->getURLForSession(tConfigSession{session}, url, status);
    EXPECT_EQ(toUtf8(url.view()), "::||::URL=here");
    // Opens are not counted: the session was opened twice under one number, and a single close
    // ends it. `url` still holds the earlier text, so a size of 0 also shows that the call clears
    // it.
    korvo::closeConfigSession(session);
    manager->getURLForSession(tConfigSession{session}, url, status);
    EXPECT_EQ(url.size(), 0U);

    tValue<tVector<double>> ranges(status);
    const tAttributeID rangesID{korvo::kCapabilityF64VectorAttribute};
    // The device is found although its name is in lower case and is followed by the URL of a
    // session.
    getDeviceCapabilitiesAttribute(tWideString(u"dev1::||::URL=here"), rangesID, ranges, status);
    EXPECT_THAT(std::vector(ranges.get().begin(), ranges.get().end()), ElementsAre(-10, 10, -5, 5));

    const tAttributeID textID{korvo::kCapabilityTextAttribute};
    setDeviceCapabilitiesAttribute(tWideString(u"Dev1"), textID, tValue<tWideString>(tWideString(u" a "), status),
                                   status);
    EXPECT_EQ(korvo::readCapability(textID), korvo::tHeldValue(u" a "));
    resetDeviceCapabilitiesAttribute(tWideString(u"Dev1"), textID, status);
    EXPECT_EQ(korvo::readCapability(textID), korvo::tHeldValue(u"Korvo 9100"));
    EXPECT_EQ(status.getCode(), 0);

    // A text does not fit a holder of numbers, which gives the same -89000 as for a task. The next
    // call therefore gets a status of its own.
    getDeviceCapabilitiesAttribute(tWideString(u"Dev1"), textID, ranges, status);
    EXPECT_EQ(status.getCode(), -89000);
    tStatus2 unknown;
    resetDeviceCapabilitiesAttribute(tWideString(u"Dev2"), textID, unknown);
    EXPECT_EQ(unknown.getCode(), korvo::kErrorUnknownDevice);
}

TEST_F(StandIns, TurnDoublesIntoIntegersOnlyWhenTheyFit)
{
    uint64_t integer = 7;
    // -0.5 is refused and not rounded to 0. The last number is 2^64, one more than the largest
    // uint64_t.
    for (const double refused : {-0.5, std::nan(""), 18446744073709551616.0}) {
        tStatus2 status;
        f64_convertToU64(refused, &integer, status);
        EXPECT_EQ(status.getCode(), -200394);
    }
    tStatus2 status;
    // This half goes up to 3, where rounding to the even neighbour would give 2.
    f64_convertToU64(2.5, &integer, status);
    EXPECT_EQ(integer, 3U);
    double number = 0;
    // 2^53 has an exact double, so the results can be compared without a tolerance.
    u64_convertToF64(uint64_t{1} << 53, &number, status);
    EXPECT_EQ(number, 9007199254740992.0);
}

TEST_F(StandIns, MakePathsOnlyFromTextsThatArePaths)
{
    const auto toPath = HOST(nWirebench, FStringToPath);
    const auto toText = HOST(nWirebench, FPathToFileSystemDSString);
    HostPath path = nullptr;
    EXPECT_EQ(toPath("C:\\data"_h, &path), 0);
    HostText text(nullptr);
    EXPECT_EQ(toText(path, text.variable()), 0);
    EXPECT_EQ(text.text(), "C:\\data");

    // A second conversion into a path that exists must reuse it, so the handle stays the same
    // while the text changes.
    const HostPath made = path;
    EXPECT_EQ(toPath("D:\\"_h, &path), 0);
    EXPECT_EQ(path, made);
    for (const HostText& refused : {""_h, "a|b"_h, HostText(nullptr)}) {
        EXPECT_EQ(toPath(refused, &path), nStandIn::kHostBadPath);
    }
    // From here on `path` holds something that is not a path, and turning it into text fails with
    // the same code as a bad text.
    path = HOST(nWirebench, FNotAPath)(path);
    EXPECT_EQ(toText(path, text.variable()), nStandIn::kHostBadPath);

    // A scripted code wins over the real answer: this text is a path and would otherwise give 0.
    host().journal().script("FStringToPath", 5);
    EXPECT_EQ(toPath("C:\\"_h, &path), 5);
    HOST(nWirebench, FDestroyPath)(path);
}

TEST_F(StandIns, RefuseToResizeAWaveformWhoseViewIsOut)
{
    const HostWaveforms array;
    iHostWaveformArray* waveforms = array;
    waveforms->resize(HostWaveformKind::kAnalog, 2, 3);
    iHostWaveformElement* first = array.at(0);
    // The resize to no waveforms has to come last, because it takes away the waveform that `first`
    // points to and the rounds before it still need.
    const std::pair<const char*, std::function<HostError()>> resizes[] = {
        {"resizeSamples", [&] { return first->resizeSamples(1); }},
        {"resizeDigital", [&] { return first->resizeDigital(1, 2, 0); }},
        {"resize", [&] { return waveforms->resize(HostWaveformKind::kAnalog, 2, 1); }},
        {"resize", [&] { return waveforms->resize(HostWaveformKind::kAnalog, 0, iHostWaveformArray::kUnsized); }},
    };
    for (const auto& [operation, resize] : resizes) {
        // The same resize runs twice in a round: it is refused while the view is out and accepted
        // once the view is committed. The refusal leaves one fault, which is taken here so that
        // the next round finds only its own.
        tWaveformChannelView view{};
        first->getView(HostViewMode::kRead, &view);
        EXPECT_NE(resize(), kHostNoError) << operation;
        EXPECT_THAT(host().takeFaults(), ElementsAre(StartsWith(std::string(operation) + " of")));
        first->commitView(&view);
        EXPECT_EQ(resize(), kHostNoError) << operation;
    }
}

} // namespace
} // namespace nTest
