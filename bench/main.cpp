/*
 * Runs each group of measurements in turn and turns the figures into printed lines and an exit
 * code. The measuring functions hand their figures to one tResults, whose judge() marks each as
 * met or missed and keeps a miss for main() to return at the end. The helpers that make text
 * handles, stop on a failed call and take a median are defined here too.
 */
#include "bench.h"

#include <windows.h>
#include <wirebench/manager.h>

#include <cstdio>
#include <string>

namespace nBench {

namespace {

/// Nothing for a figure that met its target the first time; else how many measurements it took, and each of them.
template <class Measurement, class Figure>
std::string measurementsOf(std::span<const Measurement> measurements, Figure figure)
{
    if (measurements.size() == 1) {
        return {};
    }
    // Ratios of 1.25, 1.22 and 1.21 give " in 3 measurements: 1.250, 1.220, 1.210". The first
    // element is told by its address, so equal values don't upset the separators.
    std::string line = " in " + std::to_string(measurements.size()) + " measurements:";
    for (const Measurement& measurement : measurements) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.3f", figure(measurement));
        line += (&measurement == measurements.data() ? " " : ", ") + std::string(text);
    }
    return line;
}

} // namespace

void tResults::addRatio(const char* name, std::span<const tRatio> measurements, const tTarget& target)
{
    const tRatio& last = measurements.back();
    const std::string all = measurementsOf(measurements, [](const tRatio& ratio) { return ratio.value(); });
    std::printf("%-42s %10.1f ns  direct %10.1f ns  ratio %5.3f  at most %.2f  %s%s%s%s\n", name, last.exported * 1e9,
                last.direct * 1e9, last.value(), target.most, judge(last.meets(target)), all.c_str(),
                target.reason ? ", " : "", target.reason ? target.reason : "");
}

void tResults::addScaling(const char* name, std::span<const tScaling> measurements, const char* reference,
                          double target)
{
    const tScaling& last = measurements.back();
    const std::string all = measurementsOf(measurements, [](const tScaling& scaling) { return scaling.share; });
    std::printf("%-42s %10.2f times one thread's rate, %.3f of %s %.2f  at least %.2f  %s%s\n", name, last.speedUp,
                last.share, reference, last.referenceSpeedUp, target, judge(last.meets(target)), all.c_str());
}

void tResults::addAllocations(const char* name, int64_t allocations)
{
    std::printf("%-42s %10d allocations in 1,000 repeats  at most 0  %s\n", name, static_cast<int>(allocations),
                judge(allocations == 0));
}

const char* tResults::judge(bool isMet)
{
    // Once set, the flag stays set, so a later figure that meets its target can't hide an earlier
    // miss.
    _hasMissed |= !isMet;
    return isMet ? "met" : "MISSED";
}

HostStringHandle newText(std::string_view bytes)
{
    // The length is kept in `count`, so no terminator is written after the bytes.
    auto* text = static_cast<HostStringHandle>(nWirebench::DSNewHandle(sizeof(HostString) + bytes.size()));
    (*text)->count = static_cast<int32_t>(bytes.size());
    nWirebench::MoveBlock(bytes.data(), (*text)->bytes(), bytes.size());
    return text;
}

void check(int32_t code)
{
    // Positive codes stop the program as well as negative ones. Exit code 2 keeps this apart from
    // the 1 of a missed target.
    if (code != 0) {
        std::fprintf(stderr, "A call failed with %d.\n", code);
        std::exit(2);
    }
}

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's order stays. Of 201 rounds it takes index 100, the true
    // middle; an even count would give the upper of the two middle values.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace nBench

int main()
{
    nVDWBAI100::SetWBRTModule(reinterpret_cast<nVDWBAI100::HostModule>(GetModuleHandleA("wbrt.dll")));
    nStandIn::getHostControl()->setAwkward(false);
    nStandIn::korvo::behaviour().batchSize = 4096;

    nBench::tResults results;
    nBench::measureReads(results);
    nBench::measureWrites(results);
    nBench::measureAttributes(results);
    nBench::measureTriggers(results);
    nBench::measureCapabilitiesDatabase(results);
    nBench::measureCalibration(results);
    return results.hasMissed() ? 1 : 0;
}
