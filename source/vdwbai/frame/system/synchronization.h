#pragma once

#include "frame/status/status.h"

#include <windows.h>

namespace nVDWBAI100 {

/// A recursive lock for process-wide state.
class tCriticalSection {
public:
    /// The lock stays unmade when `record` holds an error, or takes one here.
    explicit tCriticalSection(tPlainStatusRecord& record);
    tCriticalSection(const tCriticalSection&) = delete;
    tCriticalSection& operator=(const tCriticalSection&) = delete;
    ~tCriticalSection();

    // Both do nothing to a lock that was not made. Its owner reports the record instead of touching what it guards.
    void lock();
    void unlock();

private:
    CRITICAL_SECTION _section{};
    bool _initialised = false;
};

/// Holds a lock for its own lifetime.
template <class Lock>
class [[nodiscard]] tGuard {
public:
    explicit tGuard(Lock& lock) : _lock(lock) { _lock.lock(); }
    tGuard(const tGuard&) = delete;
    tGuard& operator=(const tGuard&) = delete;
    ~tGuard() { _lock.unlock(); }

private:
    Lock& _lock;
};

/// A lock that needs no construction and cannot fail. It is not recursive.
class tSlimLock {
public:
    void lock() { AcquireSRWLockExclusive(&_lock); }
    void unlock() { ReleaseSRWLockExclusive(&_lock); }

private:
    SRWLOCK _lock{};
};

} // namespace nVDWBAI100
