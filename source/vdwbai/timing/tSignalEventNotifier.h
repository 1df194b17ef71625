#pragma once

#include "timing/tTaskEventTarget.h"

namespace nVDWBAI100 {

/// Fires the signal event of a task's reference, without data, once for each time that the signal occurred.
class tSignalEventNotifier final : private tTaskEventTarget, public virtual iSignalEventAction {
public:
    explicit tSignalEventNotifier(tTask* task) : tTaskEventTarget(task) {}

    void action(const uint64_t& count) override;
};

} // namespace nVDWBAI100
