#include "version.h"

#include "frame/status/status.h"

#include <vdwbai/module.h>

namespace nVDWBAI100 {
namespace {

int32_t judgeRange(tSSVersion newest, tSSVersion oldest)
{
    if (newest.value < oldest.value) {
        return kErrorInvertedRange;
    }
    if (newest.value < kOldestCompatibleVersion.value) {
        return kErrorLibraryTooNew;
    }
    return oldest.value > kCurrentVersion.value ? kErrorLibraryTooOld : 0;
}

struct tVersionText {
    explicit tVersionText(tSSVersion version) { version.toString(text); }

    char text[tSSVersion::kTextSize];
};

void announceMismatch(tSSVersion newest, tSSVersion oldest, int32_t code, const char* component,
                      tWhere where = tWhere::current())
{
    const tCheck check{tCheck::kWarning, "CHECK(plxStatusIsNonfatal(status))", kComponentName, where.file_name(),
                       where.line()};
    if (!evalCheck(check)) {
        return;
    }
    notificationAction(check);
    continuationAction(check);

    const tVersionText desiredFrom(oldest);
    const tVersionText desiredTo(newest);
    const tVersionText installedFrom(kOldestCompatibleVersion);
    const tVersionText installedTo(kCurrentVersion);
    tTrace::putPrefix(check);
    if (component) {
        tTrace::putf("version check failed with status = %d. Component '%s' desires the range %s - %s however the "
                     "installed range is %s - %s",
                     code, component, desiredFrom.text, desiredTo.text, installedFrom.text, installedTo.text);
    } else {
        tTrace::putf("version check failed with status = %d. The calling component desires the range %s - %s however "
                     "the installed range is %s - %s",
                     code, desiredFrom.text, desiredTo.text, installedFrom.text, installedTo.text);
    }
    tTrace::endl();
}

} // namespace

tSSVersion getCurrentVersion(long& /*status*/)
{
    return kCurrentVersion;
}

tSSVersion getOldestCompatibleVersion(long& /*status*/)
{
    return kOldestCompatibleVersion;
}

void compareVersion(const tSSVersion& newest, const tSSVersion& oldest, long& status, const char* component)
{
    const int32_t code = judgeRange(newest, oldest);
    if (mergeRuleAccepts(static_cast<int32_t>(status), code)) {
        status = code;
        announceMismatch(newest, oldest, code, component);
    }
}

} // namespace nVDWBAI100
