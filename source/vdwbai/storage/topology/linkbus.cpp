// Cables.
#include "storage/road.h"

#include <korvo/chassisTopology.h>
#include <vdwbai/chassisTopology.h>

namespace nVDWBAI100 {

// No GUID goes in: the number is the only argument between the writer and the status, and the new
// GUID comes back through newObject.
int32_t KrvStorage_createLinkbusCable(uint32_t writer, uint32_t number, HostStringHandle newObject,
                                      HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NewGuid{newObject},
                        nVDMS100::nStorageSessionLinkbusCable::createLinkbusCable, number);
}

} // namespace nVDWBAI100
