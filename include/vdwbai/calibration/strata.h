// The calibration procedures of Strata modules, inside an external-calibration session. The error text is the
// caller's handle itself, and a query writes its adjustment points into `data`, resized to their number.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Sets up the 657x module's channels with an excitation.
int32_t KrvSetup657xAICal(uint32_t calHandle, HostStringInput physicalChannelNames, double excitation,
                          HostStringHandle errorText);
/// Adjusts the 657x module against a reference voltage.
int32_t KrvAdjust657xAICal(uint32_t calHandle, double referenceVoltage, double extraValue, int32_t extraSetting,
                           HostStringHandle errorText);
/// Sets up the 6579 module's channels in a calibration mode, a range and an excitation.
int32_t KrvSetup6579AICal(uint32_t calHandle, HostStringInput physicalChannelNames, int32_t calMode, double rangeMax,
                          double rangeMin, double excitation, HostStringHandle errorText);
/// Adjusts the 6579 module against a reference voltage.
int32_t KrvAdjust6579AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// The 6579 module's adjustment points.
int32_t Krv6579GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// Adjusts the 6500 module against a reference voltage.
int32_t KrvAdjust6500AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Sets up the 6510 module's channels in a range.
int32_t KrvSetup6510AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText);
/// Adjusts the 6510 module against a reference voltage.
int32_t KrvAdjust6510AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// The 6510 module's adjustment points.
int32_t Krv6510GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// Sets up the 6512 module's channels in a range.
int32_t KrvSetup6512AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText);
/// Adjusts the 6512 module against a reference voltage.
int32_t KrvAdjust6512AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// The 6512 module's adjustment points.
int32_t Krv6512GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// Sets up the 6514 module's channels in a range.
int32_t KrvSetup6514AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText);
/// Adjusts the 6514 module against a reference voltage.
int32_t KrvAdjust6514AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// The 6514 module's adjustment points.
int32_t Krv6514GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// Sets up the 6516 module's channels in a range.
int32_t KrvSetup6516AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText);
/// Adjusts the 6516 module against a reference voltage.
int32_t KrvAdjust6516AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// The 6516 module's adjustment points.
int32_t Krv6516GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText);
/// Adjusts the 6518 module against a reference voltage.
int32_t KrvAdjust6518AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts the 6520 module against a reference voltage.
int32_t KrvAdjust6520AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText);
/// Adjusts the 6590 module's channels against a reference voltage.
int32_t KrvAdjust6590AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double referenceVoltage,
                           HostStringHandle errorText);
/// Adjusts the 6594 module's channels against reference values; a NULL array is none.
int32_t KrvAdjust6594AICal(uint32_t calHandle, HostStringInput physicalChannelNames,
                           HostArrayInput<double> referenceValues, HostStringHandle errorText);
/// Sets up the 6540 module's outputs to generate a value of an output type.
int32_t KrvSetup6540AOCal(uint32_t calHandle, HostStringInput physicalChannelNames, tUsageTypeAO outputType,
                          double outputValue, HostStringHandle errorText);
/// Adjusts the 6540 module's outputs against a reference value.
int32_t KrvAdjust6540AOCal(uint32_t calHandle, HostStringInput physicalChannelNames, double referenceValue,
                           HostStringHandle errorText);
/// The 6540 module's adjustment points for an output type.
int32_t Krv6540GetAdjustmentPoints(uint32_t calHandle, tUsageTypeAO outputType, HostArrayHandle<double> data,
                                   HostStringHandle errorText);
}
} // namespace nVDWBAI100
