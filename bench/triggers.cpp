// Software triggers may be sent in a loop. The direct side locks the task and sends the trigger, as the export does
// around its own steps.
#include "bench.h"

#include "frame/tTaskLock.h"

#include <korvo/triggers.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;

namespace nBench {
namespace {

constexpr tSoftwareTrigger kAdvanceTrigger{12488};

int32_t sendDirectly(tTask* task)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        KAPISendSoftwareTrigger(task, kAdvanceTrigger, status);
    }
    return status.getCode();
}

} // namespace

void measureTriggers(tResults& results)
{
    HostRefnum refnum{};
    check(KrvCreateTask140(nullptr, &refnum, nullptr, nullptr, true, nullptr, nullptr));
    void* session = nullptr;
    nWirebench::UDCookieToSesn(refnum, &session);
    auto* task = static_cast<tTask*>(session);

    const auto exported = [&] { return KrvSendSoftwareTrigger(task, kAdvanceTrigger, nullptr); };
    compare(results, "KrvSendSoftwareTrigger", 1.5, 50000, exported, [&] { return sendDirectly(task); });
    countAllocations(results, "KrvSendSoftwareTrigger", exported);
}

} // namespace nBench
