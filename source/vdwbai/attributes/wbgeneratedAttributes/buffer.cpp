// The sizes of a task's buffers.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tBufferClass : tTaskAccessor {
    static constexpr const char* kSelectorEntry = "activeProperty";
};

} // namespace

#define ACCESSOR_OWNER_Buffer ACCESSOR_OWNER_ON_TASK
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/buffer.inc>

} // namespace nVDWBAI100
