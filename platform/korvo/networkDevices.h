// Devices on the network, by address or host name.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

/// Writes the name under which the device was added.
void KAPIAddNetworkDevice(const tWideString& ipAddressOrHostname, uint32_t attemptReservation,
                          const tWideString& deviceName, double timeout, tWideString& deviceNameOut, tStatus2& status);
void KAPIDeleteNetworkDevice(const tWideString& deviceName, tStatus2& status);
void KAPIReserveNetworkDevice(const tWideString& deviceName, uint32_t overrideReservation, tStatus2& status);
void KAPIUnreserveNetworkDevice(const tWideString& deviceName, tStatus2& status);

} // namespace nVDMSAI100
