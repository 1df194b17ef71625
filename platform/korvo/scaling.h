// How scaled samples reach their destination: the reader scales in batches, and a strategy says where each one goes.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSRL100 {

using nVDMDBG100::tStatus2;

enum class ScaledDataFormat : int32_t {
    kScaledF64 = 2,
    kPortU8 = 3,
    kPortU32 = 4,
    kUnscaledI16 = 5,
    kUnscaledI32 = 6,
    kUnscaledU32 = 7,
    kCounterFrequency = 8,
    kCounterTimes = 9,
    kCounterTicks = 10,
    kPortU16 = 12,
    // From here on the width of a sample depends on its channel.
    kFirstOfVariableWidth = 16,
    kLineBytes = 17,
    kWaveformStates = 18,
};

/// Scales the samples of one channel.
class iScaler {
public:
    /// In bytes.
    virtual uint32_t getScaledDataWidth(ScaledDataFormat format, tStatus2& status) = 0;
    /// Writes `count` samples, one every `stride` bytes.
    virtual void scaleSamples(void* destination, size_t stride, const void* raw, const void* rawCompanion,
                              uint64_t rawOffset, uint64_t count, ScaledDataFormat format, tStatus2& status) = 0;

protected:
    ~iScaler() = default;
};

struct tScaler {
    iScaler* scaler;
};

class tScalingStrategy : public tPlatformAllocated {
public:
    explicit tScalingStrategy(ScaledDataFormat format) : _format(format) {}
    virtual ~tScalingStrategy() = default;

    virtual ScaledDataFormat getScaledDataFormat() const { return _format; }
    virtual void setChannelIDVtr(const tVector<uint32_t>* channelIDs) { _channelIDs = channelIDs; }
    virtual void setScalerVtr(const tVector<tScaler>* scalers) { _scalers = scalers; }

    /// Places one batch: `count` samples of every channel from index `firstSample` on, in a destination that holds
    /// `capacity` samples per channel.
    virtual void scale(uint64_t capacity, uint64_t firstSample, uint64_t count, const void*& raw,
                       const void*& rawCompanion, tStatus2& status) = 0;
    /// Follows the last batch, also of a read that failed.
    virtual void endScaling(uint64_t /*capacity*/, uint64_t /*actual*/, tStatus2& /*status*/) {}

    /// Unless it is 0, the reader refuses a task with another number of channels.
    uint32_t channelCount = 0;
    uint32_t oneLinePerChannel = 0;
    /// For a write of digital lines: unless it is 0, the lines of every channel.
    uint32_t linesPerChannel = 0;
    /// For a write of digital lines or waveforms: unless it is NULL, the lines of each channel in turn.
    const tVector<uint32_t>* lineCounts = nullptr;
    /// Where a read puts the samples, or where a write finds them.
    void* destination = nullptr;

protected:
    uint32_t _getMaximumScaledDataWidth(tStatus2& status) const;

    ScaledDataFormat _format;
    const tVector<tScaler>* _scalers = nullptr;     ///< by channel ID
    const tVector<uint32_t>* _channelIDs = nullptr; ///< in the order of the destination
};

// The two measurements of a counter's pulse, in the order in which the reader delivers them and the writer takes them.
// An array of pulses holds these records one after the other.

struct tCounterDutyCycleAndFrequencyF64 {
    double dutyCycle;
    double frequency;

    bool operator==(const tCounterDutyCycleAndFrequencyF64&) const = default;
};
static_assert(sizeof(tCounterDutyCycleAndFrequencyF64) == 16);

struct tCounterHighAndLowTimesF64 {
    double highTime;
    double lowTime;

    bool operator==(const tCounterHighAndLowTimesF64&) const = default;
};
static_assert(sizeof(tCounterHighAndLowTimesF64) == 16);

template <class T>
struct tCounterHighAndLowTicks {
    T highTicks;
    T lowTicks;

    bool operator==(const tCounterHighAndLowTicks&) const = default;
};
static_assert(sizeof(tCounterHighAndLowTicks<uint32_t>) == 8 && alignof(tCounterHighAndLowTicks<uint32_t>) == 4);

} // namespace nVDMSRL100
