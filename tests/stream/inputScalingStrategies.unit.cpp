// The layouts with several channels and batches, in the cases that no export asks for yet.
#include "stream/inputScalingStrategies.h"
#include "support/taskTest.h"
#include "support/waveforms.h"

#include <korvo/reader.h>

namespace nTest {
namespace {

class InputStrategies : public TaskTest {
protected:
    // Calls the reader of the task directly, with no export in between. The status is dropped, so
    // a failed read does not end the test. An input channel has to be added first, as the task has
    // no reader before that.
    void read(ReadChannelSelector selector, int64_t samples, tScalingStrategy&& strategy)
    {
        tStatus2 status;
        uint64_t samplesRead = 0;
        task->reader->read(selector, samples, strategy, &samplesRead, nullptr, status);
    }
};

TEST_F(InputStrategies, InterleaveScanAfterScan)
{
    addAnalogInputs(refnum, "Dev1/in0:3");
    std::vector<double> samples(4 * 20);
    read(ReadChannelSelector::kAnalog, 20, tInterleavedInputScalingStrategy(ScaledDataFormat{2}, samples.data()));
    for (size_t scan = 0; scan < 20; ++scan) {
        EXPECT_THAT(std::span(samples).subspan(4 * scan, 4), ElementsAreArray(signalOf({0, 1, 2, 3}, 1, scan)));
    }
}

TEST_F(InputStrategies, GiveEveryChannelTheRoomOfTheWidestAlsoAfterAFailedRead)
{
    addDigitalInput(refnum, "Dev1/port0/line0");
    addDigitalInput(refnum, "Dev1/port0/line1:0");
    korvo::behaviour().readLimit = 3;
    korvo::behaviour().shortReadCode = korvo::kErrorTimeout;

    std::vector<uint8_t> lines(2 * 5 * 2, 9);
    read(ReadChannelSelector::kDigital, 5, tNoninterleavedInputScalingStrategy(ScaledDataFormat{17}, lines.data()));
    EXPECT_THAT(std::span(lines).first(12), ElementsAre(0, 9, 1, 9, 0, 9, 0, 0, 0, 1, 1, 0));
}

} // namespace
} // namespace nTest
