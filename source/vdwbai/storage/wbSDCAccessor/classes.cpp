#include "storage/capabilitiesRoad.h"

#include <vdwbai/capabilitiesDatabase.h>

namespace nVDWBAI100 {

using nVDMS100::tCapabilitiesAccessor;

int32_t KrvSDC_getClassIDFromProductNumber(HostStringInput location, uint32_t productNumber, uint32_t* found,
                                           HostStringHandle classID, HostStringHandle errorText)
{
    // The class's text follows only a non-zero answer.
    return readLocation(location, errorText, Answer{found}, &tCapabilitiesAccessor::getClassIDFromProductNumber,
                        productNumber, GuidOut{classID, found});
}

int32_t KrvSDC_getClassIDsFromProductType(HostStringInput location, HostStringInput productType,
                                          HostStringArrayHandle* classIDs, HostStringHandle errorText)
{
    // How many there are is the list's length.
    return readLocation(location, errorText, NoAnswer{}, &tCapabilitiesAccessor::getClassIDsFromProductType,
                        NameText{productType}, GuidsOut{classIDs});
}

int32_t KrvSDC_getProductDisplayNamesFromClassID(HostStringInput location, HostStringInput classID,
                                                 HostStringArrayHandle* firstNames, HostStringArrayHandle* secondNames,
                                                 HostStringArrayHandle* classIDs, HostStringHandle errorText)
{
    return readLocation(location, errorText, NoAnswer{}, &tCapabilitiesAccessor::getProductDisplayNamesFromClassGUID,
                        GuidText{classID}, TextArrayOut{nullptr, firstNames}, TextArrayOut{nullptr, secondNames},
                        GuidsOut{classIDs});
}

int32_t KrvSDC_getPluginDevicesSupportingSimulation(HostStringInput location, HostStringArrayHandle* firstNames,
                                                    HostStringArrayHandle* secondNames, HostStringArrayHandle* classIDs,
                                                    HostStringHandle errorText)
{
    return readLocation(location, errorText, NoAnswer{}, &tCapabilitiesAccessor::getPluginDevicesThatSupportSimulation,
                        TextArrayOut{nullptr, firstNames}, TextArrayOut{nullptr, secondNames}, GuidsOut{classIDs});
}

int32_t KrvSDC_getSubClassGUIDsFromBaseClass(HostStringInput location, HostStringInput baseClassID,
                                             HostStringArrayHandle* classIDs, HostStringHandle errorText)
{
    return readClassCapabilities(location, GuidText{baseClassID}, errorText, NoAnswer{},
                                 &tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass, GuidsOut{classIDs});
}

} // namespace nVDWBAI100
