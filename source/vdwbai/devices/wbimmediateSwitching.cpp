// Switch devices. Every text is trimmed on its way to the framework, no task is involved and nothing is locked.
#include "frame/outputs.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/switches.h>

#include <korvo/switches.h>

namespace nVDWBAI100 {
namespace {

/// The two positions that the trace names. Any other is traced as the empty text.
constexpr tValueName<int32_t> kRelayPositionNames[] = {
    {10437, "RelayPositionOpen"},
    {10438, "RelayPositionClosed"},
};

/// The relays that a query names are traced as "devices".
Text Relays(HostStringInput relays)
{
    // The query exports share this label, whereas opening and closing trace the same kind of text
    // as "relays"; a reader of the trace has to look for both.
    return Trimmed("devices", relays);
}

// Gives the flag one trace name in the seven exports that take it, and keeps it 32 bits wide, as
// the host passes it.
Value<uint32_t> WaitForSettling(uint32_t waitForSettling)
{
    return Flag("waitForSettling", waitForSettling);
}

/// The positions of the relays of a list, traced by their names: the array's size, then as many as five positions,
/// all under one name.
struct PositionsOut : ArrayOut<int32_t> {
    // Bounds the trace of long lists only; the traced size stays the full one, so eight positions
    // give size 8 and then five names.
    static constexpr size_t kTracedPositions = 5;

    void traceOutput(tCallTrace& trace) const
    {
        // Without a block there is no size or element to read, so nothing is traced then, not even
        // a size of zero.
        if (hasBlock(handle)) {
            const std::span positions = hostArrayElements(HostArrayInput<int32_t>(handle));
            trace.logNumber("positions.size", PeekTypeCode::kI32, static_cast<int32_t>(positions.size()));
            // Taking more elements than a span has is undefined, hence the smaller of the two
            // counts: three positions give first(3), an empty array first(0) and no names.
            for (const int32_t position : positions.first(std::min(positions.size(), kTracedPositions))) {
                trace.logText("relayPosition", nameOf<int32_t>(kRelayPositionNames, position));
            }
        }
    }
};

} // namespace

int32_t KrvSwitchSetTopologyAndReset(HostStringInput devices, HostStringInput newTopology, HostStringHandle errorText)
{
    // Both arguments are texts, so exchanging them would still compile; their order here is the
    // order in which the framework function receives them.
    return callWithoutTask(__func__, errorText, KAPISwitchSetTopologyAndReset, Trimmed("devices", devices),
                           Trimmed("newTopology", newTopology));
}

int32_t KrvSwitchConnect(HostStringInput switchChannel1, HostStringInput switchChannel2, uint32_t waitForSettling,
                         HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchConnect, Trimmed("switchChannel1", switchChannel1),
                           Trimmed("switchChannel2", switchChannel2), WaitForSettling(waitForSettling));
}

int32_t KrvSwitchDisconnect(HostStringInput switchChannel1, HostStringInput switchChannel2, uint32_t waitForSettling,
                            HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchDisconnect, Trimmed("switchChannel1", switchChannel1),
                           Trimmed("switchChannel2", switchChannel2), WaitForSettling(waitForSettling));
}

/// Both names are converted before a missing `pathStatus` is refused.
int32_t KrvSwitchFindPath(HostStringInput switchChannel1, HostStringInput switchChannel2, HostStringHandle desiredPath,
                          int32_t* pathStatus, HostStringHandle errorText)
{
    // The path and its status come back through separate outputs, and the returned number is the
    // status of the call, so pathStatus has to be read on its own.
    return callWithoutTask<kRefusesOnceConverted>(
        __func__, errorText, KAPISwitchFindPath, Trimmed("switchChannel1", switchChannel1),
        Trimmed("switchChannel2", switchChannel2),
        TextHandleOut{"desiredPath", tStringOutput(desiredPath), kTracedBefore}, Out{"*pathStatus", pathStatus});
}

int32_t KrvSwitchConnectMultiple(HostStringInput switchChannels, uint32_t waitForSettling, HostStringHandle errorText)
{
    // The whole list is trimmed and handed on as one text; nothing here splits it or counts its
    // channels.
    return callWithoutTask(__func__, errorText, KAPISwitchConnectMultiple, Trimmed("switchChannels", switchChannels),
                           WaitForSettling(waitForSettling));
}

int32_t KrvSwitchDisconnectMultiple(HostStringInput switchChannels, uint32_t waitForSettling,
                                    HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchDisconnectMultiple, Trimmed("switchChannels", switchChannels),
                           WaitForSettling(waitForSettling));
}

int32_t KrvSwitchOpenRelays(HostStringInput relays, uint32_t waitForSettling, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchOpenRelays, Trimmed("relays", relays),
                           WaitForSettling(waitForSettling));
}

int32_t KrvSwitchCloseRelays(HostStringInput relays, uint32_t waitForSettling, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchCloseRelays, Trimmed("relays", relays),
                           WaitForSettling(waitForSettling));
}

int32_t KrvSwitchWaitForSettling(HostStringInput devices, HostStringHandle errorText)
{
    // No settling flag is passed, since waiting is the whole operation here.
    return callWithoutTask(__func__, errorText, KAPISwitchWaitForSettling, Trimmed("devices", devices));
}

int32_t KrvSwitchGetSingleRelayPosition(HostStringInput relay, int32_t* relayPosition, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISwitchGetSingleRelayPosition, Relays(relay),
                           NamedOut{"relayPosition", kRelayPositionNames, relayPosition});
}

/// The output pointer's own value is traced among the inputs, also when it is NULL.
int32_t KrvSwitchGetSingleRelayCount(HostStringInput relay, uint32_t* count, HostStringHandle errorText)
{
    // The entry is spelled out here instead of using callWithoutTask, so that the pointer can be
    // added to the traced inputs without becoming a further argument of the framework function.
    tEntryCall call(__func__, errorText);
    call.traceInputs(Relays(relay), Value{"count", count, PeekTypeCode::kCountAddress});
    // Relays is built a second time from the same handle, this one to be converted for the
    // framework; the first served the trace only.
    return callAndFinish(call, KAPISwitchGetSingleRelayCount, Relays(relay), Out{"(*count)", count});
}

int32_t KrvSwitchGetMultipleRelayPositions(HostStringInput relays, HostArrayHandle<int32_t> positions,
                                           HostStringHandle errorText)
{
    // The inner braces fill the ArrayOut base; PositionsOut has no data of its own and differs
    // only in its trace.
    return callWithoutTask(__func__, errorText, KAPISwitchGetMultipleRelayPositions, Relays(relays),
                           PositionsOut{{"positions", positions}});
}

int32_t KrvSwitchGetMultipleRelayCounts(HostStringInput relays, HostArrayHandle<uint32_t> counts,
                                        HostStringHandle errorText)
{
    // Counts have no names to look up, so the plain ArrayOut does, with its element type deduced
    // from the handle.
    return callWithoutTask(__func__, errorText, KAPISwitchGetMultipleRelayCounts, Relays(relays),
                           ArrayOut{"counts", counts});
}

int32_t KrvSwitchDisconnectAll(HostStringInput deviceID, uint32_t waitForSettling, HostStringHandle errorText)
{
    // Only the device is named; which connections there are to undo is left to the framework.
    return callWithoutTask(__func__, errorText, KAPISwitchDisconnectAll, Trimmed("deviceID", deviceID),
                           WaitForSettling(waitForSettling));
}

} // namespace nVDWBAI100
