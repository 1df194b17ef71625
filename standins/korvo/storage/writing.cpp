// What a writer changes of its objects besides their attributes, and how a test sees what a store holds of them.
#include "standins/korvo/catalogue/catalogue.h"
#include "standins/korvo/storage/session.h"

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace nVDMS100 {

/// A name is unique among the objects of its class that share a parent. The option is only journaled.
void tStorageSessionWriterWithLock::setName(const tSSGUID& object, const tWideString& name, uint32_t option,
                                            tStatus2& status)
{
    tStoredObject* found = enter(status, object, name, option) ? findByID(_view->objects, object, status) : nullptr;
    if (!found || !expect(!name.view().empty(), kErrorInvalidValue, status)) {
        return;
    }
    const bool isInUse = std::ranges::any_of(_view->objects, [&](const tStoredObject& other) {
        return other.id != object && other.storageClass == found->storageClass && other.parent == found->parent &&
               isSameName(other.name, name.view());
    });
    if (isInUse) {
        reportName(status, kErrorTaskNameInUse, name.view());
        return;
    }
    found->name = name.view();
}

void tStorageSessionWriterWithLock::setSimulation(const tSSGUID& object, uint32_t simulated, tStatus2& status)
{
    if (tStoredObject* found = enter(status, object, simulated) ? findByID(_view->objects, object, status) : nullptr) {
        found->isSimulated = simulated != 0;
    }
}

/// A device is simulated exactly when the framework has no such device.
void tStorageSessionWriterWithLock::autoSelectSimulationFlags(tStatus2& status)
{
    if (!enter(status)) {
        return;
    }
    const std::vector<std::u16string> present = catalogueDeviceNames();
    for (tStoredObject& stored : _view->objects) {
        if (stored.storageClass == kDeviceClass) {
            stored.isSimulated = std::ranges::none_of(
                present, [&](const std::u16string& device) { return isSameName(device, stored.name); });
        }
    }
}

} // namespace nVDMS100

namespace {

/// How a store keeps a value.
template <class T>
constexpr const char* kTypeName = nullptr;
template <>
constexpr const char* kTypeName<int32_t> = "i32";
template <>
constexpr const char* kTypeName<uint32_t> = "u32";
template <>
constexpr const char* kTypeName<int64_t> = "i64";
template <>
constexpr const char* kTypeName<uint64_t> = "u64";
template <>
constexpr const char* kTypeName<double> = "f64";
template <>
constexpr const char* kTypeName<std::u16string> = "text";
template <>
constexpr const char* kTypeName<tSSGUID> = "guid";
template <>
constexpr const char* kTypeName<tSSTimeAbsolute> = "time";

template <class T>
std::string typed(const T& value)
{
    return kTypeName<T> + (' ' + describe(value));
}

template <class T>
std::string typed(const std::vector<T>& values)
{
    return kTypeName<T> + ("[] " + describe(values));
}

} // namespace

namespace nStandIn::korvo {

std::string describeStoredObject(const std::string& location, const std::string& name)
{
    tStatus2 status;
    const tObjects objects = openStore(toUtf16(location), status)->snapshot();
    const auto found = std::ranges::find(objects, toUtf16(name), &tStoredObject::name);
    if (found == objects.end()) {
        return "";
    }
    std::string text = found->isSimulated ? "simulated" : "real";
    for (const auto& [id, value] : found->attributes) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", id);
        text += std::string(" ") + hex + '=' + std::visit([](const auto& held) { return typed(held); }, value);
    }
    return text;
}

} // namespace nStandIn::korvo
