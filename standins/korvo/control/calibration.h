// Calibration: what each device keeps of it, its sessions, and its procedures.
#pragma once

#include "standins/korvo/control/core.h"

#include <string>
#include <vector>

// Calibration. Each device of the catalogue has a password for its external calibration, none until one is set, and
// the moments of its last self-calibration and external calibration, 0 at first. Each calibration stamps the next of
// the moments kFirstCalibration s, kFirstCalibration + 1 s, ..., each with the fraction kStampFraction. Whether a
// device supports calibration is its attribute 0x1860.
//
// A session of a device opens with its password, and is named by a handle from kFirstCalHandle up. A handle that is
// not open is kErrorUnknownCalibration, a wrong password kErrorWrongPassword, and a second session of one device
// kErrorDeviceInCalibration. A commit stamps the device's external calibration and gives it the temperature of the
// session, if it was given one, as its 0x1867; a cancel changes nothing. Every procedure checks its handle and goes
// to the journal, also when it is called with an error, which its line then starts with as "after <code>". Passwords
// never go to the journal.

namespace nStandIn::korvo::nCalibration {

constexpr int32_t kErrorUnknownCalibration = -290301;
constexpr int32_t kErrorWrongPassword = -290302;
constexpr int32_t kErrorDeviceInCalibration = -290303;

constexpr uint32_t kFirstCalHandle = 0xCA100001;
constexpr int64_t kFirstCalibration = 3'850'000'000;
constexpr uint64_t kStampFraction = 0x8000000000000001;

/// What the queries of adjustment points answer from now on: -10, 0 and 10 after a reset. A query of int32 points
/// answers them cut to whole numbers.
void scriptAdjustmentPoints(std::vector<double> points);
/// What an adjustment that completes a calibration sets its flag to from now on: 1 after a reset.
void scriptCompletion(uint32_t flag);

struct tCalibrationState {
    tSSTimeAbsolute lastSelfCalibration{};
    tSSTimeAbsolute lastExternalCalibration{};
    bool hasPassword = false;
};
/// Of a device of the catalogue; all 0 for another.
tCalibrationState calibrationOf(const std::string& device);
/// The handles of the sessions that are open, in rising order.
std::vector<uint32_t> openCalibrations();

} // namespace nStandIn::korvo::nCalibration

// Sonic calibration. The setup of the analog-output timebase always asks for the same frequency.

namespace nStandIn::korvo::nCalibration {

constexpr double kExpectedSonicAOTimebaseFrequency = 10'000'000.25;

} // namespace nStandIn::korvo::nCalibration

// The calibrations of a task's channels go to the journal, each with the task, under its lock. The Strata calibration
// accessory is connected, disconnected and given its bridge output in a session, which each of them checks before it
// goes to the journal. Any physical channels of a device of the catalogue can be connected through each of the
// kAccessoryConnections, and no channels through none; another device is the catalogue's error for it.

namespace nStandIn::korvo::nCalibration {

inline const std::vector<std::string> kAccessoryConnections = {
    "Open", "Short", "Positive reference", "Negative reference", "Bridge full", "Bridge half", "Shunt",
};

} // namespace nStandIn::korvo::nCalibration

// FieldNode calibration. An adjustment with error reporting in a session that is open writes these three into the
// caller's variables: its result, and the gain and offset errors that it found.

namespace nStandIn::korvo::nCalibration::nFieldNode {

constexpr double kResultValue = 0.875;
constexpr double kAsFoundGainError = 0.0025;
constexpr double kAsFoundOffsetError = -0.0125;

} // namespace nStandIn::korvo::nCalibration::nFieldNode
