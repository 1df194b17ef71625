// What a task does around its acquisition: its watchdog timer, logging to a file, and the sizes of its buffers.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDKVXA100 {

enum class tWatchdogAOExpirState : int32_t {};
enum class tWatchdogCOExpirState : int32_t {};
enum class tLoggingMode : int32_t {};
enum class tLoggingOperation : int32_t {};

/// The reader's u32 whose set, to 1, makes the logging go on in a new file.
constexpr tAttributeID kLoggingStartNewFileAttribute{0x2FEA};
/// What the tracing tool names the logging inputs after.
constexpr tAttributeID kLoggingModeAttribute{0x2EC5};
constexpr tAttributeID kLoggingOperationAttribute{0x2EC7};

} // namespace nVDKVXA100

namespace nVDMSAI100 {

using nVDKVXA100::tLevel;
using nVDKVXA100::tLoggingMode;
using nVDKVXA100::tLoggingOperation;
using nVDKVXA100::tWatchdogAOExpirState;
using nVDKVXA100::tWatchdogCOExpirState;

class tTask;

// Of a watchdog timer task. An action is 0 to reset the timer and 1 to clear an expiration.

/// Needs the task's lock.
void WatchdogControl(tTask* task, uint32_t action, tStatus2& status);
// The others are called without the lock, and refuse a NULL or destroyed task themselves.
void WatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tStatus2& status);
/// Channel i takes value i and state i when the watchdog expires.
void CfgWatchdogAOExpirStates(tTask* task, const tVector<tWideString>& channels, const tVector<double>& values,
                              const tVector<tWatchdogAOExpirState>& states, tStatus2& status);
void CfgWatchdogCOExpirStates(tTask* task, const tVector<tWideString>& channels,
                              const tVector<tWatchdogCOExpirState>& states, tStatus2& status);
void CfgWatchdogDOExpirStates(tTask* task, const tVector<tWideString>& channels, const tVector<tLevel>& states,
                              tStatus2& status);

// Logging the acquired samples to a file, without the task's lock.

void KAPIConfigureLogging(tTask* task, const tWideString& filePath, tLoggingMode mode, const tWideString& groupName,
                          tLoggingOperation operation, tStatus2& status);
void KAPIStartNewFile(tTask* task, const tWideString& filePath, tStatus2& status);

// Sizes in samples per channel. These need the task's lock.

void KAPIInputBufferConfig(tTask* task, uint64_t size, tStatus2& status);
void KAPIOutputBufferConfig(tTask* task, uint64_t size, const tWideString& name, tStatus2& status);

} // namespace nVDMSAI100
