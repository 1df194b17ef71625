// The writer of a task. All of it needs the task's lock.
#pragma once

#include <korvo/attributes.h>
#include <korvo/scaling.h>

namespace nVDMSAI100 {

enum class WriteChannelSelector : uint32_t {
    kAnalog = 1,
    kDigital = 2, ///< lines, ports and digital waveforms
    kCounter = 3,
};

/// A write may block until its timeout, or until the task is stopped or aborted. It never takes more than it was
/// given, and it reports what it took even when it fails. Given a status that holds an error, it takes nothing.
class iTaskWriter {
public:
    /// NULL when the writer has no such attribute.
    virtual nVDMEL200::iAttribute* getAttribute(nVDKVXA100::tAttributeID id, tStatus2& status) = 0;
    /// The size of one sample of all channels, as the device takes it.
    virtual uint32_t getRawBytesPerScan(tStatus2& status) = 0;
    /// Takes the samples from where the strategy finds them.
    virtual void writeSamples(WriteChannelSelector selector, uint64_t samplesPerChannel,
                              nVDMSRL100::tScalingStrategy& strategy, uint64_t& samplesWritten, tStatus2& status) = 0;
    virtual void writeRaw(uint32_t samplesPerChannel, const void* bytes, uint64_t& samplesWritten,
                          tStatus2& status) = 0;

    // What the reader answers as well.

    virtual uint32_t getRawDataWidth(tStatus2& status) = 0;
    virtual uint32_t getNumberOfChannels(WriteChannelSelector selector, tStatus2& status) = 0;
    /// The bytes that one sample of one channel of the kind takes in the format.
    virtual uint32_t getBytesPerChannel(WriteChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                        tStatus2& status) = 0;

protected:
    ~iTaskWriter() = default;
};

} // namespace nVDMSAI100
