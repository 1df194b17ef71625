#pragma once

#include "timing/tTaskEventTarget.h"

namespace nVDWBAI100 {

/// Fires an every-N-samples event of a task's reference, with the number of samples, once for each time that they
/// passed.
class tEveryNSamplesEventNotifier final : private tTaskEventTarget, public virtual iEveryNSamplesEventAction {
public:
    /// `kind` is one of the two every-N-samples kinds.
    tEveryNSamplesEventNotifier(tTask* task, tTaskEventKind kind) : tTaskEventTarget(task), _kind(kind) {}

    void action(const uint64_t& count, const uint32_t& samples) override;

private:
    tTaskEventKind _kind;
};

} // namespace nVDWBAI100
