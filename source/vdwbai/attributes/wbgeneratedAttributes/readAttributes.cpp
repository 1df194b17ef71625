#include "attributes/wbgeneratedAttributes/readAttributes.h"

#include "attributes/tAttribute.h"
#include "frame/status/report.h"

#include <algorithm>
#include <optional>

namespace nVDWBAI100 {
namespace {

/// In the order in which a refusal lists them.
constexpr int32_t kAllowedModes[] = {
    static_cast<int32_t>(tWaveformAttributeMode::kSamplesOnly),
    static_cast<int32_t>(tWaveformAttributeMode::kTiming),
    static_cast<int32_t>(tWaveformAttributeMode::kTimingAndAttributes),
};

/// The report is made on a status of its own: an item that cannot get memory is left out, and the refusal stays.
bool requireAllowedMode(int32_t mode, tStatus2& status, tWhere where = tWhere::current())
{
    if (std::ranges::find(kAllowedModes, mode) != std::end(kAllowedModes)) {
        return true;
    }
    tStatus2 reportStatus;
    const nVDKIWI_1_0::tDiscreteRangeErrorDescription<int32_t> description(mode, kAllowedModes, reportStatus);
    setStatus(status, kErrorInvalidValue, &description, where);
    return false;
}

/// The reader's attribute of the ID; NULL, with a bare -89000, when there is none or it holds another type.
template <class T>
tAttributeOf<T>* readerAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    iAttribute* const found = getReadAttributePtr(task, id, status);
    return castToAttribute<tAttributeOf<T>>(found, status);
}

/// A value that the user has set already, of an attribute without a commit, is neither validated nor set again, and
/// marks nothing. Answers whether the task's field is to take the value.
template <class T>
bool setReadAttribute(tTask& task, tAttributeID id, T value, tStatus2& status)
{
    tAttributeOf<T>* const attribute = readerAttribute<T>(task, id, status);
    if (attribute && setAttributeValueUnlessHeld(*attribute, value, status)) {
        setAttributeStateNotVerified(task, status);
    }
    return status.isNotFatal();
}

/// A reset counts as a change, unless the attribute's commit says otherwise; a failed commit is not taken back.
/// Answers the default that the task's field is to take, or nothing after a failure.
template <class T>
std::optional<T> resetReadAttribute(tTask& task, tAttributeID id, tStatus2& status)
{
    tAttributeOf<T>* const attribute = readerAttribute<T>(task, id, status);
    if (attribute && commitAttribute(*attribute, resetAttributeValue(*attribute, status), status)) {
        setAttributeStateNotVerified(task, status);
    }
    return attribute && status.isNotFatal() ? std::optional(attribute->desiredValue) : std::nullopt;
}

} // namespace

void getWaveformAttributeMode(tTask* task, int32_t& mode, tStatus2& /*status*/)
{
    mode = static_cast<int32_t>(task->waveformAttributeMode);
}

void setReadAttributeWfmAttr(tTask* task, int32_t mode, tStatus2& status)
{
    if (requireAllowedMode(mode, status) && setReadAttribute(*task, kWaveformAttributeModeAttribute, mode, status)) {
        task->waveformAttributeMode = tWaveformAttributeMode{mode};
    }
}

void resetWaveformAttributeMode(tTask* task, tStatus2& status)
{
    if (const auto mode = resetReadAttribute<int32_t>(*task, kWaveformAttributeModeAttribute, status)) {
        task->waveformAttributeMode = tWaveformAttributeMode{*mode};
    }
}

void getReadAllAvailableSamples(tTask* task, uint32_t& isOn, tStatus2& /*status*/)
{
    isOn = task->readAllAvailableSamples != 0;
}

void setReadAllAvailableSamples(tTask* task, uint32_t isOn, tStatus2& status)
{
    if (setReadAttribute(*task, kReadAllAvailableSamplesAttribute, isOn, status)) {
        task->readAllAvailableSamples = isOn;
    }
}

void resetReadAllAvailableSamples(tTask* task, tStatus2& status)
{
    if (const auto isOn = resetReadAttribute<uint32_t>(*task, kReadAllAvailableSamplesAttribute, status)) {
        task->readAllAvailableSamples = *isOn;
    }
}

} // namespace nVDWBAI100
