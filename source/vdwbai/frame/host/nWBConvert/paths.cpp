#include "frame/host/nWBConvert/paths.h"

#include "frame/host/nWBConvert/strings.h"

namespace nVDWBAI100 {
namespace {

int32_t codeOfFailure(HostError result, int32_t otherwise)
{
    return result == kHostOutOfMemory ? kErrorMemoryFull : otherwise;
}

} // namespace

void wideToHostPath(std::u16string_view text, HostPath* path, tStatus2& status, tWhere where)
{
    // Wirebench is not asked to make a path of what a failure left.
    if (status.isNotFatal()) {
        tOwnedHostString bytes;
        convertWideToHostStringWithStatus(text, bytes.variable(), status);
        if (status.isNotFatal()) {
            const HostError result = FStringToPath(bytes.get(), path);
            setStatus(status, codeOfFailure(result, result), where);
        }
    }
    if (status.isFatal()) {
        *path = FNotAPath(*path);
    }
}

bool hostPathToWide(HostPath path, tWideString& text, tStatus2& status, tWhere where)
{
    if (status.isFatal()) {
        return false;
    }
    tOwnedHostString bytes;
    if (const HostError result = FPathToFileSystemDSString(path, bytes.variable()); result != kHostNoError) {
        setStatus(status, codeOfFailure(result, kErrorSoftwareFault), where);
        return false;
    }
    convertHostStringToWideWithStatus(bytes.get(), text, status);
    return status.isNotFatal();
}

} // namespace nVDWBAI100
