#include "stream/tWaveformAttributesCallback.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

using WaveformAttributes = LibraryTest;

TEST_F(WaveformAttributes, TurnATimeIntoSeconds)
{
    const std::pair<tSSTimeAbsolute, double> cases[] = {
        {{0, 1}, 1},   {{1ULL << 63, 0}, 0.5},    {{0, 1LL << 32}, 0x1p32},  {{UINT64_MAX, -1}, -0x1p-64},
        {{0, -2}, -2}, {{1ULL << 62, -1}, -0.75}, {{0, INT64_MIN}, -0x1p63},
    };
    for (const auto& [time, seconds] : cases) {
        EXPECT_EQ(time128ToSeconds(time), seconds);
    }
}

TEST_F(WaveformAttributes, IgnoreOtherChannelsAndEverythingAfterAnError)
{
    const HostWaveform waveform;
    iHostWaveformElement* const elements[] = {waveform};
    tWaveformChannelView views[2] = {};
    tWaveformAttributesCallback callback(std::span(views, 1));
    callback.setWaveforms(elements);
    auto& older = *nVDORB100::classCast<nVDMSEL200::iMultiChannelStreamAttributes2>(&callback);

    const auto report = [&](uint32_t channel, int32_t code) {
        tStatus2 status;
        status.setCode(code);
        older.setT0(channel, {1, 2}, status);
        older.setDt(channel, {0, 3}, status);
        older.setIntegerAttribute(channel, tString("n"), 4, status);
        return std::tuple(views[channel].t0.seconds, views[channel].dt, host().attributesOf(waveform).size());
    };
    EXPECT_EQ(report(1, 0), std::tuple(0, 0, 0));
    EXPECT_EQ(report(0, -1), std::tuple(0, 0, 0));
    EXPECT_EQ(report(0, 1), std::tuple(2, 3, 1));
}

} // namespace
} // namespace nTest
