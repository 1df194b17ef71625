#pragma once

#include "standins/korvo/tasks/attributeSet.h"
#include "standins/korvo/tasks/channel.h"
#include "standins/korvo/tasks/faults.h"

#include <korvo/writer.h>

namespace nStandIn::korvo {

class tSimulatedTask;

/// Keeps what one output channel was given: a value per sample, for digital channels a state per line and sample, and
/// for counters two values per sample. The batch's first sample is where the raw data points.
class tOutputScaler final : public nVDMSRL100::iScaler {
public:
    explicit tOutputScaler(tChannel output) : channel(std::move(output)) {}

    uint32_t getScaledDataWidth(nVDMSRL100::ScaledDataFormat format, tStatus2& status) override;
    void scaleSamples(void* source, size_t stride, const void* raw, const void* rawCompanion, uint64_t rawOffset,
                      uint64_t count, nVDMSRL100::ScaledDataFormat format, tStatus2& status) override;

    tChannel channel;
    std::vector<double> kept;
};

/// A write starts a task whose auto-start setting is set. Nothing is read before the strategy is known to fit the task.
class tWriter final : public iTaskWriter, private nVDMEL200::iStateValidator {
public:
    explicit tWriter(tSimulatedTask& task);

    /// Takes the outputs among the task's channels. Changes nothing, and answers false, when the status ends in error.
    bool setChannels(const std::vector<tChannel>& channels, tStatus2& status);
    bool hasChannels() const { return !_outputs.empty(); }

    /// What the last write gave the output channel of that name; NULL when there is none.
    const tOutputScaler* find(std::u16string_view channel) const;
    /// What the last write gave the analog output of that number; NULL when there is none.
    const std::vector<double>* keptForOutput(uint32_t number) const;
    /// The channel that the last write gave the line, and the line's place among its lines; NULL when there is none.
    const tOutputScaler* findLine(uint32_t line, size_t& position) const;

    nVDMEL200::iAttribute* getAttribute(tAttributeID id, tStatus2& status) override;
    uint32_t getRawBytesPerScan(tStatus2& status) override;
    void writeSamples(WriteChannelSelector selector, uint64_t samplesPerChannel, nVDMSRL100::tScalingStrategy& strategy,
                      uint64_t& samplesWritten, tStatus2& status) override;
    void writeRaw(uint32_t samplesPerChannel, const void* bytes, uint64_t& samplesWritten, tStatus2& status) override;
    uint32_t getRawDataWidth(tStatus2& status) override;
    uint32_t getNumberOfChannels(WriteChannelSelector selector, tStatus2& status) override;
    uint32_t getBytesPerChannel(WriteChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                tStatus2& status) override;

    tAttributeSet attributes;
    /// Those of the faults, which only the framework's own functions reach.
    tAttributeSet faults;
    /// The bytes of the last raw write.
    std::vector<uint8_t> raw;

private:
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }

    const tVector<uint32_t>& channelIDs(WriteChannelSelector selector) const;
    uint32_t bytesPerScan() const;
    bool fits(WriteChannelSelector selector, const nVDMSRL100::tScalingStrategy& strategy, tStatus2& status) const;
    bool start(tStatus2& status);

    tSimulatedTask& _task;
    std::vector<tOutputScaler> _outputs; ///< by channel ID
    tVector<nVDMSRL100::tScaler> _scalers;
    std::array<tVector<uint32_t>, 4> _channelIDs; ///< by selector; the first stays empty
};

} // namespace nStandIn::korvo
