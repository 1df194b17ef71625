// The entry point that Windows calls. It runs the phases of ssMain under the loader lock.
#include "../ssMain.h"
#include "../version.h"

#include "frame/status/status.h"

#include <windows.h>

#include <utility>

namespace nVDWBAI100 {
namespace {

bool isLoaded = false;
bool isAttached = false;

void logPhase(tModulePhase phase)
{
    pkgModulePackageEventLog(phase, "vdwbai_nr_utf8.dll", kBuildDescription, "ssMain", ssMain);
}

/// Answers whether `code` lets the loader go on, and logs it when it does not.
bool succeeded(int32_t code, HINSTANCE instance, const char* format, tWhere where = tWhere::current())
{
    constexpr uint32_t kErrorLevel = 10;

    if (code >= 0) {
        return true;
    }
    char path[MAX_PATH] = {};
    const bool hasPath = GetModuleFileNameA(instance, path, sizeof path) != 0;
    char location[MAX_PATH];
    plxSNPrintf(location, sizeof location, "%s:%u - ", where.file_name(), where.line());
    _plxLogEvent("rtpack32u", location, kErrorLevel, "", format, hasPath ? path : "Unknown", code);
    return false;
}

bool attachProcess(HINSTANCE instance)
{
    const auto runPhase = [instance](tModulePhase phase) {
        logPhase(phase);
        return succeeded(ssMain(phase), instance, "DllMain(DLL_PROCESS_ATTACH) of %s failed with status %d\n");
    };
    isLoaded = runPhase(kPhaseLoad);
    isAttached = isLoaded && runPhase(kPhaseProcessAttach);
    return isAttached;
}

/// Also follows an attach that failed, and undoes only the phases that succeeded.
void detachProcess()
{
    if (std::exchange(isAttached, false)) {
        ssMain(kPhaseProcessDetach);
        logPhase(kPhaseProcessDetach);
    }
    if (std::exchange(isLoaded, false)) {
        ssMain(kPhaseUnload);
        logPhase(kPhaseUnload);
    }
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved);

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return attachProcess(instance);
    case DLL_THREAD_ATTACH:
        return succeeded(ssMain(kPhaseThreadAttach), instance,
                         "DllMain(DLL_THREAD_ATTACH) of %s failed with status %d\n");
    case DLL_THREAD_DETACH:
        ssMain(kPhaseThreadDetach);
        return TRUE;
    case DLL_PROCESS_DETACH:
        detachProcess();
        return TRUE;
    default:
        return TRUE;
    }
}

} // namespace nVDWBAI100
