#include "calibration/procedureCase.h"
#include "support/taskTest.h"

#include <future>

namespace nTest {
namespace {

class InTask : public LibraryTest {
protected:
    InTask() { addAnalogInputs(refnum, "Dev1/in4"); }

    const HostRefnum refnum = newTask("T");
    tTask* const task = taskOf(refnum);
    const HostText channels{" Dev1/in4\t"};
    HostText error{"old"};
};

TEST_F(InTask, EachPassesItsValuesTrimmedUnderTheLockAndTracesThemByName)
{
    const std::string traced = R"(taskName:110="T", )" + tracedText("channels", " Dev1/in4\t") + ", ";
    const std::string passed = R"((locked task, "Dev1/in4", )";
    const struct {
        std::function<int32_t()> call;
        std::string journaled;
        std::string traced;
    } cases[] = {
        {[&] { return KrvPerformBridgeOffsetNullingCalibration(task, channels, error); },
         R"(performBridgeOffsetNullingCalibration(locked task, "Dev1/in4"))",
         "KrvPerformBridgeOffsetNullingCalibration(" + traced.substr(0, traced.size() - 2) + ")"},
        {[&] { return KrvPerformBridgeOffsetNullingCalibration110(task, channels, 5, error); },
         "performBridgeOffsetNullingCalibration" + passed + "5)",
         "KrvPerformBridgeOffsetNullingCalibration110(" + traced + "skipUnsupportedChannels:21/4=5)"},
        {[&] { return KorvoPerformThermocoupleLeadOffsetNullingCalibration(task, channels, 0, error); },
         "performThermocoupleLeadOffsetNullingCalibration" + passed + "0)",
         "KorvoPerformThermocoupleLeadOffsetNullingCalibration(" + traced + "skipUnsupportedChannels:21/4=0)"},
        {[&] {
             return KrvPerformStrainShuntCalibration(task, channels, 100000.5, tShuntElementLocation{12466}, 5, error);
         },
         "performStrainShuntCalibration" + passed + "100000.5, 12466, 5)",
         "KrvPerformStrainShuntCalibration(" + traced +
             R"(shuntResistorValue:19=100000.5, shuntElementLocation:110="ShuntElementLocationR2", )"
             "skipUnsupportedChannels:1=5)"},
        {[&] {
             return KrvPerformStrainShuntCalibrationEx(task, channels, 50.25, tShuntElementLocation{12468},
                                                       tShuntCalSelect{12513}, tBridgeShuntCalSource{10167}, 1, error);
         },
         "performStrainShuntCalibrationEx" + passed + "50.25, 12468, 12513, 10167, 1)",
         "KrvPerformStrainShuntCalibration(" + traced +
             R"(shuntResistorValue:19=50.25, shuntElementLocation:110="", shuntSelection:110="ShuntCalibrationSelectA", )"
             R"(shuntSourcer:110="ShuntCalibrationSourceUserProvided", skipUnsupportedChannels:1=1))"},
        {[&] {
             return KrvPerformBridgeShuntCalibration(task, channels, 2000, tShuntElementLocation{14813}, 350.5, 0,
                                                     error);
         },
         "performBridgeShuntCalibration" + passed + "2000, 14813, 350.5, 0)",
         "KrvPerformBridgeShuntCalibration(" + traced +
             R"(shuntResistorValue:19=2000, shuntElementLocation:110="ShuntElementLocationR4", )"
             "nominalBridgeResistance:19=350.5, skipUnsupportedChannels:1=0)"},
        {[&] {
             return KrvPerformBridgeShuntCalibrationEx(task, channels, 3000, tShuntElementLocation{10230},
                                                       tShuntCalSelect{12515}, tBridgeShuntCalSource{0}, 120.5, 2,
                                                       error);
         },
         "performBridgeShuntCalibrationEx" + passed + "3000, 10230, 12515, 0, 120.5, 2)",
         "KrvPerformBridgeShuntCalibration(" + traced +
             R"(shuntResistorValue:19=3000, shuntElementLocation:110="ShuntElementLocationNone", )"
             R"(shuntSelection:110="ShuntCalibrationSelectAandB", shuntSourcer:110="Default", )"
             "nominalBridgeResistance:19=120.5, skipUnsupportedChannels:1=2)"},
    };
    watch();
    for (const auto& [call, journaled, tracedInputs] : cases) {
        SCOPED_TRACE(journaled);
        EXPECT_EQ(call(), 0);
        EXPECT_THAT(korvo::journal().take("perform"), ElementsAre(journaled));
        EXPECT_EQ(tracedCall(), tracedInputs + kTracedSuccess);
        EXPECT_FALSE(korvo::isLocked(task));
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(InTask, AFailureReturnsItsCodeAndTextAndNoTaskIsRefused)
{
    watch();
    korvo::journal().script("performBridgeShuntCalibration", -200077);
    EXPECT_EQ(KrvPerformBridgeShuntCalibration(task, channels, 1, tShuntElementLocation{12465}, 2, 3, error), -200077);
    EXPECT_THAT(error.text(), StartsWith("Error -200077"));
    EXPECT_THAT(tracedCall(), EndsWith(R"( -> (extendedErrorInfoForPeek:110=")" + error.text() + "\") = -200077"));
    EXPECT_FALSE(korvo::isLocked(task));

    HostText refused;
    EXPECT_EQ(KrvPerformStrainShuntCalibration(nullptr, channels, 1, tShuntElementLocation{12465}, 3, refused),
              -200604);
    EXPECT_THAT(refused.text(), StartsWith("Error -200604"));
    EXPECT_THAT(korvo::journal().take("perform"), ElementsAre(HasSubstr("performBridgeShuntCalibration")));
}

TEST_F(InTask, WaitsWhileOtherThreadsHoldTheTask)
{
    korvo::behaviour().blocks = true;
    std::future read = std::async(std::launch::async, [this] {
        double sample = 0;
        return KrvRead1Chan1SampF64(task, -1, &sample, nullptr);
    });
    korvo::waitUntilBlocked();
    std::future calibration = std::async(
        std::launch::async, [this] { return KrvPerformBridgeOffsetNullingCalibration110(task, channels, 1, nullptr); });
    EXPECT_EQ(calibration.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    EXPECT_EQ(KrvAbort(task, {}, nullptr), 0);
    EXPECT_EQ(read.get(), korvo::kErrorAborted);
    EXPECT_EQ(calibration.get(), 0);
}

} // namespace
} // namespace nTest
