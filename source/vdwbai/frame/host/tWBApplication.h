// The text-valued settings that Wirebench keeps for each application.
#pragma once

#include "frame/host/manager.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// The path of the local configuration store.
inline constexpr tPString kApplicationStorageFileSetting = "VD-Korvo.ApplicationStorageFile";
/// The location of the in-memory store of the next-generation edition.
inline constexpr tPString kOfflineStorageSetting = "VD-Korvo.OfflineStorage";
/// The token of the application's deployment runtime.
inline constexpr tPString kProjectStorageSetting = "VD-Korvo.ProjectStorage";

/// A caller that names no application means application 0.
inline HostApplicationRef applicationOrDefault(const HostApplicationRef* application)
{
    return application ? *application : HostApplicationRef{};
}

/// For callers that tell Wirebench's answers apart.
HostError readApplicationSetting(HostApplicationRef application, const tPString& key, tOwnedHostString& value);

/// Answers whether the application has the setting, which `value` then holds. That it has none is no failure; that
/// Wirebench does not deliver one that it may have is -50150.
bool readOptionalApplicationSetting(HostApplicationRef application, const tPString& key, tOwnedHostString& value,
                                    tPlainStatusRecord& record);

// A setting that does not exist is an error to these.
void getApplicationSettingString(HostApplicationRef application, const tPString& key, tString& value,
                                 tPlainStatusRecord& record);
void getApplicationSettingWideString(HostApplicationRef application, const tPString& key, tWideString& value,
                                     tPlainStatusRecord& record);
void getApplicationSettingU32(HostApplicationRef application, const tPString& key, uint32_t& value,
                              tPlainStatusRecord& record);

void setApplicationSettingWideString(HostApplicationRef application, const tPString& key, std::u16string_view value,
                                     tPlainStatusRecord& record);
void setApplicationSettingU32(HostApplicationRef application, const tPString& key, uint32_t value,
                              tPlainStatusRecord& record);

} // namespace nVDWBAI100
