// A name may carry where its object is configured: the name, then "::||::" and the target, such as the location of
// a store or a host.
#pragma once

#include "frame/text/caseInsensitive.h"

namespace nVDWBAI100 {

/// What every name that carries a target holds.
inline constexpr std::u16string_view kTargetMark = u"::||::";

/// Whether the name carries a target already, whatever the case of its letters.
inline bool hasTarget(std::u16string_view name)
{
    return findCaseInsensitive(name, 0, kTargetMark) >= 0;
}

} // namespace nVDWBAI100
