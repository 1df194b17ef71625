// Timing sources: how tasks were configured as them, their observers, and the kernel component's waits.
#pragma once

#include "standins/korvo/control/core.h"

#include <optional>
#include <string>
#include <vector>

namespace nStandIn::korvo {

/// What a task was configured with as a timing source, under the name given.
struct tTimingSourceSettings {
    std::string kind; ///< the end of the configuring function's name, such as "Frequency"
    std::string task;
    int32_t signal = 0;
    uint32_t edgeCount = 0;
};
/// The settings kept under that name, in any case; none when no task was configured under it.
std::optional<tTimingSourceSettings> findTimingSource(const std::string& name);

/// The kinds of timing source, as the framework gives them.
enum tTimingSourceType : int32_t {
    kFrequencySource = 16500,
    kDigitalEdgeCounterSource = 16501,
    kChangeDetectionSource = 16502,
    kSignalFromTaskSource = 16503,
};

} // namespace nStandIn::korvo

// Timing sources: the observers of a task's signal, and the platform layer's loader with the kernel component.

namespace nStandIn::korvo {

/// The ids of the task's observers, in the order in which they were added.
std::vector<uint32_t> observersOf(nVDMSAI100::tTask* task);
/// Tells the task's observers of one event of its signal, under its lock, and answers how many there were.
int fireSignalEvent(nVDMSAI100::tTask* task, uint64_t value);

/// From now on the timing library's location names the module without the capability entry.
void useTimingLibraryWithoutCapabilities();

/// What the kernel component answers to each wait from now on. A status whose bytes are empty is not reported.
struct tKernelWaitReply {
    uint64_t value = 0;
    uint32_t sleepRequest = 0;
    int32_t resultCode = 0;
    std::vector<uint8_t> status = {};
};
void scriptKernelWait(tKernelWaitReply reply);
/// The clients of the kernel proxies that are open, in the order in which they were opened.
std::vector<std::string> openKernelProxies();
/// The sleeps that the platform layer was asked for since the last look, as "<amount> unit <unit>".
std::vector<std::string> takeSleeps();

} // namespace nStandIn::korvo
