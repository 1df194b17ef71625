#include "ssMain.h"

#include "frame/language/tWBLEXIStringPackClassNameAccessor.h"
#include "frame/system/library.h"

#include <vdwbai/module.h>

#include <korvo/module.h>

namespace nVDWBAI100 {
namespace {

int32_t handleModulePhase(uint32_t phase)
{
    tStatus2 status;
    if (phase == kPhaseProcessAttach) {
        // The framework and Wirebench keep pointers into this library, so it pins itself until the process ends.
        loadLibrary(kComponentName, tStatusScope(status)).detach();
        tConstCache::verifyCacheCreation(status);
        verifyStringPackClassNames(status);
    } else if (phase == kPhaseProcessDetach) {
        hideLeaks(status);
    }
    return status.getCode();
}

} // namespace

int32_t ssMain(uint32_t phase)
{
    return handleModulePhase(phase);
}

int32_t clearCaches()
{
    return 0;
}

[[gnu::alias("clearCaches")]] int32_t KrvGetTaskID();

} // namespace nVDWBAI100
