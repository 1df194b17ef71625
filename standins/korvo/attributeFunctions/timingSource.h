// The attributes of the timing sources that tasks were configured as, by the sources' names.
#pragma once

#include "standins/korvo/tasks/attributeSet.h"
#include "standins/korvo/tasks/task.h"

namespace nStandIn::korvo {

/// What the framework knows of a source once `task` has been configured as it: its kind, and the settings of that
/// kind that the task holds.
std::shared_ptr<const tAttributeSet> newTimingSourceAttributes(const tSimulatedTask& task,
                                                               const tTimingSourceSettings& settings, tStatus2& status);
/// The task's change detection from now on, which a source of the task reports: the lines of each edge.
void noteChangeDetection(tTask* task, const tVector<tWideString>& rising, const tVector<tWideString>& falling);

void forgetChangeDetections();

/// The attributes of the source of that name, in any case; NULL when there is none.
std::shared_ptr<const tAttributeSet> findTimingSourceAttributes(std::u16string_view name);

} // namespace nStandIn::korvo
