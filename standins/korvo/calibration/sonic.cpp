// The calibration procedures of Sonic devices. Each checks its session and goes to the journal; the queries answer
// the scripted points, the analog-output timebase the scripted completion and a frequency of its own.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void getSonic8120CalAdjustmentPoints(uint32_t calHandle, tTerminalConfiguration terminalConfiguration, double gain,
                                     tPoints& points, tStatus2& status)
{
    if (enterSession(status, calHandle, terminalConfiguration, gain)) {
        deliverPoints(points, status);
    }
}

void adjustSonicAICal(uint32_t calHandle, uint32_t inputsShorted, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, inputsShorted, referenceVoltage);
}

void adjustSonicAICal(uint32_t calHandle, tCoupling coupling, double gain, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, coupling, gain, referenceVoltage);
}

void adjustSonicAOCal(uint32_t calHandle, uint32_t channel, double requestedLowVoltage, double actualLowVoltage,
                      double requestedHighVoltage, double actualHighVoltage, double gainSetting, tStatus2& status)
{
    (void)enterSession(status, calHandle, channel, requestedLowVoltage, actualLowVoltage, requestedHighVoltage,
                       actualHighVoltage, gainSetting);
}

void adjustSonic8120Cal(uint32_t calHandle, tText channels, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, referenceVoltage);
}

void adjustSonic8122Cal(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

void adjustSonic8160Cal(uint32_t calHandle, tText channels, double gain, double offset, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, gain, offset);
}

void adjustSonicTimebaseCal(uint32_t calHandle, double referenceFrequency, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceFrequency);
}

void adjustSonicAOTimebaseCal(uint32_t calHandle, double measuredFrequency, uint32_t& calComplete, tStatus2& status)
{
    if (enterSession(status, calHandle, measuredFrequency)) {
        calComplete = completionFlag();
    }
}

void adjustSonicDeviceTimebaseCal(uint32_t calHandle, double referenceFrequency, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceFrequency);
}

void setupSonicAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, tStatus2& status)
{
    if (enterSession(status, calHandle)) {
        *expectedFrequency = kExpectedSonicAOTimebaseFrequency;
    }
}

void setupSonic8120Cal(uint32_t calHandle, tText channels, tTerminalConfiguration terminalConfiguration, double gain,
                       double outputVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, terminalConfiguration, gain, outputVoltage);
}

void setupSonic8130Cal(uint32_t calHandle, tText channels, int32_t calMode, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, calMode);
}

} // namespace nVDMSAI100
