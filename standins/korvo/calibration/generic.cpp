// The generic procedure. Its points are the scripted ones; nothing else is read back, so each step only checks its
// session and goes to the journal.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void calprPhysicalChannelOnlySetup(uint32_t calHandle, tText channels, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels);
}

void calprSetup(uint32_t calHandle, tText channels, tCalMode mode, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, mode);
}

void calprSetup(uint32_t calHandle, tText channels, tCalMode mode, tCalSubMode subMode, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, mode, subMode);
}

void calprCalAdjust(uint32_t calHandle, tStatus2& status)
{
    (void)enterSession(status, calHandle);
}

void calprCalAdjustUsingValue(uint32_t calHandle, double value, tStatus2& status)
{
    (void)enterSession(status, calHandle, value);
}

void calprGetAdjustmentPointsf64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle)) {
        deliverPoints(points, status);
    }
}

void calprGetAdjustmentPointsI32(uint32_t calHandle, tVector<int32_t>& points, tStatus2& status)
{
    if (enterSession(status, calHandle)) {
        deliverPoints(points, status);
    }
}

void calprUpdateI32(uint32_t calHandle, int32_t value, tStatus2& status)
{
    (void)enterSession(status, calHandle, value);
}

} // namespace nVDMSAI100
