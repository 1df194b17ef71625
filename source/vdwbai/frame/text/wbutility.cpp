#include "frame/text/wbutility.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/status/report.h"
#include "frame/text/nString.h"

#include <korvo/nameLists.h>

namespace nVDWBAI100 {

void requireSingleName(tAttributeID attribute, HostStringInput names, tWideString& name, tStatus2& status)
{
    convertHostStringToWideWithStatus(names, name, status);
    filterWhiteSpaceW(name, status);
    // Trimming would take the mark of a name that the filter cut short.
    checkAllocation(name, status);
    trimWhitespace(name, status);

    tVector<tWideString> entries;
    cpStringWcToVector(name, entries, status);
    checkAllocation(entries, status);
    if (entries.size() > 1) {
        tReport()
            .addAttribute(attribute)
            .add(kNameCountItem, static_cast<uint32_t>(entries.size()))
            .raise(kErrorMoreThanOneName, status);
    }
}

} // namespace nVDWBAI100
