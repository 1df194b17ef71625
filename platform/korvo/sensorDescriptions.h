// The sensor descriptions of physical channels, and the hardware-configuration library's configuration objects.
#pragma once

#include <korvo/channels.h>
#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMHWCF100 {

class iHardwareConfiguration;

/// The hardware-configuration library's configurations, by the 32-bit handles that it hands out.
class tMHWConfiguration {
public:
    /// NULL for a handle that it does not know.
    static iHardwareConfiguration* handleToPtr(uint32_t handle);
};

} // namespace nVDMHWCF100

namespace nVDKVXA100 {

/// How a basic description is written into a sensor's memory.
enum class tWriteBasicTEDSOptions : uint32_t {};

} // namespace nVDKVXA100

namespace nVDMSAI100 {

using namespace nVDKVXA100;

/// The path is the caller's UTF-8 bytes; an empty path takes the description from the channel's sensor.
void KAPIConfigureTeds(const tWideString& physicalChannel, const tString& filePath, tStatus2& status);
void KAPIConfigureTeds(nVDMHWCF100::iHardwareConfiguration* configuration, const tWideString& physicalChannel,
                       const tString& filePath, tStatus2& status);
/// Writes the file's description when `filePath` is given, else the bytes.
void KAPIWriteToTeds(const tWideString& physicalChannel, const tString& filePath, const tVector<uint8_t>& bitstream,
                     tWriteBasicTEDSOptions options, tStatus2& status);
void KAPIScanForHardwareTeds(const tWideString& first, const tWideString& second, tStatus2& status);
void KAPIClearTeds(const tWideString& physicalChannel, tStatus2& status);
void KAPIClearTeds(const tWideString& first, const tWideString& second, tStatus2& status);
/// Whether the channel has a description, and the template that it uses.
uint32_t KAPIIsTedsConfigured(const tWideString& hostname, const tWideString& physicalChannel, uint32_t& templateID,
                              tStatus2& status);
void KAPIRevertTedsChanges(const tWideString& text, tStatus2& status);
void KAPISaveTeds(const tWideString& hostname, const tWideString& physicalChannel, tStatus2& status);

/// The generic creator in the form that takes the channels' sensors from their descriptions: `fromDescription` is 1.
void KAPICreateChannel(tTask* task, const tWideString& channelName, const tWideString& physicalChannel, int32_t usage,
                       tChannelType channelType, tLineGrouping lineGrouping, const tWideString& customScale,
                       uint32_t fromDescription, tList<tWideString>& created, tStatus2& status);

} // namespace nVDMSAI100
