// The chassis, carriers, modules, interfaces and cables of a store's hardware. A creator adds a real object to the
// writer's view, through the writer as any caller would; everything else is journalled and answers what the control
// interface says.
#include "standins/korvo/storage/session.h"

#include <korvo/chassisTopology.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nTopology;

namespace {

using nVDMS100::tPropertyBag;
using nVDMS100::tStorageSessionWriterWithLock;

/// Adds an object of the class: a child of the first object given, which depends on the others. Each of them must be
/// in the writer's view. Answers its GUID, or all zero when it was not added.
tSSGUID create(tStorageSessionWriterWithLock& writer, tStorageClass storageClass,
               std::initializer_list<const tSSGUID*> objects, std::u16string_view name, tStatus2& status)
{
    for (const tSSGUID* object : objects) {
        (void)writer.getStorageClassForObject(*object, status);
    }
    tPropertyBag properties;
    if (!expect(!properties.allocationFailed(), kErrorMemoryFull, status)) {
        return {};
    }
    tStoredObject& made = properties.contents->object;
    report(status, made.id.generateGUID());
    made.name = name;
    if (objects.size() > 0) {
        made.parent = **objects.begin();
        std::ranges::transform(objects | std::views::drop(1), std::back_inserter(made.dependencies),
                               [](const tSSGUID* object) { return *object; });
    }
    writer.addObject(storageClass, properties, status);
    return status.isFatal() ? tSSGUID{} : made.id;
}

/// The first step of each function here: journals the call even when the status already holds an error, so that a
/// test sees what the caller handed over then, and answers whether there is work to do.
template <class... Arguments>
bool called(tCall call, const Arguments&... arguments)
{
    if (call.status.isFatal()) {
        (void)theJournal.record(call.function, arguments..., tWord{"after an error"});
        return false;
    }
    return enter(call, arguments...);
}

} // namespace

namespace nVDMS100::nStorageSessionTEDSInterface {

tSSGUID createTEDSInterface(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                            tStatus2& status)
{
    return called(status, object, number) ? create(writer, kTEDSInterfaceClass, {&object}, u"", status) : tSSGUID{};
}

void configureTEDSInterfaceCommunication(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object,
                                         uint32_t number, const tSSGUID& other, uint32_t otherNumber, tStatus2& status)
{
    called(status, object, number, other, otherNumber);
}

} // namespace nVDMS100::nStorageSessionTEDSInterface

namespace nVDMS100::nStorageSessionMRack {

tSSGUID createMRackChassis(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                           tStatus2& status)
{
    return called(status, object, number) ? create(writer, kMRackChassisClass, {&object}, u"", status) : tSSGUID{};
}

tSSGUID createRowanModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                          uint32_t number, tStatus2& status)
{
    return called(status, object, other, number) ? create(writer, kRowanModuleClass, {&object, &other}, u"", status)
                                                 : tSSGUID{};
}

} // namespace nVDMS100::nStorageSessionMRack

namespace nVDMS100::nStorageSessionLinkbusCable {

tSSGUID createLinkbusCable(tStorageSessionWriterWithLock& writer, uint32_t number, tStatus2& status)
{
    return called(status, number) ? create(writer, kLinkbusCableClass, {}, u"", status) : tSSGUID{};
}

} // namespace nVDMS100::nStorageSessionLinkbusCable

namespace nVDMS100::nStorageSessionVane {

tSSGUID createVaneCarrier(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                          tStatus2& status)
{
    return called(status, object, number) ? create(writer, kVaneCarrierClass, {&object}, u"", status) : tSSGUID{};
}

tSSGUID createVaneModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                         uint32_t number, tStatus2& status)
{
    return called(status, object, other, number) ? create(writer, kVaneModuleClass, {&object, &other}, u"", status)
                                                 : tSSGUID{};
}

void configureVaneCarrierConnectedDev(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object,
                                      const tSSGUID& other, uint32_t number, tStatus2& status)
{
    called(status, object, other, number);
}

void addVaneModule(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object, const tWideString& moduleType,
                   uint32_t number, tStatus2& status)
{
    called(status, object, moduleType, number);
}

void getSupportedVaneModules(const tStorageSessionReaderWithLock& /*reader*/, tVaneConnectorType connectorType,
                             tVector<tWideString>& moduleTypes, tStatus2& status)
{
    if (!called(status, connectorType)) {
        return;
    }
    const auto found = kVaneModules.find(static_cast<uint32_t>(connectorType));
    std::vector<std::u16string> names;
    for (const std::string& name : found == kVaneModules.end() ? std::vector<std::string>() : found->second) {
        names.push_back(toUtf16(name));
    }
    deliver(names, moduleTypes, status);
}

void getVaneModuleAISupportCapabilities(const tStorageSessionReaderWithLock& /*reader*/, const tWideString& moduleType,
                                        uint32_t& x, uint32_t& y, uint32_t& z, tStatus2& status)
{
    if (called(status, moduleType)) {
        x = kAISupport[0];
        y = kAISupport[1];
        z = kAISupport[2];
    }
}

uint32_t isVanePSU7PowerModuleOverloaded(const tStorageSessionReaderWithLock& /*reader*/, const tSSGUID& object,
                                         uint32_t number, tStatus2& status)
{
    return called(status, object, number) ? kOverloaded : 0;
}

void verifyVaneDualStageSlotConfiguration(const tStorageSessionReaderWithLock& /*reader*/, const tSSGUID& object,
                                          uint32_t number, tStatus2& status)
{
    called(status, object, number);
}

void verifyVaneConfiguration(const tStorageSessionReaderWithLock& /*reader*/, const tSSGUID& object, uint32_t& answer,
                             tStatus2& status)
{
    if (called(status, object)) {
        answer = kVaneConfigurationAnswer;
    }
}

} // namespace nVDMS100::nStorageSessionVane

namespace nVDMS100::nStorageSessionBrix {

tSSGUID createBrixChassis(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                          tStatus2& status)
{
    return called(status, object, number) ? create(writer, kBrixChassisClass, {&object}, u"", status) : tSSGUID{};
}

tSSGUID createBrixModule(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                         uint32_t number, tStatus2& status)
{
    return called(status, object, other, number) ? create(writer, kBrixModuleClass, {&object, &other}, u"", status)
                                                 : tSSGUID{};
}

void configureBrixChassisCommunication(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object,
                                       uint32_t number, const tSSGUID& other, tBrixChassisCommMode mode,
                                       uint32_t otherNumber, tStatus2& status)
{
    called(status, object, number, other, mode, otherNumber);
}

void configureBrixModuleDigitizingDevice(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object,
                                         const tSSGUID& other, tBrixModuleDigitizationMode mode, tStatus2& status)
{
    called(status, object, other, mode);
}

void configureBrixModuleConnectedDevice(tStorageSessionWriterWithLock& /*writer*/, const tSSGUID& object,
                                        const tSSGUID& other, tStatus2& status)
{
    called(status, object, other);
}

} // namespace nVDMS100::nStorageSessionBrix

namespace nVDMS100::nStorageSessionRelayDeck {

tSSGUID createRelayDeckCarrier(tStorageSessionWriterWithLock& writer, const tSSGUID& object, uint32_t number,
                               tStatus2& status)
{
    return called(status, object, number) ? create(writer, kRelayDeckCarrierClass, {&object}, u"", status) : tSSGUID{};
}

tSSGUID createRelayDeckDevice(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                              const tWideString& deviceName, tStatus2& status)
{
    return called(status, object, other, deviceName)
               ? create(writer, kRelayDeckDeviceClass, {&object, &other}, deviceName, status)
               : tSSGUID{};
}

tSSGUID createRelayDeckCard(tStorageSessionWriterWithLock& writer, const tSSGUID& object, const tSSGUID& other,
                            uint32_t number, const tSSGUID& third, const tWideString& cardName, tStatus2& status)
{
    return called(status, object, other, number, third, cardName)
               ? create(writer, kRelayDeckCardClass, {&object, &other, &third}, cardName, status)
               : tSSGUID{};
}

} // namespace nVDMS100::nStorageSessionRelayDeck
