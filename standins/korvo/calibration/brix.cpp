// The procedures of Brix modules and the Maple device. Nothing reads them back, so each only checks its session and
// goes to the journal.
#include "standins/korvo/calibration/sessions.h"

#include <korvo/calibrationProcedures.h>

using namespace nStandIn::korvo::nCalibration;

namespace nVDMSAI100 {

void brixAIChanGainCalSetup(uint32_t calHandle, tText channels, double gain, tCalFunction function, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, gain, function);
}

void brixAIChanGainCalAdjust(uint32_t calHandle, double refInputValue, double outputValue, tCalFunction function,
                             tStatus2& status)
{
    (void)enterSession(status, calHandle, refInputValue, outputValue, function);
}

void brixAIChanCurrentExcitCalAdjust(uint32_t calHandle, tText channels, double measuredCurrent, tCalFunction function,
                                     tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, measuredCurrent, function);
}

void brixAOChanRangeCalSetup(uint32_t calHandle, tText channels, tBrix3522Range range, uint32_t dacValue,
                             tCalFunction function, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, range, dacValue, function);
}

void brixAOChanRangeCalAdjust(uint32_t calHandle, double measuredOutput, tCalFunction function, tStatus2& status)
{
    (void)enterSession(status, calHandle, measuredOutput, function);
}

void brixAIChanExcitVoltageFreqCalSetup(uint32_t calHandle, tText channels, double excitationVoltage,
                                        double excitationFreq, tCalFunction function, tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, excitationVoltage, excitationFreq, function);
}

void brixAIChanExcitVoltageFreqCalAdjust(uint32_t calHandle, double refInputValue, double outputValue,
                                         tText inputCalSource, tCalFunction function, tStatus2& status)
{
    (void)enterSession(status, calHandle, refInputValue, outputValue, inputCalSource, function);
}

void brixAIChanFreqCalSetup(uint32_t calHandle, tText channels, double highFreqLimit, tCalFunction function,
                            tStatus2& status)
{
    (void)enterSession(status, calHandle, channels, highFreqLimit, function);
}

void brixAIChanFreqCalAdjust(uint32_t calHandle, double refInputValue, double measuredOutput, tCalFunction function,
                             tStatus2& status)
{
    (void)enterSession(status, calHandle, refInputValue, measuredOutput, function);
}

void KAPIMapleCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status)
{
    (void)enterSession(status, calHandle, referenceVoltage);
}

} // namespace nVDMSAI100
