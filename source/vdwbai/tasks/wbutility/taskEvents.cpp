#include "tasks/wbutility/taskEvents.h"

#include "frame/host/manager.h"
#include "tasks/wbTaskRegistration.h"

#include <vdwbai/utilities.h>

namespace nVDWBAI100 {
namespace {

/// The block of a short string that lives in the library. Wirebench may read it but never resize it.
struct tFixedHostString {
    consteval explicit tFixedHostString(std::string_view text) : block{static_cast<int32_t>(text.size())}
    {
        std::ranges::copy(text, bytes);
    }

    HostString block;
    char bytes[8] = {};
};
static_assert(offsetof(tFixedHostString, bytes) == sizeof(HostString));

constexpr tFixedHostString kKindText(kTaskSessionKind);
constexpr tFixedHostString kClassText(kTaskSessionClass);
constexpr const HostString* kKindBlock = &kKindText.block;
constexpr const HostString* kClassBlock = &kClassText.block;

} // namespace

void flushPendingTaskEvents(tTask* task, tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return;
    }
    const auto flush = OPTIONAL_HOST_SYMBOL(OMFlushPendingEvents);
    if (require(flush != nullptr, kErrorEventsNotSupported, record)) {
        flush(task, nWirebench::kSessionClassConstant, &kKindBlock, &kClassBlock);
    }
}

uint32_t areEventsSupported()
{
    return OPTIONAL_HOST_SYMBOL(UDRegisterSesnKind) && OPTIONAL_HOST_SYMBOL(OMFlushPendingEvents);
}

} // namespace nVDWBAI100
