/*
 * Applies to a task what a write implies: the caller's auto-start value and, from waveforms, the
 * sample clock. The waveform path reads the flag first; a write that finds it nonzero passes on dt
 * and length, which become rate and samples per channel in the state kDerived.
 */
#include "stream/write.h"

#include "attributes/genericAttributes/timing.h"

#include <korvo/module.h>

namespace nVDWBAI100 {
namespace {

constexpr tSettingRule kDerived{.state = tValueState::kDerived};

/// The clock master's one attribute of the ID. None, or more than one, is refused.
template <class T>
tAttributeOf<T>* findClockMasterSetting(tTask& task, tAttributeID id, tStatus2& status,
                                        tWhere where = tWhere::current())
{
    tAttributeList entries;
    getClockMasterTimingAttributePtrList(task, tConstCache::emptyListW, id, entries, status);
    if (!checkAllocation(entries, status, where) || !require(!entries.empty(), kErrorNoSuchAttribute, status, where) ||
        !require(entries.size() == 1, kErrorSeveralClockMasters, status, where)) {
        return nullptr;
    }
    return castToAttribute<tAttributeOf<T>>(entries[0], status);
}

} // namespace

void setAutoStart(tTask& task, HostBoolean autoStart, tStatus2& status)
{
    changeSetting(task, *task.autoStart, autoStart, {.marksTask = false}, status);
}

uint32_t readWaveformTimingFlag(tTask& task, const tStatus2& status)
{
    // Only a positive code is copied in, so an earlier error does not reach the read, and whatever
    // the read reports stays in this local status.
    tStatus2 own;
    if (status.getCode() > 0) {
        own._assign(status);
    }
    uint32_t flag = 0;
    getTimingAttributeU32(task, tConstCache::emptyListW, kWaveformTimingAttribute, &flag, own);
    return flag;
}

void configureTimingFromWaveformDt(tTask& task, double dt, uint64_t samplesPerChannel, tStatus2& status)
{
    // A NaN dt fails this comparison just as zero and negative ones do.
    if (!require(dt > 0, kErrorInvalidWaveformDt, status) || !task.timingPart ||
        task.timingPart->getType(status) == kFixedTimingPart || status.isFatal()) {
        return;
    }
    auto* rate = findClockMasterSetting<double>(task, kSampleRateAttribute, status);
    // What the user set stands.
    if (!rate || rate->state == tValueState::kSetByUser) {
        return;
    }
    // A dt of 0.001 gives 1000. A user-set rate has already returned above, which leaves the
    // samples per channel unchanged too.
    changeSetting(task, *rate, 1.0 / dt, kDerived, status);
    if (auto* samples = findClockMasterSetting<uint64_t>(task, kSamplesPerChannelAttribute, status);
        samples && samples->state != tValueState::kSetByUser) {
        changeSetting(task, *samples, samplesPerChannel, kDerived, status);
    }
}

} // namespace nVDWBAI100
