// The hardware of a store at the level of devices: devices, products, accessories and the sensor descriptions of
// physical channels, created through a session's writer and asked of its reader; and the hardware that is added to
// and deleted from the system's configuration by name.
#pragma once

#include <korvo/storage.h>

namespace nVDMS100 {

// A creator answers the new object's GUID. Each does nothing when the status holds an error.

namespace nStorageSessionDevice {
tSSGUID createDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, uint32_t number, tStatus2& status);

uint32_t isVaneDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                     tStatus2& status);
uint32_t isTedsCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                      tStatus2& status);
uint32_t isBrixDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                     tStatus2& status);
uint32_t isBrixCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                      tStatus2& status);
/// Appends the device's resources of that kind, and answers how many it has.
uint32_t getDeviceResources(const tStorageSessionReaderWithLock& reader, const tSSGUID& device, int32_t kind,
                            tVector<uint32_t>& resources, tStatus2& status);
} // namespace nStorageSessionDevice

namespace nStorageSessionMultiClass {
tSSGUID createProduct(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, uint32_t number, tStatus2& status);
tSSGUID createModuleProduct(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, const tSSGUID& dependency,
                            uint32_t number, tStatus2& status);
} // namespace nStorageSessionMultiClass

namespace nStorageSessionAccessory {
tSSGUID createAccessory(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, const tSSGUID& dependency,
                        uint32_t number, tStatus2& status);
} // namespace nStorageSessionAccessory

namespace nStorageSessionPhysicalChannel {
/// Every byte of `bitstream` counts, a last zero byte too.
void addVirtualTedsBitstream(tStorageSessionWriterWithLock& writer, const tWideString& physicalChannel,
                             const tString& bitstream, tStatus2& status);
/// Writes the template's ID, and answers whether the channel has one.
uint32_t getTedsTemplateID(const tStorageSessionReaderWithLock& reader, const tWideString& physicalChannel,
                           uint32_t& templateID, tStatus2& status);
uint32_t isChannelScannableForTeds(const tStorageSessionReaderWithLock& reader, const tWideString& physicalChannel,
                                   tStatus2& status);
} // namespace nStorageSessionPhysicalChannel

} // namespace nVDMS100

namespace nVDDCL100::nDeviceAccessor {

using nVDMDBG100::tStatus2;

/// Returns once the device of the store at `location` has loaded, or with the reason why it will not; it may take
/// as long as the framework waits.
void waitForDeviceToLoad(const nVDMS100::tURL& location, const tSSGUID& device, uint32_t number, tStatus2& status);

} // namespace nVDDCL100::nDeviceAccessor

namespace nVDMSAI100 {

// Brix chassis and modules of the system's hardware configuration, by name. Each reports only through the status.

void KAPIHardwareInvokeAddBrixChassis(const tWideString& first, const tWideString& second, uint32_t number,
                                      const tWideString& third, int32_t selector, tStatus2& status);
void KAPIHardwareInvokeDeleteBrixChassis(const tWideString& chassis, tStatus2& status);
void KAPIHardwareInvokeAddBrixModule(const tWideString& first, const tWideString& second, uint32_t number,
                                     const tWideString& third, const tWideString& fourth, int32_t selector,
                                     tWideString fifth, tStatus2& status);
void KAPIHardwareInvokeDeleteBrixModule(const tWideString& module, uint32_t number, tStatus2& status);

} // namespace nVDMSAI100
