// The name under which the framework knows an object of a configuration session: a device, a physical channel, a
// scale, a timing source or a saved object.
#pragma once

#include "frame/status/status.h"

#include <vdwbai/types.h>

#include <korvo/containers.h>
#include <korvo/storage.h>

namespace nVDWBAI100 {

/// When the configuration-session manager is asked for: only for a name that does not say where its object is, or
/// before anything else, in which case a failure to get it is an error even for a name that needs no session.
enum class tManagerLookup { kWhenNeeded, kFirst };

/// How the caller's text loses its white space: by the framework's filter, or trimmed at its ends with nothing of the
/// framework's.
enum class tNameCleaning { kFiltered, kTrimmed };

/// The caller's text, without one trailing zero byte and without white space, followed directly by the session's text
/// unless it says where the object is itself. NULL gives the empty name. A failure stays in the status, and the name
/// is what was made of it so far.
tWideString decoratedObjectName(tConfigSession session, const HostStringInput* name, tStatus2& status,
                                tManagerLookup lookup = tManagerLookup::kWhenNeeded,
                                tNameCleaning cleaning = tNameCleaning::kFiltered);

} // namespace nVDWBAI100
