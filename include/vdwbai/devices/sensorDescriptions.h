// The sensor descriptions of physical channels, and channels made from them.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {}
} // namespace nVDWBAI100
