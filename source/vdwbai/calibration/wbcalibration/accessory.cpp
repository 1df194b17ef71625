// The calibration accessory of the Strata family: connected, disconnected and set inside an external-calibration
// session, and asked for its connections outside any.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/accessory.h>

namespace nVDWBAI100 {

// A session step: it needs the handle of an open external-calibration session, and the framework,
// not this code, judges whether the handle is valid.
int32_t KrvConnectAccessoryChannels(uint32_t calHandle, HostStringInput physicalChannelNames,
                                    HostStringInput connection, HostStringHandle errorText)
{
    // The connection is trimmed like the channel list, so blanks around either text do not reach
    // the framework.
    return callWithoutTask(__func__, errorText, KAPIStrataConnectCalAccChannels, CalHandle(calHandle),
                           Channels(physicalChannelNames), Text{"connection", connection, kTrimmed});
}

int32_t KrvDisconnectAccessoryChannels(uint32_t calHandle, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrataDisconnectCalAccChannels, CalHandle(calHandle));
}

// Takes a device name where the other three take a session handle, so it can be asked before a
// session is opened.
int32_t KrvGetAccessoryConnections(HostStringInput device, HostStringInput physicalChannelNames,
                                   HostStringArrayHandle* possibleConnections, HostStringHandle errorText)
{
    // The name "device" is given because the helper would otherwise trace the text as "deviceID".
    // The array is an output, filled after the framework call.
    return callWithoutTask(__func__, errorText, KAPIStrataGetPossibleCalAccConnections, Device(device, "device"),
                           Channels(physicalChannelNames), TextArrayOut{"possibleConnections", possibleConnections});
}

int32_t KrvSetAccessoryBridgeOutput(uint32_t calHandle, double voltsPerVolt, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrataSetCalAccBridgeOutput, CalHandle(calHandle),
                           Value{"voltsPerVolt", voltsPerVolt});
}

} // namespace nVDWBAI100
