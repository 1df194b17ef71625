#include "stream/hostWaveforms.h"

namespace nVDWBAI100 {
namespace {

void traceWaveform(tCallTrace& trace, const tEntryName& name, iHostWaveformElement* waveform, HostWaveformKind kind,
                   tDigitalTrace digital)
{
    const tReadView view(waveform);
    if (!view.isTraced()) {
        return;
    }
    trace.logNumber(name + ".DeltaX", PeekTypeCode::kF64Quantity, view->dt);
    if (kind == HostWaveformKind::kAnalog) {
        trace.logElements(name + ".data", PeekTypeCode::kF64Array, view->data, sizeof(double),
                          view.bytes() / sizeof(double));
    } else {
        // A sample holds a byte for each of its lines; a view of no lines holds no bytes to show.
        const size_t bytes = view.bytes();
        trace.logElements(name + ".data", PeekTypeCode::kU8Array, view->data, 1,
                          digital == tDigitalTrace::kBytePerSample ? std::min(bytes, static_cast<size_t>(view->count))
                                                                   : bytes);
    }
}

} // namespace

tReadView::tReadView(iHostWaveformElement* waveform)
    : _waveform(waveform), _result(waveform ? waveform->getView(HostViewMode::kRead, &_view) : kHostNoError)
{}

tReadView::~tReadView()
{
    // Handing back a view that was never filled would wipe out the waveform's t0 and dt.
    if (isFilled()) {
        _waveform->commitView(&_view);
    }
}

size_t tReadView::bytes() const
{
    const size_t width = _view.kind == HostWaveformKind::kDigital ? _view.lines : sizeof(double);
    return _view.data && _view.count > 0 ? static_cast<size_t>(_view.count) * width : 0;
}

void Waveform::trace(tCallTrace& trace) const
{
    traceWaveform(trace, tEntryName("hWaveform"), waveform, kind, tDigitalTrace::kBytes);
}

void WaveformArray::trace(tCallTrace& trace) const
{
    constexpr int32_t kMostWaveforms = 5;

    int32_t count = 0;
    if (!waveforms || waveforms->count(&count) < 0) {
        return;
    }
    for (uint32_t i = 0; std::cmp_less(i, std::min(count, kMostWaveforms)); ++i) {
        tFetchedWaveform waveform;
        if (waveforms->getElement(i, waveform.variable()) >= 0) {
            traceWaveform(trace, tEntryName("waveformArray")[i], waveform.get(), kind, digital);
        }
    }
}

} // namespace nVDWBAI100
