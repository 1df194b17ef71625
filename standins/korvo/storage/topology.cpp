// The hardware of a store at the level of devices. The creators add real objects through the writer, the questions
// read the stored device, and the rest is journalled.
#include "standins/korvo/storage/session.h"

#include <korvo/topology.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nTopology;

namespace {

using nVDMS100::tPropertyBag;
using nVDMS100::tStorageSessionReaderWithLock;
using nVDMS100::tStorageSessionWriterWithLock;

/// Adds an object under `related[0]` that depends on the others, all of which must be in the writer's view.
tSSGUID addCreated(tStorageSessionWriterWithLock& writer, tStorageClass storageClass, std::u16string_view kind,
                   std::initializer_list<tSSGUID> related, uint32_t number, tStatus2& status)
{
    for (const tSSGUID& object : related) {
        (void)writer.getStorageClassForObject(object, status);
    }
    tPropertyBag properties;
    if (!expect(!properties.allocationFailed(), kErrorMemoryFull, status)) {
        return {};
    }
    tStoredObject& object = properties.contents->object;
    report(status, object.id.generateGUID());
    object.name = std::u16string(kind) + u' ' + toUtf16(describe(number));
    object.parent = *related.begin();
    object.dependencies.assign(related.begin() + 1, related.end());
    writer.addObject(storageClass, properties, status);
    return status.isFatal() ? tSSGUID{} : object.id;
}

/// The device's stored attribute `id`, or none.
template <class T>
T storedValue(const tStorageSessionReaderWithLock& reader, const tSSGUID& device, uint32_t id, tStatus2& status)
{
    tPropertyBag properties;
    if (!expect(!properties.allocationFailed(), kErrorMemoryFull, status)) {
        return {};
    }
    reader.getPropertyBag(device, properties, status);
    const auto& attributes = properties.contents->object.attributes;
    const auto found = attributes.find(id);
    const T* value = found == attributes.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

/// The answer of a question that the device's attribute `id` holds. An error that the journal scripts comes with the
/// answer all the same, as the framework's answers may.
uint32_t storedAnswer(tCall call, const tStorageSessionReaderWithLock& reader, const tSSGUID& device, uint32_t id)
{
    if (call.status.isFatal()) {
        return 0;
    }
    tStatus2 dropped;
    return storedValue<uint32_t>(reader, device, id, enter(call, device) ? call.status : dropped);
}

} // namespace

namespace nStandIn::korvo::nTopology {

void putStoredAttribute(const std::string& location, const std::string& name, uint32_t id,
                        const std::variant<uint32_t, std::vector<uint32_t>>& value)
{
    editStore(toUtf16(location), [&](tObjects& objects) {
        const auto found = std::ranges::find(objects, toUtf16(name), &tStoredObject::name);
        if (found == objects.end()) {
            return false;
        }
        std::visit([&](const auto& held) { found->attributes[id] = held; }, value);
        return true;
    });
}

} // namespace nStandIn::korvo::nTopology

namespace nVDMS100::nStorageSessionDevice {

tSSGUID createDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, uint32_t number, tStatus2& status)
{
    return enter(status, parent, number) ? addCreated(writer, kDeviceClass, u"device", {parent}, number, status)
                                         : tSSGUID{};
}

uint32_t isVaneDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                     tStatus2& status)
{
    return storedAnswer(status, reader, device, kVaneDigitizationAttribute);
}

uint32_t isTedsCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                      tStatus2& status)
{
    return storedAnswer(status, reader, device, kTedsCommunicationAttribute);
}

uint32_t isBrixDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                     tStatus2& status)
{
    return storedAnswer(status, reader, device, kBrixDigitizationAttribute);
}

uint32_t isBrixCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tSSGUID& device,
                                      tStatus2& status)
{
    return storedAnswer(status, reader, device, kBrixCommunicationAttribute);
}

uint32_t getDeviceResources(const tStorageSessionReaderWithLock& reader, const tSSGUID& device, int32_t kind,
                            tVector<uint32_t>& resources, tStatus2& status)
{
    if (!enter(status, device, kind)) {
        return 0;
    }
    const std::vector found = storedValue<std::vector<uint32_t>>(reader, device, kResourcesAttribute, status);
    for (const uint32_t resource : found) {
        expectMemory(status.isFatal() || resources.push_back(resource), status);
    }
    return static_cast<uint32_t>(found.size());
}

} // namespace nVDMS100::nStorageSessionDevice

namespace nVDMS100::nStorageSessionMultiClass {

tSSGUID createProduct(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, uint32_t number, tStatus2& status)
{
    return enter(status, parent, number) ? addCreated(writer, kProductClass, u"product", {parent}, number, status)
                                         : tSSGUID{};
}

tSSGUID createModuleProduct(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, const tSSGUID& dependency,
                            uint32_t number, tStatus2& status)
{
    return enter(status, parent, dependency, number)
               ? addCreated(writer, kModuleProductClass, u"module product", {parent, dependency}, number, status)
               : tSSGUID{};
}

} // namespace nVDMS100::nStorageSessionMultiClass

namespace nVDMS100::nStorageSessionAccessory {

tSSGUID createAccessory(tStorageSessionWriterWithLock& writer, const tSSGUID& parent, const tSSGUID& dependency,
                        uint32_t number, tStatus2& status)
{
    return enter(status, parent, dependency, number)
               ? addCreated(writer, kAccessoryClass, u"accessory", {parent, dependency}, number, status)
               : tSSGUID{};
}

} // namespace nVDMS100::nStorageSessionAccessory

namespace nVDMS100::nStorageSessionPhysicalChannel {

void addVirtualTedsBitstream(tStorageSessionWriterWithLock& /*writer*/, const tWideString& physicalChannel,
                             const tString& bitstream, tStatus2& status)
{
    const std::span bytes(reinterpret_cast<const uint8_t*>(bitstream.c_str()), bitstream.size());
    enter(status, physicalChannel, bytes);
}

uint32_t getTedsTemplateID(const tStorageSessionReaderWithLock& /*reader*/, const tWideString& physicalChannel,
                           uint32_t& templateID, tStatus2& status)
{
    if (!enter(status, physicalChannel)) {
        return 0;
    }
    templateID = kTedsTemplate;
    return 1;
}

uint32_t isChannelScannableForTeds(const tStorageSessionReaderWithLock& /*reader*/, const tWideString& physicalChannel,
                                   tStatus2& status)
{
    return enter(status, physicalChannel) ? 1 : 0;
}

} // namespace nVDMS100::nStorageSessionPhysicalChannel

namespace nVDDCL100::nDeviceAccessor {

void waitForDeviceToLoad(const nVDMS100::tURL& location, const tSSGUID& device, uint32_t number, tStatus2& status)
{
    enter(status, location.getAsString(), device, number);
}

} // namespace nVDDCL100::nDeviceAccessor

namespace nVDMSAI100 {

void KAPIHardwareInvokeAddBrixChassis(const tWideString& first, const tWideString& second, uint32_t number,
                                      const tWideString& third, int32_t selector, tStatus2& status)
{
    enter(status, first, second, number, third, selector);
}

void KAPIHardwareInvokeDeleteBrixChassis(const tWideString& chassis, tStatus2& status)
{
    enter(status, chassis);
}

void KAPIHardwareInvokeAddBrixModule(const tWideString& first, const tWideString& second, uint32_t number,
                                     const tWideString& third, const tWideString& fourth, int32_t selector,
                                     tWideString fifth, // NOLINT(performance-unnecessary-value-param): as declared
                                     tStatus2& status)
{
    enter(status, first, second, number, third, fourth, selector, fifth);
}

void KAPIHardwareInvokeDeleteBrixModule(const tWideString& module, uint32_t number, tStatus2& status)
{
    enter(status, module, number);
}

} // namespace nVDMSAI100
