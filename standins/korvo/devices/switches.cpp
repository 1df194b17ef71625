// The relays of the switch device, whose positions and counts the stand-in keeps to be read back. Connections and
// settling only go to the journal.
#include "standins/korvo/framework.h"

#include <korvo/switches.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nRelays;

namespace {

// Models one switch device as a fixed array of relays, each with a position and a count of its
// moves, under one mutex. Calls that open or close relays turn a list of names into pointers with
// findRelays and pass each relay through move, which keeps the count; the getters resolve names
// the same way and read a member back. Disconnecting everything and resetting the topology open
// all relays. Connecting, disconnecting single channels and settling leave the relays untouched,
// so tests see those calls only in the journal.
constexpr std::u16string_view kDeviceName = u"SwDev1";

struct tRelay {
    int32_t position = kRelayOpen;
    // Lasts until resetRelays; opening all relays adds to it and does not clear it.
    uint32_t count = 0;
};

std::mutex theMutex;
std::array<tRelay, nSwitch::kRelayCount> theRelays; ///< guarded by the mutex

/// Whether the list names only the switch device. An error names the first that is not.
bool isSwitchDevice(std::u16string_view devices, tStatus2& status)
{
    const std::vector names = expandNames(devices, status);
    for (const std::u16string& name : names) {
        // Goes on after a wrong name, so the whole list is checked. An empty list is refused below
        // as well.
        if (!isSameName(objectNameOf(name), kDeviceName)) {
            reportName(status, kErrorUnknownDevice, name);
        }
    }
    return expect(!names.empty(), kErrorUnknownDevice, status);
}

/// The relay of that name, "SwDev1/k3"; NULL when there is none.
tRelay* findRelay(std::u16string_view name)
{
    for (uint32_t index = 0; index < theRelays.size(); ++index) {
        // Relays are numbered from 0, so the last name is one below the relay count.
        if (isSameName(name, std::u16string(kDeviceName) + u"/k" + toUtf16(describe(index)))) {
            return &theRelays[index];
        }
    }
    return nullptr;
}

/// The relays of a list; none, and an error that names it, when one is not there.
std::vector<tRelay*> findRelays(std::u16string_view list, tStatus2& status)
{
    // The pointers lead into an array of fixed size and so do not go stale, but what they point to
    // may be used only under the mutex, which the caller must hold. A relay that is named twice is
    // in the answer twice.
    std::vector<tRelay*> relays;
    for (const std::u16string& name : expandNames(list, status)) {
        tRelay* const relay = findRelay(objectNameOf(name));
        if (!relay) {
            reportName(status, kErrorUnknownChannel, name);
            return {};
        }
        relays.push_back(relay);
    }
    expect(!relays.empty(), kErrorUnknownChannel, status);
    return relays;
}

/// A relay that moves counts one operation.
void move(tRelay& relay, int32_t position)
{
    // Adds 1 for a real change and 0 otherwise: closing an open relay gives 1, closing it again
    // leaves 1, and opening it gives 2. The comparison must come before the new position is
    // stored, or no move would ever count.
    relay.count += relay.position != position;
    relay.position = position;
}

void moveRelays(const tWideString& relays, int32_t position, tStatus2& status)
{
    const std::lock_guard guard(theMutex);
    const std::vector found = findRelays(relays, status);
    // All names are resolved before the first relay moves, so one unknown name leaves every relay
    // where it was. A relay listed twice counts at most one move.
    if (status.isNotFatal()) {
        for (tRelay* relay : found) {
            move(*relay, position);
        }
    }
}

void openAll(tStatus2& status)
{
    if (status.isNotFatal()) {
        const std::lock_guard guard(theMutex);
        for (tRelay& relay : theRelays) {
            // Only relays that were closed gain a count here.
            move(relay, kRelayOpen);
        }
    }
}

// The member pointer selects positions or counts. Values follow the order of the list, and an
// unknown name leaves nothing to copy, because findRelays then answers an empty list.
template <class T>
void deliverAll(const tWideString& relays, T tRelay::*member, tVector<T>& values, tStatus2& status)
{
    const std::lock_guard guard(theMutex);
    for (const tRelay* relay : findRelays(relays, status)) {
        expectMemory(status.isFatal() || values.push_back(relay->*member), status);
    }
}

} // namespace

namespace nStandIn::korvo {

void resetRelays()
{
    const std::lock_guard guard(theMutex);
    // Assigning an empty array gives every relay its defaults again, open and with a count of 0.
    theRelays = {};
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void KAPISwitchSetTopologyAndReset(tText devices, tText newTopology, tStatus2& status)
{
    // The devices and the topology are checked before any relay moves. The topology must not be
    // empty, but it is not kept.
    if (enter(status, devices, newTopology) && isSwitchDevice(devices, status) &&
        expect(!newTopology.empty(), kErrorInvalidValue, status)) {
        openAll(status);
    }
}

void KAPISwitchConnect(tText switchChannel1, tText switchChannel2, uint32_t waitForSettling, tStatus2& status)
{
    // No relay follows from a connection, so positions and counts stay the same.
    enter(status, switchChannel1, switchChannel2, waitForSettling);
}

void KAPISwitchDisconnect(tText switchChannel1, tText switchChannel2, uint32_t waitForSettling, tStatus2& status)
{
    enter(status, switchChannel1, switchChannel2, waitForSettling);
}

void KAPISwitchFindPath(tText switchChannel1, tText switchChannel2, tWideString& path, int32_t& pathStatus,
                        tStatus2& status)
{
    // The two names only have to be non-empty; they are not looked up on the device.
    if (enter(status, switchChannel1, switchChannel2) &&
        expect(!switchChannel1.empty() && !switchChannel2.empty(), kErrorUnknownChannel, status)) {
        // The path is just the two names joined, such as "a->b", and is always reported as
        // available.
        deliver(std::u16string(switchChannel1) + u"->" + std::u16string(switchChannel2), path, status);
        pathStatus = kPathAvailable;
    }
}

void KAPISwitchConnectMultiple(tText switchChannels, uint32_t waitForSettling, tStatus2& status)
{
    enter(status, switchChannels, waitForSettling);
}

void KAPISwitchDisconnectMultiple(tText switchChannels, uint32_t waitForSettling, tStatus2& status)
{
    enter(status, switchChannels, waitForSettling);
}

void KAPISwitchOpenRelays(tText relays, uint32_t waitForSettling, tStatus2& status)
{
    if (enter(status, relays, waitForSettling)) {
        moveRelays(relays, kRelayOpen, status);
    }
}

void KAPISwitchCloseRelays(tText relays, uint32_t waitForSettling, tStatus2& status)
{
    if (enter(status, relays, waitForSettling)) {
        moveRelays(relays, kRelayClosed, status);
    }
}

void KAPISwitchWaitForSettling(tText devices, tStatus2& status)
{
    enter(status, devices);
}

void KAPISwitchGetSingleRelayPosition(tText relay, int32_t& position, tStatus2& status)
{
    if (enter(status, relay)) {
        const std::lock_guard guard(theMutex);
        const std::vector found = findRelays(relay, status);
        // The call answers a single value, so a list that resolves to several relays is refused.
        if (expect(found.size() <= 1, kErrorUnknownChannel, status)) {
            position = found[0]->position;
        }
    }
}

void KAPISwitchGetSingleRelayCount(tText relay, uint32_t& count, tStatus2& status)
{
    if (enter(status, relay)) {
        const std::lock_guard guard(theMutex);
        const std::vector found = findRelays(relay, status);
        if (expect(found.size() <= 1, kErrorUnknownChannel, status)) {
            count = found[0]->count;
        }
    }
}

void KAPISwitchGetMultipleRelayPositions(tText relays, tVector<int32_t>& positions, tStatus2& status)
{
    if (enter(status, relays)) {
        // Unlike the single getter, this accepts any number of relays and gives one position for
        // each.
        deliverAll(relays, &tRelay::position, positions, status);
    }
}

void KAPISwitchGetMultipleRelayCounts(tText relays, tVector<uint32_t>& counts, tStatus2& status)
{
    if (enter(status, relays)) {
        deliverAll(relays, &tRelay::count, counts, status);
    }
}

void KAPISwitchDisconnectAll(tText device, uint32_t waitForSettling, tStatus2& status)
{
    // A wrong device opens nothing, since its name is checked before openAll runs.
    if (enter(status, device, waitForSettling) && isSwitchDevice(device, status)) {
        openAll(status);
    }
}

} // namespace nVDMSAI100
