// Self-calibration, external-calibration sessions, and the dates and temperatures that they leave on a device.
#include "standins/korvo/calibration/sessions.h"

#include "standins/korvo/catalogue/catalogue.h"

#include <map>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nCalibration;

namespace {

constexpr tAttributeID kSupportedAttribute{0x1860};
constexpr tAttributeID kTemperatureAttribute{0x1867};

struct tSession {
    std::u16string device;
    std::optional<double> temperature;
};

struct tCalibrations {
    std::map<uint32_t, tSession> sessions;
    uint32_t nextHandle = kFirstCalHandle;
    int64_t stamps = 0;
    std::vector<double> points = {-10, 0, 10};
    uint32_t completion = 1;
};

std::mutex theMutex;
tCalibrations theCalibrations; ///< guarded by the mutex

tSSTimeAbsolute nextStamp()
{
    const std::lock_guard guard(theMutex);
    return {kStampFraction, kFirstCalibration + theCalibrations.stamps++};
}

/// The session's device; none, and an error, for a handle that is not open.
std::optional<tSession> takeSession(uint32_t calHandle, tStatus2& status)
{
    const std::lock_guard guard(theMutex);
    const auto found = theCalibrations.sessions.find(calHandle);
    if (!expect(found != theCalibrations.sessions.end(), kErrorUnknownCalibration, status)) {
        return std::nullopt;
    }
    tSession session = std::move(found->second);
    theCalibrations.sessions.erase(found);
    return session;
}

void close(uint32_t calHandle, tEndCalAction action, tStatus2& status)
{
    const std::optional<tSession> session = takeSession(calHandle, status);
    if (!session || action != tEndCalAction::kCommit) {
        return;
    }
    const tSSTimeAbsolute stamp = nextStamp();
    editCatalogueDevice(session->device, status, [&](tCatalogueDevice& device) {
        device.lastExternalCalibration = stamp;
        if (session->temperature && device.calibration.find(kTemperatureAttribute)) {
            device.calibration.set(kTemperatureAttribute, *session->temperature);
        }
    });
}

void setSessionTemperature(tCall call, uint32_t calHandle, double temperature)
{
    if (enterSession(call, calHandle, temperature)) {
        setTemperature(calHandle, temperature);
    }
}

} // namespace

namespace nStandIn::korvo {

void resetCalibrations()
{
    const std::lock_guard guard(theMutex);
    theCalibrations = {};
}

} // namespace nStandIn::korvo

namespace nStandIn::korvo::nCalibration {

bool isOpen(uint32_t calHandle)
{
    const std::lock_guard guard(theMutex);
    return theCalibrations.sessions.contains(calHandle);
}

void setTemperature(uint32_t calHandle, double temperature)
{
    const std::lock_guard guard(theMutex);
    theCalibrations.sessions.at(calHandle).temperature = temperature;
}

std::vector<double> adjustmentPoints()
{
    const std::lock_guard guard(theMutex);
    return theCalibrations.points;
}

uint32_t completionFlag()
{
    const std::lock_guard guard(theMutex);
    return theCalibrations.completion;
}

void scriptAdjustmentPoints(std::vector<double> points)
{
    const std::lock_guard guard(theMutex);
    theCalibrations.points = std::move(points);
}

void scriptCompletion(uint32_t flag)
{
    const std::lock_guard guard(theMutex);
    theCalibrations.completion = flag;
}

std::vector<uint32_t> openCalibrations()
{
    const std::lock_guard guard(theMutex);
    std::vector<uint32_t> handles;
    for (const auto& [handle, session] : theCalibrations.sessions) {
        handles.push_back(handle);
    }
    return handles;
}

tCalibrationState calibrationOf(const std::string& name)
{
    tCalibrationState state;
    tStatus2 status;
    editCatalogueDevice(toUtf16(name), status, [&](tCatalogueDevice& device) {
        state = {device.lastSelfCalibration, device.lastExternalCalibration, !device.password.empty()};
    });
    return state;
}

} // namespace nStandIn::korvo::nCalibration

namespace nVDMSAI100 {

void KAPISelfCalibrate(const tWideString& device, tStatus2& status)
{
    if (enter(status, device)) {
        const tSSTimeAbsolute stamp = nextStamp();
        editCatalogueDevice(device, status, [&](tCatalogueDevice& found) { found.lastSelfCalibration = stamp; });
    }
}

void KAPIRestoreLastExternCalConst(const tWideString& device, tStatus2& status)
{
    if (enter(status, device)) {
        editCatalogueDevice(device, status, [](tCatalogueDevice& /*found*/) {});
    }
}

// Passwords are never journaled.

void KAPIChangeExtCalPassword(const tWideString& device, const tWideString& password, const tWideString& newPassword,
                              tStatus2& status)
{
    if (enter(status, device)) {
        editCatalogueDevice(device, status, [&](tCatalogueDevice& found) {
            if (expect(found.password == std::u16string_view(password), kErrorWrongPassword, status)) {
                found.password = newPassword;
            }
        });
    }
}

void KAPIGetCalSupported(const tWideString& device, uint32_t& supported, tStatus2& status)
{
    if (enter(status, device)) {
        editCatalogueDevice(device, status, [&](tCatalogueDevice& found) {
            supported = found.calibration.get<uint32_t>(kSupportedAttribute);
        });
    }
}

void KAPIInitExtCal(const tWideString& device, const tWideString& password, uint32_t* calHandle, tStatus2& status)
{
    if (!enter(status, device) || !expect(calHandle != nullptr, kErrorNoTask, status)) {
        return;
    }
    std::u16string name;
    editCatalogueDevice(device, status, [&](tCatalogueDevice& found) {
        if (expect(found.password == std::u16string_view(password), kErrorWrongPassword, status)) {
            name = found.name;
        }
    });
    if (status.isFatal()) {
        return;
    }
    const std::lock_guard guard(theMutex);
    for (const auto& [handle, session] : theCalibrations.sessions) {
        if (!expect(session.device != name, kErrorDeviceInCalibration, status)) {
            return;
        }
    }
    *calHandle = theCalibrations.nextHandle++;
    theCalibrations.sessions[*calHandle] = {name, std::nullopt};
}

void KAPICloseExtCal(uint32_t calHandle, tEndCalAction action, tStatus2& status)
{
    if (enter(status, calHandle, action)) {
        close(calHandle, action, status);
    }
}

void KAPICloseExtCal1620(uint32_t calHandle, tEndCalAction action, int32_t incomingStatus, tStatus2& status)
{
    if (enter(status, calHandle, action, incomingStatus)) {
        close(calHandle, action, status);
    }
}

// The attributes of the dates read and write the device whatever the ID that the caller named.

void get1862(const tWideString& device, tSSTimeAbsolute* lastSelfCalibration, tStatus2& status)
{
    if (enter(status, device)) {
        editCatalogueDevice(device, status,
                            [&](tCatalogueDevice& found) { *lastSelfCalibration = found.lastSelfCalibration; });
    }
}

void get1865(const tWideString& device, tSSTimeAbsolute* lastExternalCalibration, tStatus2& status)
{
    if (enter(status, device)) {
        editCatalogueDevice(device, status,
                            [&](tCatalogueDevice& found) { *lastExternalCalibration = found.lastExternalCalibration; });
    }
}

void set1867(const tWideString& device, double externalCalibrationTemperature, tStatus2& status)
{
    if (enter(status, device, externalCalibrationTemperature)) {
        editCatalogueDevice(device, status, [&](tCatalogueDevice& found) {
            if (expect(found.calibration.find(kTemperatureAttribute) != nullptr, kErrorNoSuchAttribute, status)) {
                found.calibration.set(kTemperatureAttribute, externalCalibrationTemperature);
            }
        });
    }
}

void KAPISonicSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status)
{
    setSessionTemperature(status, calHandle, temperature);
}

void KAPIRowanSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status)
{
    setSessionTemperature(status, calHandle, temperature);
}

void KAPIFieldNodeSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status)
{
    setSessionTemperature(status, calHandle, temperature);
}

} // namespace nVDMSAI100
