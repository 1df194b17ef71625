// The sizes of a task's input and output buffers, under the task's lock. The buffer's name is converted before the
// lock is asked for.
#include "frame/tEntryCall.h"

#include <vdwbai/tasks.h>

#include <korvo/taskSetup.h>

namespace nVDWBAI100 {

int32_t KrvInputBufferConfig(tTask* task, uint32_t bufferSize, HostStringHandle errorText)
{
    return callWithTaskLocked<kConvertsBeforeLock>(__func__, task, errorText, KAPIInputBufferConfig,
                                                   Value{"bufferSize", bufferSize});
}

int32_t KrvOutputBufferConfig(tTask* task, uint32_t bufferSize, HostStringInput bufferName, HostStringHandle errorText)
{
    return callWithTaskLocked<kConvertsBeforeLock>(__func__, task, errorText, KAPIOutputBufferConfig,
                                                   Value{"bufferSize", bufferSize},
                                                   Text{"bufferName", bufferName, kTrimmed});
}

} // namespace nVDWBAI100
