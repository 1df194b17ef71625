#pragma once

#include "frame/status/status.h"

namespace nVDWBAI100 {

/// Writes the explanation of `status` in Wirebench's language. The report names `task`, or else `taskName`; either may
/// be NULL, and so may `variable`. It cannot fail: at worst the handle keeps its old text.
void reportStatusToHost(const tStatus2& status, tTask* task, HostStringInput taskName, HostStringHandle* variable);

} // namespace nVDWBAI100
