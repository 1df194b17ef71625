// Three flags that the framework keeps as 32-bit values: one of a task's channels, and two of an object reached by
// its name. None of them is traced, and none presets the caller's byte.
#include "attributes/wbgeneratedAttributes/accessor.h"

#include <vdwbai/handWrittenAccessors.h>

namespace nVDWBAI100 {
namespace {

/// An object named with its configuration location, or given the session's. The session's manager is asked for
/// first, also for a name that says where its object is, and a failure to get it is the call's error.
struct tLocatedObject : tObjectAccessor {
    using tTarget = tNamedTarget<tManagerLookup::kFirst>;
};

/// The caller's byte receives whether the framework's value is non-zero, whenever the framework was asked: 0 when it
/// failed. Its low byte alone would make a true 0x100 false.
template <class Kind, class Function>
int32_t getFlag(tAttributeID ownID, typename Kind::tOwner owner, const HostStringInput* selector, tAttributeID id,
                HostBoolean* value, HostStringHandle* errorText, Function function)
{
    tEntryCall call(kUntraced, Kind::taskOf(owner), errorText);
    call.traceInputs();
    bool isReady = true;
    if constexpr (std::is_same_v<typename Kind::tOwner, tTask*>) {
        isReady = call.lockTask();
    }
    if (isReady && requirePointer(value, call.status()) &&
        require(id == ownID, kErrorNotThisAttribute, call.status())) {
        const typename Kind::tTarget target(owner, selector, call.status());
        uint32_t flag = 0;
        target.call(function, call.status(), flag);
        *value = flag != 0;
    }
    return call.finish();
}

} // namespace

int32_t get2304(tTask* task, const HostStringInput* channels, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText)
{
    return getFlag<tChannelAccessor>(tAttributeID{0x2304}, task, channels, attributeID, value, errorText,
                                     nVDMSAI100::get2304);
}

int32_t get2307(tConfigSession session, const HostStringInput* name, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText)
{
    return getFlag<tLocatedObject>(tAttributeID{0x2307}, session, name, attributeID, value, errorText,
                                   nVDMSAI100::get2307);
}

int32_t get2308(tConfigSession session, const HostStringInput* name, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText)
{
    return getFlag<tLocatedObject>(tAttributeID{0x2308}, session, name, attributeID, value, errorText,
                                   nVDMSAI100::get2308);
}

} // namespace nVDWBAI100
