// The sensor descriptions that are configured on the device's physical channels, and on the one configuration of the
// hardware-configuration library. Writes into sensors and scans of hardware go to the journal only.
#include "standins/korvo/framework.h"
#include "standins/korvo/tasks/task.h"

#include <korvo/channels.h>
#include <korvo/sensorDescriptions.h>
#include <korvo/storage.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nSensorDescriptions;

namespace {

/// Where the descriptions of a set of channels came from, by the channels' names in lower case.
using tDescriptions = std::map<std::u16string, std::string>;

/// The one configuration of the hardware-configuration library, which has no devices but descriptions of its own.
class tConfiguration final : public nVDMHWCF100::iHardwareConfiguration, private nVDMHWCF100::iDeviceConfiguration {
public:
    const iDeviceConfiguration& getDeviceConfiguration() const override { return *this; }

    tDescriptions descriptions; ///< guarded by the mutex

private:
    void getConfiguredDevices(tVector<tSSGUID>& /*devices*/, tStatus2& status) const override { enter(status); }
    void getDeviceIdentifier(const tSSGUID& device, tWideString& /*identifier*/, tStatus2& status) const override
    {
        if (enter(status, device)) {
            report(status, kErrorUnknownObject);
        }
    }
};

std::mutex theMutex;
tDescriptions theConfigured; ///< guarded by the mutex
tDescriptions theSaved;      ///< guarded by the mutex
tConfiguration theConfiguration;

/// The key of a physical channel of the device; none, and an error, for another.
std::optional<std::u16string> channelKey(std::u16string_view physicalChannel, tStatus2& status)
{
    if (!findResource(physicalChannel)) {
        reportName(status, kErrorUnknownPhysicalChannel, physicalChannel);
        return std::nullopt;
    }
    return lowerCase(physicalChannel);
}

void configure(tDescriptions& descriptions, const tWideString& physicalChannel, const tString& filePath,
               tStatus2& status)
{
    if (const std::optional key = channelKey(physicalChannel, status)) {
        descriptions[*key] = filePath.empty() ? "its sensor" : std::string(filePath.view());
    }
}

std::vector<std::string> described(const tDescriptions& descriptions)
{
    std::vector<std::string> lines;
    for (const auto& [channel, source] : descriptions) {
        lines.push_back(toUtf8(channel) + " from " + source);
    }
    return lines;
}

} // namespace

namespace nStandIn::korvo {

void resetSensorDescriptions()
{
    const std::lock_guard guard(theMutex);
    theConfigured.clear();
    theSaved.clear();
    theConfiguration.descriptions.clear();
}

namespace nSensorDescriptions {

std::vector<std::string> configured()
{
    const std::lock_guard guard(theMutex);
    return described(theConfigured);
}

std::vector<std::string> configuredOnConfiguration()
{
    const std::lock_guard guard(theMutex);
    return described(theConfiguration.descriptions);
}

} // namespace nSensorDescriptions
} // namespace nStandIn::korvo

nVDMHWCF100::iHardwareConfiguration* nVDMHWCF100::tMHWConfiguration::handleToPtr(uint32_t handle)
{
    return handle == kMHWConfiguration ? &theConfiguration : nullptr;
}

namespace nVDMSAI100 {

void KAPIConfigureTeds(const tWideString& physicalChannel, const tString& filePath, tStatus2& status)
{
    if (enter(status, physicalChannel, filePath)) {
        const std::lock_guard guard(theMutex);
        configure(theConfigured, physicalChannel, filePath, status);
    }
}

void KAPIConfigureTeds(nVDMHWCF100::iHardwareConfiguration* configuration, const tWideString& physicalChannel,
                       const tString& filePath, tStatus2& status)
{
    const bool isKnown = configuration == &theConfiguration;
    if (enter(status, tWord{isKnown ? "configuration" : "unknown configuration"}, physicalChannel, filePath) &&
        expect(isKnown, kErrorUnknownObject, status)) {
        const std::lock_guard guard(theMutex);
        configure(theConfiguration.descriptions, physicalChannel, filePath, status);
    }
}

void KAPIWriteToTeds(const tWideString& physicalChannel, const tString& filePath, const tVector<uint8_t>& bitstream,
                     tWriteBasicTEDSOptions options, tStatus2& status)
{
    if (enter(status, physicalChannel, filePath, bitstream, options)) {
        channelKey(physicalChannel, status);
    }
}

void KAPIScanForHardwareTeds(const tWideString& first, const tWideString& second, tStatus2& status)
{
    enter(status, first, second);
}

void KAPIClearTeds(const tWideString& physicalChannel, tStatus2& status)
{
    if (enter(status, physicalChannel)) {
        const std::lock_guard guard(theMutex);
        if (const std::optional key = channelKey(physicalChannel, status)) {
            theConfigured.erase(*key);
        }
    }
}

/// The first text names the host, and the second the channel.
void KAPIClearTeds(const tWideString& first, const tWideString& second, tStatus2& status)
{
    if (enter(status, first, second)) {
        const std::lock_guard guard(theMutex);
        if (const std::optional key = channelKey(second, status)) {
            theConfigured.erase(*key);
        }
    }
}

uint32_t KAPIIsTedsConfigured(const tWideString& hostname, const tWideString& physicalChannel, uint32_t& templateID,
                              tStatus2& status)
{
    if (!enter(status, hostname, physicalChannel)) {
        return 0;
    }
    const std::lock_guard guard(theMutex);
    const std::optional key = channelKey(physicalChannel, status);
    if (!key) {
        return 0;
    }
    if (!theConfigured.contains(*key)) {
        templateID = 0;
        return 0;
    }
    templateID = nTopology::kTedsTemplate;
    return kConfiguredAnswer;
}

/// The text names the host, whose every change since the last save of each channel is forgotten.
void KAPIRevertTedsChanges(const tWideString& text, tStatus2& status)
{
    if (enter(status, text)) {
        const std::lock_guard guard(theMutex);
        theConfigured = theSaved;
    }
}

void KAPISaveTeds(const tWideString& hostname, const tWideString& physicalChannel, tStatus2& status)
{
    if (enter(status, hostname, physicalChannel)) {
        const std::lock_guard guard(theMutex);
        if (const std::optional key = channelKey(physicalChannel, status)) {
            const auto configured = theConfigured.find(*key);
            if (configured == theConfigured.end()) {
                theSaved.erase(*key);
            } else {
                theSaved[*key] = configured->second;
            }
        }
    }
}

void KAPICreateChannel(tTask* task, const tWideString& channelName, const tWideString& physicalChannel, int32_t usage,
                       tChannelType channelType, tLineGrouping lineGrouping, const tWideString& customScale,
                       uint32_t fromDescription, tList<tWideString>& created, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, channelName, physicalChannel, usage, channelType, lineGrouping,
                                       customScale, fromDescription)) {
        deliver(use->addChannels(physicalChannel, channelName, channelType, lineGrouping, status), created, status);
    }
}

} // namespace nVDMSAI100
