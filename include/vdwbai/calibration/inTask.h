// The calibrations of a task's channels: bridge offset nulling, thermocouple lead offsets and shunts.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {}
} // namespace nVDWBAI100
