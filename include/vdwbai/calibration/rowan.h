// The calibration procedures of Rowan modules, inside an external-calibration session. Each names the routine of
// one module model by its calibration function, except the 2640 and 2642 setups, which serve one model each. The
// adjustment points arrive in the caller's array, the handle itself; the error text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Writes the routine's adjustment points.
int32_t KrvRowanGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<double> data,
                                       HostStringHandle errorText);
/// Writes the routine's adjustment points as whole numbers.
int32_t KrvRowanGetAdjustmentPointsI32(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<int32_t> data,
                                       HostStringHandle errorText);
/// Writes the routine's adjustment points for a range.
int32_t KrvRowanGetAdjustmentPointsF64WithRange(uint32_t calHandle, tCalFunction calFunction, double rangeMax,
                                                double rangeMin, HostArrayHandle<double> data,
                                                HostStringHandle errorText);
/// Writes the routine's adjustment points for the channels.
int32_t KrvRowanGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                                           HostStringInput physicalChannelNames,
                                                           HostArrayHandle<double> data, HostStringHandle errorText);
/// Writes the routine's adjustment points for a coupling.
int32_t KrvRowanGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, tCalFunction calFunction, tCoupling coupling,
                                                   HostArrayHandle<double> data, HostStringHandle errorText);
/// Adjusts the channels against a value.
int32_t KrvRowanAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                       HostStringInput physicalChannelNames, double value, HostStringHandle errorText);
/// Adjusts the channels against a value in a terminal configuration.
int32_t KrvRowanAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, tCalFunction calFunction,
                                                         HostStringInput physicalChannelNames,
                                                         tTerminalConfiguration terminalConfiguration, double value,
                                                         HostStringHandle errorText);
/// Adjusts the channels against a value in a range.
int32_t KrvRowanAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction calFunction,
                                                HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                                                double value, HostStringHandle errorText);
/// Adjusts the channels against a waveform of that frequency and amplitude.
int32_t KrvRowanAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, tCalFunction calFunction,
                                                   HostStringInput physicalChannelNames, double frequency,
                                                   double amplitude, HostStringHandle errorText);
/// Adjusts the channels against a value with a coupling.
int32_t KrvRowanAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, tCalFunction calFunction,
                                                      HostStringInput physicalChannelNames, tCoupling coupling,
                                                      double value, HostStringHandle errorText);
/// Adjusts the channels' offsets.
int32_t KrvRowanOffsetAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                             HostStringInput physicalChannelNames, HostStringHandle errorText);
/// Adjusts the channels' offsets in a range.
int32_t KrvRowanOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction calFunction,
                                                      HostStringInput physicalChannelNames, double rangeMax,
                                                      double rangeMin, HostStringHandle errorText);
/// Writes a setup code to the channels.
int32_t KrvRowanWriteSetupCodeToPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                                 HostStringInput physicalChannelNames, int32_t value,
                                                 HostStringHandle errorText);
/// Sets the channels up with a value; the channel list reaches the framework with its blanks.
int32_t KrvRowanCalSetupF64(uint32_t calHandle, tCalFunction calFunction, HostStringInput physicalChannelNames,
                            double value, HostStringHandle errorText);
/// Sets the 2640 module's channels up for a range and a measurement type.
int32_t Krv2640Setup(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                     int32_t measType, HostStringHandle errorText);
/// Sets the 2642 module's channels up for a range, a measurement type and a bridge configuration.
int32_t Krv2642Setup(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                     int32_t measType, int32_t bridgeConfig, HostStringHandle errorText);
}
} // namespace nVDWBAI100
