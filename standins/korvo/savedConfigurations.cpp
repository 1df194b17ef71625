// Saved tasks and channels. A save puts the task with its channels, or one channel, into the default store as what the
// saved-object accessors, the store's readers and task creation find; a delete takes it out again. A saved channel
// keeps its name and its physical channel, and a saved task its channels.
#include "standins/korvo/storage/store.h"
#include "standins/korvo/tasks/task.h"

#include <korvo/savedConfigurations.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

/// Where a saved object says that an assistant made it.
constexpr uint32_t kAssistantDataAttribute = kSavedByAttribute + 0x10;

struct tSaveOptions {
    const tWideString& author;
    uint32_t overwrite;
    uint32_t editing;
    uint32_t deletion;
    uint32_t fromAPI;
};

std::u16string plain(const tWideString& value)
{
    return std::u16string(value.view());
}

std::u16string physicalChannelOf(const tChannel& channel)
{
    const auto* physical =
        nVDORB100::classCast<nVDMEL200::tAttribute<tWideString, nVDMEL200::tChannelNameAttributeSerializationStrategy>>(
            channel.attributes->find(kPhysicalChannelNameAttribute));
    return physical ? plain(physical->actualValue) : u"";
}

tStoredObject storedChannel(const tChannel& channel, std::u16string name, const tSSGUID& parent)
{
    tStoredObject object;
    object.id.generateGUID();
    object.storageClass = kChannelClass;
    object.name = std::move(name);
    object.parent = parent;
    object.attributes[kPhysicalChannelAttribute] = physicalChannelOf(channel);
    return object;
}

/// The task and then its channels.
tObjects storedTask(const tSimulatedTask& task, std::u16string name)
{
    tObjects objects(1);
    objects[0].id.generateGUID();
    objects[0].storageClass = tStorageClass::kTask;
    objects[0].name = std::move(name);
    for (const tChannel& channel : task.channels) {
        objects.push_back(storedChannel(channel, channel.name, objects[0].id));
    }
    return objects;
}

/// Removes an object and what belongs to it.
void erase(tObjects& objects, const tSSGUID& id)
{
    for (const tStoredObject& child : childrenOf(objects, id)) {
        erase(objects, child.id);
    }
    std::erase_if(objects, [&](const tStoredObject& object) { return object.id == id; });
}

/// Puts the object that comes first, with the rest, into the default store. A saved object of the same class and name
/// gives way only to an overwrite.
void keep(tObjects saved, const tSaveOptions& options, tStatus2& status)
{
    tStoredObject& top = saved.front();
    if (!expect(!top.name.empty(), kErrorInvalidValue, status)) {
        return;
    }
    top.attributes[kSavedByAttribute] = plain(options.author);
    top.attributes[kSavedByAttribute + 1] =
        std::vector<uint32_t>{options.overwrite, options.editing, options.deletion, options.fromAPI};

    const std::shared_ptr store = openStore(u"", status);
    tObjects objects = store->snapshot();
    if (const tStoredObject* existing = findByName(objects, top.storageClass, top.name)) {
        if (!expect(options.overwrite != 0 || !existing->attributes.contains(kSavedByAttribute), kErrorInvalidValue,
                    status)) {
            return;
        }
        erase(objects, existing->id);
    }
    std::ranges::move(saved, std::back_inserter(objects));
    store->publish(std::move(objects));
}

/// Answers whether the object was there.
bool remove(std::u16string_view location, tStorageClass storageClass, std::u16string_view name, tStatus2& status)
{
    const std::shared_ptr store = openStore(location, status);
    tObjects objects = store->snapshot();
    const tStoredObject* found = findByName(objects, storageClass, name);
    if (!found) {
        return false;
    }
    erase(objects, found->id);
    store->publish(std::move(objects));
    return true;
}

void deleteChannel(std::u16string_view location, const tWideString& taskName, const tWideString& channelName,
                   tStatus2& status)
{
    if (taskName.empty()) {
        if (!remove(location, kChannelClass, channelName, status)) {
            reportName(status, kErrorUnknownObject, channelName);
        }
        return;
    }
    const std::shared_ptr store = openStore(location, status);
    tObjects objects = store->snapshot();
    const tStoredObject* task = findByName(objects, tStorageClass::kTask, taskName);
    if (!task) {
        reportName(status, kErrorUnknownObject, taskName);
        return;
    }
    for (const tStoredObject& channel : childrenOf(objects, task->id)) {
        if (isSameName(channel.name, channelName)) {
            erase(objects, channel.id);
            store->publish(std::move(objects));
            return;
        }
    }
    reportName(status, kErrorUnknownObject, channelName);
}

/// In the one text form of stores, which every file format shares.
void describeTask(const tSimulatedTask& task, const tWideString& name, tWideString& definition, tStatus2& status)
{
    std::string description = describe(tStorageClass::kTask) + ' ' + toUtf8(name.empty() ? task.name : plain(name));
    for (const tChannel& channel : task.channels) {
        description +=
            "\n " + describe(kChannelClass) + ' ' + toUtf8(channel.name) + ';' + toUtf8(physicalChannelOf(channel));
    }
    deliver(toUtf16(description + '\n'), definition, status);
}

void askForAssistantData(tStorageClass storageClass, const tWideString& name, uint32_t& present, tStatus2& status)
{
    const tDecoratedName object = splitDecoratedName(name.view());
    const tSaved saved = findSaved(object.location, storageClass, object.object, status);
    if (status.isNotFatal()) {
        present = saved.object.attributes.contains(kAssistantDataAttribute) ? 1 : 0;
    }
}

} // namespace

namespace nStandIn::korvo {

void markAssistantData(const std::string& location, uint32_t storageClass, const std::string& name)
{
    editTopObjects(toUtf16(location), tStorageClass{storageClass}, toUtf16(name),
                   [](tStoredObject& object) { object.attributes[kAssistantDataAttribute] = 1U; });
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void KAPISaveTask(tTask* task, const tWideString& saveAs, const tWideString& author, uint32_t overwrite,
                  uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI,
                  tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, saveAs, author, overwrite, allowInteractiveEditing,
                                       allowInteractiveDeletion, isSavedFromAPI)) {
        keep(storedTask(*use.operator->(), saveAs.empty() ? use->name : plain(saveAs)),
             {author, overwrite, allowInteractiveEditing, allowInteractiveDeletion, isSavedFromAPI}, status);
    }
}

void KAPISaveChannel(tTask* task, const tWideString& channel, const tWideString& saveAs, const tWideString& author,
                     uint32_t overwrite, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                     uint32_t isSavedFromAPI, tStatus2& status)
{
    const tTaskUse use = enterTask(status, task, channel, saveAs, author, overwrite, allowInteractiveEditing,
                                   allowInteractiveDeletion, isSavedFromAPI);
    if (!use) {
        return;
    }
    const auto found =
        std::ranges::find_if(use->channels, [&](const tChannel& own) { return isSameName(own.name, channel.view()); });
    if (found == use->channels.end()) {
        reportName(status, kErrorUnknownChannel, channel.view());
        return;
    }
    keep({storedChannel(*found, saveAs.empty() ? found->name : plain(saveAs), {})},
         {author, overwrite, allowInteractiveEditing, allowInteractiveDeletion, isSavedFromAPI}, status);
}

void KAPISaveTaskToString(const nVDMS100::tURL& location, tTask* task, const tWideString& name,
                          nVDMS100::tURL::tFileFormat format, tWideString& text, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, location.getAsString(), name, format)) {
        describeTask(*use.operator->(), name, text, status);
    }
}

void KAPISaveTaskToUTF8INIString(const nVDMS100::tURL& location, tTask* task, const tWideString& name,
                                 nVDMS100::tURL::tFileFormat format, tWideString& text, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, location.getAsString(), name, format)) {
        describeTask(*use.operator->(), name, text, status);
    }
}

void KAPIDeleteTaskConfig(const tWideString& taskName, tStatus2& status)
{
    if (enter(status, taskName) && !remove(u"", tStorageClass::kTask, taskName, status)) {
        reportName(status, kErrorUnknownObject, taskName);
    }
}

void KAPIDeleteTaskConfig(const tWideString& taskName, const tWideString& targetMachine, tStatus2& status)
{
    if (enter(status, taskName, targetMachine) && !remove(targetMachine, tStorageClass::kTask, taskName, status)) {
        reportName(status, kErrorUnknownObject, taskName);
    }
}

void KAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName, tStatus2& status)
{
    if (enter(status, taskName, channelName)) {
        deleteChannel(u"", taskName, channelName, status);
    }
}

void KAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName,
                             const tWideString& targetMachine, tStatus2& status)
{
    if (enter(status, taskName, channelName, targetMachine)) {
        deleteChannel(targetMachine, taskName, channelName, status);
    }
}

void KAPICloneGlobalChannel(const tWideString& first, const tWideString& second, const tWideString& third,
                            const tWideString& fourth, tStatus2& status)
{
    enter(status, first, second, third, fourth);
}

void persistedChannelAssistantBLObPresent(const tWideString& name, uint32_t& present, tStatus2& status)
{
    if (enter(status, name)) {
        askForAssistantData(kChannelClass, name, present, status);
    }
}

void persistedTaskAssistantBLObPresent(const tWideString& name, uint32_t& present, tStatus2& status)
{
    if (enter(status, name)) {
        askForAssistantData(tStorageClass::kTask, name, present, status);
    }
}

} // namespace nVDMSAI100
