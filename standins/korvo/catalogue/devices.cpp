// The catalogue of devices, made afresh on every reset, while no allocation is to fail.
#include "standins/korvo/catalogue/catalogue.h"
#include "standins/korvo/tasks/channel.h"

#include <korvo/reportItems.h>

using namespace nStandIn::korvo;
using nStandIn::toUtf16;
using namespace nVDMEL200;

namespace {

struct tUnblocked final : iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};
tUnblocked theValidator;

tWideString text(std::u16string_view value)
{
    tWideString made;
    made.assign(value);
    return made;
}

tVector<tWideString> texts(const std::vector<std::u16string>& values)
{
    tVector<tWideString> made;
    for (const std::u16string& value : values) {
        made.push_back(text(value));
    }
    return made;
}

template <class T>
tVector<T> numbers(std::initializer_list<T> values)
{
    tVector<T> made;
    made.assign(std::span(values.begin(), values.size()));
    return made;
}

/// "Dev1/in0" and on, `count` of them.
std::vector<std::u16string> numbered(std::u16string_view stem, uint32_t count)
{
    std::vector<std::u16string> names;
    for (uint32_t i = 0; i < count; ++i) {
        names.push_back(std::u16string(stem) + toUtf16(std::to_string(i)));
    }
    return names;
}

std::vector<std::u16string> linesOfDev1()
{
    std::vector<std::u16string> lines;
    for (uint32_t port = 0; port < 3; ++port) {
        for (const std::u16string& line : numbered(u"Dev1/port" + toUtf16(std::to_string(port)) + u"/line", 8)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A simulated multifunction device on the PCI bus, with an accessory, that also answers for the places that other
// kinds of device have.
tCatalogueDevice newDev1()
{
    const tAttributeRow calibration[] = {
        {tAttributeID{0x1860}, 1U},
        {tAttributeID{0x1864}, 25.5},
        {tAttributeID{0x1868}, 24U},
        {tAttributeID{0x1867}, 23.25},
        {tAttributeID{0x1861}, text(u"bench 4")},
        {tAttributeID{0x191C}, 64U},
        {tAttributeID{0x223B}, 31.75},
        {tAttributeID{0x2FEB}, 12U},
        {tAttributeID{0x2FEC}, 5000U},
    };
    const tAttributeRow identity[] = {
        {tAttributeID{0x22CA}, 1U},
        {tAttributeID{0x29A9}, 14643},
        {tAttributeID{0x631}, text(u"Korvo 9100")},
        {tAttributeID{0x231D}, 0x71A5U},
        {tAttributeID{0x632}, 0x1A2B3CU},
        {tAttributeID{0x2F6D}, texts({u"Korvo TB-68"})},
        {tAttributeID{0x2F6E}, numbers({0x7A11U})},
        {tAttributeID{0x2F6F}, numbers({0xC0FFEE01U})},
        {tAttributeID{0x2A8A}, 0x5A5A01U},
        {tAttributeID{0x3171}, text(u"Node1")},
        {tAttributeID{0x3178}, texts({u"Node1Bank1", u"Node1Bank2"})},
        {tAttributeID{0x29B6}, texts({u"Rack1Mod1", u"Rack1Mod2", u"Rack1Mod3"})},

        {tAttributeID{0x231E}, texts(numbered(u"Dev1/in", 16))},
        {tAttributeID{0x2FD2}, numbers({10322, 10134, 10303})},
        {tAttributeID{0x2337}, texts({u"Dev1/_aiGround", u"Dev1/_aiReference"})},
        {tAttributeID{0x231F}, texts(numbered(u"Dev1/out", 4))},
        {tAttributeID{0x2FD3}, numbers({10322, 10134})},
        {tAttributeID{0x2320}, texts(linesOfDev1())},
        {tAttributeID{0x2321}, texts(numbered(u"Dev1/port", 3))},
        {tAttributeID{0x2322}, texts(linesOfDev1())},
        {tAttributeID{0x2323}, texts(numbered(u"Dev1/port", 3))},
        {tAttributeID{0x2324}, texts(numbered(u"Dev1/counter", 4))},
        {tAttributeID{0x2FD4}, numbers({10179, 10256, 10354})},
        {tAttributeID{0x2325}, texts(numbered(u"Dev1/counter", 4))},
        {tAttributeID{0x2FD5}, numbers({10119, 10120})},

        {tAttributeID{0x2FD6}, 0U},
        {tAttributeID{0x2326}, 12582},
        {tAttributeID{0x2327}, 3U},
        {tAttributeID{0x2328}, 14U},
        {tAttributeID{0x2520}, 0xF7E00000U},
        {tAttributeID{0x2521}, 0xF7D00000U},
        {tAttributeID{0x2329}, 1U},
        {tAttributeID{0x232A}, 2U},
        {tAttributeID{0x29B7}, text(u"Rack1")},
        {tAttributeID{0x29B8}, 3U},
        {tAttributeID{0x3161}, text(u"Flex1")},
        {tAttributeID{0x3162}, 4U},
        {tAttributeID{0x2A8B}, text(u"korvo-dev1")},
        {tAttributeID{0x2A8C}, text(u"192.168.0.21")},
        {tAttributeID{0x2A8D}, text(u"10.0.0.21")},
        {tAttributeID{0x2A40}, texts(numbered(u"/Dev1/PFI", 8))},
        {tAttributeID{0x2ECF}, 0U},
    };
    return {std::u16string(kDeviceName), false, {calibration, theValidator}, {identity, theValidator}};
}

// A switch module in a PXI chassis: it measures no temperatures, has no I/O of a data-acquisition device's kind, and
// has no place in a rack, an embedded chassis or a network.
tCatalogueDevice newSwitchDevice()
{
    const tAttributeRow calibration[] = {
        {tAttributeID{0x1860}, 0U},
        {tAttributeID{0x1868}, 12U},
        {tAttributeID{0x1861}, tWideString()},
        {tAttributeID{0x191C}, 16U},
    };
    const tAttributeRow identity[] = {
        {tAttributeID{0x22CA}, 0U},
        {tAttributeID{0x29A9}, 14647},
        {tAttributeID{0x631}, text(u"Korvo 2570")},
        {tAttributeID{0x231D}, 0x7190U},
        {tAttributeID{0x632}, 0x2B3C4DU},
        {tAttributeID{0x2F6D}, tVector<tWideString>()},
        {tAttributeID{0x2F6E}, tVector<uint32_t>()},
        {tAttributeID{0x2F6F}, tVector<uint32_t>()},
        {tAttributeID{0x231E}, tVector<tWideString>()},
        {tAttributeID{0x2FD2}, tVector<int32_t>()},
        {tAttributeID{0x2337}, tVector<tWideString>()},
        {tAttributeID{0x231F}, tVector<tWideString>()},
        {tAttributeID{0x2FD3}, tVector<int32_t>()},
        {tAttributeID{0x2320}, tVector<tWideString>()},
        {tAttributeID{0x2321}, tVector<tWideString>()},
        {tAttributeID{0x2322}, tVector<tWideString>()},
        {tAttributeID{0x2323}, tVector<tWideString>()},
        {tAttributeID{0x2324}, tVector<tWideString>()},
        {tAttributeID{0x2FD4}, tVector<int32_t>()},
        {tAttributeID{0x2325}, tVector<tWideString>()},
        {tAttributeID{0x2FD5}, tVector<int32_t>()},
        {tAttributeID{0x2FD6}, 0U},
        {tAttributeID{0x2326}, 12583},
        {tAttributeID{0x2327}, 4U},
        {tAttributeID{0x2328}, 15U},
        {tAttributeID{0x2520}, 0xF6E00000U},
        {tAttributeID{0x2521}, 0xF6D00000U},
        {tAttributeID{0x2329}, 1U},
        {tAttributeID{0x232A}, 5U},
        {tAttributeID{0x2A40}, texts({u"/SwDev1/ScanAdvanced", u"/SwDev1/TrigIn"})},
    };
    return {u"SwDev1", true, {calibration, theValidator}, {identity, theValidator}};
}

std::mutex theCatalogueMutex;
std::vector<tCatalogueDevice> theCatalogue; ///< guarded by the mutex

std::vector<tCatalogueDevice> newCatalogue()
{
    std::vector<tCatalogueDevice> catalogue;
    catalogue.push_back(newDev1());
    catalogue.push_back(newSwitchDevice());
    return catalogue;
}

tCatalogueDevice* findByName(std::u16string_view name)
{
    const auto isNamed = [&](const tCatalogueDevice& device) { return isSameName(device.name, name); };
    const auto found = std::ranges::find_if(theCatalogue, isNamed);
    return found == theCatalogue.end() ? nullptr : &*found;
}

/// The attribute object of that type, if the device has one.
template <class T>
tAttributeOf<T>* typedAttribute(tCatalogueDevice& device, tAttributeID id)
{
    iAttribute* found = device.calibration.find(id);
    found = found ? found : device.identity.find(id);
    return found ? nVDORB100::classCast<tAttributeOf<T>>(found) : nullptr;
}

/// A value of the test's as the framework keeps it.
template <class T>
T frameworkValue(const T& value)
{
    return value;
}
tWideString frameworkValue(const std::u16string& value)
{
    return text(value);
}
tVector<tWideString> frameworkValue(const std::vector<std::u16string>& values)
{
    return texts(values);
}
template <class T>
tVector<T> frameworkValue(const std::vector<T>& values)
{
    tVector<T> made;
    made.assign(values);
    return made;
}

} // namespace

namespace nStandIn::korvo {

void resetCatalogue()
{
    std::vector<tCatalogueDevice> fresh = newCatalogue();
    const std::lock_guard guard(theCatalogueMutex);
    theCatalogue.swap(fresh);
}

tCatalogueDevice* findCatalogueDevice(std::u16string_view decoratedName, tStatus2& status)
{
    const std::u16string_view name = objectNameOf(decoratedName);
    const std::lock_guard guard(theCatalogueMutex);
    // Made here for a process that never resets the stand-in.
    if (theCatalogue.empty()) {
        theCatalogue = newCatalogue();
    }
    tCatalogueDevice* const device = findByName(name);
    if (!device) {
        reportName(status, kErrorInvalidDevice, decoratedName);
    }
    return device;
}

void editCatalogueDevice(std::u16string_view decoratedName, tStatus2& status,
                         const std::function<void(tCatalogueDevice&)>& edit)
{
    const std::u16string_view name = objectNameOf(decoratedName);
    const std::lock_guard guard(theCatalogueMutex);
    if (theCatalogue.empty()) {
        theCatalogue = newCatalogue();
    }
    if (tCatalogueDevice* const device = findByName(name)) {
        edit(*device);
    } else {
        reportName(status, kErrorInvalidDevice, decoratedName);
    }
}

std::vector<std::u16string> catalogueDeviceNames()
{
    const std::lock_guard guard(theCatalogueMutex);
    if (theCatalogue.empty()) {
        theCatalogue = newCatalogue();
    }
    std::vector<std::u16string> names;
    std::ranges::transform(theCatalogue, std::back_inserter(names), &tCatalogueDevice::name);
    return names;
}

bool putCatalogueAttribute(const std::string& device, uint32_t id, const tHeldValue& value)
{
    const std::lock_guard guard(theCatalogueMutex);
    tCatalogueDevice* const found = findByName(toUtf16(device));
    return found && std::visit(
                        [&](const auto& held) {
                            auto converted = frameworkValue(held);
                            auto* attribute = typedAttribute<decltype(converted)>(*found, tAttributeID{id});
                            if (attribute) {
                                attribute->desiredValue = attribute->actualValue = std::move(converted);
                            }
                            return attribute != nullptr;
                        },
                        value);
}

} // namespace nStandIn::korvo
