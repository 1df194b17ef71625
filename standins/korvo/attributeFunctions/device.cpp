// What a device of the catalogue is, offers and where it sits.
#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/catalogue/catalogue.h"

namespace nStandIn::korvo {

nVDMEL200::iAttribute* findDeviceAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    tCatalogueDevice* const device = findCatalogueDevice(*owner.name, status);
    return device ? device->identity.find(id) : nullptr;
}

} // namespace nStandIn::korvo
