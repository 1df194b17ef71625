/*
 * Sizes a waveform and borrows its memory for a read to fill, then cuts it down if fewer samples
 * arrive. Preparing resizes first and takes the view second, so that the view describes the new
 * size. The digital paths also ask the reader for the channel's line count, which the analog ones
 * do without. Failures are gathered in the caller's status.
 */
#include "stream/wbread/waveformViews.h"

namespace nVDWBAI100 {
namespace {

uint32_t countLines(iTaskReader& reader, uint32_t channel, tStatus2& status)
{
    return reader.getNumberOfLines(ReadChannelSelector::kDigital, channel,
                                   nVDMSRL100::ScaledDataFormat::kWaveformStates, status);
}

/// The resize before this may have failed with no more than a warning, so the view has to prove that it fits.
void takeViewToFill(iHostWaveformElement& waveform, tWaveformChannelView& view, HostWaveformKind kind, uint32_t samples,
                    uint32_t lines, tStatus2& status)
{
    // The view then stays as the caller zeroed it, and the commit after the read skips a view
    // whose count is 0.
    if (status.isFatal()) {
        return;
    }
    setStatus(status, waveform.getView(HostViewMode::kFill, &view));
    const bool hasLayout = view.kind == kind && (kind == HostWaveformKind::kAnalog || view.lines == lines);
    // For 100 samples the view needs data, the right layout and a count of at least 100; for 0
    // samples an empty view will do. The comparison goes by value, so a negative count would not
    // pass as a huge one.
    require(samples == 0 || (view.data && hasLayout && std::cmp_greater_equal(view.count, samples)), kErrorMemoryFull,
            status);
}

} // namespace

void prepareAnalogWaveformView(iHostWaveformElement* waveform, tWaveformChannelView& view, uint32_t samples,
                               tStatus2& status)
{
    if (require(waveform != nullptr, kErrorMemoryFull, status)) {
        setStatus(status, waveform->resizeSamples(samples));
        // The layout check ignores the lines of an analog view, so the 0 has no effect.
        takeViewToFill(*waveform, view, HostWaveformKind::kAnalog, samples, 0, status);
    }
}

void prepareDigitalWaveformView(iTaskReader& reader, uint32_t channel, iHostWaveformElement* waveform,
                                tWaveformChannelView& view, uint32_t samples, tStatus2& status)
{
    if (require(waveform != nullptr, kErrorMemoryFull, status)) {
        const uint32_t lines = countLines(reader, channel, status);
        setStatus(status, waveform->resizeDigital(samples, lines, 0));
        takeViewToFill(*waveform, view, HostWaveformKind::kDigital, samples, lines, status);
    }
}

void shrinkAnalogWaveform(iHostWaveformElement* waveform, uint32_t samples, tStatus2& status)
{
    if (waveform) {
        setStatus(status, waveform->resizeSamples(samples));
    }
}

void shrinkDigitalWaveform(iTaskReader& reader, uint32_t channel, iHostWaveformElement* waveform, uint32_t samples,
                           tStatus2& status)
{
    if (!waveform) {
        setStatus(status, kErrorNoWaveformToShrink);
        return;
    }
    // Asked under the read's own error, the reader would answer no lines, and the samples would go with them.
    tStatus2 linesStatus;
    const uint32_t lines = countLines(reader, channel, linesStatus);
    mergeStatus(status, linesStatus);
    setStatus(status, waveform->resizeDigital(samples, lines, 0));
}

} // namespace nVDWBAI100
