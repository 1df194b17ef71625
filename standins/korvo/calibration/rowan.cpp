// The procedures of Rowan modules. Nothing reads them back, so each checks its session and goes to the journal; the
// queries answer the scripted adjustment points.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void KAPIRowanGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, function)) {
        deliverPoints(points, status);
    }
}

void KAPIRowanGetAdjustmentPointsI32(uint32_t calHandle, tCalFunction function, tVector<int32_t>& points,
                                     tStatus2& status)
{
    if (enterSession(status, calHandle, function)) {
        deliverPoints(points, status);
    }
}

void KAPIRowanGetAdjustmentPointsF64WithRange(uint32_t calHandle, tCalFunction function, double rangeMax,
                                              double rangeMin, tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, function, rangeMax, rangeMin)) {
        deliverPoints(points, status);
    }
}

void KAPIRowanGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels,
                                                         tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, function, channels)) {
        deliverPoints(points, status);
    }
}

void KAPIRowanGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, tCalFunction function, tCoupling coupling,
                                                 tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, function, coupling)) {
        deliverPoints(points, status);
    }
}

void KAPIRowanAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, double value,
                                     tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, value);
}

void KAPIRowanAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, tCalFunction function, tText channels,
                                                       tTerminalConfiguration terminalConfiguration, double value,
                                                       tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, terminalConfiguration, value);
}

void KAPIRowanAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function, tText channels,
                                              double rangeMax, double rangeMin, double value, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, rangeMax, rangeMin, value);
}

void KAPIRowanAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, tCalFunction function, tText channels,
                                                 double frequency, double amplitude, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, frequency, amplitude);
}

void KAPIRowanAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, tCalFunction function, tText channels,
                                                    tCoupling coupling, double value, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, coupling, value);
}

void KAPIRowanOffsetAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels);
}

void KAPIRowanOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function, tText channels,
                                                    double rangeMax, double rangeMin, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, rangeMax, rangeMin);
}

void KAPIRowanWriteSetupCodeToPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, int32_t value,
                                               tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, value);
}

void KAPIRowanCalSetupF64(uint32_t calHandle, tCalFunction function, tText channels, double value, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, value);
}

void KAPI2640Setup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, int32_t measType,
                   tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin, measType);
}

void KAPI2642Setup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, int32_t measType,
                   int32_t bridgeConfig, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, rangeMax, rangeMin, measType, bridgeConfig);
}

} // namespace nVDMSAI100
