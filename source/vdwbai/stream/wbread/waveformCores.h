// The reads into waveforms. `Sample` is double for analog waveforms and uint8_t for digital ones.
//
// A core runs under the task's lock. Given a status that holds an error, it empties its output and touches no task.
#pragma once

#include "frame/status/status.h"

#include <korvo/reader.h>
#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

template <class Sample>
struct tWaveformCores {
    static constexpr bool kIsDigital = std::is_same_v<Sample, uint8_t>;
    static constexpr HostWaveformKind kKind = kIsDigital ? HostWaveformKind::kDigital : HostWaveformKind::kAnalog;
    static constexpr ReadChannelSelector kSelector =
        kIsDigital ? ReadChannelSelector::kDigital : ReadChannelSelector::kAnalog;

    static void readNChanNSamp1DWfmCore(tTask* task, int32_t numSamples, double timeout, iHostWaveformArray& array,
                                        tStatus2& status);
    static void read1ChanNSampWfmCore(tTask* task, int32_t numSamples, double timeout, iHostWaveformElement& waveform,
                                      tStatus2& status);
};

using tAnalogWaveforms = tWaveformCores<double>;
using tDigitalWaveforms = tWaveformCores<uint8_t>;

} // namespace nVDWBAI100
