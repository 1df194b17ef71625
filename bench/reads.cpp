// The direct side of each case locks the task, builds the strategy and calls the reader, on the very memory that the
// export has read into.
#include "bench.h"

#include "frame/tTaskLock.h"
#include "stream/inputScalingStrategies.h"

#include <korvo/reader.h>
#include <korvo/task.h>
#include <wirebench/manager.h>

#include <atomic>
#include <thread>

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

/// One thread's count of calls, on a cache line of its own.
struct alignas(128) tCallCount {
    std::atomic<int64_t> calls = 0;
};

/// The calls per second that all the threads make together, each with a task of its own. Every thread is running
/// before the window opens and still running when it closes, so the figure is the rate of all of them at once. (A
/// fixed number of calls for each thread, divided by the slowest thread's time, measures the machine's slowest
/// processor instead: four threads of plain arithmetic scale to less than 3 that way.)
template <class Call>
double rateOfThreads(std::span<tTask* const> tasks, Call call)
{
    constexpr auto kWarmUp = std::chrono::milliseconds(10);
    constexpr auto kWindow = std::chrono::milliseconds(100);
    constexpr int kBatch = 256;

    std::vector<tCallCount> counts(tasks.size());
    std::atomic<size_t> running = 0;
    std::atomic<bool> isDone = false;
    const auto total = [&] {
        int64_t sum = 0;
        for (const tCallCount& count : counts) {
            sum += count.calls.load(std::memory_order_relaxed);
        }
        return sum;
    };
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < tasks.size(); ++i) {
        threads.emplace_back([&, i] {
            double sample = 0;
            int32_t codes = 0;
            ++running;
            while (!isDone.load(std::memory_order_relaxed)) {
                for (int k = 0; k < kBatch; ++k) {
                    codes |= call(tasks[i], &sample);
                }
                counts[i].calls.store(counts[i].calls.load(std::memory_order_relaxed) + kBatch,
                                      std::memory_order_relaxed);
            }
            check(codes);
        });
    }
    while (running < tasks.size()) {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(kWarmUp);
    const int64_t before = total();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kWindow);
    const int64_t after = total();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    isDone = true;
    return static_cast<double>(after - before) / elapsed.count();
}

/// How much faster four threads call than one.
template <class Call>
double speedUpOf(std::span<tTask* const> tasks, Call call)
{
    return rateOfThreads(tasks, call) / rateOfThreads(tasks.first(1), call);
}

/// Work of about a read's length that touches no memory: what the machine itself gives four threads.
int32_t computePlainly(tTask* task, double* result)
{
    uint64_t x = reinterpret_cast<uintptr_t>(task);
    for (int i = 0; i < 40; ++i) {
        x = x * 6364136223846793005U + 1442695040888963407U;
        asm volatile("" : "+r"(x));
    }
    *result = static_cast<double>(x >> 11);
    return 0;
}

/// How much faster four threads read than one: directly, which shows what the framework's side allows, and through
/// the export, which is to keep up with that. Both are judged against plain arithmetic, since no machine that shares
/// its processors and their clock with others gives four threads four times the rate of one.
void measureThreads(tResults& results)
{
    constexpr int kRounds = 41;
    constexpr double kDirectTarget = 0.90;
    constexpr double kExportTarget = 0.95;

    const auto exported = [](tTask* task, double* sample) {
        return KrvRead1Chan1SampF64(task, kTimeout, sample, nullptr);
    };
    const auto direct = [](tTask* task, double* sample) {
        return readDirectly<tInterleavedInputScalingStrategy<double>>(task, 1, sample);
    };
    tTask* const tasks[] = {newTask("Dev1/in0"), newTask("Dev1/in1"), newTask("Dev1/in2"), newTask("Dev1/in3")};
    // Each round times the three close together, so that a change in the machine's speed falls on all of them.
    const auto measure = [&] {
        std::vector<double> plain;
        std::vector<double> directly;
        std::vector<double> throughExport;
        std::vector<double> directShares;
        std::vector<double> exportShares;
        for (int round = 0; round < kRounds; ++round) {
            plain.push_back(speedUpOf(tasks, computePlainly));
            directly.push_back(speedUpOf(tasks, direct));
            throughExport.push_back(speedUpOf(tasks, exported));
            directShares.push_back(directly.back() / plain.back());
            exportShares.push_back(throughExport.back() / directly.back());
        }
        return std::pair{tScaling{median(directly), median(directShares), median(plain)},
                         tScaling{median(throughExport), median(exportShares), median(directly)}};
    };
    // The two figures come from the same rounds, which run again while either of them misses. A figure that has met
    // its target keeps the measurements that it took.
    std::vector<tScaling> directFigures;
    std::vector<tScaling> exportFigures;
    const auto misses = [](const std::vector<tScaling>& figures, double target) {
        return figures.empty() || !figures.back().meets(target);
    };
    for (size_t i = 0; i < kMostMeasurements; ++i) {
        const bool directMisses = misses(directFigures, kDirectTarget);
        const bool exportMisses = misses(exportFigures, kExportTarget);
        if (!directMisses && !exportMisses) {
            break;
        }
        const auto [directFigure, exportFigure] = measure();
        if (directMisses) {
            directFigures.push_back(directFigure);
        }
        if (exportMisses) {
            exportFigures.push_back(exportFigure);
        }
    }
    results.addScaling("directly, 4 threads on 4 tasks", directFigures, "plain arithmetic's", kDirectTarget);
    results.addScaling("KrvRead1Chan1SampF64, 4 threads on 4 tasks", exportFigures, "the direct side's", kExportTarget);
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
