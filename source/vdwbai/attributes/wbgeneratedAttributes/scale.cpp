// The attributes of a custom scale, by its name in a configuration session.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tScaleClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeScale";
};

} // namespace

#define ACCESSOR_OWNER_Scale ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/scale.inc>

} // namespace nVDWBAI100
