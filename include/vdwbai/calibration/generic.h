// The generic calibration procedure, inside an external-calibration session. It names the channels to calibrate and,
// where it needs them, a mode and a sub-mode, then gives the points to adjust at, takes the values and adjusts. The
// error text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Sets the procedure up for the channels alone.
int32_t KrvCALPRPhysicalChannelOnlySetup(uint32_t calHandle, HostStringInput physicalChannelNames,
                                         HostStringHandle errorText);
/// Sets the procedure up for the channels in a calibration mode.
int32_t KrvCALPRSetup(uint32_t calHandle, HostStringInput physicalChannelNames, tCalMode calMode,
                      HostStringHandle errorText);
/// The same, with a sub-mode of the calibration mode.
int32_t KrvCALPRSetup1_10(uint32_t calHandle, HostStringInput physicalChannelNames, tCalMode calMode,
                          tCalSubMode calSubMode, HostStringHandle errorText);
/// Adjusts at the current point.
int32_t KrvCALPRCalAdjust(uint32_t calHandle, HostStringHandle errorText);
/// Adjusts at the current point against a measured value.
int32_t KrvCALPRCalAdjustUsingValue(uint32_t calHandle, double value, HostStringHandle errorText);
/// Fills the array with the points to adjust at, while nothing fails; a NULL array is -52002.
int32_t KrvCALPRCalGetAdjustmentPointsF64(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// The same, in whole numbers.
int32_t KrvCALPRCalGetAdjustmentPointsI32(uint32_t calHandle, HostArrayHandle<int32_t> data,
                                          HostStringHandle errorText);
/// Hands the procedure a whole-number value.
int32_t KrvCALPRCalUpdateI32(uint32_t calHandle, int32_t value, HostStringHandle errorText);
}
} // namespace nVDWBAI100
