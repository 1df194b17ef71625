// Modular chassis and their modules.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

using namespace nVDMS100::nStorageSessionMRack;

// The framework gets the writer, the object's GUID, the number and the status; what it returns
// reaches newObject through NewGuid.
int32_t KrvStorage_createMRackChassis(uint32_t writer, HostStringInput object, uint32_t number,
                                      HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createMRackChassis, GuidText{object}, number);
}

// Both texts are wrapped in GuidText, so the compiler would not notice if they changed places; the
// object has to stay first.
int32_t KrvStorage_createRowanModule(uint32_t writer, HostStringInput object, HostStringInput other, uint32_t number,
                                     HostStringHandle newObject, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject}, createRowanModule, GuidText{object}, GuidText{other},
                        number);
}

} // namespace nVDWBAI100
