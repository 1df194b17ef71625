// Moving a deployed task into and out of an in-memory store.
#pragma once

#include "frame/owned.h"
#include "frame/status/status.h"

#include <korvo/storage.h>

namespace nVDWBAI100 {

using tFileFormat = nVDMS100::tURL::tFileFormat;

void releaseBrokeredSession(nVDMS100::iStorageSession* session);
using tStorageSession = tOwned<nVDMS100::iStorageSession*, releaseBrokeredSession>;

tStorageSession openStorageSession(const nVDMS100::tURL& location, tStatus2& status);

// Both work on a status of their own and answer its code.

/// Copies the task of that name, with all that belongs to it, from a saved text into the store.
int32_t importTaskDefinition(nVDMS100::iStorageSession* store, const tWideString& name, std::string_view definition,
                             tFileFormat format);
int32_t deleteTaskFromStore(nVDMS100::iStorageSession* store, const tWideString& name);

} // namespace nVDWBAI100
