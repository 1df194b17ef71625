#include "attributes/genericAttributes/channel.h"

namespace nVDWBAI100 {

int32_t channelDisagreementFor(const tList<tWideString>& channels)
{
    constexpr int32_t kNoNameDisagrees = -200658;
    constexpr int32_t kOneNameDisagrees = -200659;
    constexpr int32_t kNamesDisagree = -200657;

    return channels.empty() ? kNoNameDisagrees : channels.size() == 1 ? kOneNameDisagrees : kNamesDisagree;
}

} // namespace nVDWBAI100
