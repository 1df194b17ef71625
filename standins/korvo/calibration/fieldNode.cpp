// The procedures of FieldNode devices. Each checks its session and goes to the journal; the query answers the
// scripted adjustment points, and the adjustment with error reporting writes the stand-in's own result and errors.
#include "standins/korvo/calibration/sessions.h"

#include "standins/korvo/control/calibration.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void KAPIFieldNodeCalRangeSetup(uint32_t calHandle, tCalFunction function, double rangeMax, double rangeMin,
                                tStatus2& status)
{
    (void)enterSession(status, calHandle, function, rangeMax, rangeMin);
}

void KAPIFieldNodeCalBridgeSetup(uint32_t calHandle, tCalFunction function, tText channels, int32_t bridgeConfig,
                                 double excitationValue, tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, bridgeConfig, excitationValue);
}

void KAPIFieldNodeGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, function)) {
        deliverPoints(points, status);
    }
}

void KAPIFieldNodeAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, double value,
                                         tStatus2& status)
{
    (void)enterSession(status, calHandle, function, channels, value);
}

void KAPIFieldNodeAdjustWithErrorReporting(uint32_t calHandle, tCalFunction function, double value, double* resultValue,
                                           double* asFoundGainError, double* asFoundOffsetError, tStatus2& status)
{
    if (enterSession(status, calHandle, function, value)) {
        *resultValue = nFieldNode::kResultValue;
        *asFoundGainError = nFieldNode::kAsFoundGainError;
        *asFoundOffsetError = nFieldNode::kAsFoundOffsetError;
    }
}

} // namespace nVDMSAI100
