// Wirebench's waveform objects. The order of the virtual operations is theirs.
#pragma once

#include <wirebench/types.h>

enum class HostWaveformKind : uint32_t {
    kAnalog = 6,   ///< a double per sample
    kDigital = 10, ///< a byte per line and sample
};

enum class HostViewMode : uint32_t {
    kRead = 1,
    kFill = 2,
};

/// A window on one waveform's own memory, valid from `getView` to `commitView`.
struct tWaveformChannelView {
    HostTimeStamp t0;
    double dt;
    uint64_t reserved1;
    int32_t count;
    uint32_t lines;
    HostWaveformKind kind;
    uint32_t reserved2;
    void* data;
    uint64_t reserved3[3];
};
static_assert(sizeof(tWaveformChannelView) == 80);
static_assert(offsetof(tWaveformChannelView, dt) == 16 && offsetof(tWaveformChannelView, count) == 32);
static_assert(offsetof(tWaveformChannelView, lines) == 36 && offsetof(tWaveformChannelView, kind) == 40);
static_assert(offsetof(tWaveformChannelView, data) == 48);

class iHostWaveformElement {
public:
    /// Gives back an element taken with `getElement`.
    virtual void release() = 0;
    virtual HostError resizeSamples(uint32_t count) = 0;
    virtual HostError setTextAttribute(const char* name, const char* value) = 0;
    virtual HostError setAttribute32A(const char* name, uint32_t value) = 0;
    virtual HostError setDoubleAttribute(const char* name, double value) = 0;
    virtual HostError setAttribute32B(const char* name, uint32_t value) = 0;
    virtual HostError resizeDigital(uint32_t count, uint32_t lines, uint32_t reserved) = 0;
    virtual HostError getView(HostViewMode mode, tWaveformChannelView* view) = 0;
    /// Hands a view back. Only its t0 and dt are taken from it.
    virtual HostError commitView(tWaveformChannelView* view) = 0;

protected:
    ~iHostWaveformElement() = default;
};

class iHostWaveformArray {
public:
    /// For `resize`: the waveforms are sized one by one later.
    static constexpr int32_t kUnsized = -1;

    virtual HostError count(int32_t* count) = 0;
    virtual HostError getElement(uint32_t index, iHostWaveformElement** element) = 0;
    virtual HostError resize(HostWaveformKind kind, uint32_t count, int32_t samples) = 0;

protected:
    ~iHostWaveformArray() = default;
};
