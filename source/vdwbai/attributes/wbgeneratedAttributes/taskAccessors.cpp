// The attributes of a task as a whole.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tTaskClass : tTaskAccessor {
    static constexpr const char* kSelectorEntry = nullptr;
};

} // namespace

#define ACCESSOR_OWNER_Task ACCESSOR_OWNER_ON_TASK_ALONE
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/task.inc>

} // namespace nVDWBAI100
