// A task as a timing source of Wirebench's timed loops. The timing library calls a source on threads of its own and
// finally releases it; the source never outlives that call.
#pragma once

#include "frame/host/manager.h"
#include "frame/status/status.h"

#include <korvo/observers.h>
#include <wirebench/timingLibrary.h>

namespace nVDWBAI100 {

/// The environment in which the task runs, 2 when it cannot be read. The caller holds the task's lock.
uint32_t readEnvironment(tTask& task);

// The task's steps in which -200479 becomes -200740. The caller holds the task's lock.
void commitAsTimingSource(tTask& task, tStatus2& status, tWhere where = tWhere::current());
void startAsTimingSource(tTask& task, tStatus2& status, tWhere where = tWhere::current());

/// A plain timing source: the task's signal event runs the timed loop through the client's scheduler action. It
/// reports every error to the client and keeps none.
class tTimingSource final : public nVDWBTL100::iTimingSource, public tPlatformAllocated {
public:
    tTimingSource(HostRefnum refnum, tTask* task, uint32_t autoCleanup);
    ~tTimingSource() override;

    void release() override;
    void attach(nVDWBTL100::iTimingSourceClient* client) override;
    void commit() override;
    void start() override;
    void stop() override;
    void uncommit() override;

    // What a blocking source, which embeds a plain one, shares with it.

    /// Destroys or stops the task, but only while the refnum still names it and it is alive.
    void cleanupTask(tStatus2& status);
    bool hasObserver() const { return _observer != nullptr; }
    /// Takes `observer`, which may be NULL after a failed allocation, and hands it to the task's observer manager.
    /// The caller holds the task's lock.
    void registerObserver(tSignalEventObserverExpert* observer, tStatus2& status);
    /// Explains an error to the client, if there is one.
    void reportError(const tStatus2& status);

private:
    template <class Step>
    void runLocked(Step step);

    uint64_t _refnum;
    tTask* _task;
    uint32_t _autoCleanup;
    uint32_t _observerId = 0;
    nVDWBTL100::iTimingSourceClient* _client = nullptr;
    tOwnedHostString _errorText;
    tSignalEventObserverExpert* _observer = nullptr; ///< the observer manager's once it has an id
};

} // namespace nVDWBAI100
