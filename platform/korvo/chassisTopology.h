// What a store's writer creates and configures above and around its devices: sensor-description interfaces, modular
// chassis and their modules, cables, carriers and their modules, and chassis of signal conditioning; and what a reader
// checks of them.
//
// Each function takes the writer or reader first and the status last, and does nothing when the status holds an error.
// A creator returns the new object's GUID. What the objects and numbers given stand for is the framework's.
#pragma once

#include <korvo/storage.h>

namespace nVDKVXA100 {

enum class tBrixChassisCommMode : uint32_t {};
enum class tBrixModuleDigitizationMode : uint32_t {};
enum class tVaneConnectorType : uint32_t {};

} // namespace nVDKVXA100

namespace nVDMS100 {

using nVDKVXA100::tBrixChassisCommMode;
using nVDKVXA100::tBrixModuleDigitizationMode;
using nVDKVXA100::tVaneConnectorType;

namespace nStorageSessionTEDSInterface {
tSSGUID createTEDSInterface(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                            tStatus2& status);
void configureTEDSInterfaceCommunication(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                                         const tSSGUID& other, uint32_t otherNumber, tStatus2& status);
} // namespace nStorageSessionTEDSInterface

namespace nStorageSessionMRack {
tSSGUID createMRackChassis(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                           tStatus2& status);
tSSGUID createRowanModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                          uint32_t number, tStatus2& status);
} // namespace nStorageSessionMRack

namespace nStorageSessionLinkbusCable {
tSSGUID createLinkbusCable(tStorageSessionWriterWithLock& writer, uint32_t number, tStatus2& status);
} // namespace nStorageSessionLinkbusCable

namespace nStorageSessionVane {
tSSGUID createVaneCarrier(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                          tStatus2& status);
tSSGUID createVaneModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                         uint32_t number, tStatus2& status);
void configureVaneCarrierConnectedDev(tStorageSessionWriterWithLock& writer, const tSSGUID& object,
                                      const tSSGUID& other, uint32_t number, tStatus2& status);
void addVaneModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tWideString& moduleType,
                   uint32_t number, tStatus2& status);

/// Appends the names of the module types that fit the connector.
void getSupportedVaneModules(const tStorageSessionReaderWithLock& reader, tVaneConnectorType connectorType,
                             tVector<tWideString>& moduleTypes, tStatus2& status);
/// Writes the three values that say how the module type supports analog input.
void getVaneModuleAISupportCapabilities(const tStorageSessionReaderWithLock& reader, const tWideString& moduleType,
                                        uint32_t& x, uint32_t& y, uint32_t& z, tStatus2& status);
uint32_t isVanePSU7PowerModuleOverloaded(const tStorageSessionReaderWithLock& reader, const tSSGUID& object,
                                         uint32_t number, tStatus2& status);
/// Reports what is wrong through the status alone.
void verifyVaneDualStageSlotConfiguration(const tStorageSessionReaderWithLock& reader, const tSSGUID& object,
                                          uint32_t number, tStatus2& status);
void verifyVaneConfiguration(const tStorageSessionReaderWithLock& reader, const tSSGUID& object, uint32_t& answer,
                             tStatus2& status);
} // namespace nStorageSessionVane

namespace nStorageSessionBrix {
tSSGUID createBrixChassis(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                          tStatus2& status);
tSSGUID createBrixModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                         uint32_t number, tStatus2& status);
void configureBrixChassisCommunication(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                                       const tSSGUID& other, tBrixChassisCommMode mode, uint32_t otherNumber,
                                       tStatus2& status);
void configureBrixModuleDigitizingDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& object,
                                         const tSSGUID& other, tBrixModuleDigitizationMode mode, tStatus2& status);
void configureBrixModuleConnectedDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& object,
                                        const tSSGUID& other, tStatus2& status);
} // namespace nStorageSessionBrix

namespace nStorageSessionRelayDeck {
tSSGUID createRelayDeckCarrier(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                               tStatus2& status);
tSSGUID createRelayDeckDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                              const tWideString& deviceName, tStatus2& status);
tSSGUID createRelayDeckCard(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                            uint32_t number, const tSSGUID& third, const tWideString& cardName, tStatus2& status);
} // namespace nStorageSessionRelayDeck

} // namespace nVDMS100
