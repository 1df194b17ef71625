// Measuring what the library adds to the framework's own work.
#pragma once

#include "standins/korvo/control.h"
#include "standins/wirebench/control.h"

#include <vdwbai/vdwbai.h>

#include <chrono>
#include <span>
#include <string_view>

namespace nBench {

/// The most that an export may take, as a multiple of the same work done by calling the framework directly.
struct tTarget {
    tTarget(double mostRatio) : most(mostRatio) {}
    tTarget(double mostRatio, const char* why) : most(mostRatio), reason(why) {}

    double most;
    /// Why the target is what it is, where that is not the call's speed in a loop; printed with it.
    const char* reason = nullptr;
};

/// A call that a program makes once, such as a calibration step, which takes the device far longer than the library.
/// Such exports are compiled for size.
inline const tTarget kOncePerProgram{2.0, "called once per program"};

/// A burst of other work on the machine misses a target once, where a regression misses it every time. So a timing
/// that misses is measured again, at most twice more, and counts as missed only when every measurement missed. A count
/// of allocations is judged once: a growth that allocates in the first thousand repeats may not in the next.
constexpr size_t kMostMeasurements = 3;

/// One measurement of an export's time and of the same work done directly, in seconds a call.
struct tRatio {
    double exported;
    double direct;

    double value() const { return exported / direct; }
    bool meets(const tTarget& target) const { return value() <= target.most; }
};

/// One measurement of a speed-up on several threads: `share` is the median of the rounds' quotients of it and of what
/// it is measured against, whose own speed-up is `referenceSpeedUp`.
struct tScaling {
    double speedUp;
    double share;
    double referenceSpeedUp;

    bool meets(double target) const { return share >= target; }
};

/// Prints a line for each figure, and remembers whether any missed its target. A figure of several measurements is
/// printed with the last, and the line lists them all.
class tResults {
public:
    void addRatio(const char* name, std::span<const tRatio> measurements, const tTarget& target);
    void addScaling(const char* name, std::span<const tScaling> measurements, const char* reference, double target);
    void addAllocations(const char* name, int64_t allocations);

    bool hasMissed() const { return _hasMissed; }

private:
    const char* judge(bool isMet);

    bool _hasMissed = false;
};

/// Stops the program unless the call succeeded: the time of a failure means nothing.
void check(int32_t code);

/// A new handle of Wirebench's with these bytes, which the caller disposes.
HostStringHandle newText(std::string_view bytes);

double median(std::vector<double> values);

/// In seconds.
template <class Call>
double timePerCall(int calls, Call call)
{
    int32_t codes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) {
        codes |= call();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    check(codes);
    return elapsed.count() / calls;
}

/// Times the two sides in turn, `calls` at a time, so that whatever else the machine does falls on both alike.
template <class Exported, class Direct>
void compare(tResults& results, const char* name, const tTarget& target, int calls, Exported exported, Direct direct)
{
    constexpr int kRounds = 201;

    const auto measure = [&] {
        std::vector<double> exportedTimes;
        std::vector<double> directTimes;
        for (int round = 0; round < kRounds; ++round) {
            exportedTimes.push_back(timePerCall(calls, exported));
            directTimes.push_back(timePerCall(calls, direct));
        }
        return tRatio{median(exportedTimes), median(directTimes)};
    };
    std::vector<tRatio> measurements{measure()};
    while (!measurements.back().meets(target) && measurements.size() < kMostMeasurements) {
        measurements.push_back(measure());
    }
    results.addRatio(name, measurements, target);
}

/// What a thousand repeats of a call take from the framework's and from Wirebench's memory.
template <class Call>
void countAllocations(tResults& results, const char* name, Call call)
{
    const auto requests = [] {
        return nStandIn::korvo::allocations().requests() + nStandIn::getHostControl()->allocations().requests();
    };
    check(call());
    const int64_t before = requests();
    timePerCall(1000, call);
    results.addAllocations(name, requests() - before);
}

void measureReads(tResults& results);
void measureWrites(tResults& results);
void measureAttributes(tResults& results);
void measureTriggers(tResults& results);
void measureCapabilitiesDatabase(tResults& results);
void measureCalibration(tResults& results);

} // namespace nBench
