#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// For a property that takes exactly one terminal or channel: leaves the cleaned text in `name`, and refuses a list of
/// several. An empty text passes.
void requireSingleName(tAttributeID attribute, HostStringInput names, tWideString& name, tStatus2& status);

} // namespace nVDWBAI100
