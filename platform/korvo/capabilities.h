// What a device can do: attributes addressed by the device's name. None of these needs a lock.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/storage.h>
#include <korvo/values.h>

#include <type_traits>

namespace nVDMSAI100 {

// A configuration session (`tConfigSession`, and `tConfigSessionManager::getURLForSession` to name its store) is
// declared in <korvo/storage.h>. The manager looks a session up by its value and never dereferences it.
static_assert(sizeof(tConfigSession) == sizeof(void*) &&
              std::is_same_v<std::underlying_type_t<tConfigSession>, uintptr_t>);

using nVDKVXA100::tAttributeID;

// `device` is a device's name, followed by the text of a session when it is not the default store's. A holder of
// another type than the attribute's is -89000.

void getDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, nVDAVL100::iValue& value,
                                    tStatus2& status);
void setDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, const nVDAVL100::iValue& value,
                                    tStatus2& status);
void resetDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, tStatus2& status);

} // namespace nVDMSAI100
