// One store in memory for each location. A location is a key, never a file to open.
#pragma once

#include "standins/korvo/framework.h"

#include <korvo/storage.h>

#include <variant>

namespace nStandIn::korvo {

constexpr tStorageClass kChannelClass{1};
constexpr tStorageClass kDeviceClass{2};
constexpr tStorageClass kScaleClass{3};

/// The attribute of a saved channel that holds its physical channel.
constexpr uint32_t kPhysicalChannelAttribute = 1;
/// Where a scale keeps its values: its kind's name first ("linear", "map", "polynomial" or "table"), then its values
/// in the order in which it was made.
constexpr uint32_t kScaleValuesAttribute = 0x100;
/// The attribute of a saved object that holds who saved it, followed by the one of its flags: overwriting, interactive
/// editing, interactive deletion and whether it was saved through the API.
constexpr uint32_t kSavedByAttribute = 0x200;

/// The attribute values that a store can hold: one of these types, or a vector of it.
template <class... Types>
using tValueOrVector = std::variant<tSSGUID, tSSTimeAbsolute, Types..., std::vector<Types>...>;
using tStoredValue = tValueOrVector<int32_t, uint32_t, int64_t, uint64_t, double, std::u16string>;

struct tStoredObject {
    std::u16string physicalChannel() const;

    tSSGUID id{};
    tStorageClass storageClass{};
    std::u16string name;
    tSSGUID parent{}; ///< all zero at the top
    std::vector<tSSGUID> dependencies;
    std::map<uint32_t, tStoredValue> attributes;
    /// The class of device or module that the object is, if any.
    tSSGUID classID{};
    bool isSimulated = false;
};

/// In the order in which they were added.
using tObjects = std::vector<tStoredObject>;

/// Readers take a snapshot of what was last saved, so they never wait for a writer.
class tStore {
public:
    explicit tStore(tObjects objects) : _objects(std::move(objects)) {}

    tObjects snapshot();
    /// Counts as a change.
    void publish(tObjects objects);
    /// The number of the last change, from 0.
    uint64_t changeNumber();

    std::atomic<bool> hasWriter = false;

private:
    std::mutex _mutex;
    tObjects _objects;
    uint64_t _changeNumber = 0;
};

constexpr std::u16string_view kInMemoryMark = u":INMEMORY=";
/// What follows this at the start of a location is the whole of a store.
constexpr std::u16string_view kStringStoreMark = u"STRING=";

std::shared_ptr<tStore> openStore(std::u16string_view location, tStatus2& status);

/// Hands `edit` a copy of the objects of the store at `location`, and saves the copy when `edit` answers true.
template <class Edit>
void editStore(std::u16string_view location, Edit edit)
{
    tStatus2 status;
    const std::shared_ptr<tStore> store = openStore(location, status);
    tObjects objects = store->snapshot();
    if (edit(objects)) {
        store->publish(std::move(objects));
    }
}

/// Lets `edit` change each object of that class and name, in any case, at the top of the store at `location`.
template <class Edit>
void editTopObjects(std::u16string_view location, tStorageClass storageClass, std::u16string_view name, Edit edit)
{
    editStore(location, [&](tObjects& objects) {
        for (tStoredObject& object : objects) {
            if (object.parent == tSSGUID{} && object.storageClass == storageClass && isSameName(object.name, name)) {
                edit(object);
            }
        }
        return true;
    });
}

/// The text form is the one that `addToStore` takes.
tObjects parseObjects(std::u16string_view text, tStatus2& status);

tObjects childrenOf(const tObjects& objects, const tSSGUID& parent);
/// Those of one class that have no parent.
tObjects topObjects(const tObjects& objects, tStorageClass storageClass);
const tStoredObject* findByName(const tObjects& objects, tStorageClass storageClass, std::u16string_view name);

struct tSaved {
    tStoredObject object;
    tObjects children;
};

/// A name that an in-memory store does not have is looked up in the default store.
tSaved findSaved(std::u16string_view location, tStorageClass storageClass, std::u16string_view name, tStatus2& status);

} // namespace nStandIn::korvo
