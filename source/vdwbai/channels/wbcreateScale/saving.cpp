// Keeping a scale in its store and removing it, all through one body.
#include "channels/wbcreateScale/scaleName.h"

#include <vdwbai/scales.h>

#include <korvo/scales.h>

#include <tuple>

namespace nVDWBAI100 {
namespace {

using tSaveWithThreeFlags = void(const tWideString&, tWideString&, const tWideString&, uint32_t, uint32_t, uint32_t,
                                 tStatus2&);
using tSaveWithFourFlags = void(const tWideString&, tWideString&, const tWideString&, uint32_t, uint32_t, uint32_t,
                                uint32_t, tStatus2&);

// Serves calls that need nothing but a name, saving and deleting alike, as the framework function
// decides which it is. Any further arguments would follow the name in the order given.
template <class Function, class... Arguments>
int32_t saveScale(const char* traceName, const ScaleName& name, HostStringHandle errorText, Function& function,
                  const Arguments&... arguments)
{
    return callWithoutTask(traceName, errorText, function, name, arguments...);
}

/// What the three saves share after the name.
struct tSaving {
    // This text is trimmed before it is passed on, while the author below it is built without
    // asking for that.
    HostStringInput saveAs;
    HostStringInput author;
    uint32_t overwriteMode;
    uint32_t allowInteractiveEditing;
    uint32_t allowInteractiveDeletion;
};

/// `name` holds the arguments that come before the save-as name.
template <class Function, class... Name, class... Fourth>
int32_t saveScaleAs(const char* traceName, const std::tuple<Name...>& name, const tSaving& saving,
                    HostStringHandle errorText, Function& function, const Fourth&... fourth)
{
    // Unpacks the tuple so that its elements become the leading arguments. One element gives name,
    // saveAs, author and the flags; the two of KrvSaveScale140 put the application ahead of the
    // name.
    return std::apply(
        [&](const Name&... first) {
            return callWithoutTask(traceName, errorText, function, first..., Text{"saveAs", saving.saveAs, kTrimmed},
                                   Text{"author", saving.author}, Flag("overwriteMode", saving.overwriteMode),
                                   Flag("allowInteractiveEditing", saving.allowInteractiveEditing),
                                   Flag("allowInteractiveDeletion", saving.allowInteractiveDeletion), fourth...);
        },
        name);
}

/// The newest save has all three of its texts before it puts the name into the application's store, unless the name
/// names a store of its own.
void saveInStore(const HostApplicationRef* application, tWideString& name, tWideString& saveAs,
                 const tWideString& author, uint32_t overwriteMode, uint32_t allowInteractiveEditing,
                 uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI, tStatus2& status)
{
    // A name that already has a target is left alone; decorating it would replace or double the
    // caller's own choice of store. Otherwise the name is changed in place, so the save below sees
    // the decorated form.
    if (!hasTarget(name)) {
        decorateScaleName(application, name, status);
    }
    KAPISaveScale(name, saveAs, author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion,
                  isSavedFromAPI, status);
}

} // namespace

int32_t KrvSaveScaleConfig(HostStringInput scaleName, HostStringHandle errorText)
{
    return saveScale(__func__, {kDefaultStore, scaleName}, errorText, KAPISaveScaleConfig);
}

// Differs from KrvSaveScaleConfig only in the framework function, so both treat the name, the
// trace and the errors in the same way.
int32_t KrvDeleteScaleConfig(HostStringInput scaleName, HostStringHandle errorText)
{
    return saveScale(__func__, {kDefaultStore, scaleName}, errorText, KAPIDeleteScaleConfig);
}

int32_t KrvSaveScale(HostStringInput scaleName, HostStringInput saveAs, HostStringInput author, uint32_t overwriteMode,
                     uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, HostStringHandle errorText)
{
    return saveScaleAs(__func__, std::tuple{ScaleName{kDefaultStore, scaleName}},
                       {saveAs, author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion}, errorText,
                       static_cast<tSaveWithThreeFlags&>(KAPISaveScale));
}

// Passes the caller's isSavedFromAPI as the trailing argument, which makes four flags and
// therefore needs the other cast.
int32_t KrvSaveScale130(HostStringInput scaleName, HostStringInput saveAs, HostStringInput author,
                        uint32_t overwriteMode, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                        uint32_t isSavedFromAPI, HostStringHandle errorText)
{
    return saveScaleAs(__func__, std::tuple{ScaleName{kDefaultStore, scaleName}},
                       {saveAs, author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion}, errorText,
                       static_cast<tSaveWithFourFlags&>(KAPISaveScale), Flag("isSavedFromAPI", isSavedFromAPI));
}

int32_t KrvSaveScale140(const HostApplicationRef* application, HostStringInput scaleName, HostStringInput saveAs,
                        HostStringInput author, uint32_t overwriteMode, uint32_t allowInteractiveEditing,
                        uint32_t allowInteractiveDeletion, HostStringHandle errorText)
{
    // The name goes in as plain trimmed text and not as a ScaleName, because saveInStore has to
    // look at it before it is given a store. saveInStore is a single function, so no cast is
    // needed.
    return saveScaleAs(__func__, std::tuple{Value{"wbAppRef", application}, Trimmed("scaleName", scaleName)},
                       {saveAs, author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion}, errorText,
                       saveInStore, Given{uint32_t{1}});
}

} // namespace nVDWBAI100
