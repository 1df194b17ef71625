#include "bench.h"

#include <windows.h>
#include <wirebench/manager.h>

#include <cstdio>

namespace nBench {

void tResults::addRatio(const char* name, double exported, double direct, const tTarget& target)
{
    std::printf("%-42s %10.1f ns  direct %10.1f ns  ratio %5.3f  at most %.2f  %s%s%s\n", name, exported * 1e9,
                direct * 1e9, exported / direct, target.most, judge(exported / direct <= target.most),
                target.reason ? ", " : "", target.reason ? target.reason : "");
}

void tResults::addScaling(const char* name, double speedUp, double share, const char* reference,
                          double referenceSpeedUp, double target)
{
    std::printf("%-42s %10.2f times one thread's rate, %.3f of %s %.2f  at least %.2f  %s\n", name, speedUp, share,
                reference, referenceSpeedUp, target, judge(share >= target));
}

void tResults::addAllocations(const char* name, int64_t allocations)
{
    std::printf("%-42s %10d allocations in 1,000 repeats  at most 0  %s\n", name, static_cast<int>(allocations),
                judge(allocations == 0));
}

const char* tResults::judge(bool isMet)
{
    _hasMissed |= !isMet;
    return isMet ? "met" : "MISSED";
}

HostStringHandle newText(std::string_view bytes)
{
    auto* text = static_cast<HostStringHandle>(nWirebench::DSNewHandle(sizeof(HostString) + bytes.size()));
    (*text)->count = static_cast<int32_t>(bytes.size());
    nWirebench::MoveBlock(bytes.data(), (*text)->bytes(), bytes.size());
    return text;
}

void check(int32_t code)
{
    if (code != 0) {
        std::fprintf(stderr, "A call failed with %d.\n", code);
        std::exit(2);
    }
}

double median(std::vector<double> values)
{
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
