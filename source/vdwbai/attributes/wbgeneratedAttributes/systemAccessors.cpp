// The attributes of the system as a whole.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tSystemClass : tSystemAccessor {
    static constexpr const char* kSelectorEntry = nullptr;
};

} // namespace

#define ACCESSOR_OWNER_System ACCESSOR_OWNER_ON_SYSTEM
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/system.inc>

} // namespace nVDWBAI100
