// The attributes of a task's reader: the fault conditions that its reads have met, the layout of its samples, and the
// two that the library keeps in the task object.
#include "attributes/wbgeneratedAttributes/accessor.h"
#include "attributes/wbgeneratedAttributes/readAttributes.h"
#include "attributes/wbgeneratedAttributes/streamLayout.h"

namespace nVDWBAI100 {
namespace {

struct tReadClass : tTaskAccessor {
    static constexpr const char* kSelectorEntry = "activeProperty";
};

struct tReadInTaskClass : tReadClass {
    static constexpr auto get1225 = getWaveformAttributeMode;
    static constexpr auto set1225 = setReadAttributeWfmAttr;
    static constexpr auto reset1225 = resetWaveformAttributeMode;
    static constexpr auto get1215 = getReadAllAvailableSamples;
    static constexpr auto set1215 = setReadAllAvailableSamples;
    static constexpr auto reset1215 = resetReadAllAvailableSamples;
};

struct tReadLayoutClass : tReadClass {
    static constexpr auto get217A = nStreamLayout::getRawDataWidth<iTaskReader>;
    static constexpr auto get217B = nStreamLayout::getChannelCount<iTaskReader>;
    static constexpr auto get217C = nStreamLayout::getBooleansPerChannel<iTaskReader>;
};

} // namespace

#define ACCESSOR_OWNER_Read ACCESSOR_OWNER_ON_TASK
#define ACCESSOR_OWNER_ReadInTask ACCESSOR_OWNER_ON_TASK
#define ACCESSOR_OWNER_ReadLayout ACCESSOR_OWNER_ON_TASK
#define ACCESSORS(kind, ...) DEFINE_##kind##_ACCESSORS(kind, __VA_ARGS__)
#define DEFINE_Read_ACCESSORS DEFINE_ACCESSORS
#define DEFINE_ReadInTask_ACCESSORS DEFINE_OWN_ACCESSORS
#define DEFINE_ReadLayout_ACCESSORS DEFINE_OWN_ACCESSORS
#include <vdwbai/accessors/read.inc>

} // namespace nVDWBAI100
