// The calibration procedures of Brix modules and of the Maple device, inside an external-calibration session. A
// module's setup names the channels and what they are calibrated at, and each of its adjustments gives one point:
// the reference applied and the value measured. The input calibration source of the 3640 keeps its blanks. The error
// text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Adjusts a Maple device against a reference voltage.
int32_t KrvMapleCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);

/// Sets the 3510 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3510CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3510 module's gain at one point.
int32_t KrvBrix3510CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3514 module's channels up for a gain calibration at a gain of 100.
int32_t KrvBrix3514CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText);
/// Adjusts the 3514 module's gain at one point.
int32_t KrvBrix3514CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3512 module's channels up for a gain calibration at a gain of 0.1.
int32_t KrvBrix3512CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText);
/// Adjusts the 3512 module's gain at one point.
int32_t KrvBrix3512CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3520 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3520CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3520 module's gain at one point.
int32_t KrvBrix3520CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3524 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3524CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3524 module's gain at one point.
int32_t KrvBrix3524CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3620 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3620CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3620 module's gain at one point.
int32_t KrvBrix3620CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3622 module's channels up for a gain calibration at a gain of 42.
int32_t KrvBrix3622CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText);
/// Adjusts the 3622 module's gain at one point.
int32_t KrvBrix3622CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3610 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3610CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3610 module's gain at one point.
int32_t KrvBrix3610CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3612 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3612CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3612 module's gain at one point.
int32_t KrvBrix3612CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Adjusts the 3612 module's current excitation of the channels against the current measured.
int32_t KrvBrix3612CurrentExcitCalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames,
                                         double measuredCurrent, HostStringHandle errorText);
/// Sets the 3522 module's output channels up for a range calibration at a DAC value.
int32_t KrvBrix3522CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, tBrix3522Range range,
                            uint32_t dacValue, HostStringHandle errorText);
/// Adjusts the 3522 module's output range against the output measured.
int32_t KrvBrix3522CalAdjust(uint32_t calHandle, double measuredOutput, HostStringHandle errorText);
/// Sets the 3530 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3530CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3530 module's gain at one point.
int32_t KrvBrix3530CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3532 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3532CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3532 module's gain at one point.
int32_t KrvBrix3532CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3534 module's channels up for a gain calibration at the gain given.
int32_t KrvBrix3534CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the 3534 module's gain at one point.
int32_t KrvBrix3534CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the channels of a 363x module up for a gain calibration at the gain given.
int32_t KrvBrix363xCalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText);
/// Adjusts the gain of a 363x module at one point.
int32_t KrvBrix363xCalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText);
/// Sets the 3640 module's channels up for a calibration at an excitation voltage and frequency.
int32_t KrvBrix3640CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double excitationVoltage,
                            double excitationFreq, HostStringHandle errorText);
/// Adjusts the 3640 module's excitation at one point, from the input calibration source named.
int32_t KrvBrix3640CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringInput inputCalSrc,
                             HostStringHandle errorText);
/// Sets the 3526 module's channels up for a frequency calibration up to a limit.
int32_t KrvBrix3526CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double highFreqLimit,
                            HostStringHandle errorText);
/// Adjusts the 3526 module's frequency response at one point.
int32_t KrvBrix3526CalAdjust(uint32_t calHandle, double refInputValue, double measuredOutput,
                             HostStringHandle errorText);
}
} // namespace nVDWBAI100
