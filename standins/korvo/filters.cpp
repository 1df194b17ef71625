// The filter preferences and the I/O control names, as fixed lists that a test may replace.
#include "standins/korvo/framework.h"

#include <korvo/filters.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

struct tFilters {
    std::vector<std::string> devices = {"Dev1"};
    std::optional<std::vector<uint32_t>> ids = kFilteredAttributeIDs;
    std::vector<std::string> names = kIONames;
};

std::mutex filtersMutex;
tFilters filters;

tFilters current()
{
    const std::lock_guard guard(filtersMutex);
    return filters;
}

std::string describeFilter(const tIOControlFilter& filter)
{
    const std::string value = filter.value.kind == tIOControlFilterValue::kText ? describe(filter.value.text.view())
                                                                                : describe(filter.value.number);
    return toUtf8(filter.name) + '=' + value;
}

} // namespace

namespace nStandIn::korvo {

void resetFilters()
{
    const std::lock_guard guard(filtersMutex);
    filters = {};
}

void scriptConfiguredDevices(std::vector<std::string> devices)
{
    const std::lock_guard guard(filtersMutex);
    filters.devices = std::move(devices);
}

void scriptFilteredAttributeIDs(std::optional<std::vector<uint32_t>> ids)
{
    const std::lock_guard guard(filtersMutex);
    filters.ids = std::move(ids);
}

void scriptIONames(std::vector<std::string> names)
{
    const std::lock_guard guard(filtersMutex);
    filters.names = std::move(names);
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

const char16_t* const tIOControlInfo::kIOControlFilter_bitfield = u"bitfield";
const char16_t* const tIOControlInfo::kIOControlFilter_showInvalidItems = u"showInvalidItems";
const char16_t* const tIOControlInfo::kIOControlFilter_device = u"device";
const char16_t* const tIOControlInfo::kIOControlFilter_projectFilter = u"projectFilter";

tFilterPreferences* tFilterPreferences::getInstance(tStatus2& status)
{
    static tFilterPreferences instance;
    return enter(status) ? &instance : nullptr;
}

void tFilterPreferences::getConfDevices(uint32_t session, tVector<tWideString>& devices, tStatus2& status)
{
    if (enter(status, session)) {
        for (const std::string& device : current().devices) {
            if (!expectMemory(devices.push_back(tWideString(toUtf16(device))), status)) {
                return;
            }
        }
    }
}

void tFilterPreferences::setFilterPref(uint32_t session, uint32_t scope, const tVector<tWideString>& devices,
                                       tStatus2& status)
{
    std::vector<std::u16string> names;
    for (const tWideString& device : devices) {
        names.emplace_back(device.view());
    }
    enter(status, session, scope, names);
}

void tFilterPreferences::getFilteredIDs(uint32_t session, const tWideString& context, uint32_t& found,
                                        tVector<tAttributeID>& ids, tStatus2& status)
{
    if (!enter(status, session, context.view())) {
        return;
    }
    const std::optional<std::vector<uint32_t>> scripted = current().ids;
    found = scripted ? 1 : 0;
    for (const uint32_t id : scripted.value_or(std::vector<uint32_t>())) {
        if (!expectMemory(ids.push_back(tAttributeID{id}), status)) {
            return;
        }
    }
}

tIOControlInfoManager* tIOControlInfoManager::getInstance(tStatus2& status)
{
    static tIOControlInfoManager instance;
    return enter(status) ? &instance : nullptr;
}

void tIOControlInfoManager::getIONames(const tWideString& context, const tWideString& selector,
                                       const tVector<tIOControlFilter>& filters, tVector<tWideString>& names,
                                       tVector<tIONameDetail>& details, tStatus2& status)
{
    std::vector<tWord> described;
    for (const tIOControlFilter& filter : filters) {
        described.push_back({describeFilter(filter)});
    }
    if (!enter(status, context.view(), selector.view(), described)) {
        return;
    }
    for (const std::string& name : current().names) {
        const std::u16string wide = toUtf16(name);
        if (!expectMemory(names.push_back(tWideString(wide)) && details.push_back({tWideString(wide)}), status)) {
            return;
        }
    }
}

} // namespace nVDMSAI100
