// The sizes of a task's buffers, in samples per channel: those of its input and its output, and of their on-board
// parts. The framework keeps them in 64 bits.
#pragma once

#include <korvo/status.h>

#include <cstdint>

namespace nVDMSAI100 {

class tTask;

// The input buffer.
void get186C(tTask* task, uint64_t& value, tStatus2& status);
void set186C(tTask* task, uint64_t value, tStatus2& status);
void reset186C(tTask* task, tStatus2& status);
/// The input's on-board buffer, which only the device decides.
void get230A(tTask* task, uint64_t& value, tStatus2& status);

// The output buffer.
void get186D(tTask* task, uint64_t& value, tStatus2& status);
void set186D(tTask* task, uint64_t value, tStatus2& status);
void reset186D(tTask* task, tStatus2& status);

// The output's on-board buffer.
void get230B(tTask* task, uint64_t& value, tStatus2& status);
void set230B(tTask* task, uint64_t value, tStatus2& status);
void reset230B(tTask* task, tStatus2& status);

} // namespace nVDMSAI100
