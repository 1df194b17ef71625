// Which configuration store a task, channel or scale belongs to.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// The application's local store, else its in-memory store, else the empty text. `application` may be NULL.
void getStorageLocation(const HostApplicationRef* application, tWideString& location, tPlainStatusRecord& record);
void getStorageLocationWithStatus(const HostApplicationRef* application, tWideString& location, tStatus2& status);

// Both answer whether there is such a store.

/// The first call decides for the whole process, whatever its application and even if it fails.
bool getApplicationStorageLocation(HostApplicationRef application, tWideString& location, tPlainStatusRecord& record);
/// Asks Wirebench every time.
bool getOfflineStorageURL(HostApplicationRef application, tWideString& location, tPlainStatusRecord& record);

} // namespace nVDWBAI100
