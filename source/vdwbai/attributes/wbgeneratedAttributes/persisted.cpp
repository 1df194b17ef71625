// The author and the permissions of the channels, scales and tasks saved in a store.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tPersistedChannelClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeChannel";
};

struct tPersistedScaleClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeScale";
};

struct tPersistedTaskClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeTask";
};

} // namespace

#define ACCESSOR_OWNER_PersistedChannel ACCESSOR_OWNER_ON_OBJECT
#define ACCESSOR_OWNER_PersistedScale ACCESSOR_OWNER_ON_OBJECT
#define ACCESSOR_OWNER_PersistedTask ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/persisted.inc>

} // namespace nVDWBAI100
