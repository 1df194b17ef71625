// The system as a whole: the custom scales of the default store, the devices of the catalogue and the framework's
// version. The names of the saved tasks and of the global channels are the store's own functions.
#include "standins/korvo/attributeFunctions/named.h"
#include "standins/korvo/catalogue/catalogue.h"
#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {
namespace {

constexpr uint32_t kScalesAttribute = 0x1266;
constexpr uint32_t kDevicesAttribute = 0x193B;

std::vector<std::u16string> scaleNames(tStatus2& status)
{
    std::vector<std::u16string> names;
    for (const tStoredObject& scale : topObjects(openStore(u"", status)->snapshot(), kScaleClass)) {
        names.push_back(scale.name);
    }
    return names;
}

} // namespace

nVDMEL200::iAttribute* findSystemAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    std::vector<tAttributeRow> rows = {
        {tAttributeID{0x1272}, kFrameworkMajorVersion},
        {tAttributeID{0x1923}, kFrameworkMinorVersion},
        {tAttributeID{0x2F22}, kFrameworkUpdateVersion},
    };
    // Only the list that is asked for is made.
    if (id == kScalesAttribute) {
        rows.push_back({id, listOf(scaleNames(status), status)});
    } else if (id == kDevicesAttribute) {
        rows.push_back({id, listOf(catalogueDeviceNames(), status)});
    }
    return attributeForCall(owner, std::move(rows), id, status);
}

} // namespace nStandIn::korvo
