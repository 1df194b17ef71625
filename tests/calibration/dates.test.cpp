#include "calibration/procedureCase.h"
#include "support/taskTest.h"

#include <bit>

namespace nTest {
namespace {

using namespace korvo::nCalibration;

class Dates : public LibraryTest {
protected:
    ~Dates() override { korvo::closeConfigSession(static_cast<uintptr_t>(session)); }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
    HostText error{"old"};
};

/// How the trace shows a moment: its four 32-bit words, lowest address first, as signed numbers.
std::string tracedMoment(const tSSTimeAbsolute& moment)
{
    const auto words = std::bit_cast<std::array<int32_t, 4>>(moment);
    return "absoluteTime.t1:3=" + describe(words[0]) + ", absoluteTime.t2:3=" + describe(words[1]) +
           ", absoluteTime.t3:3=" + describe(words[2]) + ", absoluteTime.t4:3=" + describe(words[3]);
}

TEST_F(Dates, EachGetterReadsItsOwnMomentBitForBitWhateverTheID)
{
    const tSSTimeAbsolute selfCalibrated{kStampFraction, kFirstCalibration};
    const tSSTimeAbsolute externallyCalibrated{kStampFraction, kFirstCalibration + 1};
    ASSERT_EQ(KrvSelfCalibrate("Dev1"_h, nullptr), 0);
    uint32_t calHandle = 0;
    ASSERT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0);
    ASSERT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCommit, nullptr), 0);

    const HostText name(" Dev1\t");
    const struct {
        int32_t (*get)(tConfigSession, const HostStringInput*, tAttributeID, HostTimeStamp*, HostStringHandle*);
        const char* traceName;
        tAttributeID id;
        tSSTimeAbsolute expected;
    } cases[] = {
        {nVDWBAI100::get1862, "getSelfCalLastDateAndTime", tAttributeID{0}, selfCalibrated},
        {nVDWBAI100::get1865, "getExtCalLastDateAndTime", tAttributeID{0x1862}, externallyCalibrated},
    };
    for (const auto& [get, traceName, id, expected] : cases) {
        SCOPED_TRACE(traceName);
        watch();
        HostTimeStamp stamp{};
        EXPECT_EQ(get(session, name.variable(), id, &stamp, error.variable()), 0);
        EXPECT_EQ(std::bit_cast<tSSTimeAbsolute>(stamp), expected);
        EXPECT_THAT(korvo::journal().take("get18"), ElementsAre(HasSubstr(R"(("Dev1::||::URL=lab.ini"))")));
        EXPECT_EQ(tracedCall(), traceName + "(activeDevice:110=\" Dev1\t\", uniqueID:100="s + describe(id) +
                                    ", dateValue:15=" + addressOf(&stamp) + ") -> (" + tracedMoment(expected) +
                                    R"(, extendedErrorInfo:110="old") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Dates, TheDeviceNameIsTrimmedWithoutTheFrameworksFilter)
{
    // The filter would fail; the three accessors never ask it, and the accessors of other objects still do.
    korvo::journal().script("filterWhiteSpaceW", korvo::kErrorInvalidDevice);
    const HostText name(" Dev1\t");
    HostTimeStamp stamp{};
    const double temperature = 21.5;
    EXPECT_EQ(nVDWBAI100::get1862(session, name.variable(), tAttributeID{0x1862}, &stamp, error.variable()), 0);
    EXPECT_EQ(nVDWBAI100::get1865(session, name.variable(), tAttributeID{0x1865}, &stamp, error.variable()), 0);
    EXPECT_EQ(nVDWBAI100::set1867(session, name.variable(), tAttributeID{0x1867}, &temperature, error.variable()), 0);
    EXPECT_THAT(korvo::journal().take(),
                AllOf(Not(Contains(StartsWith("filterWhiteSpaceW"))), Contains(R"(get1862("Dev1::||::URL=lab.ini"))"),
                      Contains(R"(get1865("Dev1::||::URL=lab.ini"))"),
                      Contains(R"(set1867("Dev1::||::URL=lab.ini", 21.5))")));
    EXPECT_EQ(error.text(), "old");

    double read = 0;
    EXPECT_EQ(get1867(session, name.variable(), tAttributeID{0x1867}, &read, nullptr), korvo::kErrorInvalidDevice);
    EXPECT_THAT(korvo::journal().take(), Contains(StartsWith("filterWhiteSpaceW")));
}

TEST_F(Dates, AGetterWithoutATimeStampStillAsksAndTracesNoOutput)
{
    watch();
    const HostText located("Dev1::||::URL=other.ini");
    EXPECT_EQ(nVDWBAI100::get1865(session, located.variable(), tAttributeID{0x1865}, nullptr, error.variable()), 0);
    EXPECT_THAT(korvo::journal().take(), Contains(R"(get1865("Dev1::||::URL=other.ini"))"));
    EXPECT_THAT(korvo::journal().take("getURLForSession"), IsEmpty());
    EXPECT_EQ(tracedCall(),
              R"(getExtCalLastDateAndTime(activeDevice:110="Dev1::||::URL=other.ini", uniqueID:100=6245, )"
              R"(dateValue:15=0) -> (extendedErrorInfo:110="old") = 0)");
}

TEST_F(Dates, AFailureTracesTheEarlierTextThenWritesItsOwn)
{
    watch();
    const HostText unknown("Dev9");
    HostTimeStamp stamp{7, 7};
    EXPECT_EQ(nVDWBAI100::get1862(session, unknown.variable(), tAttributeID{0x1862}, &stamp, error.variable()),
              korvo::kErrorInvalidDevice);
    // The framework's moment, 0, whatever the status.
    EXPECT_EQ(std::bit_cast<tSSTimeAbsolute>(stamp), tSSTimeAbsolute{});
    EXPECT_THAT(tracedCall(), HasSubstr(R"(, extendedErrorInfo:110="old") = )"));
    EXPECT_THAT(error.text(), StartsWith("Error " + describe(korvo::kErrorInvalidDevice)));
}

TEST_F(Dates, TheTemperatureIsWrittenUnderAnyIDAndANullValueIsRefused)
{
    const HostText name("Dev1");
    const double temperature = -12.75;
    watch();
    EXPECT_EQ(nVDWBAI100::set1867(session, name.variable(), tAttributeID{3}, &temperature, error.variable()), 0);
    EXPECT_EQ(tracedCall(), R"(SetExtCalLastTemp(activeDevice:110="Dev1", attributeID:100=3, *ptrToValue:19=-12.75) )"
                            R"(-> (extendedErrorInfoHdlPtr:110="old") = 0)");
    double read = 0;
    EXPECT_EQ(get1867(session, name.variable(), tAttributeID{0x1867}, &read, nullptr), 0);
    EXPECT_EQ(read, temperature);

    watch();
    EXPECT_EQ(nVDWBAI100::set1867(session, name.variable(), tAttributeID{0x1867}, nullptr, error.variable()), -200604);
    EXPECT_THAT(korvo::journal().take("set1867"), IsEmpty());
    EXPECT_EQ(tracedCall(), R"(SetExtCalLastTemp(activeDevice:110="Dev1", attributeID:100=6247) )"
                            R"(-> (extendedErrorInfoHdlPtr:110="old") = -200604)");
    EXPECT_THAT(error.text(), StartsWith("Error -200604"));
    EXPECT_EQ(get1867(session, name.variable(), tAttributeID{0x1867}, &read, nullptr), 0);
    EXPECT_EQ(read, temperature);
}

TEST_F(Dates, ACommitKeepsTheSessionsTemperatureAndACancelDoesNot)
{
    const HostText name("Dev1");
    double before = 0;
    ASSERT_EQ(get1867(session, name.variable(), tAttributeID{0x1867}, &before, nullptr), 0);
    for (const auto& [action, expected] :
         {std::pair{tEndCalAction::kCancel, before}, {tEndCalAction::kCommit, -40.5}}) {
        uint32_t calHandle = 0;
        ASSERT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0);
        EXPECT_EQ(KrvRowanSetCalTemp(calHandle, -40.5, error), 0);
        EXPECT_EQ(KrvCloseExtCal(calHandle, action, nullptr), 0);
        double read = 0;
        EXPECT_EQ(get1867(session, name.variable(), tAttributeID{0x1867}, &read, nullptr), 0);
        EXPECT_EQ(read, expected);
    }
}

} // namespace
} // namespace nTest
