// A calibration procedure that takes numbers alone, in a session of Dev1; the direct side makes the one framework call.
// A program calls it once per calibration step, so it is held to the target of such calls.
#include "bench.h"

#include <korvo/calibrationProcedures.h>
#include <wirebench/manager.h>

using namespace nVDWBAI100;

namespace nBench {

void measureCalibration(tResults& results)
{
    HostStringHandle device = newText("Dev1");
    uint32_t calHandle = 0;
    check(KrvInitExtCal(device, nullptr, &calHandle, nullptr));
    const auto exported = [&] { return KrvAdjust6518AICal(calHandle, 2.5, nullptr); };
    const auto direct = [&] {
        tStatus2 status;
        KAPIStrata6518CalAdjust(calHandle, 2.5, status);
        return status.getCode();
    };
    compare(results, "KrvAdjust6518AICal", kOncePerProgram, 200000, exported, direct);
    countAllocations(results, "KrvAdjust6518AICal", exported);
    check(KrvCloseExtCal(calHandle, tEndCalAction::kCancel, nullptr));
    nWirebench::DSDisposeHandle(device);
}

} // namespace nBench
