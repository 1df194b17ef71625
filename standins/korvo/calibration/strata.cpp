// The calibration procedures of Strata modules. Each checks its session and goes to the journal; the queries answer
// the scripted points.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nCalibration;
using nVDMSAI100::tPoints;

namespace {

void queryPoints(tCall call, uint32_t calHandle, tPoints& points)
{
    if (enterSession(call, calHandle)) {
        deliverPoints(points, call.status);
    }
}

} // namespace

namespace nVDMSAI100 {

void KAPIStrata657xCalSetup(uint32_t calHandle, tText channels, double excitation, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, excitation);
}

void KAPIStrata657xCalAdjust(uint32_t calHandle, double referenceVoltage, double extraValue, int32_t extraSetting,
                             tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage, extraValue, extraSetting);
}

void KAPIStrata6579CalSetup(uint32_t calHandle, tText channels, int32_t calMode, double rangeMax, double rangeMin,
                            double excitation, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, calMode, rangeMax, rangeMin, excitation);
}

void KAPIStrata6579CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6579GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    queryPoints(status, calHandle, points);
}

void KAPIStrata6500CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6510CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin);
}

void KAPIStrata6510CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6510GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    queryPoints(status, calHandle, points);
}

void KAPIStrata6512CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin);
}

void KAPIStrata6512CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6512GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    queryPoints(status, calHandle, points);
}

void KAPIStrata6514CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin);
}

void KAPIStrata6514CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6514GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    queryPoints(status, calHandle, points);
}

void KAPIStrata6516CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin);
}

void KAPIStrata6516CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6516GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status)
{
    queryPoints(status, calHandle, points);
}

void KAPIStrata6518CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6520CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIStrata6590CalAdjust(uint32_t calHandle, tText channels, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, referenceVoltage);
}

void KAPIStrata6594CalAdjust(uint32_t calHandle, tText channels, const tVector<double>& referenceValues,
                             tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, referenceValues);
}

void KAPIStrata6540CalSetup(uint32_t calHandle, tText channels, tUsageTypeAO outputType, double outputValue,
                            tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, outputType, outputValue);
}

void KAPIStrata6540CalAdjust(uint32_t calHandle, tText channels, double referenceValue, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, referenceValue);
}

void KAPIStrata6540GetAdjustmentPointsF64(uint32_t calHandle, tUsageTypeAO outputType, tPoints& points,
                                          tStatus2& status)
{
    if (enterSession(status, calHandle, outputType)) {
        deliverPoints(points, status);
    }
}

} // namespace nVDMSAI100
