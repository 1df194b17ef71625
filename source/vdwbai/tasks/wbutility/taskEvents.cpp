#include "tasks/wbutility/taskEvents.h"

#include "frame/host/manager.h"
#include "tasks/taskReferenceClass.h"

#include <vdwbai/utilities.h>

namespace nVDWBAI100 {

void flushPendingTaskEvents(tTask* task, tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return;
    }
    const auto flush = OPTIONAL_HOST_SYMBOL(OMFlushPendingEvents);
    if (require(flush != nullptr, kErrorEventsNotSupported, record)) {
        flush(task, nWirebench::kSessionClassConstant, kTaskKindText.handle(), kTaskClassText.handle());
    }
}

bool hostDeliversTaskEvents()
{
    return OPTIONAL_HOST_SYMBOL(UDRegisterSesnKind) && OPTIONAL_HOST_SYMBOL(OMFlushPendingEvents);
}

uint32_t areEventsSupported()
{
    return hostDeliversTaskEvents();
}

} // namespace nVDWBAI100
