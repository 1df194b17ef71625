// The objects that a task offers through its interface query.
#pragma once

#include "frame/status/status.h"

#include <korvo/task.h>

namespace nVDWBAI100 {

/// The task's object that serves as `Interface`. A task that has none leaves the bare -89000, unless the status
/// already holds an error.
template <class Interface>
Interface* findInterface(tTask& task, tStatus2& status)
{
    auto* found = nVDORB100::classCast<Interface>(task.queryInterface(Interface::staticGetClass(), status));
    if (!found && status.isNotFatal()) {
        setBareCode(status, kErrorWrongClass);
    }
    return found;
}

} // namespace nVDWBAI100
