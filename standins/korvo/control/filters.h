// The filters of the next-generation edition's controls: the devices, attributes and I/O names they let through.
#pragma once

#include "standins/korvo/control/core.h"

#include <optional>
#include <string>
#include <vector>

// The filters of the next-generation edition's controls. Each call goes to the journal, the I/O names' with their
// filters as `name=value`. The preferences know the device Dev1, and let through the attributes of
// kFilteredAttributeIDs; every selector has the I/O names of kIONames. Each reset brings these back.

namespace nStandIn::korvo {

inline const std::vector<uint32_t> kFilteredAttributeIDs = {0x1101, 0x1102, 0x1103};
inline const std::vector<std::string> kIONames = {"<none>", "<all>", "Dev1/in0", "Dev1/in1"};

/// The devices that the preferences are given as configured.
void scriptConfiguredDevices(std::vector<std::string> devices);
/// None stands for the preferences finding nothing at all.
void scriptFilteredAttributeIDs(std::optional<std::vector<uint32_t>> ids);
void scriptIONames(std::vector<std::string> names);

} // namespace nStandIn::korvo
