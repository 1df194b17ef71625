// The observers of one task, which the task owns and frees with itself.
#pragma once

#include "standins/korvo/framework.h"

#include <korvo/observers.h>

#include <memory>

namespace nStandIn::korvo {

class tObserverManager final : public nVDMAS100::iObserverManager {
public:
    explicit tObserverManager(tTask& task) : _task(task) {}

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override
    {
        return nVDORB100::castAmong<nVDMAS100::iObserverManager>(this, id);
    }
    const nVDORB100::tClass* getClass(tStatus2& /*status*/) const override { return nullptr; }

    uint32_t addObserver(nVDMAS100::iObserver& observer, tStatus2& status) override;
    void removeObserver(uint32_t id, tStatus2& status) override;
    uint32_t isEventInUse(int32_t event, tStatus2& status) override;

    /// Tells each signal observer of one event, and answers how many there were. Needs the task's lock.
    int fire(uint64_t value);
    std::vector<uint32_t> ids() const;

private:
    tTask& _task;
    std::map<uint32_t, std::unique_ptr<nVDMAS100::iObserver>> _observers;
    uint32_t _made = 0;
};

} // namespace nStandIn::korvo
