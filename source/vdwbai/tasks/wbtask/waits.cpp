#include "frame/tEntryCall.h"
#include "tasks/tWBAbortRegistrar.h"

#include <vdwbai/tasks.h>

#include <korvo/task.h>
#include <korvo/taskControl.h>

#include <bit>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tTimestampEvent> kTimestampEventNames[] = {
    {tTimestampEvent::kReferenceTrigger, "ReferenceTrigger"},
    {tTimestampEvent::kStartTrigger, "StartTrigger"},
    {tTimestampEvent::kArmStartTrigger, "ArmStartTrigger"},
    {tTimestampEvent::kFirstSample, "FirstSample"},
};

void waitForNextSampleClock(tTask& task, double timeout, uint32_t& isLate, tStatus2& status)
{
    if (!task.waitForNextSampleClockExpert) {
        task.initializeWaitForNextSampleClockExperttInterface(status);
    }
    if (task.waitForNextSampleClockExpert) {
        task.waitForNextSampleClockExpert->wait(timeout, isLate, status);
    }
}

} // namespace

int32_t KrvWaitUntilDone(tTask* task, double timeoutInSec, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, Value{"timeoutInSec", timeoutInSec});

    if (call.lockTask()) {
        const tWBAbortRegistrar abortButton(task, call.status());
        KAPIWaitUntilDone(task, timeoutInSec, call.status());
    }
    return call.finish();
}

int32_t KrvWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, HostTimeStamp* time,
                                 HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, NamedValue{"timestampEventStr", kTimestampEventNames, event},
                     Value{"timeout", timeout});

    if (requirePointer(time, call.status())) {
        tSSTimeAbsolute stamp{};
        if (call.lockTask()) {
            const tWBAbortRegistrar abortButton(task, call.status());
            KAPIWaitForValidTimestamp(task, event, timeout, stamp, call.status());
        }
        *time = std::bit_cast<HostTimeStamp>(stamp);
    }
    return call.finish(TimeStamp{"absoluteTime", time});
}

int32_t KrvWaitForNextSampleClock(tTask* task, double timeoutInSec, HostBoolean* isLate, HostStringHandle errorText)
{
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, Value{"timeoutInSec", timeoutInSec});

    uint32_t late = 0;
    if (call.lockTask()) {
        waitForNextSampleClock(*task, timeoutInSec, late, call.status());
    }
    call.unlockTask();
    if (isLate) {
        *isLate = late != 0;
    }
    return call.finish(Pointee{"*isLateValue", isLate});
}

} // namespace nVDWBAI100
