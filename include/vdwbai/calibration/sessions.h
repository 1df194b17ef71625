// Self-calibration, and the external-calibration session of a device. The error text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/calibration.h>

namespace nVDWBAI100 {
extern "C" {

/// Has the device calibrate itself.
int32_t KrvSelfCalibrate(HostStringInput deviceID, HostStringHandle errorText);
/// Opens an external calibration of the device with its password, and writes the session's handle.
int32_t KrvInitExtCal(HostStringInput deviceID, HostStringInput password, uint32_t* calHandle,
                      HostStringHandle errorText);
/// Ends the session: 0 commits what its procedures did, 1 cancels it.
int32_t KrvCloseExtCal(uint32_t calHandle, tEndCalAction calAction, HostStringHandle errorText);
/// The same, with the caller's status of the session: a negative one always cancels.
int32_t KrvCloseExtCal1620(uint32_t calHandle, tEndCalAction calAction, int32_t incomingStatus,
                           HostStringHandle errorText);
/// Brings back the constants of the device's last external calibration.
int32_t KrvRestoreLastExternCalConst(HostStringInput deviceID, HostStringHandle errorText);
/// Replaces the password of the device's external calibration.
int32_t KrvChangeExtCalPassword(HostStringInput deviceID, HostStringInput password, HostStringInput newPassword,
                                HostStringHandle errorText);
/// Writes whether the device can be calibrated.
int32_t KrvGetCalSupported(HostStringInput deviceID, HostBoolean* calSupportedValue, HostStringHandle errorText);
}
} // namespace nVDWBAI100
