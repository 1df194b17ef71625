// Saving tasks and channels into the configuration store, and taking them out again.
#pragma once

#include <korvo/storage.h>

namespace nVDMSAI100 {

class tTask;

// These need the task's lock. The four flags are overwrite, allowInteractiveEditing, allowInteractiveDeletion and
// isSavedFromAPI, in that order; an empty `saveAs` keeps the name of what is saved.

void KAPISaveTask(tTask* task, const tWideString& saveAs, const tWideString& author, uint32_t overwrite,
                  uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI,
                  tStatus2& status);
/// Saves one of the task's channels as a global channel.
void KAPISaveChannel(tTask* task, const tWideString& channel, const tWideString& saveAs, const tWideString& author,
                     uint32_t overwrite, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                     uint32_t isSavedFromAPI, tStatus2& status);
/// The task as the text of a store of the format, which task creation from a text takes. `text` starts empty.
void KAPISaveTaskToString(const nVDMS100::tURL& location, tTask* task, const tWideString& name,
                          nVDMS100::tURL::tFileFormat format, tWideString& text, tStatus2& status);
void KAPISaveTaskToUTF8INIString(const nVDMS100::tURL& location, tTask* task, const tWideString& name,
                                 nVDMS100::tURL::tFileFormat format, tWideString& text, tStatus2& status);

// These address no task. An empty target machine is this one.

void KAPIDeleteTaskConfig(const tWideString& taskName, tStatus2& status);
void KAPIDeleteTaskConfig(const tWideString& taskName, const tWideString& targetMachine, tStatus2& status);
/// With an empty task name, the global channel of that name.
void KAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName, tStatus2& status);
void KAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName,
                             const tWideString& targetMachine, tStatus2& status);
void KAPICloneGlobalChannel(const tWideString& first, const tWideString& second, const tWideString& third,
                            const tWideString& fourth, tStatus2& status);

// Whether a saved channel or task carries data of the assistant that made it. `present` is written only on success.

void persistedChannelAssistantBLObPresent(const tWideString& name, uint32_t& present, tStatus2& status);
void persistedTaskAssistantBLObPresent(const tWideString& name, uint32_t& present, tStatus2& status);

} // namespace nVDMSAI100
