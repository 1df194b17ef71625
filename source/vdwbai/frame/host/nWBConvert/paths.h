// Paths between Wirebench and the framework, which keeps a path as its file-system text. Wirebench makes one from the
// other, and its lack of memory is reported as the library's own.
#pragma once

#include "frame/host/manager.h"
#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// Makes the caller's path from a text. Wirebench's refusal becomes the status code by the merge rule, so one that is
/// no error leaves the path as it was; after any error the path is not-a-path.
void wideToHostPath(std::u16string_view text, HostPath* path, tStatus2& status, tWhere where = tWhere::current());

/// The file-system text of a path. A path that Wirebench has no such text for is -50150. Answers whether the text was
/// had.
bool hostPathToWide(HostPath path, tWideString& text, tStatus2& status, tWhere where = tWhere::current());

} // namespace nVDWBAI100
