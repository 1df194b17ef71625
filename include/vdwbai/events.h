// The events of a task reference, which Wirebench registers and unregisters through these two. Once registered, an
// event is fired to Wirebench on the reference whenever the task reports it.
#pragma once

#include <vdwbai/types.h>

#include <korvo/events.h>

namespace nVDWBAI100 {
extern "C" {

/// Registers an event of the kind. The signal and every-N-samples kinds take their signal or number of samples from
/// the 32-bit value that `params[0]` points at. A kind that tasks do not have registers nothing and succeeds.
int32_t KrvRegisterEvent(tTask* task, tTaskEventKind eventKind, uint32_t nParams, void* const* params,
                         HostStringHandle* errorText);
/// Unregisters the task's event of that kind, if it has one.
int32_t KrvUnregisterEvent(tTask* task, tTaskEventKind eventKind);
}
} // namespace nVDWBAI100
