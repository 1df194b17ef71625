// The hardware of a store: objects created through a writer's token and questions asked through any token, as for
// the other storage exports (`storage.h`).
//
// None of these is traced. An object is named by the 36-character text of its GUID; a creator writes the new object's
// GUID text into the caller's handle itself, and only when it succeeds. `errorText` receives the text of an error.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Devices, products, accessories and the sensor descriptions of physical channels. The numbers pass to the framework
// as they are; what they select is the framework's.

/// A device under `parent`.
int32_t KrvStorage_createDevice(uint32_t writer, HostStringInput parent, uint32_t number, HostStringHandle newID,
                                HostStringHandle errorText);
/// A product under `parent`.
int32_t KrvStorage_createProduct(uint32_t writer, HostStringInput parent, uint32_t number, HostStringHandle newID,
                                 HostStringHandle errorText);
/// An accessory under `parent` that depends on `dependency`.
int32_t KrvStorage_createAccessory(uint32_t writer, HostStringInput parent, HostStringInput dependency, uint32_t number,
                                   HostStringHandle newID, HostStringHandle errorText);
/// A module product under `parent` that depends on `dependency`.
int32_t KrvStorage_createModuleProduct(uint32_t writer, HostStringInput parent, HostStringInput dependency,
                                       uint32_t number, HostStringHandle newID, HostStringHandle errorText);
/// Gives the physical channel a virtual sensor description: every byte of `bitstream`, a last zero byte too.
int32_t KrvStorage_addVirtualTeds(uint32_t writer, HostStringInput physicalChannel, HostStringInput bitstream,
                                  HostStringHandle errorText);

// Each of these writes the framework's answer, 0 for no, also when the framework reports an error with it.

/// Whether the device supports Vane digitization.
int32_t KrvStorage_isVaneDigitizationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                               HostStringHandle errorText);
/// Whether the device can talk to sensor descriptions.
int32_t KrvStorage_isTedsCommunicationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                                HostStringHandle errorText);
/// Whether the device supports Brix digitization.
int32_t KrvStorage_isBrixDigitizationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                               HostStringHandle errorText);
/// Whether the device supports Brix communication.
int32_t KrvStorage_isBrixCommunicationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                                HostStringHandle errorText);
/// Makes the caller's array the device's resources of that kind.
int32_t KrvStorage_getDeviceResources(uint32_t token, HostStringInput device, int32_t kind,
                                      HostArrayHandle<uint32_t>* resources, HostStringHandle errorText);
/// Writes whether the physical channel has a sensor-description template, and the template's ID.
int32_t KrvStorage_getTedsTemplateID(uint32_t token, HostStringInput physicalChannel, uint32_t* answer,
                                     uint32_t* templateID, HostStringHandle errorText);
/// Whether the physical channel can be scanned for a sensor description.
int32_t KrvStorage_isChannelScannableForTeds(uint32_t token, HostStringInput physicalChannel, uint32_t* answer,
                                             HostStringHandle errorText);

/// Returns once the device of the store at `location` (empty for the default store) has loaded; it may block for as
/// long as the framework waits, and cannot be aborted.
int32_t KrvStorage_waitForDeviceToLoad(HostStringInput location, HostStringInput device, uint32_t number,
                                       HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
