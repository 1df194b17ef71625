// Writing from Wirebench's waveforms, one for each channel. `Sample` is double for analog waveforms and uint8_t for
// digital ones.
#pragma once

#include "frame/host/manager.h"
#include "stream/hostWaveforms.h"
#include "stream/outputScalingStrategies.h"
#include "stream/wbwrite/entry.h"

namespace nVDWBAI100 {

/// A view of each waveform, taken to read its samples, and the element that it came from. Whatever it takes is given
/// back by `release`.
class tWrittenWaveforms {
public:
    /// Takes a view of each waveform and checks it against the first: its kind, its length and, when `checksDt`, its
    /// dt. Lists the samples of each in `samples`, and for digital waveforms their lines in `lineCounts`.
    void prepare(iHostWaveformArray& array, HostWaveformKind kind, uint32_t checksDt, tVector<void*>& samples,
                 tVector<uint32_t>* lineCounts, tStatus2& status);
    /// Hands back every view and releases every element. A failure of its own is merged into `status`.
    void release(tStatus2& status);

    uint32_t channels() const { return _channels; }
    /// Those of the first waveform, which all share.
    uint32_t samplesPerChannel() const { return _channels != 0 ? static_cast<uint32_t>(_views.get()[0].count) : 0; }
    double dt() const { return _channels != 0 ? _views.get()[0].dt : 0; }

private:
    void take(iHostWaveformArray& array, uint32_t index, HostWaveformKind kind, uint32_t checksDt, tStatus2& status);

    uint32_t _channels = 0;
    tOwnedHostBlock<iHostWaveformElement*> _elements;
    tOwnedHostBlock<tWaveformChannelView> _views;
};

/// `IsOneSample` refuses waveforms of more than one sample, once the task's timing has been taken from them.
template <class Sample, bool IsOneSample = false>
struct tWaveformWrite {
    using tArgument = iHostWaveformArray*;

    static constexpr bool kIsDigital = std::is_same_v<Sample, uint8_t>;
    static constexpr HostWaveformKind kKind = kIsDigital ? HostWaveformKind::kDigital : HostWaveformKind::kAnalog;

    void trace(tCallTrace& trace) const { WaveformArray{array, kKind, tDigitalTrace::kBytePerSample}.trace(trace); }
    bool isGiven(tStatus2& status) const { return requirePointer(array, status); }

    tSamplesPerChannel prepare(tTask& task, tStatus2& status)
    {
        flag = readWaveformTimingFlag(task, status);
        if (requireWriter(&task, status)) {
            waveforms.prepare(*array, kKind, flag, samplesOf(task),
                              kIsDigital ? &task.writeCache.digitalLineCounts : nullptr, status);
        }
        return {waveforms.samplesPerChannel()};
    }

    void transfer(tTask& task, iTaskWriter& writer, uint32_t samples, uint64_t& written, tStatus2& status)
    {
        constexpr ScaledDataFormat kFormat =
            kIsDigital ? ScaledDataFormat::kWaveformStates : ScaledDataFormat::kScaledF64;
        constexpr WriteChannelSelector kSelector =
            kIsDigital ? WriteChannelSelector::kDigital : WriteChannelSelector::kAnalog;

        if (flag != 0) {
            configureTimingFromWaveformDt(task, waveforms.dt(), samples, status);
        }
        if constexpr (IsOneSample) {
            require(samples <= 1, kErrorNotOneSample, status, where);
        }
        tArrayPerChannelOutputScalingStrategy<Sample> strategy(kFormat, samplesOf(task));
        if (waveforms.channels() != 0 && samples != 0) {
            strategy.channelCount = waveforms.channels();
            strategy.lineCounts = kIsDigital ? &task.writeCache.digitalLineCounts : nullptr;
        }
        if (status.isNotFatal()) {
            writer.writeSamples(kSelector, samples, strategy, written, status);
        }
    }

    void release(tStatus2& status) { waveforms.release(status); }

    static tVector<void*>& samplesOf(tTask& task)
    {
        return kIsDigital ? task.writeCache.digitalSamples : task.writeCache.analogSamples;
    }

    iHostWaveformArray* array;
    uint32_t flag = 0;
    tWrittenWaveforms waveforms{};
    /// Where the export made its data, which a refusal of several samples names.
    tWhere where = tWhere::current();
};

} // namespace nVDWBAI100
