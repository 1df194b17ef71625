// The synchronization connections between the chassis of a rack system. A connection list crosses as an array of
// texts, which are passed as they are; a text of chassis devices and ports is trimmed. The error text is written into
// the handle that the caller's variable holds, or into a new one stored there. A search lasts at most its timeout,
// unless Wirebench's abort button ends it first.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Adds the connections of the list to the configuration.
int32_t KrvAddMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText);
/// Removes the connections of the list from the configuration.
int32_t KrvRemoveMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText);
/// Finds and configures the connections between the chassis and ports, and gives the caller a new array of them.
int32_t KrvAutoConfigureMRackSyncConnections(HostStringInput chassisDevicesPorts, double timeout,
                                             HostStringArrayHandle* configuredConnectionsOut,
                                             HostStringHandle* errorText);
/// Finds the configured connections that are disconnected, as a new array, and whether there are any.
int32_t KrvAreConfiguredMRackSyncConnectionsDisconnected(HostStringInput chassisDevicesPorts, double timeout,
                                                         HostBoolean* disconnectedPortsExistOut,
                                                         HostStringArrayHandle* disconnectedPortsOut,
                                                         HostStringHandle* errorText);
}
} // namespace nVDWBAI100
