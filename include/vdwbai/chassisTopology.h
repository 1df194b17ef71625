// The hardware of a store above and around its devices: sensor-description interfaces, modular chassis and their
// modules, cables, carriers and their modules, chassis of signal conditioning and their modules, and relay decks.
//
// As the other storage exports: none is traced, the token comes first and `errorText` last. A creator or a
// configurator takes a writer's token; a question or a check takes a session's token or a writer's. An object is the
// text of its GUID, which the framework is handed even when it does not parse (it then does nothing), and a name is
// handed over as it stands. A creator writes the new object's GUID text into `newObject` itself, only on success. What
// the objects, numbers and answers stand for is the framework's; they pass unchanged.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Sensor-description interfaces.

/// Creates a sensor-description interface of `object`.
int32_t KrvStorage_createTEDSInterface(uint32_t writer, HostStringInput object, uint32_t number,
                                       HostStringHandle newObject, HostStringHandle errorText);
/// Says how an interface communicates with `other`.
int32_t KrvStorage_configureTEDSInterfaceCommunication(uint32_t writer, HostStringInput object, uint32_t number,
                                                       HostStringInput other, uint32_t otherNumber,
                                                       HostStringHandle errorText);

// Modular chassis.

/// Creates a modular chassis of `object`.
int32_t KrvStorage_createMRackChassis(uint32_t writer, HostStringInput object, uint32_t number,
                                      HostStringHandle newObject, HostStringHandle errorText);
/// Creates a module of a modular chassis.
int32_t KrvStorage_createRowanModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText);

// Cables.

/// Creates a cable; it converts nothing but the new object's GUID.
int32_t KrvStorage_createLinkbusCable(uint32_t writer, uint32_t number, HostStringHandle newObject,
                                      HostStringHandle errorText);

// Carriers and their modules.

/// Creates a carrier of `object`.
int32_t KrvStorage_createVaneCarrier(uint32_t writer, HostStringInput object, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText);
/// Creates a module of a carrier.
int32_t KrvStorage_createVaneModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                    HostStringHandle newObject, HostStringHandle errorText);
/// Says which device a carrier is connected to.
int32_t KrvStorage_configureVaneCarrierConnectedDev(uint32_t writer, HostStringInput object, HostStringInput other,
                                                    uint32_t number, HostStringHandle errorText);
/// Replaces the caller's array by the names of the module types that fit the connector type: none for an unknown one.
int32_t KrvStorage_getVaneModuleTypes(uint32_t token, uint32_t connectorType, HostStringArrayHandle* moduleTypes,
                                      HostStringHandle errorText);
/// Adds a module of the type named to a carrier.
int32_t KrvStorage_addVaneModule(uint32_t writer, HostStringInput object, HostStringInput moduleType, uint32_t number,
                                 HostStringHandle errorText);
/// Writes the three values that say how a module type supports analog input.
int32_t KrvStorage_getVaneModuleAISupportCapabilities(uint32_t token, HostStringInput moduleType, uint32_t* x,
                                                      uint32_t* y, uint32_t* z, HostStringHandle errorText);
/// Writes whether a carrier's power module is overloaded.
int32_t KrvStorage_checkVanePSU7Overload(uint32_t token, HostStringInput object, uint32_t number, uint32_t* answer,
                                         HostStringHandle errorText);
/// Answers what is wrong with the dual-stage slots of a carrier through the code alone.
int32_t KrvStorage_verifyVaneDualStageSlotConfiguration(uint32_t token, HostStringInput object, uint32_t number,
                                                        HostStringHandle errorText);
/// Writes what the framework answers of a carrier's configuration.
int32_t KrvStorage_verifyVaneConfiguration(uint32_t token, HostStringInput object, uint32_t* answer,
                                           HostStringHandle errorText);

// Chassis of signal conditioning and their modules.

/// Creates a chassis of `object`.
int32_t KrvStorage_createBrixChassis(uint32_t writer, HostStringInput object, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText);
/// Creates a module of a chassis.
int32_t KrvStorage_createBrixModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                    HostStringHandle newObject, HostStringHandle errorText);
/// Says how a chassis communicates with `other`, in a mode of `tBrixChassisCommMode`.
int32_t KrvStorage_configureBrixChassisCommunication(uint32_t writer, HostStringInput object, uint32_t number,
                                                     HostStringInput other, uint32_t mode, uint32_t otherNumber,
                                                     HostStringHandle errorText);
/// Says which device digitizes a module, in a mode of `tBrixModuleDigitizationMode`.
int32_t KrvStorage_configureBrixModuleDigitizingDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                                       uint32_t mode, HostStringHandle errorText);
/// Says which device a module is connected to.
int32_t KrvStorage_configureBrixModuleConnectedDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                                      HostStringHandle errorText);

// Relay decks.

/// Creates a relay-deck carrier of `object`.
int32_t KrvStorage_createRelayDeckCarrier(uint32_t writer, HostStringInput object, uint32_t number,
                                          HostStringHandle newObject, HostStringHandle errorText);
/// Creates a relay-deck device of that name.
int32_t KrvStorage_createRelayDeckDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                         HostStringInput deviceName, HostStringHandle newObject,
                                         HostStringHandle errorText);
/// Creates a relay-deck card of that name.
int32_t KrvStorage_createRelayDeckCard(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                       HostStringInput third, HostStringInput cardName, HostStringHandle newObject,
                                       HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
