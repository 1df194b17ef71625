#pragma once

#include "frame/status/status.h"

namespace nVDWBAI100 {

/// The attribute that says what a channel of this type measures or generates; kNoAttribute for a type that has none,
/// or is unknown.
tAttributeID channelTypeToUsageAttribute(tChannelType type, tPlainStatusRecord& record);

/// Reports an unknown type with its value.
tAttributeID getUsageAttributeForChannelType(tChannelType type, tStatus2& status);

} // namespace nVDWBAI100
