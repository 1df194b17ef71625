// The capabilities of Dev1, which the framework exchanges through value holders.
#include "standins/korvo/tasks/channel.h"
#include "standins/korvo/values.h"

#include <korvo/capabilities.h>

using namespace nStandIn::korvo;

namespace {

tValueTable newCapabilities()
{
    return {
        {tAttributeID{kCapabilityBoolAttribute}, uint32_t{1}},
        {tAttributeID{kCapabilityF64Attribute}, 1.25e6},
        {tAttributeID{kCapabilityI32Attribute}, int32_t{-7}},
        {tAttributeID{kCapabilityI64Attribute}, int64_t{-8}},
        {tAttributeID{kCapabilityEnumAttribute}, int32_t{10322}},
        {tAttributeID{kCapabilityU32Attribute}, uint32_t{16}},
        {tAttributeID{kCapabilityU64Attribute}, uint64_t{32}},
        {tAttributeID{kCapabilityTextAttribute}, u"Korvo 9100"},
        {tAttributeID{kCapabilityBoolVectorAttribute}, std::vector<uint32_t>{1, 0, 1}},
        {tAttributeID{kCapabilityF64VectorAttribute}, std::vector<double>{-10, 10, -5, 5}},
        {tAttributeID{kCapabilityI32VectorAttribute}, std::vector<int32_t>{-1, 0, 1}},
        {tAttributeID{kCapabilityEnumVectorAttribute}, std::vector<int32_t>{10322, 10302}},
        {tAttributeID{kCapabilityU32VectorAttribute}, std::vector<uint32_t>{1, 2, 4, 8}},
        {tAttributeID{kCapabilityTextVectorAttribute}, std::vector<std::u16string>{u"Dev1/in0", u"Dev1/in1"}},
    };
}

std::mutex capabilitiesMutex;
tValueTable capabilities = newCapabilities(); ///< guarded by the mutex

/// Journals the call, and does the work on the capability unless the device or the capability is unknown.
template <class Work, class... Arguments>
void useCapability(tCall call, const tWideString& device, tAttributeID id, Work work, const Arguments&... arguments)
{
    if (!enter(call, device, id, arguments...)) {
        return;
    }
    if (!isSameName(objectNameOf(device.view()), kDeviceName)) {
        reportName(call.status, kErrorUnknownDevice, device);
        return;
    }
    const std::lock_guard guard(capabilitiesMutex);
    if (tValueEntry* entry = findEntry(capabilities, id, call.status)) {
        work(*entry);
    }
}

} // namespace

namespace nStandIn::korvo {

void resetCapabilities()
{
    const std::lock_guard guard(capabilitiesMutex);
    capabilities = newCapabilities();
}

std::optional<tHeldValue> readCapability(uint32_t id)
{
    const std::lock_guard guard(capabilitiesMutex);
    const tValueEntry* entry = findEntry(capabilities, tAttributeID{id});
    return entry ? std::optional(entry->value) : std::nullopt;
}

bool putCapability(uint32_t id, tHeldValue value)
{
    const std::lock_guard guard(capabilitiesMutex);
    return putEntry(capabilities, tAttributeID{id}, std::move(value));
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void getDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, nVDAVL100::iValue& value,
                                    tStatus2& status)
{
    useCapability(
        status, device, id, [&](const tValueEntry& entry) { readEntry(entry, value, status); },
        describeHolder(value, false));
}

void setDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, const nVDAVL100::iValue& value,
                                    tStatus2& status)
{
    useCapability(
        status, device, id, [&](tValueEntry& entry) { writeEntry(entry, value, status); },
        describeHolder(value, theJournal.isOn()));
}

void resetDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, tStatus2& status)
{
    useCapability(status, device, id, [](tValueEntry& entry) { entry.value = entry.defaultValue; });
}

} // namespace nVDMSAI100
