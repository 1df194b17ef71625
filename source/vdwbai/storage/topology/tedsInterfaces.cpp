// Sensor-description interfaces.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100::nStorageSessionTEDSInterface;

// NewGuid stands before the function because it receives the returned value; the wrappers after
// the function are its arguments.
int32_t KrvStorage_createTEDSInterface(uint32_t writer, HostStringInput object, uint32_t number,
                                       HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createTEDSInterface, GuidText{object}, number);
}

// GUIDs and numbers alternate: object, number, other, otherNumber. The two numbers share one type,
// as do the two GUID wrappers, so a wrong order would compile without a complaint.
int32_t KrvStorage_configureTEDSInterfaceCommunication(uint32_t writer, HostStringInput object, uint32_t number,
                                                       HostStringInput other, uint32_t otherNumber,
                                                       HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, configureTEDSInterfaceCommunication, GuidText{object}, number,
                        GuidText{other}, otherNumber);
}

} // namespace nVDWBAI100
