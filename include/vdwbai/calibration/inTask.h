// The calibrations of a task's channels: bridge offset nulling, thermocouple lead offsets and shunts. Each holds the
// task's lock while it works; `channels` is one list text of the task's channels, and the error text is the caller's
// handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Nulls the offsets of the channels' bridges.
int32_t KrvPerformBridgeOffsetNullingCalibration(tTask* task, HostStringInput channels, HostStringHandle errorText);
/// The same, passing over the channels that cannot do it when `skipUnsupportedChannels` is not 0.
int32_t KrvPerformBridgeOffsetNullingCalibration110(tTask* task, HostStringInput channels,
                                                    uint32_t skipUnsupportedChannels, HostStringHandle errorText);
/// Nulls the offsets of the thermocouples' leads.
int32_t KorvoPerformThermocoupleLeadOffsetNullingCalibration(tTask* task, HostStringInput channels,
                                                             uint32_t skipUnsupportedChannels,
                                                             HostStringHandle errorText);
/// Calibrates strain gages against a shunt resistor at the location given.
int32_t KrvPerformStrainShuntCalibration(tTask* task, HostStringInput channels, double shuntResistorValue,
                                         tShuntElementLocation shuntElementLocation, uint32_t skipUnsupportedChannels,
                                         HostStringHandle errorText);
/// The same with the shunt's selection and source.
int32_t KrvPerformStrainShuntCalibrationEx(tTask* task, HostStringInput channels, double shuntResistorValue,
                                           tShuntElementLocation shuntElementLocation, tShuntCalSelect shuntSelection,
                                           tBridgeShuntCalSource shuntSource, uint32_t skipUnsupportedChannels,
                                           HostStringHandle errorText);
/// Calibrates bridges of the nominal resistance given against a shunt resistor.
int32_t KrvPerformBridgeShuntCalibration(tTask* task, HostStringInput channels, double shuntResistorValue,
                                         tShuntElementLocation shuntElementLocation, double nominalBridgeResistance,
                                         uint32_t skipUnsupportedChannels, HostStringHandle errorText);
/// The same with the shunt's selection and source.
int32_t KrvPerformBridgeShuntCalibrationEx(tTask* task, HostStringInput channels, double shuntResistorValue,
                                           tShuntElementLocation shuntElementLocation, tShuntCalSelect shuntSelection,
                                           tBridgeShuntCalSource shuntSource, double nominalBridgeResistance,
                                           uint32_t skipUnsupportedChannels, HostStringHandle errorText);
}
} // namespace nVDWBAI100
