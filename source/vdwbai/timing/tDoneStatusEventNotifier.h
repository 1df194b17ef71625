#pragma once

#include "timing/tTaskEventTarget.h"

namespace nVDWBAI100 {

/// Fires the done event of a task's reference, with the task's final status as an error cluster.
class tDoneStatusEventNotifier final : private tTaskEventTarget, public virtual iDoneEventAction {
public:
    explicit tDoneStatusEventNotifier(tTask* task) : tTaskEventTarget(task) {}

    void done() override;
    void done(const tStatus2& status) override;
};

} // namespace nVDWBAI100
