// Devices on the network. Their texts are cleaned by the framework's own filter, and nothing is locked.
#include "frame/outputs.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/networkDevices.h>

#include <korvo/networkDevices.h>

namespace nVDWBAI100 {
namespace {

// All four exports name the device through this helper, so the filter and the trace name stay the
// same for each.
Text DeviceName(HostStringInput deviceName)
{
    return {"deviceName", deviceName, kFiltered};
}

} // namespace

int32_t KrvAddNetworkDevice(HostStringInput ipAddressOrHostname, HostBoolean attemptReservation,
                            HostStringInput deviceName, double timeout, HostStringHandle* deviceNameOut,
                            HostStringHandle errorText)
{
    // One name goes in as deviceName and one comes back in deviceNameOut; nothing here compares
    // the two or checks the range of the timeout.
    return callWithoutTask(__func__, errorText, KAPIAddNetworkDevice,
                           Text{"ipAddressOrHostname", ipAddressOrHostname, kFiltered},
                           Flag("attemptReservation", attemptReservation), DeviceName(deviceName),
                           Value{"timeout", timeout}, TextVariableOut{"deviceNameOut", deviceNameOut});
}

int32_t KrvDeleteNetworkDevice(HostStringInput deviceName, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIDeleteNetworkDevice, DeviceName(deviceName));
}

int32_t KrvReserveNetworkDevice(HostStringInput deviceName, HostBoolean overrideReservation, HostStringHandle errorText)
{
    // The flag is only handed on; whether another reservation stands in the way is for the
    // framework to find out.
    return callWithoutTask(__func__, errorText, KAPIReserveNetworkDevice, DeviceName(deviceName),
                           Flag("overrideReservation", overrideReservation));
}

int32_t KrvUnreserveNetworkDevice(HostStringInput deviceName, HostStringHandle errorText)
{
    // There is no override here, unlike when reserving, so the framework alone decides whether the
    // reservation can be given up.
    return callWithoutTask(__func__, errorText, KAPIUnreserveNetworkDevice, DeviceName(deviceName));
}

} // namespace nVDWBAI100
