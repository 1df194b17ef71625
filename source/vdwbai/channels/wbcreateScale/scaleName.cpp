/*
 * Trims a scale's name and adds the application's store when the target asks and the name carries
 * none.
 */
#include "channels/wbcreateScale/scaleName.h"

namespace nVDWBAI100 {

tWideString ScaleName::toFramework(tStatus2& status) const
{
    tWideString name = Text{"scaleName", handle, kTrimmed}.toFramework(status);
    if (target.isDecorated && !hasTarget(name)) {
        decorateScaleName(target.application, name, status);
    }
    return name;
}

} // namespace nVDWBAI100
