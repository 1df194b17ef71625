// What a device is, what it offers and where it sits, each attribute by an export of its own. The generic accessors
// of the devices that a task uses are in device.cpp.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tDeviceClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeDevice";
};

} // namespace

#define ACCESSOR_OWNER_Device ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/device.inc>

} // namespace nVDWBAI100
