#include "timing/tTaskEventTarget.h"

#include "frame/host/manager.h"
#include "tasks/taskReferenceClass.h"

namespace nVDWBAI100 {

tTaskEventTarget::tTaskEventTarget(tTask* task) : _task(task)
{
    const tStatus2 own;
    _eventFired = lookupOMEventFired(own);
    if (const auto isRegistered = lookupOMIsUdrClassRegistered(own)) {
        _useTypesUdr = isRegistered(kTaskClassLibraryText.handle(), kTaskClassText.handle(),
                                    nWirebench::kSessionClassConstant) != 0;
    }
}

tTaskEventTarget::~tTaskEventTarget()
{
    _task = nullptr;
    _eventFired = nullptr;
}

void tTaskEventTarget::fire(tTaskEventKind kind, void* data) const
{
    const HostStringInput classLibrary = _useTypesUdr ? kTaskClassLibraryText.handle() : kTaskKindText.handle();
    _eventFired(_task, classLibrary, kTaskClassText.handle(), static_cast<int32_t>(kind), data);
}

} // namespace nVDWBAI100
