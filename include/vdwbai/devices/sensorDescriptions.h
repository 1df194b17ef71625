// The sensor descriptions of physical channels, and channels made from them. A file path reaches the framework as the
// caller's UTF-8 bytes with every blank, tab and line break filtered out; every other text is trimmed, but for the two
// channel texts of a channel made from a description. The error text is the caller's handle itself, and the
// variables that a query writes into must be there.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Configures the channel's description from the file, or from the channel's sensor when the path is empty or "/".
int32_t KrvConfigureTeds(HostStringInput physicalChannel, HostStringInput filePath, HostStringHandle errorText);
/// The same on the configuration that the hardware-configuration library hands out under that handle.
int32_t KrvConfigureRemoteTeds(uint32_t mhwConfiguration, HostStringInput physicalChannel, HostStringInput filePath,
                               HostStringHandle errorText);
/// Writes the description in the file into the sensor's memory. A path of "/" is passed as it is.
int32_t KrvWriteToTedsFromFile(HostStringInput physicalChannel, HostStringInput filePath, uint32_t basicTEDSOptions,
                               HostStringHandle errorText);
/// Writes the description in the bytes into the sensor's memory; a NULL array is no bytes.
int32_t KrvWriteToTedsFromArray(HostStringInput physicalChannel, HostArrayInput<uint8_t, 1> bitstream,
                                uint32_t basicTEDSOptions, HostStringHandle errorText);
/// Scans the hardware that the two texts name for descriptions. Not traced.
int32_t KrvScanForHardwareTeds(HostStringInput first, HostStringInput second, HostStringHandle errorText);
/// Removes the channel's configured description.
int32_t KrvClearTeds(HostStringInput physicalChannel, HostStringHandle errorText);
/// The same for a channel named by two texts. Not traced.
int32_t KrvClearRemoteTeds(HostStringInput first, HostStringInput second, HostStringHandle errorText);
/// Writes whether the channel has a configured description, and the template that it uses.
int32_t KrvIsTedsConfigured(HostStringInput hostname, HostStringInput physicalChannel, uint32_t* isTedsConfigured,
                            uint32_t* templateID, HostStringHandle errorText);
/// Drops the changes to descriptions that were not saved. Not traced.
int32_t KrvRevertTedsChanges(HostStringInput text, HostStringHandle errorText);
/// Keeps the channel's configured description.
int32_t KrvSaveTeds(HostStringInput hostname, HostStringInput physicalChannel, HostStringHandle errorText);

/// Adds analog inputs to the task whose sensors come from their descriptions, and writes the new channels' names.
int32_t KrvCreateChannelAITeds140(const HostApplicationRef* application, HostRefnum task, HostStringInput channelNameIn,
                                  HostStringInput physicalChannelName, int32_t usageType, tChannelType channelType,
                                  tLineGrouping lineGroupingType, HostStringInput customScale,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// The same without an application.
int32_t KrvCreateChannelAITeds(HostRefnum task, HostStringInput channelNameIn, HostStringInput physicalChannelName,
                               int32_t usageType, tChannelType channelType, tLineGrouping lineGroupingType,
                               HostStringInput customScale, HostStringHandle channelNamesOut,
                               HostStringHandle errorText);
}
} // namespace nVDWBAI100
