// Devices, products, module products and accessories, created through a writer.
#include "storage/road.h"

#include <korvo/topology.h>
#include <vdwbai/hardwareTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100;

int32_t KrvStorage_createDevice(uint32_t writer, HostStringInput parent, uint32_t number, HostStringHandle newID,
                                HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newID}, nStorageSessionDevice::createDevice, GuidText{parent},
                        number);
}

int32_t KrvStorage_createProduct(uint32_t writer, HostStringInput parent, uint32_t number, HostStringHandle newID,
                                 HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newID}, nStorageSessionMultiClass::createProduct, GuidText{parent},
                        number);
}

int32_t KrvStorage_createAccessory(uint32_t writer, HostStringInput parent, HostStringInput dependency, uint32_t number,
                                   HostStringHandle newID, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newID}, nStorageSessionAccessory::createAccessory, GuidText{parent},
                        GuidText{dependency}, number);
}

int32_t KrvStorage_createModuleProduct(uint32_t writer, HostStringInput parent, HostStringInput dependency,
                                       uint32_t number, HostStringHandle newID, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newID}, nStorageSessionMultiClass::createModuleProduct,
                        GuidText{parent}, GuidText{dependency}, number);
}

} // namespace nVDWBAI100
