// Adjustments of gains, device families and the Qtm timebase. Nothing reads them back, so each only checks its
// session and goes to the journal.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void aiChanGainCalAdjust(uint32_t calHandle, tText channels, double gain, double refInputValue, tCalFunction function,
                         tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, gain, refInputValue, function);
}

void module7310CalAdjust(uint32_t calHandle, tText channels, double lowPassFreq, uint32_t trackHoldEnabled,
                         double refInputValue, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, lowPassFreq, trackHoldEnabled, refInputValue);
}

void KAPIAlderCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIBirchCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPICedarCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPILarchCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void KAPIQtmCalTimebaseAdjust(uint32_t calHandle, double referenceFrequency, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceFrequency);
}

} // namespace nVDMSAI100
