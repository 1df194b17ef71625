// What the making of a task needs to know of the tasks that the next-generation edition has deployed.
//
// `application` may be NULL. No task's lock may be held.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

bool isTaskDeployed(const HostApplicationRef* application, const tWideString& name, tStatus2& status);

/// Merges what the import of a deployed task of that name reported.
void checkDeployedTaskStatus(const HostApplicationRef* application, const tWideString& name, tStatus2& importStatus);

} // namespace nVDWBAI100
