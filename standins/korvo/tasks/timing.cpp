#include "standins/korvo/tasks/task.h"

#include "standins/korvo/attributeFunctions/timingSource.h"

#include <korvo/timing.h>

using namespace nStandIn::korvo;

namespace {

/// Any timing type but the sample clock; nothing here tells them apart.
constexpr int32_t kOtherTiming = 1;

struct tTiming {
    int32_t type;
    tAcquisitionType sampleMode;
    uint64_t samplesPerChannel;
    std::optional<double> rate = std::nullopt;
};

template <class... Arguments>
void configure(tCall call, tTask* target, const tTiming& timing, const Arguments&... arguments)
{
    const tTaskUse task = enterTask(call, target, arguments...);
    if (!task || !expect(!task->isRunning(), kErrorTaskRunning, call.status) ||
        !expect(timing.rate.value_or(1) > 0, kErrorInvalidValue, call.status)) {
        return;
    }
    task->timing.set(kSampleTimingTypeAttribute, timing.type);
    task->timing.set(kSampleModeAttribute, static_cast<int32_t>(timing.sampleMode));
    task->timing.set(kSamplesPerChannelAttribute, timing.samplesPerChannel);
    if (timing.rate) {
        task->timing.set(kSampleRateAttribute, *timing.rate);
    }
    task->attributeState = nVDMAS100::tAttributeState::kNotVerified;
}

} // namespace

namespace nVDMSAI100 {

void KAPICfgSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                          tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    configure(status, task, {kSampleClockTiming, sampleMode, samplesPerChannel, rate}, source, rate, activeEdge,
              sampleMode, samplesPerChannel);
}

void KAPICfgPipelinedSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                                   tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel, rate}, source, rate, activeEdge, sampleMode,
              samplesPerChannel);
}

void KAPICfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel}, sampleMode, samplesPerChannel);
}

void KAPICfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel}, sampleMode, samplesPerChannel);
}

void KAPICfgChangeDetectionTiming(tTask* task, const tVector<tWideString>& rising, const tVector<tWideString>& falling,
                                  tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel}, rising, falling, sampleMode,
              samplesPerChannel);
    if (status.isNotFatal()) {
        noteChangeDetection(task, rising, falling);
    }
}

void KAPICfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                              double rate, const tWideString& source, tEdge activeEdge,
                                              tLevel pauseWhen, tPolarity readyLevel, tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel, rate}, sampleMode, samplesPerChannel, rate,
              source, activeEdge, pauseWhen, readyLevel);
}

void KAPICfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                              double rate, const tVector<tWideString>& outputTerminals,
                                              tPolarity pulsePolarity, tLevel pauseWhen, tPolarity readyLevel,
                                              tStatus2& status)
{
    configure(status, task, {kOtherTiming, sampleMode, samplesPerChannel, rate}, sampleMode, samplesPerChannel, rate,
              outputTerminals, pulsePolarity, pauseWhen, readyLevel);
}

} // namespace nVDMSAI100
