#include "channels/wbcreateScale/targetNames.h"

#include "frame/text/caseInsensitive.h"
#include "tasks/wbutility/storageLocation.h"

namespace nVDWBAI100 {
namespace {

constexpr std::u16string_view kURLMark = u"::||::URL=";
constexpr std::u16string_view kHostMark = u"::||::hostname=";

} // namespace

void decorateScaleName(const HostApplicationRef* application, tWideString& name, tStatus2& status)
{
    tWideString location;
    getStorageLocationWithStatus(application, location, status);
    if (status.isFatal()) {
        return;
    }
    // The marker goes on also for an empty location, for the framework to know that the name was meant as it is.
    name.append(kURLMark);
    name.append(location);
    checkAllocation(name, status);
}

void splitDecoratedName(const tWideString& decorated, tWideString& target, tWideString& plain, tStatus2& status)
{
    // A name that the framework could not give back whole would be split short.
    checkAllocation(decorated, status);
    const std::u16string_view text = decorated;
    size_t end = text.size();
    target.clear();
    for (const std::u16string_view mark : {kURLMark, kHostMark}) {
        const ptrdiff_t found = findCaseInsensitive(text, 0, mark);
        if (found >= 0) {
            end = static_cast<size_t>(found);
            target.assign(text.substr(end + mark.size()));
            checkAllocation(target, status);
            break;
        }
    }
    if (&plain == &decorated) {
        plain.resize(end);
    } else {
        plain.assign(text.substr(0, end));
        checkAllocation(plain, status);
    }
}

} // namespace nVDWBAI100
