// The wait of a blocking timing source in the framework's kernel component, and the reader of the status it reports.
#pragma once

#include "frame/status/status.h"

#include <korvo/library.h>

namespace nVDWBAI100 {

/// Waits through `proxy` for at most `*timeout` and fills `result`. The kernel's status, or its result code when it
/// reports no status, is merged into `status`; a failed call leaves only its own error, and a NULL `timeout` is
/// -200604 without a call. It takes no lock, and allocates only for the texts of a reported status.
void waitThroughKernelProxy(iKernelProxy& proxy, const uint32_t* timeout, KernelWaitResult& result, tStatus2& status);

} // namespace nVDWBAI100
