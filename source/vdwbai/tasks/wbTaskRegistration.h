// Task references: Wirebench sessions whose value is a framework task.
#pragma once

#include "frame/status/status.h"
#include "tasks/taskReferenceClass.h"

#include <korvo/taskCreation.h>

namespace nVDWBAI100 {

/// The task behind a refnum; NULL when it has none or is not known.
tTask* findSessionTask(HostRefnum refnum);

/// Lets the framework register a task with Wirebench while it makes one, or unregister it while it destroys one.
/// It lives on the stack for that one call.
class tTaskRegistrationCallback final : public virtual iTaskRegistrar {
public:
    /// For a new reference, whose refnum Wirebench writes to `*refnum`.
    tTaskRegistrationCallback(HostRefnum* refnum, bool autoCleanup);
    /// For a reference that exists.
    explicit tTaskRegistrationCallback(HostRefnum refnum);

    void registerTask(const tWideString& name, tTask* task, tStatus2& status) override;
    /// Acts even when the status holds an error.
    void unregisterTask(tStatus2& status) override;

private:
    uint64_t _refObjPtr;
    uint32_t _registrationMode;
};

} // namespace nVDWBAI100
