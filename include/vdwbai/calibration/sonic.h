// The calibration procedures of Sonic (dynamic-signal) devices, inside an external-calibration session.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {}
} // namespace nVDWBAI100
