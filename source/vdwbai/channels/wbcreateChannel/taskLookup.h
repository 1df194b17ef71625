#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {

/// The task behind a refnum, made and registered first if the refnum has only a name so far. NULL when that fails; why
/// is not reported. `application` may be NULL. No task's lock may be held.
tTask* getTaskForChannelCreation(const HostApplicationRef* application, HostRefnum refnum);

} // namespace nVDWBAI100
