// The calibration accessory of the Strata family. The error text is the caller's handle itself.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Connects the session's accessory to the physical channels through the connection named.
int32_t KrvConnectAccessoryChannels(uint32_t calHandle, HostStringInput physicalChannelNames,
                                    HostStringInput connection, HostStringHandle errorText);
/// Disconnects the session's accessory from every channel.
int32_t KrvDisconnectAccessoryChannels(uint32_t calHandle, HostStringHandle errorText);
/// Replaces the caller's array with the connections that the accessory offers for the device's physical channels.
int32_t KrvGetAccessoryConnections(HostStringInput device, HostStringInput physicalChannelNames,
                                   HostStringArrayHandle* possibleConnections, HostStringHandle errorText);
/// Sets the bridge output of the session's accessory, in volts per volt.
int32_t KrvSetAccessoryBridgeOutput(uint32_t calHandle, double voltsPerVolt, HostStringHandle errorText);
}
} // namespace nVDWBAI100
