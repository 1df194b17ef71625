#pragma once

#include <vdwbai/types.h>

#include <korvo/taskSync.h>

namespace nVDWBAI100 {

/// A reference on a task's mutex, which keeps the task in memory, and optionally the lock itself.
class [[nodiscard]] tTaskLock {
public:
    tTaskLock() = default;
    tTaskLock(const tTaskLock&) = delete;
    tTaskLock& operator=(const tTaskLock&) = delete;
    ~tTaskLock() { release(); }

    // Both answer whether the task may be touched. Only one of them may be called before `release`.

    /// Never waits, so it serves a call that must get through while another thread blocks under the lock.
    [[nodiscard]] bool reference(tTask* task, tStatus2& status)
    {
        _mutex = tTaskSyncManager::getInstance().getTaskMutex(task, status);
        return status.isNotFatal();
    }

    [[nodiscard]] bool lock(tTask* task, tStatus2& status)
    {
        const bool usable = reference(task, status);
        if (_mutex) {
            _mutex->lock();
            _isLocked = true;
        }
        return usable;
    }

    void release()
    {
        if (_mutex) {
            if (std::exchange(_isLocked, false)) {
                _mutex->unlock();
            }
            std::exchange(_mutex, nullptr)->dropReference();
        }
    }

private:
    tMutexWrapper* _mutex = nullptr;
    bool _isLocked = false;
};

} // namespace nVDWBAI100
