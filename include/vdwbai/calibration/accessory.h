// The calibration accessory of the Strata family.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {}
} // namespace nVDWBAI100
