#include "attributes/genericAttributes/device.h"

namespace nVDWBAI100 {

tAttributeList findDeviceAttributes(tTask& task, tAttributeID id, tStatus2& status)
{
    tAttributeList entries;
    getDeviceAttributePtrVtr(task, id, entries, status);
    // A short list would pass for fewer devices.
    checkAllocation(entries, status);
    return entries;
}

tAttributeList findDeviceMultiAttributes(tTask& task, const tList<tWideString>& devices, tAttributeID id,
                                         tStatus2& status)
{
    tAttributeList entries;
    getDeviceMultiAttributeList(task, id, devices, entries, status);
    checkAllocation(entries, status);
    return entries;
}

void addDeviceFailureContext(tTask& task, const tList<tWideString>& devices, tAttributeID id, uint32_t index,
                             tStatus2& status)
{
    addFailureContext(status, [&](tWideString& context, tStatus2& scratch) {
        getDeviceMultiAttributeErrorContext(task, id, devices, index, context, scratch);
    });
}

} // namespace nVDWBAI100
