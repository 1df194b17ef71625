#pragma once

#include "standins/korvo/tasks/attributeSet.h"
#include "standins/korvo/tasks/channel.h"
#include "standins/korvo/tasks/faults.h"

#include <korvo/reader.h>

namespace nStandIn::korvo {

class tSimulatedTask;

class tWriter;

/// Replays the signal of one input channel, or what the task last wrote to the output of its number. Its raw data is
/// just the index of the batch's first sample.
class tSignalScaler final : public nVDMSRL100::iScaler {
public:
    tSignalScaler(tChannel source, const tWriter& loop) : channel(std::move(source)), _loop(&loop) {}

    uint32_t getScaledDataWidth(nVDMSRL100::ScaledDataFormat format, tStatus2& status) override;
    void scaleSamples(void* destination, size_t stride, const void* raw, const void* rawCompanion, uint64_t rawOffset,
                      uint64_t count, nVDMSRL100::ScaledDataFormat format, tStatus2& status) override;

    tChannel channel;

private:
    const tWriter* _loop;
};

/// A read starts a task that is not running. Nothing is written before the strategy is known to fit the task.
class tReader final : public iTaskReader, private nVDMEL200::iStateValidator {
public:
    explicit tReader(tSimulatedTask& task);

    /// Takes the inputs among the task's channels. Changes nothing, and answers false, when the status ends in error.
    bool setChannels(const std::vector<tChannel>& channels, tStatus2& status);
    bool hasChannels() const { return !_signals.empty(); }

    uint64_t position() const { return _position; }
    void rewind() { _position = 0; }

    nVDMEL200::iAttribute* getAttribute(tAttributeID id, tStatus2& status) override;
    uint32_t getNumberOfChannels(ReadChannelSelector selector, tStatus2& status) override;
    void getChannelNames(ReadChannelSelector selector, tVector<tWideString>& names, tStatus2& status) override;
    uint32_t getNumberOfLines(ReadChannelSelector selector, uint32_t channel, nVDMSRL100::ScaledDataFormat format,
                              tStatus2& status) override;
    uint32_t getMaximumNumberOfLines(ReadChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                     tStatus2& status) override;
    void read(ReadChannelSelector selector, int64_t samples, nVDMSRL100::tScalingStrategy& strategy,
              uint64_t* samplesRead, void* reserved, tStatus2& status) override;
    void readRaw(int64_t samples, void* destination, uint64_t* samplesRead, void* reserved, tStatus2& status) override;
    uint32_t getRawBitsPerScan(tStatus2& status) override;
    void readWaveform(ReadChannelSelector selector, int64_t samples, nVDMSRL100::tScalingStrategy& strategy,
                      uint64_t* samplesRead, iWaveformAttributes* callback, tStatus2& status) override;
    void finishShortWaveformRead(ReadChannelSelector selector, iWaveformAttributes* callback,
                                 tStatus2& status) override;
    uint32_t getRawDataWidth(tStatus2& status) override;
    uint32_t getBytesPerChannel(ReadChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                tStatus2& status) override;

    tAttributeSet attributes;
    /// Those of the faults, which only the framework's own functions reach.
    tAttributeSet faults;

private:
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }

    const tVector<uint32_t>& channelIDs(ReadChannelSelector selector) const;
    /// Refuses a strategy that would put more into the destination than the caller made room for.
    bool fits(ReadChannelSelector selector, const nVDMSRL100::tScalingStrategy& strategy, tStatus2& status) const;
    template <class... Arguments>
    bool enterRead(tCall call, const Arguments&... arguments);
    uint64_t acquire(ReadChannelSelector selector, int64_t samples, tStatus2& status);
    uint64_t transfer(ReadChannelSelector selector, int64_t samples, nVDMSRL100::tScalingStrategy& strategy,
                      tStatus2& status);
    void describeChannels(ReadChannelSelector selector, uint64_t firstSample, iWaveformAttributes& callback,
                          tStatus2& status) const;

    tSimulatedTask& _task;
    std::vector<tSignalScaler> _signals; ///< by channel ID
    tVector<nVDMSRL100::tScaler> _scalers;
    std::array<tVector<uint32_t>, 4> _channelIDs; ///< by selector; the first stays empty
    uint64_t _position = 0;
};

} // namespace nStandIn::korvo
