// Looking at Wirebench's waveforms.
//
// What a waveform operation answers becomes the status code. Wirebench's failures are mostly positive and so count as
// warnings: only the element or view itself shows whether there is anything to work with.
#pragma once

#include "frame/host/manager.h"
#include "frame/owned.h"
#include "frame/trace/tCallTrace.h"

#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

inline void releaseWaveform(iHostWaveformElement* waveform)
{
    waveform->release();
}

/// An element that was taken from a waveform array.
using tFetchedWaveform = tOwned<iHostWaveformElement*, releaseWaveform>;

/// A zero-filled block of one T for each channel. For no channels there may be no block.
template <class T>
tOwnedHostBlock<T> newBlockPerChannel(uint32_t channels, tStatus2& status, tWhere where = tWhere::current())
{
    tOwnedHostBlock<T> block(static_cast<T*>(DSNewPClr(channels * sizeof(T))));
    require(block || channels == 0, kErrorMemoryFull, status, where);
    return block;
}

/// A view to read, which is handed back when it ends. It is all zero unless Wirebench has filled it.
class [[nodiscard]] tReadView {
public:
    /// `waveform` may be NULL.
    explicit tReadView(iHostWaveformElement* waveform);
    tReadView(const tReadView&) = delete;
    tReadView& operator=(const tReadView&) = delete;
    ~tReadView();

    HostError result() const { return _result; }
    bool isTraced() const { return _waveform && _result >= 0; }
    bool isFilled() const { return isTraced() && (_result == kHostNoError || _view.data); }

    const tWaveformChannelView* operator->() const { return &_view; }
    /// The size of the samples that the view holds.
    size_t bytes() const;

private:
    iHostWaveformElement* _waveform;
    tWaveformChannelView _view{};
    HostError _result;
};

// For the trace: the dt and the first samples of each of at most five waveforms, read as being of the given kind.

/// How much of a digital waveform the trace shows, at most eight bytes: those of its first samples, which a read
/// shows, or as many bytes as it has samples, which a write shows.
enum class tDigitalTrace : uint8_t {
    kBytes,
    kBytePerSample,
};

struct Waveform {
    iHostWaveformElement* waveform;
    HostWaveformKind kind;

    void trace(tCallTrace& trace) const;
};

struct WaveformArray {
    iHostWaveformArray* waveforms;
    HostWaveformKind kind;
    tDigitalTrace digital = tDigitalTrace::kBytes;

    void trace(tCallTrace& trace) const;
};

} // namespace nVDWBAI100
