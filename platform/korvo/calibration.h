// Calibration: self-calibration, external-calibration sessions, the calibrations of a task's channels, the Strata
// calibration accessory, and the dates and temperatures that go with a device's constants.
//
// An external calibration is a session of one device, named by the handle that `KAPIInitExtCal` writes. The
// procedures of `calibrationProcedures.h` work inside it, and closing it commits or cancels what they did.
#pragma once

#include <korvo/containers.h>
#include <korvo/platformLayer.h>
#include <korvo/status.h>

namespace nVDCAL100 {

/// How a session ends.
enum class tEndCalAction : uint32_t {
    kCommit = 0,
    kCancel = 1,
};

} // namespace nVDCAL100

namespace nVDKVXA100 {

/// The calibration routine of one module model.
enum class tCalFunction : uint32_t {};
enum class tCalMode : uint32_t {};
enum class tCalSubMode : uint32_t {};
enum class tCoupling : uint32_t {};
enum class tUsageTypeAO : int32_t {};
enum class tBrix3522Range : uint32_t {};
enum class tShuntElementLocation : uint32_t {};
enum class tShuntCalSelect : uint32_t {};
enum class tBridgeShuntCalSource : uint32_t {};

} // namespace nVDKVXA100

namespace nVDMSAI100 {

class tTask;

using namespace nVDKVXA100;
using nVDCAL100::tEndCalAction;
using tText = const tWideString&;

// A device by its name.
void KAPISelfCalibrate(tText device, tStatus2& status);
void KAPIRestoreLastExternCalConst(tText device, tStatus2& status);
void KAPIChangeExtCalPassword(tText device, tText password, tText newPassword, tStatus2& status);
void KAPIGetCalSupported(tText device, uint32_t& supported, tStatus2& status);

// A session.
/// Writes the session's handle through `calHandle`.
void KAPIInitExtCal(tText device, tText password, uint32_t* calHandle, tStatus2& status);
void KAPICloseExtCal(uint32_t calHandle, tEndCalAction action, tStatus2& status);
/// The caller's own status of the session goes with it.
void KAPICloseExtCal1620(uint32_t calHandle, tEndCalAction action, int32_t incomingStatus, tStatus2& status);

// The dates and the temperature of a device's constants, by the device's name with its configuration location. Each
// serves its one attribute.
void get1862(tText device, tSSTimeAbsolute* lastSelfCalibration, tStatus2& status);
void get1865(tText device, tSSTimeAbsolute* lastExternalCalibration, tStatus2& status);
void set1867(tText device, double externalCalibrationTemperature, tStatus2& status);

/// The temperature of a session's calibration, one function for each family.
void KAPISonicSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);
void KAPIRowanSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);
void KAPIFieldNodeSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);

// The channels of a task, which must be locked. `channels` is one list text.
void performBridgeOffsetNullingCalibration(tTask* task, tText channels, tStatus2& status);
void performBridgeOffsetNullingCalibration(tTask* task, tText channels, uint32_t skipUnsupportedChannels,
                                           tStatus2& status);
void performThermocoupleLeadOffsetNullingCalibration(tTask* task, tText channels, uint32_t skipUnsupportedChannels,
                                                     tStatus2& status);
void performStrainShuntCalibration(tTask* task, tText channels, double shuntResistorValue,
                                   tShuntElementLocation location, uint32_t skipUnsupportedChannels, tStatus2& status);
void performStrainShuntCalibrationEx(tTask* task, tText channels, double shuntResistorValue,
                                     tShuntElementLocation location, tShuntCalSelect selection,
                                     tBridgeShuntCalSource source, uint32_t skipUnsupportedChannels, tStatus2& status);
void performBridgeShuntCalibration(tTask* task, tText channels, double shuntResistorValue,
                                   tShuntElementLocation location, double nominalBridgeResistance,
                                   uint32_t skipUnsupportedChannels, tStatus2& status);
void performBridgeShuntCalibrationEx(tTask* task, tText channels, double shuntResistorValue,
                                     tShuntElementLocation location, tShuntCalSelect selection,
                                     tBridgeShuntCalSource source, double nominalBridgeResistance,
                                     uint32_t skipUnsupportedChannels, tStatus2& status);

// The Strata calibration accessory.
void KAPIStrataConnectCalAccChannels(uint32_t calHandle, tText physicalChannels, tText connection, tStatus2& status);
void KAPIStrataDisconnectCalAccChannels(uint32_t calHandle, tStatus2& status);
void KAPIStrataSetCalAccBridgeOutput(uint32_t calHandle, double voltsPerVolt, tStatus2& status);
/// Outside any session.
void KAPIStrataGetPossibleCalAccConnections(tText device, tText physicalChannels, tVector<tWideString>& connections,
                                            tStatus2& status);

} // namespace nVDMSAI100
