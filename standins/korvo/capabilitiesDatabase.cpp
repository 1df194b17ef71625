// The capabilities database: a small fixed tree of device classes.
#include "standins/korvo/framework.h"

#include <korvo/capabilitiesDatabase.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nCapabilitiesDatabase;
using nVDMS100::tURL;

namespace {

constexpr uint32_t kChassisFamilyAttribute = 0x2FAB;
constexpr uint32_t kModuleFlagAttribute = 0x2A3B;
constexpr uint32_t kModuleNameAttribute = 0x29C2;

struct tDeviceClass {
    const char* id;
    const char* base;
    uint32_t productNumber;
    std::u16string productType;
    std::u16string firstName;
    std::u16string secondName;
    bool isSimulatable;
    /// Of a module.
    std::u16string family;
    std::vector<std::pair<uint32_t, tHeldValue>> attributes;
};

/// A module of a family: its name and its flag.
tDeviceClass module(const char* id, std::u16string name, std::u16string family, bool isSimulatable = true,
                    uint32_t flag = 0)
{
    return {id,
            kModuleBase,
            0,
            u"Module",
            name,
            name,
            isSimulatable,
            std::move(family),
            {{kModuleNameAttribute, name}, {kModuleFlagAttribute, flag}}};
}

const std::vector<tDeviceClass>& deviceClasses()
{
    static const std::vector<tDeviceClass> classes = {
        {kPlugInBase, "", 0, u"", u"", u"", false, u"", {}},
        {kK9100,
         kPlugInBase,
         0x7A91,
         u"PCIe",
         u"K-9100",
         u"Korvo K-9100 multifunction",
         true,
         u"",
         {
             {kI32Attribute, int32_t{-7}},
             {kU32Attribute, uint32_t{16}},
             {kBoolAttribute, uint32_t{2}},
             {kF64Attribute, 1.25e6},
             {kTextAttribute, u"K-9100 Ünits"},
             {kI32sAttribute, std::vector<int32_t>{-1, 0, 1}},
             {kU32sAttribute, std::vector<uint32_t>{1, 2, 4, 0x80000000}},
             {kBoolsAttribute, std::vector<uint32_t>{0, 1, 0x10}},
             {kF64sAttribute, std::vector<double>{-10, 10.5}},
             {kTextsAttribute, std::vector<std::u16string>{u"in0", u"", u"in1"}},
         }},
        {kK9200, kPlugInBase, 0x7A92, u"pcie", u"K-9200", u"Korvo K-9200", false, u"", {}},
        {kChassis, "", 0x7C08, u"Chassis", u"R-8", u"Korvo R-8", false, u"", {{kChassisFamilyAttribute, u"Rack-A"}}},
        {kModuleBase, "", 0, u"", u"", u"", false, u"", {}},
        module(kModuleB, u"b-mod", u"rack-a"),
        module(kModuleA, u"A-mod", u"rack-a"),
        module(kModuleNotSimulated, u"c-mod", u"Rack-A", false),
        module(kModuleUnnamed, u"", u"Rack-A"),
        module(kModuleFlagged, u"d-mod", u"Rack-A", true, 2),
        module(kModuleOfOtherFamily, u"e-mod", u"Rack-B"),
    };
    return classes;
}

const tDeviceClass* findClass(const tSSGUID& id)
{
    const std::string text = describe(id);
    const auto found = std::ranges::find(deviceClasses(), std::string_view(text), &tDeviceClass::id);
    return found != deviceClasses().end() ? &*found : nullptr;
}

const tDeviceClass* findClass(const tSSGUID& id, tStatus2& status)
{
    const tDeviceClass* found = findClass(id);
    expect(found != nullptr, kErrorUnknownObject, status);
    return found;
}

/// Without the platform layer, whose parser is journaled.
tSSGUID guidOf(const tDeviceClass& deviceClass)
{
    tSSGUID id{};
    unsigned int bytes[8];
    std::sscanf(deviceClass.id, "%8x-%4hx-%4hx-%2x%2x-%2x%2x%2x%2x%2x%2x", &id.data1, &id.data2, &id.data3, &bytes[0],
                &bytes[1], &bytes[2], &bytes[3], &bytes[4], &bytes[5], &bytes[6], &bytes[7]);
    std::ranges::copy(bytes, id.data4);
    return id;
}

void deliver(const tDeviceClass& deviceClass, tVector<tWideString>& firstNames, tVector<tWideString>& secondNames,
             tVector<tSSGUID>& classIDs, tStatus2& status)
{
    korvo::deliver({deviceClass.firstName}, firstNames, status);
    korvo::deliver({deviceClass.secondName}, secondNames, status);
    expectMemory(status.isFatal() || classIDs.push_back(guidOf(deviceClass)), status);
}

void clear(tVector<tWideString>& firstNames, tVector<tWideString>& secondNames, tVector<tSSGUID>& classIDs)
{
    firstNames.clear();
    secondNames.clear();
    classIDs.clear();
}

/// How the stand-in keeps a value that the framework hands over as T.
template <class T>
struct tKept {
    using type = T;
    static bool out(const T& kept, T& value) { return (value = kept), true; }
};

template <>
struct tKept<tWideString> {
    using type = std::u16string;
    static bool out(const std::u16string& kept, tWideString& value) { return value.assign(kept); }
};

template <class T>
struct tKept<tVector<T>> {
    using type = std::vector<typename tKept<T>::type>;
    static bool out(const type& kept, tVector<T>& values)
    {
        values.clear();
        for (const auto& element : kept) {
            if (!values.push_back(T()) || !tKept<T>::out(element, values[values.size() - 1])) {
                return false;
            }
        }
        return true;
    }
};

template <class T>
void readAttribute(tCall call, const tURL& location, const tSSGUID& classID, tAttributeID id, T& value)
{
    if (!enter(call, location.getAsString(), classID, id)) {
        return;
    }
    const tDeviceClass* found = findClass(classID, call.status);
    if (!found) {
        return;
    }
    const auto attribute = std::ranges::find(found->attributes, uint32_t{id}, &std::pair<uint32_t, tHeldValue>::first);
    if (!expect(attribute != found->attributes.end(), kErrorNoSuchAttribute, call.status)) {
        return;
    }
    const auto* kept = std::get_if<typename tKept<T>::type>(&attribute->second);
    if (expect(kept != nullptr, kErrorWrongClass, call.status)) {
        expectMemory(tKept<T>::out(*kept, value), call.status);
    }
}

} // namespace

namespace nVDMS100 {

uint32_t tCapabilitiesAccessor::getClassIDFromProductNumber(const tURL& location, uint32_t productNumber,
                                                            tSSGUID& classID, tStatus2& status)
{
    if (!enter(status, location.getAsString(), productNumber)) {
        return 0;
    }
    const auto found = std::ranges::find(deviceClasses(), productNumber, &tDeviceClass::productNumber);
    if (productNumber == 0 || found == deviceClasses().end()) {
        return 0;
    }
    classID = guidOf(*found);
    return 1;
}

uint32_t tCapabilitiesAccessor::getClassIDsFromProductType(const tURL& location, const tWideString& productType,
                                                           tVector<tSSGUID>& classIDs, tStatus2& status)
{
    if (!enter(status, location.getAsString(), productType)) {
        return 0;
    }
    classIDs.clear();
    for (const tDeviceClass& deviceClass : deviceClasses()) {
        if (!productType.empty() && isSameName(deviceClass.productType, productType.view())) {
            expectMemory(status.isFatal() || classIDs.push_back(guidOf(deviceClass)), status);
        }
    }
    return static_cast<uint32_t>(classIDs.size());
}

void tCapabilitiesAccessor::getProductDisplayNamesFromClassGUID(const tURL& location, const tSSGUID& classID,
                                                                tVector<tWideString>& firstNames,
                                                                tVector<tWideString>& secondNames,
                                                                tVector<tSSGUID>& classIDs, tStatus2& status)
{
    if (!enter(status, location.getAsString(), classID)) {
        return;
    }
    const tDeviceClass* asked = findClass(classID, status);
    if (!asked) {
        return;
    }
    clear(firstNames, secondNames, classIDs);
    for (const tDeviceClass& deviceClass : deviceClasses()) {
        const bool isProduct = &deviceClass == asked || std::string_view(deviceClass.base) == asked->id;
        if (isProduct && deviceClass.productNumber != 0) {
            deliver(deviceClass, firstNames, secondNames, classIDs, status);
        }
    }
}

void tCapabilitiesAccessor::getPluginDevicesThatSupportSimulation(const tURL& location,
                                                                  tVector<tWideString>& firstNames,
                                                                  tVector<tWideString>& secondNames,
                                                                  tVector<tSSGUID>& classIDs, tStatus2& status)
{
    if (!enter(status, location.getAsString())) {
        return;
    }
    clear(firstNames, secondNames, classIDs);
    for (const tDeviceClass& deviceClass : deviceClasses()) {
        if (std::string_view(deviceClass.base) == kPlugInBase && deviceClass.isSimulatable) {
            deliver(deviceClass, firstNames, secondNames, classIDs, status);
        }
    }
}

void tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass(const tURL& location, const tSSGUID& baseClassID,
                                                          tVector<tSSGUID>& classIDs, tStatus2& status)
{
    if (!enter(status, location.getAsString(), baseClassID)) {
        return;
    }
    const tDeviceClass* base = findClass(baseClassID, status);
    if (!base) {
        return;
    }
    classIDs.clear();
    for (const tDeviceClass& deviceClass : deviceClasses()) {
        if (std::string_view(deviceClass.base) == base->id) {
            expectMemory(status.isFatal() || classIDs.push_back(guidOf(deviceClass)), status);
        }
    }
}

// NOLINTBEGIN(bugprone-macro-parentheses)
#define CLASS_ATTRIBUTE(Name, Type)                                                                                    \
    void tCapabilitiesAccessor::getClass##Name##Attribute(const tURL& location, const tSSGUID& classID,                \
                                                          tAttributeID id, Type& value, tStatus2& status)              \
    {                                                                                                                  \
        readAttribute({status, __func__}, location, classID, id, value);                                               \
    }

CLASS_ATTRIBUTE(I32, int32_t)
CLASS_ATTRIBUTE(U32, uint32_t)
CLASS_ATTRIBUTE(Bool, uint32_t)
CLASS_ATTRIBUTE(F64, double)
CLASS_ATTRIBUTE(String, tWideString)
CLASS_ATTRIBUTE(I32Vtr, tVector<int32_t>)
CLASS_ATTRIBUTE(U32Vtr, tVector<uint32_t>)
CLASS_ATTRIBUTE(BoolVtr, tVector<uint32_t>)
CLASS_ATTRIBUTE(F64Vtr, tVector<double>)
CLASS_ATTRIBUTE(StringVtr, tVector<tWideString>)

#undef CLASS_ATTRIBUTE
// NOLINTEND(bugprone-macro-parentheses)

uint32_t nStorageSessionMRack::isModuleInFamily(const tURL& location, const tSSGUID& moduleClassID,
                                                const tWideString& family)
{
    theJournal.record(__func__, location.getAsString(), moduleClassID, family);
    const tDeviceClass* found = findClass(moduleClassID);
    return found && !family.empty() && isSameName(found->family, family.view()) ? 1 : 0;
}

} // namespace nVDMS100

namespace nVDDPAI100 {

uint32_t getDeviceClassSupportsSimulation(const char16_t* location, tSSGUID classID)
{
    theJournal.record(__func__, std::u16string_view(location), classID);
    const tDeviceClass* found = findClass(classID);
    return found && found->isSimulatable ? 1 : 0;
}

} // namespace nVDDPAI100
