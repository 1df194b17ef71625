// The saved channels, scales and tasks of a store: who saved each, and whether it may be edited and deleted
// interactively, as saving it recorded. An object that was put into the store without being saved has no author and
// allows both.
#include "standins/korvo/attributeFunctions/named.h"
#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {
namespace {

// One storage class and the IDs under which its saved objects answer.
struct tPersistedClass {
    tStorageClass storageClass;
    tAttributeID author;
    tAttributeID editing;
    tAttributeID deletion;
};

constexpr tPersistedClass kChannels{kChannelClass, tAttributeID{0x22D0}, tAttributeID{0x22D1}, tAttributeID{0x22D2}};
constexpr tPersistedClass kScales{kScaleClass, tAttributeID{0x22D4}, tAttributeID{0x22D5}, tAttributeID{0x22D6}};
constexpr tPersistedClass kTasks{tStorageClass::kTask, tAttributeID{0x22CC}, tAttributeID{0x22CD},
                                 tAttributeID{0x22CE}};

// Null when the attribute is missing and also when it holds another type, so callers treat both as
// not recorded.
template <class T>
const T* storedAs(const tStoredObject& object, uint32_t attribute)
{
    const auto found = object.attributes.find(attribute);
    return found == object.attributes.end() ? nullptr : std::get_if<T>(&found->second);
}

nVDMEL200::iAttribute* findSavedAttribute(const tPersistedClass& kind, const tOwner& owner, tAttributeID id,
                                          tStatus2& status)
{
    const tDecoratedName name = splitDecoratedName(owner.name->view());
    const tSaved saved = findSaved(name.location, kind.storageClass, name.object, status);
    // Leaves before `saved` is read, since it means nothing after a failed search.
    if (status.isFatal()) {
        return nullptr;
    }
    // The author is a text under kSavedByAttribute and the flags are a list under the next key,
    // the layout that markSaved writes.
    const auto* author = storedAs<std::u16string>(saved.object, kSavedByAttribute);
    const auto* flags = storedAs<std::vector<uint32_t>>(saved.object, kSavedByAttribute + 1);
    // Elements 1 and 2 are read below, so a shorter list counts as none and both flags fall back
    // to 1.
    const bool hasFlags = flags && flags->size() >= 3;
    tWideString authorText;
    deliver(author ? *author : u"", authorText, status);

    // All three rows are made whichever ID is asked for; attributeForCall picks the one that
    // matches and answers null for any other ID.
    std::vector<tAttributeRow> rows;
    rows.push_back({kind.author, std::move(authorText)});
    rows.push_back({kind.editing, hasFlags ? (*flags)[1] : 1U});
    rows.push_back({kind.deletion, hasFlags ? (*flags)[2] : 1U});
    return attributeForCall(owner, std::move(rows), id, status);
}

} // namespace

nVDMEL200::iAttribute* findPersistedChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    return findSavedAttribute(kChannels, owner, id, status);
}

nVDMEL200::iAttribute* findPersistedScaleAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    return findSavedAttribute(kScales, owner, id, status);
}

nVDMEL200::iAttribute* findPersistedTaskAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    return findSavedAttribute(kTasks, owner, id, status);
}

} // namespace nStandIn::korvo

namespace nStandIn::korvo {

// Records what findSavedAttribute reads back, so the keys and the places in the list must change
// in both together.
void markSaved(const std::string& location, uint32_t storageClass, const std::string& name, const std::string& author,
               bool allowsEditing, bool allowsDeletion)
{
    editTopObjects(toUtf16(location), tStorageClass{storageClass}, toUtf16(name), [&](tStoredObject& object) {
        object.attributes[kSavedByAttribute] = toUtf16(author);
        // Editing is element 1 and deletion element 2: allowing editing but not deletion gives {1,
        // 1, 0, 0}, which is read back as 1 and 0.
        object.attributes[kSavedByAttribute + 1] =
            std::vector<uint32_t>{1, uint32_t{allowsEditing}, uint32_t{allowsDeletion}, 0};
    });
}

} // namespace nStandIn::korvo
