// The calibration procedures of Sonic (dynamic-signal) devices, inside an external-calibration session. The error
// text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>
#include <korvo/enumerations.h>

namespace nVDWBAI100 {
extern "C" {

/// Writes the 8120's adjustment points for the terminal configuration and gain into `data`, resized to their number.
int32_t KrvGet8120AdjustmentPoints(uint32_t calHandle, tTerminalConfiguration terminalConfiguration, double gain,
                                   HostArrayHandle<double> data, HostStringHandle errorText);
/// Adjusts the analog inputs against a reference voltage, with the inputs not shorted.
int32_t KrvAdjustSonicAICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts the analog inputs against a reference voltage, with the inputs shorted or not.
int32_t KrvAdjustSonicAICal1_11(uint32_t calHandle, HostBoolean inputsShorted, double referenceVoltage,
                                HostStringHandle errorText);
/// Adjusts the analog inputs against a reference voltage at a coupling and gain.
int32_t KrvAdjustSonicAICalWithGainAndCoupling(uint32_t calHandle, tCoupling coupling, double gain,
                                               double referenceVoltage, HostStringHandle errorText);
/// Adjusts an analog output from the voltages asked for and measured at both ends of its range.
int32_t KrvAdjustSonicAOCal(uint32_t calHandle, uint32_t channel, double requestedLowVoltage, double actualLowVoltage,
                            double requestedHighVoltage, double actualHighVoltage, double gainSetting,
                            HostStringHandle errorText);
/// Adjusts the 8120's channel against a reference voltage.
int32_t KrvAdjust8120Cal(uint32_t calHandle, HostStringInput physicalChannelName, double referenceVoltage,
                         HostStringHandle errorText);
/// Adjusts the 8122 against a reference voltage.
int32_t KrvAdjust8122Cal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts the 8160's analog output with a gain and an offset.
int32_t KrvAdjust8160AOCal(uint32_t calHandle, HostStringInput physicalChannelName, double gain, double offset,
                           HostStringHandle errorText);
/// Adjusts the timebase against a reference frequency.
int32_t KrvAdjustSonicTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText);
/// Adjusts the analog-output timebase by the frequency measured; `calComplete`, if given, says whether it is done.
int32_t KrvAdjustSonicAOTimebaseCal(uint32_t calHandle, double measuredFrequency, HostBoolean* calComplete,
                                    HostStringHandle errorText);
/// Adjusts the device timebase against a reference frequency.
int32_t KrvAdjustSonicDeviceTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText);
/// Sets up the analog-output timebase adjustment and writes the frequency to measure into `expectedFrequency`.
int32_t KrvSetupSonicAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, HostStringHandle errorText);
/// Sets up the 8120's channels for the terminal configuration, gain and output voltage.
int32_t KrvSetup8120Cal(uint32_t calHandle, HostStringInput physicalChannelNames,
                        tTerminalConfiguration terminalConfiguration, double gain, double outputVoltage,
                        HostStringHandle errorText);
/// Sets up the 8130's channels in a calibration mode.
int32_t KrvSetup8130Cal(uint32_t calHandle, HostStringInput physicalChannelNames, int32_t calMode,
                        HostStringHandle errorText);
}
} // namespace nVDWBAI100
