// The hardware topology: devices of a store, chassis, carriers, modules and cables, and chassis synchronization.
#pragma once

#include "standins/korvo/control/core.h"

#include <korvo/enumerations.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

// The hardware of a store at the level of devices.
//
// A creator adds an object of its class to its writer's view, named after its kind and number ("device 2"), with the
// first object that it is given as its parent and the second, if any, as what it depends on; both must be in the
// view. A device answers each question with its u32 attribute of that question, 0 when it has none, and lists its
// resources of any kind from its list of u32 below. Every physical channel can be scanned for a sensor description
// and has the template kTedsTemplate. Sensor descriptions, waits for devices, and the Brix chassis and modules of the
// system's configuration go to the journal only.

namespace nStandIn::korvo::nTopology {

constexpr nVDKVXA100::tStorageClass kProductClass{21};
constexpr nVDKVXA100::tStorageClass kAccessoryClass{22};
constexpr nVDKVXA100::tStorageClass kModuleProductClass{23};

constexpr uint32_t kVaneDigitizationAttribute = 0x401;
constexpr uint32_t kTedsCommunicationAttribute = 0x402;
constexpr uint32_t kBrixDigitizationAttribute = 0x403;
constexpr uint32_t kBrixCommunicationAttribute = 0x404;
constexpr uint32_t kResourcesAttribute = 0x405;

constexpr uint32_t kTedsTemplate = 38;

/// Gives the first object of that name in the store at `location` an attribute, as a save would.
void putStoredAttribute(const std::string& location, const std::string& name, uint32_t id,
                        const std::variant<uint32_t, std::vector<uint32_t>>& value);

} // namespace nStandIn::korvo::nTopology

// The hardware topology of chassis, carriers, modules, interfaces and cables. A creator adds an object of its kind to
// the writer's view, where the writer sees it at once: a child of the first object that it is given, depending on the
// others, each of which the view must hold (else kErrorUnknownObject); a cable, which is given none, at the top. Only
// the devices and cards of a relay deck have names: those given. Every other function is journalled, also when it is
// called with an error, which its line then ends with "after an error"; and it answers as below.

namespace nStandIn::korvo::nTopology {

using nVDKVXA100::tStorageClass;

constexpr tStorageClass kTEDSInterfaceClass{0x6E01};
constexpr tStorageClass kMRackChassisClass{0x6E02};
constexpr tStorageClass kRowanModuleClass{0x6E03};
constexpr tStorageClass kLinkbusCableClass{0x6E04};
constexpr tStorageClass kVaneCarrierClass{0x6E05};
constexpr tStorageClass kVaneModuleClass{0x6E06};
constexpr tStorageClass kBrixChassisClass{0x6E07};
constexpr tStorageClass kBrixModuleClass{0x6E08};
constexpr tStorageClass kRelayDeckCarrierClass{0x6E09};
constexpr tStorageClass kRelayDeckDeviceClass{0x6E0A};
constexpr tStorageClass kRelayDeckCardClass{0x6E0B};

/// The module types that fit each connector type, in the order in which they are listed; none fit another type.
inline const std::map<uint32_t, std::vector<std::string>> kVaneModules = {
    {1, {"VM-4AI", "VM-8AI", "VM-4AO"}},
    {2, {"VM-16DI"}},
};
/// How every module type supports analog input.
constexpr uint32_t kAISupport[3] = {4, 24, 1};
/// What the overload check and the check of a carrier's configuration answer when they have no error.
constexpr uint32_t kOverloaded = 1;
constexpr uint32_t kVaneConfigurationAnswer = 7;

} // namespace nStandIn::korvo::nTopology

// The synchronization connections between the chassis of a rack system. Connections are texts that the stand-in
// keeps as they come, in the order in which they were added; adding one that is kept, or removing one that is not,
// changes nothing. The connections that are cabled are those that a test scripts, none after a reset.
//
// A session opens on a list of chassis devices and ports, which must not be empty (kErrorUnknownDevice); its handles
// count up from kFirstSyncSession, and another handle is kErrorUnknownObject. Both of its operations answer at once
// unless `behaviour().blocks` is set: then they block until the session's operation is aborted (kErrorAborted) or the
// timeout passes (kErrorTimeout), an abort that came first included. Auto-configuration then configures every cabled
// connection and answers them; the search for disconnected ones answers the configured connections that are not
// cabled. A session closes, and goes to the journal, whatever its status holds.

namespace nStandIn::korvo::nChassisSync {

constexpr uint32_t kFirstSyncSession = 0x5C000001;

void setCabling(const std::vector<std::string>& connections);
std::vector<std::string> configuredConnections();
/// The sessions that are open.
int openSessions();
/// Returns once some thread is blocked in an operation of a session.
void waitUntilBlocked();

} // namespace nStandIn::korvo::nChassisSync
