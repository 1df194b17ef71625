#include "attributes/wbgeneratedAttributes/objectName.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/text/nString.h"
#include "frame/text/targets.h"

#include <korvo/nameLists.h>

namespace nVDWBAI100 {

tWideString decoratedObjectName(tConfigSession session, const HostStringInput* name, tStatus2& status,
                                tManagerLookup lookup, tNameCleaning cleaning)
{
    tConfigSessionManager* manager =
        lookup == tManagerLookup::kFirst ? tConfigSessionManager::getInstance(status) : nullptr;
    tWideString decorated;
    convertHostStringToWideWithStatus(name ? *name : nullptr, decorated, status);
    if (cleaning == tNameCleaning::kTrimmed) {
        trimWhitespace(decorated, status);
    } else {
        filterWhiteSpaceW(decorated, status);
    }
    if (checkAllocation(decorated, status) && !hasTarget(decorated)) {
        if (lookup == tManagerLookup::kWhenNeeded) {
            manager = tConfigSessionManager::getInstance(status);
        }
        if (manager) {
            tWideString sessionText;
            manager->getURLForSession(session, sessionText, status);
            // A location cut short would name another store.
            checkAllocation(sessionText, status);
            require(decorated.append(sessionText), kErrorMemoryFull, status);
        }
    }
    return decorated;
}

} // namespace nVDWBAI100
