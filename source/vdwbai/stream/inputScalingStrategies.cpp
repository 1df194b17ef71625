#include "stream/inputScalingStrategies.h"

#include "frame/status/status.h"

#include <cstring>

namespace nVDWBAI100 {

void tNoninterleavedInputLayout::endScaling(uint64_t capacity, uint64_t actual, tStatus2& status)
{
    if (actual == 0 || actual >= capacity) {
        return;
    }
    // A short read usually ends in an error, and its samples count all the same.
    tStatus2 widthStatus;
    const size_t width = commonWidth(widthStatus);
    mergeStatus(status, widthStatus);

    char* rows = static_cast<char*>(destination);
    for (size_t k = 1; k < _channelIDs->size(); ++k) {
        std::memmove(rows + k * actual * width, rows + k * capacity * width, actual * width);
    }
}

} // namespace nVDWBAI100
