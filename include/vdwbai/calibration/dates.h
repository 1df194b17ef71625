// The dates and temperatures that go with a device's calibration constants.
//
// The three accessors name a device of a configuration session, whose name is completed with the session's location
// unless it carries its own. Each serves its one attribute whatever ID it is given, and writes its error text
// through the caller's variable. The temperature setters work in an external-calibration session.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Writes the moment of the device's last self-calibration, unless `dateValue` is NULL.
int32_t get1862(tConfigSession session, const HostStringInput* activeDevice, tAttributeID uniqueID,
                HostTimeStamp* dateValue, HostStringHandle* errorText);
/// Writes the moment of the device's last external calibration, unless `dateValue` is NULL.
int32_t get1865(tConfigSession session, const HostStringInput* activeDevice, tAttributeID uniqueID,
                HostTimeStamp* dateValue, HostStringHandle* errorText);
/// Records the temperature of the device's external calibration; a NULL `value` is refused.
int32_t set1867(tConfigSession session, const HostStringInput* activeDevice, tAttributeID attributeID,
                const double* value, HostStringHandle* errorText);

/// Gives the session's calibration of a Sonic device its temperature, which a commit keeps.
int32_t KrvSonicSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText);
/// The same for a Rowan module.
int32_t KrvRowanSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText);
/// The same for a FieldNode module.
int32_t KrvFieldNodeSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText);
}
} // namespace nVDWBAI100
