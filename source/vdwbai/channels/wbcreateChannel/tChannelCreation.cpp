/*
 * Carries a channel creation from locking the task to returning the names. begin locks the task,
 * converts the caller's two texts and fetches the task's own name list, which the framework call
 * then fills. deliverNames joins that list into text, and finish traces the outputs and ends the
 * call. deliverNames needs a begin that returned true, whereas finish may also follow one that
 * failed.
 */
#include "channels/wbcreateChannel/tChannelCreation.h"

#include "channels/wbcreateChannel/taskLookup.h"

#include <korvo/nameLists.h>
#include <korvo/task.h>

namespace nVDWBAI100 {

void tChannelRequest::trace(tCallTrace& trace) const
{
    // Looks the task up itself, since inputs may be traced before begin has set it.
    TaskName{getTaskForChannelCreation(application, task), TaskName::kKept}.trace(trace);
    if (texts.tracedAmongOwnInputs) {
        return;
    }

    const Text physical{texts.physicalChannelLabel, physicalChannel};
    const Text name{texts.nameLabel, nameToAssign};
    (texts.tracesPhysicalChannelFirst ? physical : name).trace(trace);
    (texts.tracesPhysicalChannelFirst ? name : physical).trace(trace);
}

tChannelCreation::tChannelCreation(const tChannelRequest& request)
    : _request(request), _namesOut(request.channelNamesOut), _call(request.traceName, request.errorText)
{}

tChannelCreation::~tChannelCreation() = default;

// True means that the task is locked. Conversion errors do not show in the result but in the
// status of the call.
bool tChannelCreation::begin()
{
    _call.setTask(getTaskForChannelCreation(_request.application, _request.task));
    if (!_call.lockTask()) {
        return false;
    }
    if (_request.texts.convertsNameFirst) {
        convertHostStringToWideWithStatus(_request.nameToAssign, _nameToAssign, _call.status());
        convertHostStringToWideWithStatus(_request.physicalChannel, _physicalChannel, _call.status());
    } else {
        convertHostStringToWideWithStatus(_request.physicalChannel, _physicalChannel, _call.status());
        convertHostStringToWideWithStatus(_request.nameToAssign, _nameToAssign, _call.status());
    }
    // Points into the task's cache, so the list is not owned here.
    _createdNames = &_call.task()->channelListCache.getChannelListForInitialization();
    return true;
}

void tChannelCreation::deliverNames(tCalculatedChannels* calculated)
{
    // A caller needs the names most after a failure, in order to roll the channels back.
    tStatus2 namesStatus;
    checkAllocation(*_createdNames, namesStatus, _request.where);

    tWideString names;
    tWideString calculatedNames;
    // The framework may leave a joined text that it could not fill short and marked, and say nothing.
    cpListToStringW(*_createdNames, names, namesStatus);
    checkAllocation(names, namesStatus, _request.where);
    if (calculated && checkAllocation(calculated->names, namesStatus, _request.where)) {
        cpListToStringW(calculated->names, calculatedNames, namesStatus);
        checkAllocation(calculatedNames, namesStatus, _request.where);
    }

    // A failure in either list clears both outputs: raw names that joined well are dropped if the
    // calculated ones did not.
    if (namesStatus.isFatal()) {
        clearHostString(_namesOut.variable());
        clearHostString(calculated ? calculated->output.variable() : nullptr);
    } else {
        _call.task()->channelListCache.initializeChannelString(names, namesStatus);
        _namesOut.write(names, namesStatus);
        if (calculated) {
            calculated->output.write(calculatedNames, namesStatus);
        }
    }
    // Merged last, because the separate status lets the names be delivered even when the creation
    // itself has failed.
    mergeStatus(_call.status(), namesStatus);
}

int32_t tChannelCreation::finish()
{
    return _call.finish(Text{"channelNamesOut", _namesOut.get()});
}

int32_t tChannelCreation::finish(const tCalculatedChannels& calculated)
{
    return _call.finish(Text{calculated.rawLabel, _namesOut.get()}, Text{calculated.label, calculated.output.get()});
}

} // namespace nVDWBAI100
