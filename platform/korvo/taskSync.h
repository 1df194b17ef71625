// The lock of a task.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

#include <atomic>

namespace nVDMSAI100 {

class tTask;

/// A task's mutex. It is not recursive. While a reference is held the task stays in memory, even if it is destroyed.
class tMutexWrapper {
public:
    void lock()
    {
        if (_contenders.fetch_add(1, std::memory_order_acq_rel) > 0) [[unlikely]] {
            waitForEvent();
        }
    }

    void unlock()
    {
        if (_contenders.fetch_sub(1, std::memory_order_acq_rel) > 1) [[unlikely]] {
            signalEvent();
        }
    }

    void dropReference() { _references.fetch_sub(1, std::memory_order_release); }

protected:
    std::atomic<int32_t> _references = 0;
    std::atomic<int32_t> _contenders = 0;

private:
    void waitForEvent();
    void signalEvent();
};

/// Both operations refuse a NULL or destroyed task without touching it, and neither waits for the task's lock.
class tTaskSyncManager {
public:
    static tTaskSyncManager& getInstance() { return _instance; }

    /// The mutex with a reference held, or NULL and an error.
    tMutexWrapper* getTaskMutex(tTask* task, tStatus2& status);
    void getTaskName(tTask* task, tWideString& name, tStatus2& status);

private:
    static tTaskSyncManager _instance;
};

} // namespace nVDMSAI100
