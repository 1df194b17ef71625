// Saving a task, or one of its channels, into the configuration store or into a text; deleting what was saved; and
// the questions about saved objects that need no task.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"
#include "tasks/wbutility/storageLocation.h"

#include <vdwbai/tasks.h>

#include <korvo/savedConfigurations.h>

namespace nVDWBAI100 {
namespace {

using nVDMS100::tURL;

// Used where a task is saved whole, by KrvSaveTask and saveToText. The channel save and the older
// saves use kOwnTextEntry instead.
constexpr tErrorPolicy kWithoutTaskName{.tracesOwnText = true, .withoutTaskName = true};

// The older saves take no author, always allow interactive editing and deletion, and never count as made through the
// API. Their flag of global or local channels is traced and otherwise unused: the framework has no such option.

constexpr auto saveTaskAsOfOld = [](tTask* task, const tWideString& saveAs, uint32_t /*saveGlobalChannels*/,
                                    uint32_t overwriteMode, tStatus2& status) {
    // After the empty author and the overwrite mode, the constants 1, 1 and 0 fill the places that
    // KrvSaveTask gives to allowInteractiveEditing, allowInteractiveDeletion and isSavedFromAPI.
    KAPISaveTask(task, saveAs, tWideString(), overwriteMode, 1, 1, 0, status);
};

// The unused flag must stay in the parameter list: callWithTaskLocked passes on each argument that
// it traces, and this lambda is where the flag is dropped.
constexpr auto saveChannelAsOfOld = [](tTask* task, const tWideString& channel, const tWideString& saveAs,
                                       uint32_t /*saveAsLocalChannel*/, uint32_t overwriteMode, tStatus2& status) {
    KAPISaveChannel(task, channel, saveAs, tWideString(), overwriteMode, 1, 1, 0, status);
};

/// How a failed save into a text leaves the caller's text.
enum tWhenSaveFails {
    kEmptiesText, ///< replaced by what the framework gave back, normally nothing
    kKeepsText,   ///< left as it was
};

using tSaveToText = void(const tURL&, tTask*, const tWideString&, tURL::tFileFormat, tWideString&, tStatus2&);

/// Untraced, and under the task's lock from start to end. The store's location decides nothing but what the framework
/// makes of it.
template <tWhenSaveFails kWhenFails>
int32_t saveToText(const HostApplicationRef* application, tTask* task, HostStringInput name, tURL::tFileFormat format,
                   HostStringHandle text, HostStringHandle errorText, tSaveToText& save)
{
    tEntryCall call(kUntraced, task, errorText, kWithoutTaskName);
    // Stays empty if the lock is not obtained. With kEmptiesText the caller's text is then
    // cleared, and with kKeepsText it is not touched.
    tWideString saved;
    if (call.lockTask()) {
        // The conversion, the lookup of the store and the save run one after another on the same
        // status, with no early exit between them. The save is therefore called even when an
        // earlier step has failed, and receives that error in its status.
        const tWideString taskName = Text{"name", name, kFiltered}.toFramework(call.status());
        tWideString location;
        getStorageLocationWithStatus(application, location, call.status());
        // Built from the store's location alone; the task's name goes to the save as a separate
        // argument.
        const tURL url(location, call.status());
        save(url, task, taskName, format, saved, call.status());
    }
    // Decided at compile time by the export. Suppose the save fails and saved is empty:
    // KrvSaveTaskToString replaces the caller's old text with an empty one, while
    // KrvSaveTaskToIniString leaves the old text standing.
    if constexpr (kWhenFails == kEmptiesText) {
        // Written whatever the save did; its own failure counts only after a save that went well.
        tStatus2 writing;
        // The write gets a fresh status because the entry's may already hold the error of the
        // save, and this text has to be written regardless.
        tStringOutput(text).write(saved, writing);
        mergeStatus(call.status(), writing);
    } else if (call.status().isNotFatal()) {
        // Reached only without a fatal error, so the write can report straight into the entry's
        // status. A save that ended in a warning still delivers its text.
        tStringOutput(text).write(saved, call.status());
    }
    return call.finish();
}

// Like selfTest for devices, these two lambdas let the number of arguments choose the framework's
// overload: with a target machine or without one.
constexpr auto deleteTask = [](auto&... arguments) { KAPIDeleteTaskConfig(arguments...); };
constexpr auto deleteChannel = [](auto&... arguments) { KAPIDeleteChannelConfig(arguments...); };

/// `*present` receives the answer, or 0 after a failure, unless it is NULL.
int32_t askWhetherSaved(void (&query)(const tWideString&, uint32_t&, tStatus2&), HostStringInput name,
                        uint32_t* present, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    // No filter is named for this text, in contrast to the object names in the save and delete
    // exports.
    const tWideString objectName = Text{"name", name}.toFramework(call.status());
    uint32_t answer = 0;
    // Called even if the name could not be converted; the status then already holds that error,
    // and the answer starts from 0.
    query(objectName, answer, call.status());
    if (present) {
        *present = answer;
    }
    return call.finish();
}

} // namespace

int32_t KrvSaveTaskConfig(tTask* task, HostStringInput saveAs, uint32_t saveGlobalChannels, uint32_t overwriteMode,
                          HostStringHandle errorText)
{
    // The arguments reach saveTaskAsOfOld in the order written here, so that order must match its
    // parameters. The flag for global channels is listed for the sake of the trace and goes no
    // further than the lambda.
    return callWithTaskLocked(__func__, task, errorText, kOwnTextEntry, saveTaskAsOfOld,
                              Text{"saveAs", saveAs, kFiltered}, Flag("saveGlobalChannels", saveGlobalChannels),
                              Flag("overwriteMode", overwriteMode));
}

int32_t KrvSaveChannelConfig(tTask* task, HostStringInput channel, HostStringInput saveAs, uint32_t saveAsLocalChannel,
                             uint32_t overwriteMode, HostStringHandle errorText)
{
    // Both texts have the same type, so swapping channel and saveAs would still compile and would
    // save under the wrong name.
    return callWithTaskLocked(__func__, task, errorText, kOwnTextEntry, saveChannelAsOfOld,
                              Text{"channel", channel, kFiltered}, Text{"saveAs", saveAs, kFiltered},
                              Flag("saveAsLocalChannel", saveAsLocalChannel), Flag("overwriteMode", overwriteMode));
}

int32_t KrvSaveTask(tTask* task, HostStringInput saveAs, HostStringInput author, uint32_t overwriteMode,
                    uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI,
                    HostStringHandle errorText)
{
    // Calls the framework function directly, with no lambda between, because this export has a
    // value for each of its parameters. The four flags share one type, so their order has to be
    // kept with care. The author is passed without the filter that the name to save under gets.
    return callWithTaskLocked(
        __func__, task, errorText, kWithoutTaskName, KAPISaveTask, Text{"saveAs", saveAs, kFiltered},
        Text{"author", author}, Flag("overwriteMode", overwriteMode),
        Flag("allowInteractiveEditing", allowInteractiveEditing),
        Flag("allowInteractiveDeletion", allowInteractiveDeletion), Flag("isSavedFromAPI", isSavedFromAPI));
}

int32_t KrvSaveChannel(tTask* task, HostStringInput channel, HostStringInput saveAs, HostStringInput author,
                       uint32_t overwriteMode, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                       uint32_t isSavedFromAPI, HostStringHandle errorText)
{
    // The same arrangement as in KrvSaveTask, with the channel in front. The policy differs: this
    // entry uses kOwnTextEntry.
    return callWithTaskLocked(
        __func__, task, errorText, kOwnTextEntry, KAPISaveChannel, Text{"channel", channel, kFiltered},
        Text{"saveAs", saveAs, kFiltered}, Text{"author", author}, Flag("overwriteMode", overwriteMode),
        Flag("allowInteractiveEditing", allowInteractiveEditing),
        Flag("allowInteractiveDeletion", allowInteractiveDeletion), Flag("isSavedFromAPI", isSavedFromAPI));
}

int32_t KrvSaveTaskToString(const HostApplicationRef* application, tTask* task, HostStringInput name,
                            tURL::tFileFormat fileFormat, HostStringHandle text, HostStringHandle errorText)
{
    // The caller chooses the format. A failed save replaces the old text, so the caller cannot
    // mistake it for a new result.
    return saveToText<kEmptiesText>(application, task, name, fileFormat, text, errorText, KAPISaveTaskToString);
}

int32_t KrvSaveTaskToIniString(const HostApplicationRef* application, tTask* task, HostStringInput name,
                               HostStringHandle text, HostStringHandle errorText)
{
    // This export takes no format from its caller; the 0 is there to fit the signature that
    // saveToText shares between its two saves. The caller's text changes only after a save without
    // a fatal error.
    return saveToText<kKeepsText>(application, task, name, tURL::tFileFormat{0}, text, errorText,
                                  KAPISaveTaskToUTF8INIString);
}

int32_t KrvDeleteTaskConfig(HostStringInput taskName, HostStringHandle errorText)
{
    // No task is needed, since what is deleted is the saved configuration and it is found by name.
    return callWithoutTask(__func__, errorText, deleteTask, Text{"taskName", taskName, kFiltered});
}

int32_t KrvDeleteTaskConfig120(HostStringInput taskName, HostStringInput targetMachine, HostStringHandle errorText)
{
    // The second text selects the overload that takes a target machine.
    return callWithoutTask(__func__, errorText, deleteTask, Text{"taskName", taskName, kFiltered},
                           Text{"targetMachine", targetMachine, kFiltered});
}

int32_t KrvDeleteChannelConfig(HostStringInput taskName, HostStringInput channelName, HostStringHandle errorText)
{
    // With two texts this is the form without a target machine. Task name comes first and channel
    // name second, and the compiler would not notice an exchange.
    return callWithoutTask(__func__, errorText, deleteChannel, Text{"taskName", taskName, kFiltered},
                           Text{"channelName", channelName, kFiltered});
}

int32_t KrvDeleteChannelConfig120(HostStringInput taskName, HostStringInput channelName, HostStringInput targetMachine,
                                  HostStringHandle errorText)
{
    // Three texts select the longer overload; the target machine goes last, as in
    // KrvDeleteTaskConfig120.
    return callWithoutTask(__func__, errorText, deleteChannel, Text{"taskName", taskName, kFiltered},
                           Text{"channelName", channelName, kFiltered},
                           Text{"targetMachine", targetMachine, kFiltered});
}

int32_t KrvCloneGlobalChannel(HostStringInput first, HostStringInput second, HostStringInput third,
                              HostStringInput fourth, HostStringHandle errorText)
{
    // The four texts are filtered alike and passed in the caller's order. The entry is untraced.
    return callWithoutTask(kUntraced, errorText, KAPICloneGlobalChannel, Text{"first", first, kFiltered},
                           Text{"second", second, kFiltered}, Text{"third", third, kFiltered},
                           Text{"fourth", fourth, kFiltered});
}

int32_t KrvPersistedChannelBLObPresent(HostStringInput name, uint32_t* present, HostStringHandle errorText)
{
    // The caller may pass NULL for present and still learn from the return value whether the query
    // failed.
    return askWhetherSaved(persistedChannelAssistantBLObPresent, name, present, errorText);
}

int32_t KrvPersistedTaskAssistantBLObPresent(HostStringInput name, uint32_t* present, HostStringHandle errorText)
{
    return askWhetherSaved(persistedTaskAssistantBLObPresent, name, present, errorText);
}

} // namespace nVDWBAI100
