// The settings of a timing source, by its name.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tTimingSourceClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeTimingSource";
};

} // namespace

#define ACCESSOR_OWNER_TimingSource ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/timingSource.inc>

} // namespace nVDWBAI100
