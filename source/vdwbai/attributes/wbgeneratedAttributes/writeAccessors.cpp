// The attributes of a task's writer: the fault conditions that its writes have met, and the layout of its samples.
#include "attributes/wbgeneratedAttributes/accessor.h"
#include "attributes/wbgeneratedAttributes/streamLayout.h"

namespace nVDWBAI100 {
namespace {

struct tWriteClass : tTaskAccessor {
    static constexpr const char* kSelectorEntry = "activeProperty";
};

struct tWriteLayoutClass : tWriteClass {
    static constexpr auto get217D = nStreamLayout::getRawDataWidth<iTaskWriter>;
    static constexpr auto get217E = nStreamLayout::getChannelCount<iTaskWriter>;
    static constexpr auto get217F = nStreamLayout::getBooleansPerChannel<iTaskWriter>;
};

} // namespace

#define ACCESSOR_OWNER_Write ACCESSOR_OWNER_ON_TASK
#define ACCESSOR_OWNER_WriteLayout ACCESSOR_OWNER_ON_TASK
#define ACCESSORS(kind, ...) DEFINE_##kind##_ACCESSORS(kind, __VA_ARGS__)
#define DEFINE_Write_ACCESSORS DEFINE_ACCESSORS
#define DEFINE_WriteLayout_ACCESSORS DEFINE_OWN_ACCESSORS
#include <vdwbai/accessors/write.inc>

} // namespace nVDWBAI100
