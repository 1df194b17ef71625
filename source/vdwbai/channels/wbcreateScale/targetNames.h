// A scale's name may carry the store that the scale belongs to: the name, then "::||::URL=" and the store's location,
// or "::||::hostname=" and a host.
#pragma once

#include "frame/status/status.h"
#include "frame/text/targets.h"

#include <vdwbai/types.h>

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// Appends "::||::URL=" and the location of the application's store, which may be empty. A failed look-up of the
/// location leaves the name as it was, and the failure in the status.
void decorateScaleName(const HostApplicationRef* application, tWideString& name, tStatus2& status);

/// Cuts a name at its first target marker. A name without one is all name, with an empty target. `plain` may be
/// `decorated` itself.
void splitDecoratedName(const tWideString& decorated, tWideString& target, tWideString& plain, tStatus2& status);

} // namespace nVDWBAI100
