// The direct side of each case locks the task, builds the strategy and calls the reader, on the very memory that the
// export has read into.
#include "bench.h"

#include "frame/tTaskLock.h"
#include "standins/common/threads.h"
#include "stream/inputScalingStrategies.h"

#include <korvo/reader.h>
#include <korvo/task.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;
using namespace nWirebench;

namespace nBench {
namespace {

constexpr double kTimeout = 10;
constexpr ScaledDataFormat kFormat = ScaledDataFormat::kScaledF64;

/// A task of analog inputs, or of other channels of the type given.
tTask* newTask(std::string_view inputs, tChannelType type = tChannelType::kAnalogInput)
{
    auto* text = static_cast<HostStringHandle>(DSNewHandle(sizeof(HostString) + inputs.size()));
    (*text)->count = static_cast<int32_t>(inputs.size());
    MoveBlock(inputs.data(), (*text)->bytes(), inputs.size());

    HostRefnum refnum{};
    check(KrvCreateTask140(nullptr, &refnum, nullptr, nullptr, true, nullptr, nullptr));
    if (type == tChannelType::kAnalogInput) {
        check(KrvCreateAIVoltageChan(nullptr, refnum, text, nullptr, {}, -10, 10, {}, nullptr, nullptr, nullptr));
    } else {
        check(KrvCreateChannel(refnum, text, nullptr, 0, type, {}, nullptr, nullptr, nullptr));
    }
    DSDisposeHandle(text);

    void* session = nullptr;
    UDCookieToSesn(refnum, &session);
    return static_cast<tTask*>(session);
}

template <class Strategy, class Destination>
[[gnu::always_inline]] inline int32_t readDirectly(tTask* task, int64_t samples, Destination&& destination,
                                                   ReadChannelSelector selector = ReadChannelSelector::kAnalog,
                                                   ScaledDataFormat format = kFormat)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(task, status)) {
        Strategy strategy(format, destination);
        uint64_t samplesRead = 0;
        task->reader->read(selector, samples, strategy, &samplesRead, nullptr, status);
    }
    return status.getCode();
}

void measureSingleSample(tResults& results)
{
    tTask* task = newTask("Dev1/in0");
    double sample = 0;
    const auto exported = [&] { return KrvRead1Chan1SampF64(task, kTimeout, &sample, nullptr); };
    compare(results, "KrvRead1Chan1SampF64", 1.20, 50000, exported,
            [&] { return readDirectly<tInterleavedInputScalingStrategy<double>>(task, 1, &sample); });
    countAllocations(results, "KrvRead1Chan1SampF64", exported);
}

/// A pulse goes through a record of the library's own, which the direct side copies as well.
void measurePulse(tResults& results)
{
    using tPulse = tCounterDutyCycleAndFrequencyF64;

    tTask* task = newTask("Dev1/counter0", tChannelType::kCounterInput);
    double frequency = 0;
    double dutyCycle = 0;
    const auto exported = [&] { return KrvCtrRead1Chan1SampFreq(task, kTimeout, &frequency, &dutyCycle, nullptr); };
    compare(results, "KrvCtrRead1Chan1SampFreq", 1.20, 50000, exported, [&] {
        tPulse pulse{};
        const int32_t code = readDirectly<tInterleavedInputScalingStrategy<tPulse>>(
            task, 1, &pulse, ReadChannelSelector::kCounter, ScaledDataFormat::kCounterFrequency);
        frequency = pulse.frequency;
        dutyCycle = pulse.dutyCycle;
        return code;
    });
    countAllocations(results, "KrvCtrRead1Chan1SampFreq", exported);
}

void measureRows(tResults& results)
{
    tTask* task = newTask("Dev1/in0:7");
    auto* data = static_cast<HostArrayHandle<double, 2>>(DSNewHandle(sizeof(HostArray<double, 2>)));
    int32_t samples = 100;
    const auto exported = [&] { return KrvReadNChanNSamp2DF64(task, samples, kTimeout, data, nullptr); };
    const auto direct = [&] {
        return readDirectly<tNoninterleavedInputScalingStrategy<double>>(task, samples, (*data)->elements());
    };

    compare(results, "KrvReadNChanNSamp2DF64, 8 x 100", 1.15, 2000, exported, direct);
    countAllocations(results, "KrvReadNChanNSamp2DF64, 8 x 100", exported);
    samples = 100000;
    compare(results, "KrvReadNChanNSamp2DF64, 8 x 100,000", 1.03, 2, exported, direct);
    DSDisposeHandle(data);
}

void measureWaveforms(tResults& results)
{
    constexpr int32_t kSamples = 100000;

    tTask* task = newTask("Dev1/in0:7");
    iHostWaveformArray* waveforms = nStandIn::NewWaveformArray();
    compare(
        results, "KrvReadNChanNSamp1DWfm, 8 x 100,000", 1.03, 2,
        [&] { return KrvReadNChanNSamp1DWfm(task, kSamples, kTimeout, waveforms, nullptr); },
        [&] {
            return readDirectly<tArrayPerChannelInputScalingStrategy<double>>(task, kSamples,
                                                                              task->readCache.analogDestinations);
        });
    nStandIn::DisposeWaveformArray(waveforms);
}

/// The single samples per second that all the threads read together, each from a task of its own, with `read`.
template <class Read>
double rateOfThreads(std::span<tTask* const> tasks, Read read)
{
    constexpr int kReads = 2000000;

    std::vector<double> times(tasks.size());
    nStandIn::onThreads(static_cast<int>(tasks.size()), [&](int i) {
        double sample = 0;
        times[i] = timePerCall(kReads, [&] { return read(tasks[i], &sample); });
    });
    return static_cast<double>(tasks.size()) / std::ranges::max(times);
}

/// How much faster four threads read than one: directly, which shows what the framework's side allows, and through
/// the export, which is to keep up with that.
void measureThreads(tResults& results)
{
    constexpr int kRounds = 21;

    const auto exported = [](tTask* task, double* sample) {
        return KrvRead1Chan1SampF64(task, kTimeout, sample, nullptr);
    };
    const auto direct = [](tTask* task, double* sample) {
        return readDirectly<tInterleavedInputScalingStrategy<double>>(task, 1, sample);
    };
    tTask* const tasks[] = {newTask("Dev1/in0"), newTask("Dev1/in1"), newTask("Dev1/in2"), newTask("Dev1/in3")};
    std::vector<double> alone[2];
    std::vector<double> together[2];
    for (int round = 0; round < kRounds; ++round) {
        alone[0].push_back(rateOfThreads({tasks, 1}, exported));
        together[0].push_back(rateOfThreads(tasks, exported));
        alone[1].push_back(rateOfThreads({tasks, 1}, direct));
        together[1].push_back(rateOfThreads(tasks, direct));
    }
    const double exportedSpeedUp = median(together[0]) / median(alone[0]);
    const double directSpeedUp = median(together[1]) / median(alone[1]);
    results.addSpeedUp("directly, 4 threads on 4 tasks", directSpeedUp, 3.6);
    results.addScaling("KrvRead1Chan1SampF64, 4 threads on 4 tasks", exportedSpeedUp, directSpeedUp, 0.95);
}

} // namespace

void measureReads(tResults& results)
{
    measureSingleSample(results);
    measurePulse(results);
    measureRows(results);
    measureWaveforms(results);
    measureThreads(results);
}

} // namespace nBench
