#include "timing/tDoneStatusEventNotifier.h"

#include "frame/host/manager.h"

namespace nVDWBAI100 {

void tDoneStatusEventNotifier::done()
{
    const tStatus2 success;
    done(success);
}

/// Wirebench may leave a source text in the cluster, which is disposed here.
void tDoneStatusEventNotifier::done(const tStatus2& status)
{
    if (!canFire()) {
        return;
    }
    HostErrorCluster cluster{.status = status.isFatal(), .code = status.getCode(), .source = nullptr};
    void* data = &cluster;
    fire(tTaskEventKind::kDoneStatus, &data);
    if (cluster.source) {
        DSDisposeHandle(cluster.source);
    }
}

} // namespace nVDWBAI100
