// What a physical channel supports, and the description of the sensor attached to it.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tPhysicalChannelClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activePhysicalChannels";
};

} // namespace

#define ACCESSOR_OWNER_PhysicalChannel ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/physicalChannel.inc>

} // namespace nVDWBAI100
