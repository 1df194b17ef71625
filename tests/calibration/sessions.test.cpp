#include "calibration/procedureCase.h"

namespace nTest {
namespace {

using namespace korvo::nCalibration;

class Sessions : public LibraryTest {
protected:
    HostText error{"old"};
};

constexpr tSSTimeAbsolute kFirstStamp{kStampFraction, kFirstCalibration};

TEST_F(Sessions, ACommitStampsTheDeviceAndACancelDoesNot)
{
    uint32_t calHandle = 0;
    ASSERT_EQ(KrvInitExtCal(" Dev1\t"_h, nullptr, &calHandle, error), 0);
    EXPECT_EQ(calHandle, kFirstCalHandle);
    EXPECT_THAT(openCalibrations(), ElementsAre(calHandle));
    // One session to a device.
    uint32_t second = 7;
    EXPECT_EQ(KrvInitExtCal("dev1"_h, nullptr, &second, error), kErrorDeviceInCalibration);
    EXPECT_EQ(second, 7U);

    EXPECT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCancel, error), 0);
    EXPECT_EQ(calibrationOf("Dev1").lastExternalCalibration, tSSTimeAbsolute{});
    EXPECT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCommit, error), kErrorUnknownCalibration);
    EXPECT_THAT(error.text(), StartsWith("Error -290301"));

    ASSERT_EQ(KrvInitExtCal("Dev1"_h, ""_h, &calHandle, nullptr), 0);
    EXPECT_EQ(KrvCloseExtCal1620(calHandle, tEndCalAction::kCommit, 0, nullptr), 0);
    EXPECT_EQ(calibrationOf("Dev1").lastExternalCalibration, kFirstStamp);
    EXPECT_THAT(openCalibrations(), IsEmpty());
}

TEST_F(Sessions, AFailedCalibrationIsNeverCommitted)
{
    uint32_t calHandle = 0;
    ASSERT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0);
    watch();
    EXPECT_EQ(KrvCloseExtCal1620(calHandle, tEndCalAction::kCommit, -200077, error), 0);
    EXPECT_THAT(korvo::journal().take(), ElementsAre("KAPICloseExtCal1620(" + describe(calHandle) + ", 1, -200077)"));
    // The trace shows what the caller asked for.
    EXPECT_EQ(tracedCall(), "KrvCloseExtCal(calHandle:1=" + describe(calHandle) +
                                R"(, calAction:110="Commit", incomingStatus:3=-200077))" + kTracedSuccess);
    EXPECT_EQ(calibrationOf("Dev1").lastExternalCalibration, tSSTimeAbsolute{});
    EXPECT_THAT(openCalibrations(), IsEmpty());
}

TEST_F(Sessions, EachPassesAndTracesItsOwn)
{
    const HostText blanks(" Dev1\n"), zeroEnded("Dev1\0"s);
    uint32_t calHandle = 0;
    HostBoolean supported = 7;
    const struct {
        std::function<int32_t()> call;
        std::string journaled;
        std::string traced;
    } cases[] = {
        {[&] { return KrvSelfCalibrate(blanks, error); }, R"(KAPISelfCalibrate("Dev1"))",
         "KrvSelfCalibrate(" + tracedText("deviceID", " Dev1\n") + ")" + kTracedSuccess},
        {[&] { return KrvRestoreLastExternCalConst(zeroEnded, error); }, R"(KAPIRestoreLastExternCalConst("Dev1"))",
         "KrvRestoreLastExternCalConst(" + tracedText("deviceID", "Dev1\0"s) + ")" + kTracedSuccess},
        {[&] { return KrvInitExtCal(blanks, nullptr, &calHandle, error); }, R"(KAPIInitExtCal("Dev1"))",
         "KrvInitExtCal(" + tracedText("deviceID", " Dev1\n") + R"(, password:110="********"))" + kTracedSuccess},
        {[&] { return KrvCloseExtCal(calHandle, tEndCalAction{7}, error); },
         "KAPICloseExtCal(" + describe(kFirstCalHandle) + ", 7)",
         "KrvCloseExtCal(calHandle:1=" + describe(kFirstCalHandle) + R"(, calAction:110=""))" + kTracedSuccess},
        {[&] { return KrvGetCalSupported(blanks, &supported, error); }, R"(KAPIGetCalSupported("Dev1"))",
         "KrvGetCalSupported(" + tracedText("deviceID", " Dev1\n") +
             R"() -> (*calSupportedValue:9=1, extendedErrorInfoForPeek:110="") = 0)"},
        {[&] { return KrvChangeExtCalPassword(zeroEnded, nullptr, nullptr, error); },
         R"(KAPIChangeExtCalPassword("Dev1"))",
         "KrvChangeExtCalPassword(" + tracedText("deviceID", "Dev1\0"s) +
             R"(, password:110="********", newPassword:110="********"))" + kTracedSuccess},
    };
    watch();
    for (const auto& [call, journaled, traced] : cases) {
        SCOPED_TRACE(journaled);
        const int32_t code = call();
        EXPECT_THAT(korvo::journal().take(), ElementsAre(journaled));
        EXPECT_EQ(tracedCall(), traced);
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(supported, 1);
    EXPECT_EQ(calibrationOf("Dev1").lastSelfCalibration, kFirstStamp);

    // A NULL device is an empty name.
    EXPECT_EQ(KrvRestoreLastExternCalConst(nullptr, error), korvo::kErrorInvalidDevice);
    EXPECT_THAT(korvo::journal().take(), ElementsAre(R"(KAPIRestoreLastExternCalConst(""))"));
    EXPECT_THAT(tracedCall(), StartsWith(R"(KrvRestoreLastExternCalConst(deviceID:110="") -> )"));
}

TEST_F(Sessions, APasswordReachesTheFrameworkTrimmedAndNothingElse)
{
    const std::string secret = "s3cr3t";
    EXPECT_EQ(KrvChangeExtCalPassword("Dev1"_h, nullptr, HostText(" " + secret + "\t"), error), 0);
    EXPECT_TRUE(calibrationOf("Dev1").hasPassword);

    watch();
    uint32_t calHandle = 0;
    EXPECT_EQ(KrvInitExtCal("Dev1"_h, HostText(secret + "x"), &calHandle, error), kErrorWrongPassword);
    EXPECT_EQ(KrvChangeExtCalPassword("Dev1"_h, HostText(secret + "x"), HostText(secret), error), kErrorWrongPassword);
    EXPECT_EQ(KrvInitExtCal("Dev1"_h, HostText("\n" + secret), &calHandle, error), 0);
    EXPECT_EQ(calHandle, kFirstCalHandle);

    const std::vector<std::string> traces = peek().take();
    EXPECT_THAT(traces, SizeIs(3));
    EXPECT_THAT(traces, Each(AllOf(Not(HasSubstr(secret)), HasSubstr(R"(password:110="********")"))));
    EXPECT_THAT(korvo::journal().take(), Each(Not(HasSubstr(secret))));
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -290302"), Not(HasSubstr(secret))));
}

TEST_F(Sessions, AMissingOutputIsRefusedBeforeTheFrameworkIsAsked)
{
    watch();
    EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, nullptr, error), -200604);
    EXPECT_EQ(tracedCall(), R"(KrvInitExtCal(deviceID:110="Dev1", password:110="********") -> )"
                            R"((extendedErrorInfoForPeek:110=")" +
                                error.text() + "\") = -200604");
    EXPECT_EQ(KrvGetCalSupported("Dev1"_h, nullptr, error), -200604);
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (extendedErrorInfoForPeek:110="Error -200604)"));
    EXPECT_THAT(korvo::journal().take(), IsEmpty());
    EXPECT_THAT(openCalibrations(), IsEmpty());
}

TEST_F(Sessions, AnyFlagThatIsNotZeroIsSupport)
{
    for (const auto& [flag, expected] : {std::pair{0x100U, 1}, {0x80000000U, 1}, {0U, 0}, {1U, 1}}) {
        ASSERT_TRUE(korvo::putCatalogueAttribute("Dev1", 0x1860, flag));
        HostBoolean supported = 9;
        EXPECT_EQ(KrvGetCalSupported("Dev1"_h, &supported, nullptr), 0);
        EXPECT_EQ(supported, expected) << flag;
    }
    // Whatever the status: an unknown device gives 0.
    HostBoolean supported = 9;
    EXPECT_EQ(KrvGetCalSupported("Dev9"_h, &supported, error), korvo::kErrorInvalidDevice);
    EXPECT_EQ(supported, 0);
}

TEST_F(Sessions, AWarningHasNoText)
{
    watch();
    korvo::journal().script("KAPISelfCalibrate", 200123);
    EXPECT_EQ(KrvSelfCalibrate("Dev1"_h, error), 200123);
    EXPECT_EQ(error.text(), "old");
    EXPECT_EQ(tracedCall(), R"(KrvSelfCalibrate(deviceID:110="Dev1") -> (extendedErrorInfoForPeek:110="") = 200123)");
}

} // namespace
} // namespace nTest
