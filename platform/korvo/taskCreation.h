// Making and destroying tasks. A creator fills in a name that is empty, and leaves `*task` alone when it fails.
#pragma once

#include <korvo/storage.h>

namespace nVDMSAI100 {

class tTask;

/// Called on the caller's thread, inside the call that was given it. Wherever one is taken it may be NULL.
class iTaskRegistrar : public tPlatformAllocated {
public:
    virtual ~iTaskRegistrar() = default;
    virtual void registerTask(const tWideString& name, tTask* task, tStatus2& status) = 0;
    virtual void unregisterTask(tStatus2& status) = 0;
};

void KAPICreateTask(tTask** task, tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, tStatus2& status);
void KAPICreateTask(tTask** task, tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, const tWideString& location, tStatus2& status);
void KAPICreateAssistantTask(tTask** task, tWideString& name, const tWideString& taskToCopy, iTaskRegistrar* registrar,
                             const tWideString& location, tStatus2& status);
void KAPICreateTaskFromString(tTask** task, tWideString& name, nVDMS100::tURL::tFileFormat format,
                              const tWideString& definition, iTaskRegistrar* registrar, tStatus2& status);
void KAPICreateTaskFromINI(tTask** task, tWideString& name, iTaskRegistrar* registrar, const tWideString& definition,
                           tStatus2& status);
void KAPICreateDummyTask(tTask** task, tWideString& name, const tWideString& first, const tWideString& second,
                         iTaskRegistrar* registrar, const tWideString& location, tStatus2& status);
void KAPICreateSwitchScanlist(tTask** task, tWideString& name, const tWideString& scanList, iTaskRegistrar* registrar,
                              tStatus2& status);
void CreateWatchdogTimerTask(tTask** task, tWideString& name, const tWideString& device, iTaskRegistrar* registrar,
                             tStatus2& status);
void CreateWatchdogTimerTask1620(tTask** task, tWideString& name, const tWideString& device, iTaskRegistrar* registrar,
                                 double timeout, const tList<tWideString>& channels, const tList<int32_t>& states,
                                 tStatus2& status);
/// Makes the task behind a reference that has only a name so far.
void KAPIAutoCreateTask(tTask** task, tWideString& name, uint32_t forChannelCreation, const tStatus2& importStatus,
                        iTaskRegistrar* registrar, const tWideString& location, tStatus2& status);

/// Needs the task's lock.
void KAPIAddChannelsToTask(tTask* task, const tWideString& channels, tStatus2& status);

void KAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, tStatus2& status);

} // namespace nVDMSAI100
