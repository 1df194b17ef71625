// The synchronization connections between the chassis of a rack system. The two operations of a session block until
// they are done, time out or are aborted from another thread.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>
#include <korvo/storage.h>

namespace nVDMSAI100 {

using nVDMS100::tURL;

/// `connections` is one text, as `cpVectorToStringWc` joins a list.
void addMRackSyncConnections(const tURL& location, const tWideString& connections, tStatus2& status);
void removeMRackSyncConnections(const tURL& location, const tWideString& connections, tStatus2& status);

void openMRackSyncSession(const tURL& location, const tWideString& chassisDevicesPorts, uint32_t& session,
                          tStatus2& status);
/// Each writes its result as one text, which `cpStringWcToVector` splits.
void doMRackSyncAutoConfig(const uint32_t& session, double timeout, tWideString& configuredConnections,
                           tStatus2& status);
void doMRackSyncFindDisconnected(const uint32_t& session, double timeout, tWideString& disconnectedPorts,
                                 tStatus2& status);
/// Makes a blocked operation of the session return. Called on another thread than the one that blocks.
void abortMRackSyncSessionOperation(const uint32_t& session, tStatus2& status);
/// Acts whatever the status holds, so that a failed operation still ends its session.
void closeMRackSyncSession(const uint32_t& session, tStatus2& status);

} // namespace nVDMSAI100
