// The reader and the writer of a task, which reads, writes and the accessors of their layout ask for.
#pragma once

#include "frame/status/status.h"

#include <korvo/reader.h>
#include <korvo/task.h>
#include <korvo/writer.h>

namespace nVDWBAI100 {

// NULL when the status ends in error. The task is not touched when it holds one already.

inline iTaskReader* getReader(tTask* task, tStatus2& status)
{
    return status.isNotFatal() && require(task->reader != nullptr, kErrorNoReader, status) ? task->reader : nullptr;
}

inline iTaskWriter* requireWriter(tTask* task, tStatus2& status)
{
    return status.isNotFatal() && require(task->writer != nullptr, kErrorNoWriter, status) ? task->writer : nullptr;
}

} // namespace nVDWBAI100
