#pragma once

#include "frame/system/synchronization.h"
#include "nextGen/tDeploymentRuntime.h"

namespace nVDWBAI100 {

/// The use of one application's deployment runtime, under the lock that all runtimes share.
///
/// The application's settings lead to its runtime. It is made when there is none, and destroyed at the end of the
/// access unless it holds a compiled name by then. No task's lock may be held when an access begins.
class [[nodiscard]] tDeploymentAccess {
public:
    /// `application` may be NULL. A failure at either end of the access goes into `status`.
    tDeploymentAccess(const HostApplicationRef* application, tStatus2& status);
    ~tDeploymentAccess();

    explicit operator bool() const { return _runtime != nullptr; }
    tDeploymentRuntime* operator->() const { return _runtime; }
    tDeploymentRuntime& operator*() const { return *_runtime; }

private:
    tGuard<tCriticalSection> _guard;
    HostApplicationRef _application;
    tStatus2& _status;
    uint32_t _token = 0;
    tDeploymentRuntime* _runtime;
};

} // namespace nVDWBAI100
