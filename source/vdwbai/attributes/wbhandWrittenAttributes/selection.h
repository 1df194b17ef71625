// What the hand-written accessors of a task's channels and timing address. Either selection makes the caller's names
// the task's active channels, NULL or an empty text emptying them, and answers the single names that the framework
// functions take. The caller holds the task's lock.
#pragma once

#include "attributes/wbgeneratedAttributes/frame.h"

namespace nVDWBAI100 {

/// The channels of the task that the names give, as the task's cache expands them; the list lasts until the cache's
/// next use.
class tChannelSelection {
public:
    tChannelSelection(tTask& task, const HostStringInput* names, tStatus2& status)
        : _names(selectChannels(task, names, status))
    {}

    const tList<tWideString>& names() const { return _names; }

private:
    const tList<tWideString>& _names;
};

/// The devices whose timing the names give, in the framework's range syntax; the list is the selection's own.
class tTimingSelection {
public:
    tTimingSelection(tTask& task, const HostStringInput* names, tStatus2& status)
    {
        selectTimingNames(task, names, _names, status);
    }

    const tList<tWideString>& names() const { return _names; }

private:
    tList<tWideString> _names;
};

} // namespace nVDWBAI100
