// The attributes of the devices that a task uses. A task uses Dev1 once it has a channel, and no device before.
#include "standins/korvo/tasks/task.h"

using namespace nStandIn::korvo;
using namespace nVDMEL200;

namespace nStandIn::korvo {
namespace {

const tAttributeRow kDeviceAttributes[] = {
    {kDeviceIsSimulatedAttribute, 0U},
    {kDeviceMaximumRateAttribute, 250000.0},
    {kDeviceProductCategoryAttribute, 14643},
    {kDeviceSerialNumberAttribute, 0x1A2B3CU},
    {kDeviceMemorySizeAttribute, uint64_t{4096}},
    {kDeviceTerminalsAttribute, tVector<tWideString>()},
    {kTimingSourceDeviceModeAttribute, 0},
};

/// The devices that `names` stands for: those named, or all that the task uses for no names.
std::vector<std::u16string> devicesOf(const tSimulatedTask& task, const tList<tWideString>& names)
{
    std::vector<std::u16string> devices;
    if (names.empty() && !task.channels.empty()) {
        devices.emplace_back(kDeviceName);
    }
    for (const tWideString& name : names) {
        devices.emplace_back(name.view());
    }
    return devices;
}

/// One entry for each device, NULL for a device without the attribute; what a test scripted for the ID instead.
std::vector<iAttribute*> answerFor(tStatus2& status, const tSimulatedTask& task, tAttributeID id,
                                   const tList<tWideString>& names)
{
    if (const auto found = task.deviceOverrides.find(id); found != task.deviceOverrides.end()) {
        return found->second;
    }
    std::vector<iAttribute*> attributes;
    for (const std::u16string& device : devicesOf(task, names)) {
        if (!isSameName(device, kDeviceName) || task.channels.empty()) {
            reportName(status, kErrorUnknownDevice, device);
            return {};
        }
        attributes.push_back(task.device.find(id));
    }
    return attributes;
}

} // namespace

tAttributeSet newDeviceAttributes(iStateValidator& validator)
{
    return {kDeviceAttributes, validator};
}

iAttribute* findDeviceAttribute(tTask* task, uint32_t id)
{
    return simulated(task).device.find(tAttributeID{id});
}

void setDeviceAttributes(tTask* task, uint32_t id, std::vector<iAttribute*> attributes)
{
    simulated(task).deviceOverrides[tAttributeID{id}] = std::move(attributes);
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void getDeviceAttributePtrVtr(tTask& task, tAttributeID id, tVector<iAttribute*>& attributes, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id)) {
        const std::vector answer = answerFor(status, *use.operator->(), id, {});
        expectMemory(attributes.assign(answer), status);
    }
}

iAttribute* getDeviceMultiAttributePtr(tTask& task, const tList<tWideString>& devices, tAttributeID id,
                                       tStatus2& status)
{
    const tTaskUse use = enterTask(status, &task, devices, id);
    if (!use) {
        return nullptr;
    }
    const std::vector answer = answerFor(status, *use.operator->(), id, devices);
    return answer.empty() ? nullptr : answer.front();
}

void getDeviceMultiAttributeList(tTask& task, tAttributeID id, const tList<tWideString>& devices,
                                 tAttributeList& attributes, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id, devices)) {
        const std::vector answer = answerFor(status, *use.operator->(), id, devices);
        if (std::ranges::find(answer, nullptr) != answer.end()) {
            reportAttribute(status, kErrorNoSuchAttribute, id);
        } else {
            expectMemory(attributes.assign(answer), status);
        }
    }
}

void getDeviceMultiAttributeErrorContext(tTask& task, tAttributeID id, const tList<tWideString>& devices,
                                         uint32_t index, tWideString& context, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, &task, id, devices, index)) {
        const std::vector named = devicesOf(*use.operator->(), devices);
        if (expect(index < named.size(), kErrorInvalidValue, status)) {
            deliver(u"Device: " + named[index], context, status);
        }
    }
}

} // namespace nVDMSAI100
