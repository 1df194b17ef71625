// The attributes of a channel of a switch device, by its name in a configuration session.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tSwitchChannelClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeSwitchChannel";
};

} // namespace

#define ACCESSOR_OWNER_SwitchChannel ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/switchChannel.inc>

} // namespace nVDWBAI100
