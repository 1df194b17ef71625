#include <vdwbai/filters.h>

#include "nextGen/cutility.h"
#include "nextGen/requiredText.h"

#include <korvo/filters.h>

namespace nVDWBAI100 {
namespace {

constexpr int32_t kErrorNoFilteredIDs = -50256;
/// The filter preferences' session, and the I/O names' project filter.
constexpr uint32_t kNoSession = 0;
constexpr uint32_t kProjectFilter = 2;
// Whom the preferences let through.
constexpr uint32_t kEveryDevice = 1;
constexpr uint32_t kListedDevices = 2;
/// The I/O names begin with two that a control does not offer, when there are two.
constexpr size_t kNamesNotOffered = 2;

void collectFilteredIDs(tVector<uint32_t>& ids, tStatus2& status)
{
    tFilterPreferences* preferences = tFilterPreferences::getInstance(status);
    if (!require(preferences != nullptr, kErrorSoftwareFault, status)) {
        return;
    }
    tVector<tWideString> devices;
    preferences->getConfDevices(kNoSession, devices, status);
    checkAllocation(devices, status);
    preferences->setFilterPref(kNoSession, devices.empty() ? kEveryDevice : kListedDevices, devices, status);

    uint32_t found = 0;
    tVector<tAttributeID> filtered;
    preferences->getFilteredIDs(kNoSession, tWideString(), found, filtered, status);
    if (checkAllocation(filtered, status) && require(found != 0, kErrorNoFilteredIDs, status) &&
        require(ids.resize(filtered.size()), kErrorMemoryFull, status)) {
        std::ranges::copy(filtered, ids.begin());
    }
}

tIOControlFilter numberFilter(const char16_t* name, uint32_t number)
{
    return {name, {tIOControlFilterValue::kNumber, number, {}}};
}

void collectIONames(const tWideString& selector, uint32_t bitfield, uint32_t showInvalidItems,
                    const tWideString& device, tWideString& joined, tStatus2& status)
{
    tVector<tIOControlFilter> filters;
    filters.push_back(numberFilter(tIOControlInfo::kIOControlFilter_bitfield, bitfield));
    filters.push_back(numberFilter(tIOControlInfo::kIOControlFilter_showInvalidItems, showInvalidItems));
    filters.push_back({tIOControlInfo::kIOControlFilter_device, {tIOControlFilterValue::kText, 0, device}});
    filters.push_back(numberFilter(tIOControlInfo::kIOControlFilter_projectFilter, kProjectFilter));
    if (!checkAllocation(filters, status)) {
        return;
    }
    tIOControlInfoManager* manager = tIOControlInfoManager::getInstance(status);
    if (!require(manager != nullptr, kErrorSoftwareFault, status)) {
        return;
    }
    tVector<tWideString> names;
    tVector<tIONameDetail> details;
    manager->getIONames(tWideString(), selector, filters, names, details, status);
    if (!checkAllocation(names, status)) {
        return;
    }
    const size_t first = names.size() < kNamesNotOffered ? 0 : kNamesNotOffered;
    for (size_t i = first; i < names.size(); ++i) {
        joined.append(i == first ? u"" : u", ");
        joined.append(names[i]);
    }
    checkAllocation(joined, status);
}

} // namespace

int32_t ngGetFilteredAttributeIDs(const uint8_t* skip, uint32_t* buffer, uint32_t capacity)
{
    tStatus2 status;
    tVector<uint32_t> ids;
    if (!skip || *skip == 0) {
        collectFilteredIDs(ids, status);
    }
    return answerNumbers(ids, buffer, capacity, status);
}

int32_t ngGetFilteredKorvoIOControlNames(const char* selector, uint32_t bitfield, uint32_t showInvalidItems,
                                         const char* device, char* buffer, uint32_t capacity)
{
    tStatus2 status;
    const tWideString selectorText = requiredWideText(selector, status);
    const tWideString deviceText = requiredWideText(device, status);
    tWideString names;
    if (status.isNotFatal()) {
        collectIONames(selectorText, bitfield, showInvalidItems, deviceText, names, status);
    }
    return answerText(names.view(), buffer, capacity, status);
}

} // namespace nVDWBAI100
