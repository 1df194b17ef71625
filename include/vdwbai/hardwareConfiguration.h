// Brix chassis and modules of the system's hardware configuration, added and deleted by name, without a store's
// token. None of these is traced.
//
// Every text is the address of the caller's handle variable, and reaches the framework trimmed of white space at both
// ends; a NULL address or handle is the empty text. The error text goes into the handle that `errorText` holds, or
// into a new one that the caller's variable receives.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Adds a Brix chassis.
int32_t KrvHardwareInvokeAddBrixChassis(const HostStringInput* first, const HostStringInput* second, uint32_t number,
                                        const HostStringInput* third, int32_t selector, HostStringHandle* errorText);
/// Deletes a Brix chassis.
int32_t KrvHardwareInvokeDeleteBrixChassis(const HostStringInput* chassis, HostStringHandle* errorText);
/// Adds a Brix module.
int32_t KrvHardwareInvokeAddBrixModule(const HostStringInput* first, const HostStringInput* second, uint32_t number,
                                       const HostStringInput* third, const HostStringInput* fourth, int32_t selector,
                                       const HostStringInput* fifth, HostStringHandle* errorText);
/// Deletes a Brix module.
int32_t KrvHardwareInvokeDeleteBrixModule(const HostStringInput* module, uint32_t number, HostStringHandle* errorText);

} // extern "C"
} // namespace nVDWBAI100
