// What a reader tells of the objects in its view, beside their attributes: how they are related, their names and
// states, and how they would fit into the view of another reader, the destination.
#include "standins/korvo/storage/session.h"

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nStorageReading;

namespace {

constexpr tStorageClass kSupportedClasses[] = {kChannelClass, kDeviceClass, kScaleClass, tStorageClass::kTask};

tObjects ofClassByName(const tObjects& objects, tStorageClass storageClass)
{
    tObjects found;
    std::ranges::copy_if(objects, std::back_inserter(found),
                         [&](const tStoredObject& object) { return object.storageClass == storageClass; });
    std::ranges::stable_sort(found, {}, [](const tStoredObject& object) { return lowerCase(object.name); });
    return found;
}

bool isNameUsed(const tObjects& objects, tStorageClass storageClass, std::u16string_view name)
{
    return std::ranges::any_of(objects, [&](const tStoredObject& object) {
        return object.storageClass == storageClass && isSameName(object.name, name);
    });
}

/// Another object of the class with that name, if any.
const tStoredObject* otherOfName(const tObjects& objects, const tStoredObject& object)
{
    const auto found = std::ranges::find_if(objects, [&](const tStoredObject& other) {
        return other.id != object.id && other.storageClass == object.storageClass &&
               isSameName(other.name, object.name);
    });
    return found == objects.end() ? nullptr : &*found;
}

bool holds(const tObjects& objects, const tSSGUID& id)
{
    return std::ranges::find(objects, id, &tStoredObject::id) != objects.end();
}

/// The base name itself if it is free, else the first free one that counts on from the number that ends it.
std::u16string uniqueName(std::u16string_view baseName, const auto& isUsed)
{
    if (!isUsed(baseName)) {
        return std::u16string(baseName);
    }
    const size_t digits = baseName.find_last_not_of(u"0123456789") + 1;
    const std::u16string_view stem = baseName.substr(0, digits);
    uint64_t number = 0;
    for (const char16_t digit : baseName.substr(digits)) {
        number = number * 10 + static_cast<uint64_t>(digit - u'0');
    }
    std::u16string name;
    do {
        name = std::u16string(stem) + toUtf16(describe(++number));
    } while (isUsed(name));
    return name;
}

} // namespace

namespace nStandIn::korvo::nStorageReading {

void setDetails(const std::string& location, const std::string& name, const tDetails& details)
{
    const auto guidOf = [](const std::string& text) {
        tSSGUID guid{};
        int32_t code = 0;
        guid._fromString(text.c_str(), &code);
        return guid;
    };
    editStore(toUtf16(location), [&](tObjects& objects) {
        const auto found = std::ranges::find(objects, toUtf16(name), &tStoredObject::name);
        if (found == objects.end()) {
            return false;
        }
        found->dependencies.clear();
        std::ranges::transform(details.dependencies, std::back_inserter(found->dependencies), guidOf);
        found->classID = details.classID.empty() ? tSSGUID{} : guidOf(details.classID);
        found->isSimulated = details.isSimulated;
        for (const auto& [id, value] : details.attributes) {
            found->attributes[id] = std::visit([](const auto& kept) -> tStoredValue { return kept; }, value);
        }
        return true;
    });
}

} // namespace nStandIn::korvo::nStorageReading

namespace nVDMS100 {

/// A destination shows in the journal as the names of the objects in its view.
static tWord describeView(const tObjects& objects)
{
    std::vector<std::u16string> names;
    std::ranges::transform(objects, std::back_inserter(names), &tStoredObject::name);
    return {describe(names)};
}

void tStorageSessionReaderWithLock::appendObjectNamesForStorageClassSortedByName(tStorageClass storageClass,
                                                                                 tVector<tWideString>& names,
                                                                                 tStatus2& status) const
{
    if (enter(status, storageClass)) {
        for (const tStoredObject& object : ofClassByName(_view->objects, storageClass)) {
            tWideString name;
            deliver(object.name, name, status);
            expectMemory(status.isFatal() || names.push_back(std::move(name)), status);
        }
    }
}

void tStorageSessionReaderWithLock::getDependencies(const tSSGUID& object, tVector<tSSGUID>& dependencies,
                                                    tStatus2& status) const
{
    if (const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr) {
        for (const tSSGUID& dependency : found->dependencies) {
            expectMemory(status.isFatal() || dependencies.push_back(dependency), status);
        }
    }
}

void tStorageSessionReaderWithLock::getParent(const tSSGUID& object, tSSGUID& parent, tStatus2& status) const
{
    if (const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr) {
        parent = found->parent;
    }
}

void tStorageSessionReaderWithLock::getSupportedStorageClasses(tVector<tStorageClass>& classes, tStatus2& status) const
{
    if (enter(status)) {
        for (const tStorageClass storageClass : kSupportedClasses) {
            expectMemory(status.isFatal() || classes.push_back(storageClass), status);
        }
    }
}

void tStorageSessionReaderWithLock::getClassIDForObject(const tSSGUID& object, tSSGUID& classID, tStatus2& status) const
{
    if (const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr) {
        classID = found->classID;
    }
}

void tStorageSessionReaderWithLock::getUniqueName(tStorageClass storageClass, const tWideString& baseName,
                                                  tWideString& name, tStatus2& status) const
{
    if (enter(status, storageClass, baseName)) {
        const auto isUsed = [&](std::u16string_view candidate) {
            return isNameUsed(_view->objects, storageClass, candidate);
        };
        deliver(uniqueName(baseName.view(), isUsed), name, status);
    }
}

void tStorageSessionReaderWithLock::getUniqueName(tStorageClass storageClass, const tWideString& baseName,
                                                  const tStorageSessionReaderWithLock& destination, tWideString& name,
                                                  tStatus2& status) const
{
    if (enter(status, storageClass, baseName, describeView(destination._view->objects))) {
        const auto isUsed = [&](std::u16string_view candidate) {
            return isNameUsed(_view->objects, storageClass, candidate) ||
                   isNameUsed(destination._view->objects, storageClass, candidate);
        };
        deliver(uniqueName(baseName.view(), isUsed), name, status);
    }
}

uint64_t tStorageSessionReaderWithLock::getLastChangeNumber(tStatus2& status) const
{
    return enter(status) ? _view->store->changeNumber() : 0;
}

uint32_t tStorageSessionReaderWithLock::isSimulated(const tSSGUID& object, tStatus2& status) const
{
    const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr;
    return found && found->isSimulated ? 1 : 0;
}

uint32_t tStorageSessionReaderWithLock::isInIllegalState(const tSSGUID& object, tStatus2& reason,
                                                         tStatus2& status) const
{
    const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr;
    if (!found || !found->name.empty()) {
        return 0;
    }
    report(reason, kErrorNameless);
    return 1;
}

uint32_t tStorageSessionReaderWithLock::isInIllegalStateForDestination(const tSSGUID& object,
                                                                       const tStorageSessionReaderWithLock& destination,
                                                                       tStatus2& reason, tStatus2& status) const
{
    const tStoredObject* found = enter(status, object, describeView(destination._view->objects))
                                     ? findByID(_view->objects, object, status)
                                     : nullptr;
    if (!found) {
        return 0;
    }
    if (found->name.empty()) {
        report(reason, kErrorNameless);
        return 1;
    }
    if (found->parent != tSSGUID{} && !holds(destination._view->objects, found->parent)) {
        reportName(reason, kErrorParentMissing, found->name);
        return 1;
    }
    return 0;
}

uint32_t tStorageSessionReaderWithLock::isInInvalidState(const tSSGUID& object, tStatus2& reason,
                                                         tStatus2& status) const
{
    const tStoredObject* found = enter(status, object) ? findByID(_view->objects, object, status) : nullptr;
    const bool isInvalid = found && !std::ranges::all_of(found->dependencies, [&](const tSSGUID& dependency) {
                               return holds(_view->objects, dependency);
                           });
    if (isInvalid) {
        reportName(reason, kErrorDependencyMissing, found->name);
    }
    return isInvalid ? 1 : 0;
}

/// The destination's objects of the object's class, by name; by default the one with its GUID, else with its name.
void tStorageSessionReaderWithLock::getMatchingObjectsInDestination(const tSSGUID& object,
                                                                    tDefaultMatchSelectionContext context,
                                                                    const tStorageSessionReaderWithLock& destination,
                                                                    tVector<tSSGUID>& matches, tSSGUID& defaultMatch,
                                                                    tStatus2& status) const
{
    const tStoredObject* found = enter(status, object, context, describeView(destination._view->objects))
                                     ? findByID(_view->objects, object, status)
                                     : nullptr;
    if (!found) {
        return;
    }
    const tObjects candidates = ofClassByName(destination._view->objects, found->storageClass);
    appendIDs(candidates, matches, status);
    if (holds(candidates, object)) {
        defaultMatch = object;
    } else if (const auto named = std::ranges::find_if(
                   candidates, [&](const tStoredObject& other) { return isSameName(other.name, found->name); });
               named != candidates.end()) {
        defaultMatch = named->id;
    }
}

/// A device can be simulated where no real device of its name is.
uint32_t tStorageSessionReaderWithLock::isSimulatableInDestination(const tSSGUID& object,
                                                                   const tStorageSessionReaderWithLock& destination,
                                                                   tStatus2& status) const
{
    const tStoredObject* found = enter(status, object, describeView(destination._view->objects))
                                     ? findByID(_view->objects, object, status)
                                     : nullptr;
    if (!found || found->storageClass != kDeviceClass) {
        return 0;
    }
    const bool hasReal = std::ranges::any_of(destination._view->objects, [&](const tStoredObject& other) {
        return other.storageClass == kDeviceClass && !other.isSimulated && isSameName(other.name, found->name);
    });
    return hasReal ? 0 : 1;
}

uint32_t tStorageSessionReaderWithLock::isNameInUseInDestination(const tSSGUID& object,
                                                                 const tStorageSessionReaderWithLock& destination,
                                                                 tSSGUID& conflictingObject, tStatus2& status) const
{
    const tStoredObject* found = enter(status, object, describeView(destination._view->objects))
                                     ? findByID(_view->objects, object, status)
                                     : nullptr;
    const tStoredObject* other = found ? otherOfName(destination._view->objects, *found) : nullptr;
    if (other) {
        conflictingObject = other->id;
    }
    return other ? 1 : 0;
}

} // namespace nVDMS100
