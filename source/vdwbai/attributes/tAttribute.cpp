#include "attributes/tAttribute.h"

#include "frame/status/report.h"

namespace nVDWBAI100 {

void addContextToStatusDescription(iStatusDescription& description, const tWideString& context)
{
    using nVDORB100::classCast;

    if (auto* older = classCast<nVDMSTS100::tGenericStatusDescription>(&description)) {
        const auto isContext = [](const auto& entry) {
            return entry.usageType == kContextItem || entry.usageType == kOtherContextItem;
        };
        if (std::ranges::none_of(older->getUsageAndDataTypeVector(), isContext)) {
            older->set(kContextItem, context);
        }
    } else if (auto* items = classCast<tStatus2Description>(&description)) {
        tStatus2 dropped;
        size_t index = 0;
        if (!items->findMatchingUsageType(kOtherContextItem, index, dropped, 0) &&
            !items->findMatchingUsageType(kContextItem, index, dropped, 0)) {
            items->addReportItem(kContextItem, tIntrinsicTypeReportable<tWideString>(context, dropped), dropped);
        }
    }
}

} // namespace nVDWBAI100
