// The modules that a modular chassis can hold and that can be simulated, composed from several questions.
#include "frame/text/caseInsensitive.h"
#include "storage/capabilitiesRoad.h"

#include <vdwbai/capabilitiesDatabase.h>

#include <algorithm>

namespace nVDWBAI100 {
namespace {

using nVDMS100::tCapabilitiesAccessor;

/// The text of a chassis class that names the family of its modules.
constexpr tAttributeID kChassisFamilyAttribute{0x2FAB};
/// Set on a module class that is not to be offered.
constexpr tAttributeID kModuleHiddenAttribute{0x2A3B};
/// The name under which a module class is offered.
constexpr tAttributeID kModuleNameAttribute{0x29C2};
/// Every module class of a modular chassis derives from this one: 08e33cd6-13dc-3a39-16cb-e1215a713fb9.
constexpr tSSGUID kModuleBaseClass{0x08e33cd6, 0x13dc, 0x3a39, {0x16, 0xcb, 0xe1, 0x21, 0x5a, 0x71, 0x3f, 0xb9}};

/// The modules found, in the order in which the database lists them.
struct tModules {
    tVector<tWideString> names;
    tVector<tSSGUID> classIDs;
};

bool append(tVector<tWideString>& names, const tWideString& name)
{
    return names.push_back(tWideString()) && names[names.size() - 1].assign(name);
}

/// Does nothing when the status holds an error. A family, a list of candidates or a name that the database could not
/// hand over whole is -50352, so that no module is judged by a short text or left out unnoticed.
void findModules(const tCapabilitiesLocation& store, const tSSGUID& chassis, tModules& modules, tStatus2& status)
{
    tWideString family;
    tCapabilitiesAccessor::getClassStringAttribute(store.url(), chassis, kChassisFamilyAttribute, family, status);
    checkAllocation(family, status);
    tVector<tSSGUID> candidates;
    tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass(store.url(), kModuleBaseClass, candidates, status);
    if (!checkAllocation(candidates, status)) {
        return;
    }

    for (const tSSGUID& candidate : candidates) {
        uint32_t isHidden = 0;
        tCapabilitiesAccessor::getClassBoolAttribute(store.url(), candidate, kModuleHiddenAttribute, isHidden, status);
        const uint32_t isSimulatable = nVDDPAI100::getDeviceClassSupportsSimulation(store.text().c_str(), candidate);
        if (isSimulatable == 0 || isHidden != 0) {
            continue;
        }
        tWideString name;
        tCapabilitiesAccessor::getClassStringAttribute(store.url(), candidate, kModuleNameAttribute, name, status);
        if (!checkAllocation(name, status) || name.empty() ||
            nVDMS100::nStorageSessionMRack::isModuleInFamily(store.url(), candidate, family) == 0) {
            continue;
        }
        // An entry that cannot be kept is lost, and with the error no list reaches the caller.
        require(append(modules.names, name) && modules.classIDs.push_back(candidate), kErrorMemoryFull, status);
    }
}

/// Sorts the names without regard to case, equal names in the order they came in. It takes no memory: each name is
/// moved in behind the last of those before it that are not greater.
void sortByName(tVector<tWideString>& names)
{
    const auto isLess = [](const tWideString& first, const tWideString& second) {
        return compareCaseInsensitive(first.view(), second.view()) < 0;
    };
    for (tWideString* next = names.begin(); next != names.end(); ++next) {
        tWideString* const place = std::upper_bound(names.begin(), next, *next, isLess);
        std::rotate(place, next, next + 1);
    }
}

} // namespace

int32_t KrvSDC_getmRackModulesSupportingSimulation(HostStringInput location, HostStringInput chassisClassID,
                                                   HostStringArrayHandle* sortedNames, HostStringArrayHandle* names,
                                                   HostStringArrayHandle* classIDs, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    const tCapabilitiesLocation store(location, status);
    const tSSGUID chassis = GuidText{chassisClassID}.toFramework(status);

    tModules modules;
    findModules(store, chassis, modules, status);
    TextArrayOut sorted{nullptr, sortedNames};
    require(sorted.values.assign(modules.names) && !sorted.values.allocationFailed(), kErrorMemoryFull, status);
    sortByName(sorted.values);

    sorted.writeBack(status);
    TextArrayOut{nullptr, names, tEntryName::kCut, std::move(modules.names)}.writeBack(status);
    GuidsOut{classIDs, tWhere::current(), std::move(modules.classIDs)}.writeBack(status);
    return call.finish();
}

} // namespace nVDWBAI100
