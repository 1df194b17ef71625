#include "standins/korvo/tasks/task.h"

#include "standins/korvo/attributeFunctions/timingSource.h"

#include <korvo/timingSources.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

std::mutex theSourcesMutex;
/// By the lower-case name.
std::map<std::u16string, tTimingSourceSettings> theSources;
/// The attributes of each, by the same name. A call that reads one holds it, so a new configuration replaces it.
std::map<std::u16string, std::shared_ptr<const tAttributeSet>> theSourceAttributes;

template <class... Arguments>
void configure(tCall call, tTask* target, const tCaseInsensitiveBasicString& name, tTimingSourceSettings settings,
               const Arguments&... arguments)
{
    const tTaskUse task = enterTask(call, target, name, settings.signal, arguments...);
    if (!task) {
        return;
    }
    settings.task = toUtf8(task->name);
    std::shared_ptr attributes = newTimingSourceAttributes(*task.operator->(), settings, call.status);
    if (!attributes) {
        return;
    }
    const std::lock_guard guard(theSourcesMutex);
    theSourceAttributes.insert_or_assign(lowerCase(name), std::move(attributes));
    theSources.insert_or_assign(lowerCase(name), std::move(settings));
}

} // namespace

namespace nStandIn::korvo {

std::optional<tTimingSourceSettings> findTimingSource(const std::string& name)
{
    const std::lock_guard guard(theSourcesMutex);
    const auto found = theSources.find(lowerCase(toUtf16(name)));
    return found == theSources.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const tAttributeSet> findTimingSourceAttributes(std::u16string_view name)
{
    const std::lock_guard guard(theSourcesMutex);
    const auto found = theSourceAttributes.find(lowerCase(name));
    return found == theSourceAttributes.end() ? nullptr : found->second;
}

void resetTimingSources()
{
    const std::lock_guard guard(theSourcesMutex);
    theSources.clear();
    theSourceAttributes.clear();
    forgetChangeDetections();
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void configureTimingSourceFrequency(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                    tStatus2& status)
{
    configure(status, task, name, {"Frequency", "", signal});
}

void configureTimingSourceDigitalChangeDetection(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                                 tStatus2& status)
{
    configure(status, task, name, {"DigitalChangeDetection", "", signal});
}

void configureTimingSourceDigitalEdgeUsingCounter(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                                  uint32_t edgeCount, tStatus2& status)
{
    configure(status, task, name, {"DigitalEdgeUsingCounter", "", signal, edgeCount}, edgeCount);
}

void configureTimingSourceSignalFromTask(tTask* task, const tCaseInsensitiveBasicString& name, int32_t signal,
                                         tStatus2& status)
{
    configure(status, task, name, {"SignalFromTask", "", signal});
}

} // namespace nVDMSAI100
