// The Strata calibration accessory. Nothing reads back how it was connected, so the functions of a session only
// check it and journal their call; the connections that it offers are the stand-in's own.
#include "standins/korvo/calibration/sessions.h"

#include "standins/korvo/catalogue/catalogue.h"

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void KAPIStrataConnectCalAccChannels(uint32_t calHandle, const tWideString& physicalChannels,
                                     const tWideString& connection, tStatus2& status)
{
    (void)enterSession(status, calHandle, physicalChannels, connection);
}

void KAPIStrataDisconnectCalAccChannels(uint32_t calHandle, tStatus2& status)
{
    (void)enterSession(status, calHandle);
}

void KAPIStrataSetCalAccBridgeOutput(uint32_t calHandle, double voltsPerVolt, tStatus2& status)
{
    (void)enterSession(status, calHandle, voltsPerVolt);
}

void KAPIStrataGetPossibleCalAccConnections(const tWideString& device, const tWideString& physicalChannels,
                                            tVector<tWideString>& connections, tStatus2& status)
{
    if (!enter(status, device, physicalChannels)) {
        return;
    }
    editCatalogueDevice(device, status, [](tCatalogueDevice& /*found*/) {});
    if (status.isFatal()) {
        return;
    }
    std::vector<std::u16string> offered;
    if (!std::u16string_view(physicalChannels).empty()) {
        for (const std::string& connection : kAccessoryConnections) {
            offered.push_back(toUtf16(connection));
        }
    }
    deliver(offered, connections, status);
}

} // namespace nVDMSAI100
