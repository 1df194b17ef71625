// The direct side of each case locks the task, builds the strategy and calls the writer, on the very memory that the
// export writes from.
#include "bench.h"

#include "frame/tTaskLock.h"
#include "stream/outputScalingStrategies.h"

#include <korvo/task.h>
#include <korvo/writer.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;
using namespace nWirebench;

namespace nBench {
namespace {

constexpr double kTimeout = 10;
// Has to agree with the default channels of newOutputTask(), out0 to out3, since the four-channel
// cases size their data by it.
constexpr uint32_t kChannels = 4;
constexpr int32_t kSamples = 100000;

tTask* newOutputTask(std::string_view outputs = "Dev1/out0:3")
{
    auto* text = static_cast<HostStringHandle>(DSNewHandle(sizeof(HostString) + outputs.size()));
    (*text)->count = static_cast<int32_t>(outputs.size());
    MoveBlock(outputs.data(), (*text)->bytes(), outputs.size());

    HostRefnum refnum{};
    check(KrvCreateTask140(nullptr, &refnum, nullptr, nullptr, true, nullptr, nullptr));
    check(KrvCreateChannel(refnum, text, nullptr, 0, tChannelType::kAnalogOutput, {}, nullptr, nullptr, nullptr));
    DSDisposeHandle(text);

    // Both sides of a case take the task pointer and not the refnum, so the cookie is resolved
    // once here, outside the timed calls.
    void* session = nullptr;
    UDCookieToSesn(refnum, &session);
    return static_cast<tTask*>(session);
}

// Makes the framework's write without the export around it, which gives the time to compare with.
// `source` binds by reference, so a container reaches the strategy's constructor uncopied. If the
// lock isn't taken, nothing is written and the code in `status` is returned, which timePerCall()
// checks after its loop.
template <class Strategy, class Source>
[[gnu::always_inline]] inline int32_t writeDirectly(tTask* task, uint64_t samples, Source&& source,
                                                    uint32_t channels = kChannels)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        Strategy strategy(ScaledDataFormat::kScaledF64, source);
        // The constructor gets only the format and the source, so the count has to be set before
        // the writer uses the strategy.
        strategy.channelCount = channels;
        uint64_t written = 0;
        task->writer->writeSamples(WriteChannelSelector::kAnalog, samples, strategy, written, status);
    }
    return status.getCode();
}

void measureSingleSample(tResults& results)
{
    tTask* task = newOutputTask("Dev1/out0");
    const double sample = 1.5;
    uint32_t written = 0;
    const auto exported = [&] { return KrvWrite1Chan1SampF64(task, kTimeout, false, &sample, &written, nullptr); };
    // The task has one channel, so the direct side passes 1 in place of the default of 4.
    compare(results, "KrvWrite1Chan1SampF64", 1.20, 50000, exported,
            [&] { return writeDirectly<tInterleavedOutputScalingStrategy<double>>(task, 1, &sample, 1); });
    countAllocations(results, "KrvWrite1Chan1SampF64", exported);
}

void measureRows(tResults& results)
{
    tTask* task = newOutputTask();
    auto* data = static_cast<HostArrayHandle<double, 2>>(DSNewHandle(sizeof(HostArray<double, 2>)));
    int32_t samples = 100;
    // Reads `samples` by reference, so the same lambda gives 4 x 100 = 400 elements first and
    // 400,000 later. The resize is told only the total, so the two dimensions are written after
    // it. `data` goes in by address, and both sides read that same variable afterwards.
    const auto resize = [&] {
        NumericArrayResize(HostNumericTypeCode::kF64, 2, &data, size_t{kChannels} * static_cast<size_t>(samples));
        (*data)->sizes[0] = kChannels;
        (*data)->sizes[1] = samples;
    };
    uint32_t written = 0;
    const auto exported = [&] { return KrvWriteNChanNSamp2DF64(task, kTimeout, false, data, &written, nullptr); };
    const auto direct = [&] {
        return writeDirectly<tNoninterleavedOutputScalingStrategy<double>>(task, samples, (*data)->elements());
    };

    // The handle is new and its dimensions aren't set yet, so this has to come before the first
    // write.
    resize();
    countAllocations(results, "KrvWriteNChanNSamp2DF64, 4 x 100", exported);
    samples = kSamples;
    resize();
    // Each call writes 400,000 values, so the fixed cost of a call weighs little and the ratio can
    // be held far closer to 1 than for a single sample.
    compare(results, "KrvWriteNChanNSamp2DF64, 4 x 100,000", 1.03, 2, exported, direct);
    DSDisposeHandle(data);
}

void measureWaveforms(tResults& results)
{
    tTask* task = newOutputTask();
    iHostWaveformArray* waveforms = nStandIn::NewWaveformArray();
    waveforms->resize(HostWaveformKind::kAnalog, kChannels, kSamples);
    uint32_t written = 0;
    // The order of the two sides matters: compare() runs the export first in each round, and the
    // direct side then writes from the task's `writeCache`, which it doesn't fill itself.
    compare(
        results, "KrvWriteNChanNSamp1DWfm, 4 x 100,000", 1.03, 2,
        [&] { return KrvWriteNChanNSamp1DWfm(task, kTimeout, false, waveforms, &written, nullptr); },
        [&] {
            return writeDirectly<tArrayPerChannelOutputScalingStrategy<double>>(task, kSamples,
                                                                                task->writeCache.analogSamples);
        });
    nStandIn::DisposeWaveformArray(waveforms);
}

} // namespace

void measureWrites(tResults& results)
{
    measureSingleSample(results);
    measureRows(results);
    measureWaveforms(results);
}

} // namespace nBench
