#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {

int32_t KrvStorage_save(uint32_t writer, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, &tStorageSessionWriterWithLock::save);
}

int32_t KrvStorage_autoSelectSimulationFlags(uint32_t writer, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, &tStorageSessionWriterWithLock::autoSelectSimulationFlags);
}

int32_t KrvStorage_setName(uint32_t writer, HostStringInput object, HostStringInput name, uint32_t option,
                           HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, &tStorageSessionWriterWithLock::setName, GuidText{object},
                        NameText{name}, option);
}

int32_t KrvStorage_setToSimulated(uint32_t writer, HostStringInput object, HostStringHandle errorText)
{
    // Nothing clears the mark.
    constexpr uint32_t kSimulated = 1;
    return writeStorage(writer, errorText, NoAnswer{}, &tStorageSessionWriterWithLock::setSimulation, GuidText{object},
                        kSimulated);
}

int32_t KrvStorage_deleteObject(uint32_t writer, HostStringInput object, uint32_t option, HostStringHandle errorText)
{
    return writeStorage(writer, errorText, NoAnswer{}, &tStorageSessionWriterWithLock::deleteObject, GuidText{object},
                        option);
}

} // namespace nVDWBAI100
