#include "timing/tEveryNSamplesEventNotifier.h"

namespace nVDWBAI100 {

/// Both arguments are read afresh for each event, since the framework may change them meanwhile.
void tEveryNSamplesEventNotifier::action(const uint64_t& count, const uint32_t& samples)
{
    if (!canFire()) {
        return;
    }
    for (uint64_t fired = 0; fired < count; ++fired) {
        uint32_t passed = samples;
        void* data = &passed;
        fire(_kind, &data);
    }
}

} // namespace nVDWBAI100
