#include "standins/wirebench/host.h"

namespace nStandIn {

tHost host;

iHostControl* getHostControl()
{
    return &host;
}

void tHost::reset()
{
    calls.reset();
    memory.fail(0);
    hasClassLibrary = false;
    leavesErrorSources = false;
    resizeObserver = {};

    const std::lock_guard guard(mutex);
    language = "English";
    settings.clear();
    sessions.clear();
    refnumsMade = 0;
}

void tHost::addFault(const std::string& fault)
{
    const std::lock_guard guard(mutex);
    faults.push_back(fault);
}

std::vector<std::string> tHost::takeFaults()
{
    const std::lock_guard guard(mutex);
    return std::exchange(faults, {});
}

} // namespace nStandIn
