// Devices on the network, by address or host name. The framework's own filter, not trimming, cleans every text. The
// error text is the caller's handle itself. The variable for the name of an added device must be there.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Adds the device at that address and writes the name that it was added under into the caller's variable.
int32_t KrvAddNetworkDevice(HostStringInput ipAddressOrHostname, HostBoolean attemptReservation,
                            HostStringInput deviceName, double timeout, HostStringHandle* deviceNameOut,
                            HostStringHandle errorText);
/// Removes the device.
int32_t KrvDeleteNetworkDevice(HostStringInput deviceName, HostStringHandle errorText);
/// Reserves the device for this machine, taking it from another that holds it if asked to.
int32_t KrvReserveNetworkDevice(HostStringInput deviceName, HostBoolean overrideReservation,
                                HostStringHandle errorText);
/// Gives up this machine's reservation of the device.
int32_t KrvUnreserveNetworkDevice(HostStringInput deviceName, HostStringHandle errorText);
}
} // namespace nVDWBAI100
