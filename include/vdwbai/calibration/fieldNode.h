// The calibration procedures of FieldNode devices, inside an external-calibration session. Each names the routine
// of one model by its calibration function. The adjustment points arrive in the caller's array, the handle itself;
// the error text is the caller's handle itself. The three variables of the adjustment that reports its errors must be
// there.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Sets the routine up for a range.
int32_t KrvFieldNodeCalRangeSetup(uint32_t calHandle, tCalFunction calFunction, double rangeMax, double rangeMin,
                                  HostStringHandle errorText);
/// Sets the channels up for a bridge configuration and its excitation.
int32_t KrvFieldNodeCalBridgeSetup(uint32_t calHandle, tCalFunction calFunction, HostStringInput physicalChannelNames,
                                   int32_t bridgeConfig, double excitationValue, HostStringHandle errorText);
/// Writes the routine's adjustment points.
int32_t KrvFieldNodeGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<double> data,
                                           HostStringHandle errorText);
/// Adjusts the channels against a value.
int32_t KrvFieldNodeAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                           HostStringInput physicalChannelNames, double value,
                                           HostStringHandle errorText);
/// Adjusts against a value, and writes the result and the gain and offset errors found before the adjustment.
int32_t KrvFieldNodeAdjustWithErrReport(uint32_t calHandle, tCalFunction calFunction, double value, double* resultValue,
                                        double* asFoundGainError, double* asFoundOffsetError,
                                        HostStringHandle errorText);
}
} // namespace nVDWBAI100
