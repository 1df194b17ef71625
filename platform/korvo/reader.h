// The reader of a task. All of it needs the task's lock.
#pragma once

#include <korvo/attributes.h>
#include <korvo/scaling.h>

namespace nVDMSEL200 {

using nVDMDBG100::tStatus2;

/// Receives what the reader knows of each channel during a waveform read. It comes in two generations.
template <int Generation>
class iStreamAttributes : public tPlatformAllocated {
public:
    virtual void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) = 0;
    virtual ~iStreamAttributes() = default;
    virtual void setT0(uint32_t channel, const tSSTimeAbsolute& t0, tStatus2& status) = 0;
    virtual void setDt(uint32_t channel, const tSSTimeAbsolute& dt, tStatus2& status) = 0;
    virtual void setTextAttribute(uint32_t channel, const tString& name, const tString& value, tStatus2& status) = 0;
    virtual void setDoubleAttribute(uint32_t channel, const tString& name, const double& value, tStatus2& status) = 0;
    virtual void setIntegerAttribute(uint32_t channel, const tString& name, uint32_t value, tStatus2& status) = 0;
    virtual void setBooleanAttribute(uint32_t channel, const tString& name, uint32_t value, tStatus2& status) = 0;
};

using iMultiChannelStreamAttributes2 = iStreamAttributes<2>;
using iMultiChannelStreamAttributesUtf8 = iStreamAttributes<3>;

} // namespace nVDMSEL200

namespace nVDMSAI100 {

enum class ReadChannelSelector : int32_t {
    kAllKinds = 0, ///< only for the names of the channels
    kAnalog = 1,
    kDigital = 2,
    kCounter = 3,
};

/// A read may block until its timeout, or until the task is stopped or aborted. It never delivers more than it was
/// asked for, and it reports what it delivered even when it fails.
class iTaskReader {
public:
    using iWaveformAttributes = nVDMSEL200::iMultiChannelStreamAttributesUtf8;

    /// NULL when the reader has no such attribute.
    virtual nVDMEL200::iAttribute* getAttribute(nVDKVXA100::tAttributeID id, tStatus2& status) = 0;
    virtual uint32_t getNumberOfChannels(ReadChannelSelector selector, tStatus2& status) = 0;
    /// Replaces the names with those of the channels of that kind, in the task's order.
    virtual void getChannelNames(ReadChannelSelector selector, tVector<tWideString>& names, tStatus2& status) = 0;
    virtual uint32_t getNumberOfLines(ReadChannelSelector selector, uint32_t channel,
                                      nVDMSRL100::ScaledDataFormat format, tStatus2& status) = 0;
    /// Of all the task's channels of that kind.
    virtual uint32_t getMaximumNumberOfLines(ReadChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                             tStatus2& status) = 0;
    virtual void read(ReadChannelSelector selector, int64_t samples, nVDMSRL100::tScalingStrategy& strategy,
                      uint64_t* samplesRead, void* reserved, tStatus2& status) = 0;
    virtual void readRaw(int64_t samples, void* destination, uint64_t* samplesRead, void* reserved,
                         tStatus2& status) = 0;
    /// The size of one sample of all channels.
    virtual uint32_t getRawBitsPerScan(tStatus2& status) = 0;
    /// `attributes` may be NULL, here and below.
    virtual void readWaveform(ReadChannelSelector selector, int64_t samples, nVDMSRL100::tScalingStrategy& strategy,
                              uint64_t* samplesRead, iWaveformAttributes* attributes, tStatus2& status) = 0;
    virtual void finishShortWaveformRead(ReadChannelSelector selector, iWaveformAttributes* attributes,
                                         tStatus2& status) = 0;

    // What the writer answers as well. The channel count above serves both, for a fourth kind too.

    virtual uint32_t getRawDataWidth(tStatus2& status) = 0;
    /// The bytes that one sample of one channel of the kind takes in the format.
    virtual uint32_t getBytesPerChannel(ReadChannelSelector selector, nVDMSRL100::ScaledDataFormat format,
                                        tStatus2& status) = 0;

protected:
    ~iTaskReader() = default;
};

class tTask;

/// How many samples per channel a read should return now.
int64_t KAPICalculateNumberOfSamplesToRead(tTask* task, tStatus2& status);

} // namespace nVDMSAI100
