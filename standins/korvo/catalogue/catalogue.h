// The devices that configuration sessions know, by name: Dev1 and the switch device SwDev1. Each keeps the
// attributes of what it knows of its calibration, and of what it is, offers and where it sits.
#pragma once

#include "standins/korvo/tasks/attributeSet.h"

#include <functional>

namespace nStandIn::korvo {

struct tCatalogueDevice {
    std::u16string name;
    bool isSwitch = false;
    tAttributeSet calibration;
    tAttributeSet identity;
    /// The password of its external calibration: none until one is set.
    std::u16string password{};
    tSSTimeAbsolute lastSelfCalibration{};
    tSSTimeAbsolute lastExternalCalibration{};
};

/// Runs `edit` on the device that a decorated name names, under the catalogue's lock; -200220 when there is none.
void editCatalogueDevice(std::u16string_view decoratedName, tStatus2& status,
                         const std::function<void(tCatalogueDevice&)>& edit);

/// The device that a decorated name names, in any case, without "::||::" and what follows it; NULL with -200220 in
/// the status when there is none. It lives until the next reset.
tCatalogueDevice* findCatalogueDevice(std::u16string_view decoratedName, tStatus2& status);

/// The names of all of them, in the catalogue's order.
std::vector<std::u16string> catalogueDeviceNames();

} // namespace nStandIn::korvo
