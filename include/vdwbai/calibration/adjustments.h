// Adjustments of gains, of the Alder, Birch, Cedar and Larch devices, and of a Qtm counter's timebase, inside an
// external-calibration session. The error text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Adjusts the analog-input gain of the 7320 module's channels against a reference input.
int32_t Krv7320CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText);
/// The same for the 7322 module.
int32_t Krv7322CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText);
/// The same for the 7324 module.
int32_t Krv7324CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText);
/// Adjusts the 7310 module's channels against a reference input, with its filter and track-and-hold.
int32_t Krv7310CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double lowPassFreq,
                         HostBoolean trackHoldEnabled, double refInputValue, HostStringHandle errorText);
/// Adjusts an Alder device against a reference voltage.
int32_t KrvAlderCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts a Birch device against a reference voltage.
int32_t KrvBirchCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts a Cedar device against a reference voltage.
int32_t KrvCedarCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts a Larch device against a reference voltage.
int32_t KrvLarchCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts a Qtm counter's timebase against a reference frequency.
int32_t KrvAdjustQtmTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText);
}
} // namespace nVDWBAI100
