#pragma once

#include "frame/status/status.h"

namespace nVDWBAI100 {

/// While it lives, Wirebench's abort button aborts the task. It belongs around a call that may block.
class [[nodiscard]] tWBAbortRegistrar {
public:
    tWBAbortRegistrar(tTask* task, tStatus2& status) : _isRegistered(registerWBAbortProc(task, status)) {}

    /// A transfer of a single sample is too short to be worth two calls into Wirebench.
    tWBAbortRegistrar(tTask* task, uint32_t samples, tStatus2& status)
        : _isRegistered(samples >= 2 && registerWBAbortProc(task, status))
    {}

    tWBAbortRegistrar(const tWBAbortRegistrar&) = delete;
    tWBAbortRegistrar& operator=(const tWBAbortRegistrar&) = delete;

    ~tWBAbortRegistrar()
    {
        if (_isRegistered) {
            unregisterWBAbortProc();
        }
    }

private:
    static bool registerWBAbortProc(tTask* task, tStatus2& status);
    static void unregisterWBAbortProc();

    const bool _isRegistered;
};

} // namespace nVDWBAI100
