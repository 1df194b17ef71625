// The attributes of a switch device, by its name in a configuration session. Its selector is traced as a device's.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tSwitchDeviceClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeDevice";
};

} // namespace

#define ACCESSOR_OWNER_SwitchDevice ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/switchDevice.inc>

} // namespace nVDWBAI100
