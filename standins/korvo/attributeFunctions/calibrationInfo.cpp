// What a device of the catalogue knows of its calibration.
#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/catalogue/catalogue.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findCalibrationInfoAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    tCatalogueDevice* const device = findCatalogueDevice(*owner.name, status);
    return device ? device->calibration.find(id) : nullptr;
}

} // namespace nStandIn::korvo
