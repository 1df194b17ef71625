#pragma once

#include <cstdint>

namespace nVDWBAI100 {

enum tModulePhase : uint32_t {
    kPhaseLoad = 0,
    kPhaseUnload = 1,
    kPhaseProcessAttach = 2,
    kPhaseProcessDetach = 3,
    kPhaseThreadAttach = 4,
    kPhaseThreadDetach = 5,
};

/// The module entry. Answers a status code.
int32_t ssMain(uint32_t phase);

} // namespace nVDWBAI100
