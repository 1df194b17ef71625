// What a device supports and has, asked through any token; and the wait for a device to load.
#include "storage/road.h"

#include <korvo/topology.h>
#include <vdwbai/hardwareTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100;

int32_t KrvStorage_isVaneDigitizationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                               HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionDevice::isVaneDigitizationSupported,
                       GuidText{device});
}

int32_t KrvStorage_isTedsCommunicationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                                HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionDevice::isTedsCommunicationSupported,
                       GuidText{device});
}

int32_t KrvStorage_isBrixDigitizationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                               HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionDevice::isBrixDigitizationSupported,
                       GuidText{device});
}

int32_t KrvStorage_isBrixCommunicationSupported(uint32_t token, HostStringInput device, uint32_t* answer,
                                                HostStringHandle errorText)
{
    return readStorage(token, errorText, Answer{answer}, nStorageSessionDevice::isBrixCommunicationSupported,
                       GuidText{device});
}

int32_t KrvStorage_getDeviceResources(uint32_t token, HostStringInput device, int32_t kind,
                                      HostArrayHandle<uint32_t>* resources, HostStringHandle errorText)
{
    // How many there are is the length of the list.
    return readStorage(token, errorText, NoAnswer{}, nStorageSessionDevice::getDeviceResources, GuidText{device}, kind,
                       ArrayVariableOut<uint32_t>{nullptr, resources});
}

int32_t KrvStorage_waitForDeviceToLoad(HostStringInput location, HostStringInput device, uint32_t number,
                                       HostStringHandle errorText)
{
    return readLocation(location, errorText, NoAnswer{}, nVDDCL100::nDeviceAccessor::waitForDeviceToLoad,
                        GuidText{device}, number);
}

} // namespace nVDWBAI100
