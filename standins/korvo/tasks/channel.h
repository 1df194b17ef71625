#pragma once

#include "standins/korvo/tasks/attributeSet.h"

#include <korvo/enumerations.h>

#include <optional>

namespace nStandIn::korvo {

constexpr std::u16string_view kDeviceName = u"Dev1";

/// A physical channel of the device.
struct tResource {
    enum tKind { kInput, kOutput, kLines, kCounter };

    tKind kind;
    uint32_t number;    ///< for lines: that of the first, counted through all ports
    uint32_t lines = 0; ///< how many follow each other from there
};

std::optional<tResource> findResource(std::u16string_view physicalChannel);

struct tChannel {
    std::u16string name;
    tChannelType type;
    uint32_t number;             ///< of its input, output or counter
    std::vector<uint32_t> lines; ///< of a digital channel
    std::shared_ptr<tAttributeSet> attributes = {};
};

} // namespace nStandIn::korvo
