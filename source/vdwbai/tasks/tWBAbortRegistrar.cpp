/*
 * Sets and clears the task's abort export as Wirebench's cleanup procedure for an abort, on behalf
 * of the registrar's constructors and destructor.
 */
#include "tasks/tWBAbortRegistrar.h"

#include "frame/host/manager.h"

#include <vdwbai/tasks.h>

namespace nVDWBAI100 {

bool tWBAbortRegistrar::registerWBAbortProc(tTask* task, tStatus2& status)
{
    if (status.isFatal()) {
        return false;
    }
    const auto procedure = reinterpret_cast<nWirebench::CleanupProc>(KrvAbortTaskFromWBAbortButton);
    if (RTSetCleanupProc(procedure, task, nWirebench::kCleanupOnAbort) != kHostNoError) {
        setStatus(tStatusScope(status), kErrorAbortButtonRefused);
        // False keeps the destructor from clearing a procedure that was never set.
        return false;
    }
    return true;
}

void tWBAbortRegistrar::unregisterWBAbortProc()
{
    RTSetCleanupProc(nullptr, nullptr, nWirebench::kCleanupOnAbort);
}

} // namespace nVDWBAI100
