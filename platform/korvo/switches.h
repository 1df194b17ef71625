// Switch devices: topologies, connections between switch channels, and relays. No function here works on a task.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

using tText = const tWideString&;

void KAPISwitchSetTopologyAndReset(tText devices, tText newTopology, tStatus2& status);
void KAPISwitchConnect(tText switchChannel1, tText switchChannel2, uint32_t waitForSettling, tStatus2& status);
void KAPISwitchDisconnect(tText switchChannel1, tText switchChannel2, uint32_t waitForSettling, tStatus2& status);
/// Writes the path between the two channels and whether it can be made.
void KAPISwitchFindPath(tText switchChannel1, tText switchChannel2, tWideString& path, int32_t& pathStatus,
                        tStatus2& status);
void KAPISwitchConnectMultiple(tText switchChannels, uint32_t waitForSettling, tStatus2& status);
void KAPISwitchDisconnectMultiple(tText switchChannels, uint32_t waitForSettling, tStatus2& status);
void KAPISwitchOpenRelays(tText relays, uint32_t waitForSettling, tStatus2& status);
void KAPISwitchCloseRelays(tText relays, uint32_t waitForSettling, tStatus2& status);
void KAPISwitchWaitForSettling(tText devices, tStatus2& status);
void KAPISwitchGetSingleRelayPosition(tText relay, int32_t& position, tStatus2& status);
void KAPISwitchGetSingleRelayCount(tText relay, uint32_t& count, tStatus2& status);
/// One value for each relay that the list names.
void KAPISwitchGetMultipleRelayPositions(tText relays, tVector<int32_t>& positions, tStatus2& status);
void KAPISwitchGetMultipleRelayCounts(tText relays, tVector<uint32_t>& counts, tStatus2& status);
void KAPISwitchDisconnectAll(tText device, uint32_t waitForSettling, tStatus2& status);

} // namespace nVDMSAI100
