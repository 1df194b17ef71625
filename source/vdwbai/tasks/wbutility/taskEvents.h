#pragma once

#include "frame/status/status.h"

namespace nVDWBAI100 {

/// Has Wirebench drop the events of the task's reference that it has not delivered yet.
void flushPendingTaskEvents(tTask* task, tPlainStatusRecord& record);

} // namespace nVDWBAI100
