#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {
namespace {

std::mutex storesMutex;
std::map<std::u16string, std::shared_ptr<tStore>> stores;

template <class Condition>
tObjects select(const tObjects& objects, Condition condition)
{
    tObjects selected;
    std::ranges::copy_if(objects, std::back_inserter(selected), condition);
    return selected;
}

/// Answers false for a line that is no object. `ancestors` are the objects that a child may belong to, by depth.
bool parseLine(std::string_view line, std::vector<tSSGUID>& ancestors, tStoredObject& object)
{
    const size_t depth = line.find_first_not_of(' ');
    if (depth > ancestors.size()) {
        return false;
    }
    uint32_t storageClass = 0;
    const char* end = std::from_chars(line.data() + depth, line.data() + line.size(), storageClass).ptr;
    line.remove_prefix(static_cast<size_t>(end - line.data()));
    if (storageClass == 0 || !line.starts_with(' ')) {
        return false;
    }

    const size_t semicolon = line.find(';');
    object.id.generateGUID();
    object.storageClass = tStorageClass{storageClass};
    object.name = toUtf16(line.substr(0, semicolon).substr(1));
    object.parent = depth == 0 ? tSSGUID{} : ancestors[depth - 1];
    if (semicolon != std::string_view::npos) {
        object.attributes[kPhysicalChannelAttribute] = toUtf16(line.substr(semicolon + 1));
    }
    ancestors.resize(depth);
    ancestors.push_back(object.id);
    return true;
}

std::string describeChildren(const tObjects& objects, const tSSGUID& parent, size_t depth)
{
    std::string text;
    for (const tStoredObject& object : childrenOf(objects, parent)) {
        const std::string physical = toUtf8(object.physicalChannel());
        text += std::string(depth, ' ') + describe(object.storageClass) + ' ' + toUtf8(object.name) +
                (physical.empty() ? "" : ';' + physical) + '\n' + describeChildren(objects, object.id, depth + 1);
    }
    return text;
}

void listSaved(tCall call, tStorageClass storageClass, tVector<tWideString>& names)
{
    if (enter(call)) {
        for (const tStoredObject& object : topObjects(openStore(u"", call.status)->snapshot(), storageClass)) {
            deliver({object.name}, names, call.status);
        }
    }
}

} // namespace

std::u16string tStoredObject::physicalChannel() const
{
    const auto found = attributes.find(kPhysicalChannelAttribute);
    const auto* text = found == attributes.end() ? nullptr : std::get_if<std::u16string>(&found->second);
    return text ? *text : u"";
}

tObjects tStore::snapshot()
{
    const std::lock_guard guard(_mutex);
    return _objects;
}

void tStore::publish(tObjects objects)
{
    const std::lock_guard guard(_mutex);
    _objects = std::move(objects);
    ++_changeNumber;
}

uint64_t tStore::changeNumber()
{
    const std::lock_guard guard(_mutex);
    return _changeNumber;
}

std::shared_ptr<tStore> openStore(std::u16string_view location, tStatus2& status)
{
    if (location.starts_with(kStringStoreMark)) {
        return std::make_shared<tStore>(parseObjects(location.substr(kStringStoreMark.size()), status));
    }
    const std::lock_guard guard(storesMutex);
    std::shared_ptr<tStore>& store = stores[lowerCase(location)];
    if (!store) {
        store = std::make_shared<tStore>(parseObjects(location.empty() ? u"2 Dev1" : u"", status));
    }
    return store;
}

void resetStores()
{
    const std::lock_guard guard(storesMutex);
    stores.clear();
}

tObjects parseObjects(std::u16string_view text, tStatus2& status)
{
    tObjects objects;
    std::vector<tSSGUID> ancestors;
    const std::string bytes = toUtf8(text);
    for (const auto line : std::views::split(bytes, '\n')) {
        if (!line.empty() && !parseLine({line.begin(), line.end()}, ancestors, objects.emplace_back())) {
            report(status, kErrorBadDefinition);
            return {};
        }
    }
    return objects;
}

tObjects childrenOf(const tObjects& objects, const tSSGUID& parent)
{
    return select(objects, [&](const tStoredObject& object) { return object.parent == parent; });
}

tObjects topObjects(const tObjects& objects, tStorageClass storageClass)
{
    return select(childrenOf(objects, {}),
                  [&](const tStoredObject& object) { return object.storageClass == storageClass; });
}

const tStoredObject* findByName(const tObjects& objects, tStorageClass storageClass, std::u16string_view name)
{
    const auto found = std::ranges::find_if(objects, [&](const tStoredObject& object) {
        return object.parent == tSSGUID{} && object.storageClass == storageClass && isSameName(object.name, name);
    });
    return found == objects.end() ? nullptr : &*found;
}

tSaved findSaved(std::u16string_view location, tStorageClass storageClass, std::u16string_view name, tStatus2& status)
{
    const tObjects objects = openStore(location, status)->snapshot();
    if (const tStoredObject* object = findByName(objects, storageClass, name)) {
        return {*object, childrenOf(objects, object->id)};
    }
    if (location.find(kInMemoryMark) != std::u16string_view::npos) {
        return findSaved(u"", storageClass, name, status);
    }
    reportName(status, kErrorUnknownObject, name);
    return {};
}

void addToStore(const std::string& location, const std::string& text)
{
    editStore(toUtf16(location), [&](tObjects& objects) {
        tStatus2 status;
        std::ranges::move(parseObjects(toUtf16(text), status), std::back_inserter(objects));
        return true;
    });
}

std::string describeStore(const std::string& location)
{
    tStatus2 status;
    return describeChildren(openStore(toUtf16(location), status)->snapshot(), {}, 0);
}

std::string storedGuid(const std::string& location, const std::string& name)
{
    tStatus2 status;
    const tObjects objects = openStore(toUtf16(location), status)->snapshot();
    const auto found = std::ranges::find(objects, toUtf16(name), &tStoredObject::name);
    return found == objects.end() ? "" : describe(found->id);
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

using namespace nStandIn::korvo;

void get1267(tVector<tWideString>& names, tStatus2& status)
{
    listSaved(status, tStorageClass::kTask, names);
}

void get1265(tVector<tWideString>& names, tStatus2& status)
{
    listSaved(status, kChannelClass, names);
}

} // namespace nVDMSAI100
