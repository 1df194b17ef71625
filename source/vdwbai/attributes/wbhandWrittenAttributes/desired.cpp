// The desired values of a task's channel and timing attributes, for any ID: one road for all five exports,
//
//     trace the inputs, lock the task, check the value pointer, select the channels or devices, read the desired
//     values, which must agree, trace the outputs, unlock, error text;
//
// and the enumerated values of one capability, which its generic accessor serves.
#include "attributes/genericAttributes/channel.h"
#include "attributes/genericAttributes/timing.h"
#include "attributes/wbhandWrittenAttributes/selection.h"

#include <vdwbai/attributes.h>
#include <vdwbai/handWrittenAccessors.h>

namespace nVDWBAI100 {
namespace {

/// Where the trace puts the attribute ID among the inputs.
enum class tTracedFirst { kNames, kID };

template <class T>
using tDesiredRead = void(tTask& task, const tList<tWideString>& names, tAttributeID id, T* value, tStatus2& status);

/// The caller's variable is written only when the read succeeds; after a failure the trace shows what it held.
template <class Selection, tTracedFirst kFirst, class T>
int32_t getDesired(const char* traceName, tTask* task, const HostStringInput* names, tAttributeID id, T* value,
                   HostStringHandle* errorText, tDesiredRead<T>& read)
{
    tEntryCall call(traceName, task, errorText, kCallerHandleEntry);
    const Text namesEntry{"activeProperty", names ? *names : nullptr};
    const Value idEntry{"attributeID", id, PeekTypeCode::kReadAttributeID};
    if constexpr (kFirst == tTracedFirst::kID) {
        call.traceInputs(TaskName{task}, idEntry, namesEntry);
    } else {
        call.traceInputs(TaskName{task}, namesEntry, idEntry);
    }
    if (call.lockTask() && requirePointer(value, call.status())) {
        const Selection selection(*task, names, call.status());
        read(*task, selection.names(), id, value, call.status());
    }
    return call.finish(Pointee{"*paramValue", value});
}

} // namespace

int32_t getChannelF64DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               double* value, HostStringHandle* errorText)
{
    return getDesired<tChannelSelection, tTracedFirst::kID>(__func__, task, activeProperty, attributeID, value,
                                                            errorText, getChannelAttributeDesiredF64);
}

int32_t getChannelI32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               int32_t* value, HostStringHandle* errorText)
{
    return getDesired<tChannelSelection, tTracedFirst::kNames>(__func__, task, activeProperty, attributeID, value,
                                                               errorText, getChannelAttributeDesiredI32);
}

int32_t getChannelU32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               uint32_t* value, HostStringHandle* errorText)
{
    return getDesired<tChannelSelection, tTracedFirst::kNames>(__func__, task, activeProperty, attributeID, value,
                                                               errorText, getChannelAttributeDesiredU32);
}

int32_t getTimingF64DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                              double* value, HostStringHandle* errorText)
{
    return getDesired<tTimingSelection, tTracedFirst::kNames>(__func__, task, activeProperty, attributeID, value,
                                                              errorText, getTimingAttributeDesiredF64);
}

int32_t getTimingU32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                              uint32_t* value, HostStringHandle* errorText)
{
    return getDesired<tTimingSelection, tTracedFirst::kNames>(__func__, task, activeProperty, attributeID, value,
                                                              errorText, getTimingAttributeDesiredU32);
}

int32_t get304E(tConfigSession session, const HostStringInput* name, tAttributeID attributeID,
                HostArrayHandle<int32_t>* value, HostStringHandle* errorText)
{
    constexpr tAttributeID kOwnID{0x304E};
    if (attributeID != kOwnID) {
        return kErrorNotThisAttribute;
    }
    return getCapabilitiesI32EnumVtrAP(session, name, attributeID, value, errorText);
}

} // namespace nVDWBAI100
