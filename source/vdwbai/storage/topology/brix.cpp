// Chassis of signal conditioning and their modules.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100::nStorageSessionBrix;

// The object's text becomes a GUID before the call, and the GUID that the framework returns goes
// to newObject through NewGuid. When the writer token is unknown, no argument is converted and the
// framework is not called.
int32_t KrvStorage_createBrixChassis(uint32_t writer, HostStringInput object, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createBrixChassis, GuidText{object}, number);
}

// The object is converted before the other, and the framework receives the writer, both GUIDs, the
// number and the status in that order.
int32_t KrvStorage_createBrixModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                    HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createBrixModule, GuidText{object}, GuidText{other},
                        number);
}

// The framework's order is kept here: the number stands between the two GUIDs, and otherNumber
// comes last, after the mode. Both numbers are uint32_t, so swapping them would still compile.
int32_t KrvStorage_configureBrixChassisCommunication(uint32_t writer, HostStringInput object, uint32_t number,
                                                     HostStringInput other, uint32_t mode, uint32_t otherNumber,
                                                     HostStringHandle errorText)
{
    // The mode is only wrapped in the framework's type; its range is not checked here.
    return writeStorage(writer, errorText, NoAnswer{}, configureBrixChassisCommunication, GuidText{object}, number,
                        GuidText{other}, tBrixChassisCommMode{mode}, otherNumber);
}

// Nothing is returned by the framework function, hence NoAnswer; the outcome is left in the status
// alone.
int32_t KrvStorage_configureBrixModuleDigitizingDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                                       uint32_t mode, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, configureBrixModuleDigitizingDevice, GuidText{object},
                        GuidText{other}, tBrixModuleDigitizationMode{mode});
}

// This takes the same two GUIDs as the digitizing device's export, but no mode.
int32_t KrvStorage_configureBrixModuleConnectedDevice(uint32_t writer, HostStringInput object, HostStringInput other,
                                                      HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, configureBrixModuleConnectedDevice, GuidText{object},
                        GuidText{other});
}

} // namespace nVDWBAI100
