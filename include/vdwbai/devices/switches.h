// Switch devices: topologies, connections between switch channels, relays and their counts. Every text is trimmed,
// and the error text is the caller's handle itself. A relay position is 10437 when the relay is open and 10438 when
// it is closed. The variables that a query writes into must be there.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Gives the devices the new topology and resets them.
int32_t KrvSwitchSetTopologyAndReset(HostStringInput devices, HostStringInput newTopology, HostStringHandle errorText);
/// Connects the two switch channels, waiting for the relays to settle if asked to.
int32_t KrvSwitchConnect(HostStringInput switchChannel1, HostStringInput switchChannel2, uint32_t waitForSettling,
                         HostStringHandle errorText);
/// Disconnects the two switch channels.
int32_t KrvSwitchDisconnect(HostStringInput switchChannel1, HostStringInput switchChannel2, uint32_t waitForSettling,
                            HostStringHandle errorText);
/// Writes the path between the two switch channels into `desiredPath` and whether it can be made into `pathStatus`.
int32_t KrvSwitchFindPath(HostStringInput switchChannel1, HostStringInput switchChannel2, HostStringHandle desiredPath,
                          int32_t* pathStatus, HostStringHandle errorText);
/// Makes the connections of a list.
int32_t KrvSwitchConnectMultiple(HostStringInput switchChannels, uint32_t waitForSettling, HostStringHandle errorText);
/// Breaks the connections of a list.
int32_t KrvSwitchDisconnectMultiple(HostStringInput switchChannels, uint32_t waitForSettling,
                                    HostStringHandle errorText);
/// Opens the relays of a list.
int32_t KrvSwitchOpenRelays(HostStringInput relays, uint32_t waitForSettling, HostStringHandle errorText);
/// Closes the relays of a list.
int32_t KrvSwitchCloseRelays(HostStringInput relays, uint32_t waitForSettling, HostStringHandle errorText);
/// Returns once the relays of the devices have settled.
int32_t KrvSwitchWaitForSettling(HostStringInput devices, HostStringHandle errorText);
/// Writes the position of one relay into the caller's variable, which must be there.
int32_t KrvSwitchGetSingleRelayPosition(HostStringInput relay, int32_t* relayPosition, HostStringHandle errorText);
/// Writes how often one relay has operated into the caller's variable, which must be there.
int32_t KrvSwitchGetSingleRelayCount(HostStringInput relay, uint32_t* count, HostStringHandle errorText);
/// Fills the array with the position of each relay of the list.
int32_t KrvSwitchGetMultipleRelayPositions(HostStringInput relays, HostArrayHandle<int32_t> positions,
                                           HostStringHandle errorText);
/// Fills the array with how often each relay of the list has operated.
int32_t KrvSwitchGetMultipleRelayCounts(HostStringInput relays, HostArrayHandle<uint32_t> counts,
                                        HostStringHandle errorText);
/// Breaks every connection of the device.
int32_t KrvSwitchDisconnectAll(HostStringInput deviceID, uint32_t waitForSettling, HostStringHandle errorText);
}
} // namespace nVDWBAI100
