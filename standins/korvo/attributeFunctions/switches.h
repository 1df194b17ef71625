// The one switch device and its channels, whose attributes the stand-in keeps here until it is reset.
#pragma once

#include "standins/korvo/tasks/attributeSet.h"

namespace nStandIn::korvo {

/// The attributes of the switch device or switch channel of that decorated name, made at the first look. NULL for
/// Dev1, a device without them; for any other name NULL with the framework's error.
const tAttributeSet* findSwitchDevice(std::u16string_view name, tStatus2& status);
const tAttributeSet* findSwitchChannel(std::u16string_view name, tStatus2& status);

} // namespace nStandIn::korvo
