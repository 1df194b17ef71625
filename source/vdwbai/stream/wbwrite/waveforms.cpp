#include "stream/wbwrite/waveforms.h"

#include <cmath>

namespace nVDWBAI100 {
namespace {

/// Within 1e-7 s, or within 1e-7 of the larger of the two.
bool isSameDt(double dt, double expected)
{
    constexpr double kTolerance = 1e-7;
    const double difference = std::abs(dt - expected);
    return difference <= kTolerance || difference <= kTolerance * std::max(std::abs(dt), std::abs(expected));
}

/// Wirebench's failures are mostly positive, and only what they leave shows whether there is anything to work with.
bool isUsable(HostError result, const void* taken)
{
    return result == kHostNoError || taken != nullptr;
}

} // namespace

void tWrittenWaveforms::prepare(iHostWaveformArray& array, HostWaveformKind kind, uint32_t checksDt,
                                tVector<void*>& samples, tVector<uint32_t>* lineCounts, tStatus2& status)
{
    int32_t count = 0;
    const HostError counted = array.count(&count);
    setStatus(status, counted);
    if (!require(counted == kHostNoError || status.isFatal(), kErrorMemoryFull, status)) {
        return;
    }
    const auto channels = static_cast<uint32_t>(std::max(count, 0));
    _elements = newBlockPerChannel<iHostWaveformElement*>(channels, status);
    _views = newBlockPerChannel<tWaveformChannelView>(channels, status);
    samples.clear();
    if (lineCounts) {
        lineCounts->clear();
    }
    if (status.isFatal()) {
        return;
    }
    _channels = channels;

    for (uint32_t i = 0; i < channels && status.isNotFatal(); ++i) {
        take(array, i, kind, checksDt, status);
        if (status.isFatal()) {
            break;
        }
        const tWaveformChannelView& view = _views.get()[i];
        const bool isListed = samples.push_back(view.data) && (!lineCounts || lineCounts->push_back(view.lines));
        if (!isListed) {
            setBareCode(status, kErrorMemoryFull);
        }
    }
}

void tWrittenWaveforms::take(iHostWaveformArray& array, uint32_t index, HostWaveformKind kind, uint32_t checksDt,
                             tStatus2& status)
{
    iHostWaveformElement*& element = _elements.get()[index];
    tWaveformChannelView& view = _views.get()[index];
    const HostError fetched = array.getElement(index, &element);
    setStatus(status, fetched);
    if (!require(isUsable(fetched, element) || status.isFatal(), kErrorMemoryFull, status)) {
        return;
    }
    const HostError viewed = element->getView(HostViewMode::kRead, &view);
    setStatus(status, viewed);
    if (!require(isUsable(viewed, view.data) || status.isFatal(), kErrorMemoryFull, status)) {
        return;
    }

    // The first waveform is what the others must match, and is not compared with itself: a NaN or infinite dt would
    // disagree with its own. Its kind matters as much as theirs, once it has samples.
    const tWaveformChannelView& first = _views.get()[0];
    if (index != 0 || view.count > 0) {
        require(view.kind == kind,
                kind == HostWaveformKind::kAnalog ? kErrorNotAnalogWaveform : kErrorNotDigitalWaveform, status);
    }
    require(view.count >= 0 && view.count == first.count, kErrorNotWholeScans, status);
    require(checksDt == 0 || index == 0 || isSameDt(view.dt, first.dt), kErrorWaveformDtsDisagree, status);
}

void tWrittenWaveforms::release(tStatus2& status)
{
    // Every view goes back, so that Wirebench gets back what it lent: the first failure is the one that counts.
    tStatus2 own;
    for (uint32_t i = 0; i < _channels; ++i) {
        iHostWaveformElement* element = _elements.get()[i];
        if (element && _views.get()[i].count != 0) {
            setStatus(own, element->commitView(&_views.get()[i]));
        }
    }
    for (uint32_t i = 0; i < _channels; ++i) {
        if (iHostWaveformElement* element = _elements.get()[i]) {
            element->release();
        }
    }
    _channels = 0;
    _elements = {};
    _views = {};
    mergeStatus(status, own);
}

} // namespace nVDWBAI100
