// Sizing one waveform for a read, and again after a short one.
#pragma once

#include "frame/status/status.h"

#include <korvo/reader.h>
#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

// These size the waveform and take a view to fill. `view` must be zero before. Unless the status ends in error, the
// view has room for all the samples.

void prepareAnalogWaveformView(iHostWaveformElement* waveform, tWaveformChannelView& view, uint32_t samples,
                               tStatus2& status);
void prepareDigitalWaveformView(iTaskReader& reader, uint32_t channel, iHostWaveformElement* waveform,
                                tWaveformChannelView& view, uint32_t samples, tStatus2& status);

// These act even when the status holds an error, since a read that fails keeps what it has read.

void shrinkAnalogWaveform(iHostWaveformElement* waveform, uint32_t samples, tStatus2& status);
void shrinkDigitalWaveform(iTaskReader& reader, uint32_t channel, iHostWaveformElement* waveform, uint32_t samples,
                           tStatus2& status);

} // namespace nVDWBAI100
