// The devices that were added on the network, which the stand-in keeps to be listed, reserved and deleted.
#include "standins/korvo/framework.h"

#include <korvo/networkDevices.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

// Keeps a list of named network devices under one mutex. Adding stores a device under the given
// name or a generated one, and the other calls find it again by that name through findDevice,
// which reports an unknown name. Reserving and unreserving only flip a flag on the entry, and
// nothing is contacted or waited for. Tests read the list as lines of text and clear it with the
// reset.
struct tNetworkDevice {
    std::u16string name;
    std::u16string address;
    bool isReserved = false;
};

std::mutex theMutex;
std::vector<tNetworkDevice> theDevices; ///< guarded by the mutex
uint32_t theUnnamed = 0;                ///< guarded by the mutex

/// NULL, and an error, when there is none of that name.
tNetworkDevice* findDevice(std::u16string_view name, tStatus2& status)
{
    // The caller must hold the mutex, and the pointer is good only until a device is added or
    // deleted.
    const auto found =
        std::ranges::find_if(theDevices, [&](const auto& device) { return isSameName(device.name, name); });
    if (found == theDevices.end()) {
        reportName(status, kErrorUnknownDevice, name);
        return nullptr;
    }
    return &*found;
}

} // namespace

namespace nStandIn::korvo {

void resetNetworkDevices()
{
    const std::lock_guard guard(theMutex);
    theDevices.clear();
    theUnnamed = 0;
}

std::vector<std::string> networkDevices()
{
    const std::lock_guard guard(theMutex);
    std::vector<std::string> described;
    for (const tNetworkDevice& device : theDevices) {
        described.push_back(toUtf8(device.name) + " at " + toUtf8(device.address) +
                            (device.isReserved ? ", reserved" : ""));
    }
    return described;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void KAPIAddNetworkDevice(const tWideString& ipAddressOrHostname, uint32_t attemptReservation,
                          const tWideString& deviceName, double timeout, tWideString& deviceNameOut, tStatus2& status)
{
    if (!enter(status, ipAddressOrHostname, attemptReservation, deviceName, timeout) ||
        !expect(!ipAddressOrHostname.empty(), kErrorUnknownDevice, status)) {
        return;
    }
    const std::lock_guard guard(theMutex);
    std::u16string name(deviceName);
    if (name.empty()) {
        // Gives "NetDev1", then "NetDev2". The number is used up even if the name turns out to be
        // taken, so the next unnamed device tries the following one.
        name = u"NetDev" + toUtf16(describe(++theUnnamed));
    }
    // Here a missing name is the good case, so its error goes to a status that is thrown away.
    tStatus2 unknown;
    if (findDevice(name, unknown)) {
        reportName(status, kErrorChannelNameInUse, name);
        return;
    }
    // The name is handed out before the device is stored, so a failed delivery leaves no device
    // behind that the caller cannot name.
    deliver(name, deviceNameOut, status);
    if (status.isNotFatal()) {
        theDevices.push_back({name, std::u16string(ipAddressOrHostname), attemptReservation != 0});
    }
}

void KAPIDeleteNetworkDevice(const tWideString& deviceName, tStatus2& status)
{
    if (enter(status, deviceName)) {
        const std::lock_guard guard(theMutex);
        if (const tNetworkDevice* device = findDevice(deviceName, status)) {
            // Comparing addresses removes exactly the entry that was found; the pointer must not
            // be used afterwards.
            std::erase_if(theDevices, [&](const tNetworkDevice& each) { return &each == device; });
        }
    }
}

void KAPIReserveNetworkDevice(const tWideString& deviceName, uint32_t overrideReservation, tStatus2& status)
{
    if (enter(status, deviceName, overrideReservation)) {
        const std::lock_guard guard(theMutex);
        if (tNetworkDevice* device = findDevice(deviceName, status)) {
            // The override flag does not matter here: reserving a device that is already reserved
            // simply succeeds.
            device->isReserved = true;
        }
    }
}

void KAPIUnreserveNetworkDevice(const tWideString& deviceName, tStatus2& status)
{
    if (enter(status, deviceName)) {
        const std::lock_guard guard(theMutex);
        if (tNetworkDevice* device = findDevice(deviceName, status)) {
            device->isReserved = false;
        }
    }
}

} // namespace nVDMSAI100
