#include "standins/korvo/storage/store.h"
#include "standins/korvo/tasks/task.h"

#include <korvo/taskCreation.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

tWord describeRegistrar(const iTaskRegistrar* registrar)
{
    return {registrar ? "registrar" : "NULL"};
}

/// A saved channel is an input, unless its physical channel can only be an output.
void addSavedChannels(const tTaskUse& task, const tObjects& channels, tStatus2& status)
{
    constexpr tChannelType kTypeByKind[] = {tChannelType::kAnalogInput, tChannelType::kAnalogOutput,
                                            tChannelType::kDigitalInput, tChannelType::kCounterInput};
    for (const tStoredObject& channel : channels) {
        const std::u16string physical = channel.physicalChannel();
        const tResource::tKind kind = findResource(physical).value_or(tResource{}).kind;
        task->addChannels(physical, channel.name, kTypeByKind[kind], tLineGrouping::kMultipleLinesPerChannel, status);
    }
}

/// The channels of the saved task `taskToCopy`, if one is named, and then the global channels of the list.
tObjects findSavedChannels(std::u16string_view location, std::u16string_view taskToCopy, std::u16string_view list,
                           tStatus2& status)
{
    tObjects channels;
    if (!taskToCopy.empty()) {
        channels = findSaved(location, tStorageClass::kTask, taskToCopy, status).children;
    }
    for (const std::u16string& name : expandNames(list, status)) {
        channels.push_back(findSaved(location, kChannelClass, name, status).object);
    }
    return channels;
}

tObjects channelsOfDefinition(std::u16string_view definition, tStatus2& status)
{
    const tObjects objects = parseObjects(definition, status);
    const bool startsWithTask = !objects.empty() && objects[0].storageClass == tStorageClass::kTask;
    return expect(startsWithTask, kErrorBadDefinition, status) ? childrenOf(objects, objects[0].id) : tObjects();
}

/// A task that cannot be filled or registered is not made.
void create(tTask** created, tWideString& name, const tObjects& channels, iTaskRegistrar* registrar, tStatus2& status)
{
    if (status.isFatal()) {
        return;
    }
    tTaskUse task = newTask(name, status);
    if (!task) {
        return;
    }
    tTask* pointer = task.operator->();
    addSavedChannels(task, channels, status);
    deliver(task->name, name, status);
    if (registrar && status.isNotFatal()) {
        registrar->registerTask(name, pointer, status);
    }
    task.drop();
    if (status.isFatal()) {
        destroyTask(pointer);
    } else {
        *created = pointer;
    }
}

} // namespace

namespace nVDMSAI100 {

void KAPICreateTask(tTask** task, tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, tStatus2& status)
{
    enter(status, name, taskToCopy, channels, describeRegistrar(registrar));
    create(task, name, findSavedChannels(u"", taskToCopy, channels, status), registrar, status);
}

void KAPICreateTask(tTask** task, tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, const tWideString& location, tStatus2& status)
{
    enter(status, name, taskToCopy, channels, describeRegistrar(registrar), location);
    create(task, name, findSavedChannels(location, taskToCopy, channels, status), registrar, status);
}

void KAPICreateAssistantTask(tTask** task, tWideString& name, const tWideString& taskToCopy, iTaskRegistrar* registrar,
                             const tWideString& location, tStatus2& status)
{
    enter(status, name, taskToCopy, describeRegistrar(registrar), location);
    create(task, name, findSavedChannels(location, taskToCopy, u"", status), registrar, status);
}

void KAPICreateTaskFromString(tTask** task, tWideString& name, nVDMS100::tURL::tFileFormat format,
                              const tWideString& definition, iTaskRegistrar* registrar, tStatus2& status)
{
    enter(status, name, format, definition, describeRegistrar(registrar));
    create(task, name, channelsOfDefinition(definition, status), registrar, status);
}

void KAPICreateTaskFromINI(tTask** task, tWideString& name, iTaskRegistrar* registrar, const tWideString& definition,
                           tStatus2& status)
{
    enter(status, name, describeRegistrar(registrar), definition);
    create(task, name, channelsOfDefinition(definition, status), registrar, status);
}

void KAPICreateDummyTask(tTask** task, tWideString& name, const tWideString& first, const tWideString& second,
                         iTaskRegistrar* registrar, const tWideString& location, tStatus2& status)
{
    enter(status, name, first, second, describeRegistrar(registrar), location);
    create(task, name, {}, registrar, status);
}

void KAPICreateSwitchScanlist(tTask** task, tWideString& name, const tWideString& scanList, iTaskRegistrar* registrar,
                              tStatus2& status)
{
    enter(status, name, scanList, describeRegistrar(registrar));
    create(task, name, {}, registrar, status);
}

void CreateWatchdogTimerTask(tTask** task, tWideString& name, const tWideString& device, iTaskRegistrar* registrar,
                             tStatus2& status)
{
    enter(status, name, device, describeRegistrar(registrar));
    create(task, name, {}, registrar, status);
}

void CreateWatchdogTimerTask1620(tTask** task, tWideString& name, const tWideString& device, iTaskRegistrar* registrar,
                                 double timeout, const tList<tWideString>& channels, const tList<int32_t>& states,
                                 tStatus2& status)
{
    enter(status, name, device, describeRegistrar(registrar), timeout, channels, states);
    create(task, name, {}, registrar, status);
}

/// Loads the saved task of that name if there is one, and makes an empty task otherwise.
void KAPIAutoCreateTask(tTask** task, tWideString& name, uint32_t forChannelCreation, const tStatus2& importStatus,
                        iTaskRegistrar* registrar, const tWideString& location, tStatus2& status)
{
    enter(status, name, forChannelCreation, importStatus.getCode(), describeRegistrar(registrar), location);
    report(status, importStatus.getCode());
    tStatus2 dropped;
    create(task, name, findSavedChannels(location, name, u"", dropped), registrar, status);
}

void KAPIAddChannelsToTask(tTask* task, const tWideString& channels, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, channels)) {
        addSavedChannels(use, findSavedChannels(u"", u"", channels, status), status);
    }
}

void KAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, tStatus2& status)
{
    if (!enterTask(status, task, describeRegistrar(registrar))) {
        return;
    }
    destroyTask(task);
    if (registrar) {
        registrar->unregisterTask(status);
    }
}

} // namespace nVDMSAI100
