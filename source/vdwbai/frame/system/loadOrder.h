#pragma once

namespace nVDWBAI100 {

/// The `init_priority` of each process-wide object. They are built in this order before DllMain runs, and destroyed
/// in the reverse order after it has returned for the last time.
enum tLoadOrder {
    kLoadStorageLocation = 1000,
    kLoadStringPackClassNames,
    kLoadDeploymentRuntimeManager,
    kLoadCallTracingState,
    kLoadDebugTrace,
};

} // namespace nVDWBAI100
