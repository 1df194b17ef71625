#include "standins/korvo/tasks/task.h"

#include <korvo/timingSources.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

std::mutex theSourcesMutex;
/// By the lower-case name.
std::map<std::u16string, tTimingSourceSettings> theSources;

template <class... Arguments>
void configure(tCall call, tTask* target, const tCaseInsensitiveBasicString& name, tTimingSourceSettings settings,
               const Arguments&... arguments)
{
    const tTaskUse task = enterTask(call, target, name, settings.signal, arguments...);
    if (!task) {
        return;
    }
    settings.task = toUtf8(task->name);
    const std::lock_guard guard(theSourcesMutex);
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

void resetTimingSources()
{
    const std::lock_guard guard(theSourcesMutex);
    theSources.clear();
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
