// A task's watchdog and logging, which only the journal keeps, and the sizes of its buffers, which the buffer
// attributes show.
#include "standins/korvo/tasks/task.h"

#include <korvo/taskSetup.h>

using namespace nStandIn::korvo;

namespace nVDMSAI100 {

void WatchdogControl(tTask* task, uint32_t action, tStatus2& status)
{
    journalTask(status, task, action);
}

void WatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tStatus2& status)
{
    journalTask(status, task, action, incomingStatus);
}

void CfgWatchdogAOExpirStates(tTask* task, const tVector<tWideString>& channels, const tVector<double>& values,
                              const tVector<tWatchdogAOExpirState>& states, tStatus2& status)
{
    journalTask(status, task, channels, values, states);
}

void CfgWatchdogCOExpirStates(tTask* task, const tVector<tWideString>& channels,
                              const tVector<tWatchdogCOExpirState>& states, tStatus2& status)
{
    journalTask(status, task, channels, states);
}

void CfgWatchdogDOExpirStates(tTask* task, const tVector<tWideString>& channels, const tVector<tLevel>& states,
                              tStatus2& status)
{
    journalTask(status, task, channels, states);
}

void KAPIConfigureLogging(tTask* task, const tWideString& filePath, tLoggingMode mode, const tWideString& groupName,
                          tLoggingOperation operation, tStatus2& status)
{
    journalTask(status, task, filePath, mode, groupName, operation);
}

void KAPIStartNewFile(tTask* task, const tWideString& filePath, tStatus2& status)
{
    journalTask(status, task, filePath);
}

void KAPIInputBufferConfig(tTask* task, uint64_t size, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, size)) {
        use->input.attributes.set<uint64_t>(kInputBufferSizeAttribute, size);
    }
}

void KAPIOutputBufferConfig(tTask* task, uint64_t size, const tWideString& name, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, size, name)) {
        use->output.attributes.set<uint64_t>(kOutputBufferSizeAttribute, size);
    }
}

} // namespace nVDMSAI100
