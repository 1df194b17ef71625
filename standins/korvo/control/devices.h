// The devices that configuration sessions know, on the network too, with their sensors, power-up states and relays.
#pragma once

#include "standins/korvo/control/attributes.h"
#include "standins/korvo/control/core.h"

#include <string>
#include <vector>

namespace nStandIn::korvo {

/// The code of a physical channel that Dev1 does not have, among the per-attribute functions.
constexpr int32_t kErrorNoSuchPhysicalChannel = -200170;

} // namespace nStandIn::korvo

// The catalogue of devices that configuration sessions know: Dev1, and the switch device SwDev1, each with what it
// knows of its calibration and what it is, offers and where it sits. A device is named in any case, and what follows
// "::||::" in a name says where it is configured and is not part of it. An unknown device is -200220, an attribute
// that the device lacks -200452; SwDev1 lacks the temperatures, the accessory connection counts, and the places in a
// rack, an embedded chassis, a field node and on a network. Every reset makes the catalogue afresh.

namespace nStandIn::korvo {

constexpr int32_t kErrorInvalidDevice = -200220;

/// Gives an attribute of a device of the catalogue a value of the type that it holds: a Bool as a u32, a text as a
/// std::u16string, a list as a std::vector. Answers false, and changes nothing, when the device has no such attribute
/// or it is of another type.
bool putCatalogueAttribute(const std::string& device, uint32_t id, const tHeldValue& value);

} // namespace nStandIn::korvo

// Devices on the network. An added device is kept under the name given, or "NetDev1", "NetDev2", ... when none is
// given, and is reserved when the adding asked for it. An empty address, or a name that is not kept, is
// kErrorUnknownDevice, and a name already kept kErrorChannelNameInUse. Every reset forgets them.

namespace nStandIn::korvo {

/// Each as "<name> at <address>", followed by ", reserved" for one that is, in the order in which they were added.
std::vector<std::string> networkDevices();

} // namespace nStandIn::korvo

// Power-up states. What is set is kept for its target machine and device, the empty target being this machine, and
// the getters answer it: digital states and pull-up or pull-down values per line, in the order in which the lines were
// first set, a logic family (0 until one is set), and a device's voltage and current outputs with their values. The
// analog outputs with an output type are kept per target alone, and a text of channels that names one without a state
// is kErrorNoSuchPhysicalChannel. Lists of values that are not as many as their channels are kErrorInvalidValue, and
// change nothing. Every reset forgets them.

// Sensor descriptions. A physical channel of the device is configured from a file, or from its sensor when the path is
// empty, and is then answered as configured with kConfiguredAnswer and the template nTopology::kTedsTemplate; an
// unconfigured one with 0 and the template 0. A clear unconfigures the channel, the clear of two texts the channel that
// the second names; a save keeps the channel's state, and a revert goes back to what was saved. The hardware-
// configuration library knows one configuration, by the handle kMHWConfiguration, which keeps descriptions of its own.
// An unknown physical channel is kErrorUnknownPhysicalChannel, and an unknown configuration kErrorUnknownObject.
// Writes into sensors and scans of hardware go to the journal only.

namespace nStandIn::korvo::nSensorDescriptions {

constexpr uint32_t kMHWConfiguration = 0x4D480001;
/// Not 1, so that a caller can see that the answer reaches it unchanged.
constexpr uint32_t kConfiguredAnswer = 0x100;

/// Each configured channel as "<channel in lower case> from <path>", or "from its sensor", in the order of the names.
std::vector<std::string> configured();
/// The same for the configuration of kMHWConfiguration.
std::vector<std::string> configuredOnConfiguration();

} // namespace nStandIn::korvo::nSensorDescriptions

// The relays of SwDev1, "SwDev1/k0" to "SwDev1/k15", which a list names in the framework's range syntax
// ("SwDev1/k0:3"). All start open, with no operation counted; a relay counts one each time it moves. Opening and
// closing move the relays of a list, and disconnecting all, or a new topology, opens every relay; an unknown relay is
// kErrorUnknownChannel and changes nothing, a device other than SwDev1 kErrorUnknownDevice. A path found between two
// channels is "<first>-><second>" with the status kPathAvailable. Connections and settling only go to the journal.

namespace nStandIn::korvo::nRelays {

constexpr int32_t kRelayOpen = 10437;
constexpr int32_t kRelayClosed = 10438;
constexpr int32_t kPathAvailable = 10375;

} // namespace nStandIn::korvo::nRelays
