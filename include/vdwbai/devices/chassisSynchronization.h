// The synchronization connections between the chassis of a rack system. A connection list crosses as an array of
// texts, which are passed as they are; a text of chassis devices and ports is trimmed. The error text is written into
// the handle that the caller's variable holds, or into a new one stored there.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Adds the connections of the list to the configuration.
int32_t KrvAddMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText);
/// Removes the connections of the list from the configuration.
int32_t KrvRemoveMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText);
/// Finds and configures the connections between the chassis devices and ports, for at most `timeout` seconds unless
/// Wirebench's abort button ends it first, and gives the caller a new array of the connections configured.
int32_t KrvAutoConfigureMRackSyncConnections(HostStringInput chassisDevicesPorts, double timeout,
                                             HostStringArrayHandle* configuredConnectionsOut,
                                             HostStringHandle* errorText);
/// Looks in the same way for configured connections that are disconnected: gives the caller a new array of them and,
/// if it wants to know, whether there are any.
int32_t KrvAreConfiguredMRackSyncConnectionsDisconnected(HostStringInput chassisDevicesPorts, double timeout,
                                                         HostBoolean* disconnectedPortsExistOut,
                                                         HostStringArrayHandle* disconnectedPortsOut,
                                                         HostStringHandle* errorText);
}
} // namespace nVDWBAI100
