// Switch devices: topologies, connections between switch channels, relays and their counts.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {}
} // namespace nVDWBAI100
