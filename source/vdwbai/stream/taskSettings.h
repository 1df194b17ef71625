// The attributes that reads and writes set on their caller's behalf: the timeouts, the auto-start setting, and the
// timing that a write takes from its waveforms. Each is written only when it is to change, so that a loop of calls
// with the same settings makes no attribute traffic. The caller holds the task's lock.
#pragma once

#include "attributes/tAttribute.h"
#include "frame/status/report.h"

#include <korvo/task.h>

namespace nVDWBAI100 {

/// How the library writes a setting.
struct tSettingRule {
    /// kSetByUser for what the caller asked for, kDerived for what the library worked out, which never replaces a
    /// value that the user set.
    tValueState state = tValueState::kSetByUser;
    /// Whether a change means that the task's attributes need verifying again.
    bool marksTask = true;
};

/// Gives the attribute the value, unless it holds it already in that state. The change is committed, and taken back
/// when the commit fails. Answers whether the attribute changed.
template <class T>
bool changeSetting(tTask& task, tAttributeOf<T>& attribute, const std::type_identity_t<T>& value, tSettingRule rule,
                   tStatus2& status)
{
    const bool changed = setAttributeValueUnlessHeld(attribute, value, status, rule.state);
    if (changed && rule.marksTask) {
        setAttributeStateNotVerified(task, status);
    }
    return changed;
}

/// The attribute as what it must be. A missing one is refused with its ID, one of another type with -89000.
template <class T>
tAttributeOf<T>* requireSetting(iAttribute* entry, tAttributeID id, tStatus2& status, tWhere where = tWhere::current())
{
    if (!entry && status.isNotFatal()) {
        setStatusWithPropertyID(id, kErrorNoSuchAttribute, status, where);
    }
    return castToAttribute<tAttributeOf<T>>(entry, status);
}

/// Writes the timeout of a reader or a writer, and keeps it in `cache` once it is in force.
template <class Stream>
void setTimeout(tTask& task, Stream& stream, tAttributeID id, double timeout, double& cache, tStatus2& status,
                tWhere where)
{
    if (status.isFatal()) {
        return;
    }
    if (auto* attribute = requireSetting<double>(stream.getAttribute(id, status), id, status, where)) {
        changeSetting(task, *attribute, timeout, {}, status);
    }
    if (status.isNotFatal()) {
        cache = timeout;
    }
}

/// A loop of calls pays for its timeout once. A NaN is written every time.
template <class Stream>
[[gnu::always_inline]] inline void setTimeoutIfChanged(tTask& task, Stream& stream, tAttributeID id, double timeout,
                                                       double& cache, tStatus2& status,
                                                       tWhere where = tWhere::current())
{
    if (timeout != cache) [[unlikely]] {
        setTimeout(task, stream, id, timeout, cache, status, where);
    }
}

} // namespace nVDWBAI100
