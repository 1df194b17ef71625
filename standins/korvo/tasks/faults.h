// The fault conditions that a task's reads and writes meet. Each is a pair of attributes of the reader or the writer:
// whether any channel shows the condition (u32, 0 or 1), and the names of the channels that show it. None is raised
// until a test raises it.
#pragma once

#include "standins/korvo/tasks/attributeSet.h"

namespace nStandIn::korvo {

struct tFaultPair {
    tAttributeID exists;
    tAttributeID names;
};

extern const std::span<const tFaultPair> kReadFaults;
extern const std::span<const tFaultPair> kWriteFaults;

/// The attributes of the faults, none of them raised.
tAttributeSet newFaultAttributes(std::span<const tFaultPair> faults, nVDMEL200::iStateValidator& validator);

} // namespace nStandIn::korvo
