/*
 * Maps a channel type to its usage attribute in two layers: a plain switch that records an error,
 * and a wrapper that skips the lookup on a fatal status and attaches the rejected value to the
 * error.
 */
#include "channels/nUtilities.h"

#include "frame/status/report.h"

namespace nVDWBAI100 {

tAttributeID channelTypeToUsageAttribute(tChannelType type, tPlainStatusRecord& record)
{
    switch (type) {
    case tChannelType::kAnalogInput:
        return kAnalogInputUsageAttribute;
    case tChannelType::kAnalogOutput:
        return kAnalogOutputUsageAttribute;
    case tChannelType::kCounterInput:
        return kCounterInputUsageAttribute;
    case tChannelType::kCounterOutput:
        return kCounterOutputUsageAttribute;
    case tChannelType::kAuxiliary:
        return kAuxiliaryUsageAttribute;
    // Digital types are valid but have no usage attribute, so no error is set; the status, not the
    // result, tells them from an unknown type.
    case tChannelType::kDigitalInput:
    case tChannelType::kDigitalOutput:
        return kNoAttribute;
    }
    setStatus(record, kErrorInvalidValue);
    return kNoAttribute;
}

tAttributeID getUsageAttributeForChannelType(tChannelType type, tStatus2& status)
{
    if (status.isFatal()) {
        return kNoAttribute;
    }
    // The scope is a temporary that ends with this statement, before the code is read below.
    const tAttributeID usage = channelTypeToUsageAttribute(type, tStatusScope(status));
    if (status.getCode() == kErrorInvalidValue) {
        tReport().addEnumValue(kAttributeItem, kChannelTypeAttribute, static_cast<int32_t>(type)).attachTo(status);
    }
    return usage;
}

} // namespace nVDWBAI100
