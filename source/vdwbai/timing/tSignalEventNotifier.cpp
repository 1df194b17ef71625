#include "timing/tSignalEventNotifier.h"

namespace nVDWBAI100 {

void tSignalEventNotifier::action(const uint64_t& count)
{
    if (!canFire()) {
        return;
    }
    for (uint64_t fired = 0; fired < count; ++fired) {
        void* none = nullptr;
        fire(tTaskEventKind::kSignal, &none);
    }
}

} // namespace nVDWBAI100
