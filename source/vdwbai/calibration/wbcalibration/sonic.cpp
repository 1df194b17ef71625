// The calibration procedures of Sonic devices. Each is one framework step on the session's handle; a few trace their
// arguments in another order than the framework takes them, or leave one out.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/sonic.h>

#include <korvo/attributeIDs.h>
#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

// The attributes from which the tracing tool takes the names of these enumerated values.
constexpr tAttributeID kTerminalConfigurationNamesAttribute{0x188E};
constexpr tAttributeID kCouplingNamesAttribute{0x0064};
constexpr tAttributeID kCalModeNamesAttribute = kAnalogInputUsageAttribute;

Enum<tTerminalConfiguration> TerminalConfiguration(tTerminalConfiguration terminalConfiguration)
{
    return {"terminal configuration", kTerminalConfigurationNamesAttribute, terminalConfiguration};
}

} // namespace

int32_t KrvGet8120AdjustmentPoints(uint32_t calHandle, tTerminalConfiguration terminalConfiguration, double gain,
                                   HostArrayHandle<double> data, HostStringHandle errorText)
{
    return callWithoutTask("KrvGetSonic8120AdjustmentPoints", errorText, getSonic8120CalAdjustmentPoints,
                           CalHandle(calHandle), TerminalConfiguration(terminalConfiguration), Value{"gain", gain},
                           Points(data));
}

int32_t KrvAdjustSonicAICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return KrvAdjustSonicAICal1_11(calHandle, false, referenceVoltage, errorText);
}

int32_t KrvAdjustSonicAICal1_11(uint32_t calHandle, HostBoolean inputsShorted, double referenceVoltage,
                                HostStringHandle errorText)
{
    return callWithoutTask(
        "KrvAdjustSonicAICal", errorText, overloadOf<void(uint32_t, uint32_t, double, tStatus2&)>(adjustSonicAICal),
        CalHandle(calHandle), Flag("inputsShorted", inputsShorted), Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvAdjustSonicAICalWithGainAndCoupling(uint32_t calHandle, tCoupling coupling, double gain,
                                               double referenceVoltage, HostStringHandle errorText)
{
    const Enum couplingInput{"coupling", kCouplingNamesAttribute, coupling};
    const Value gainInput{"gain", gain};
    const Value referenceInput{"referenceVoltage", referenceVoltage};

    tEntryCall call(__func__, errorText);
    call.traceInputs(CalHandle(calHandle), gainInput, referenceInput, couplingInput);
    return callAndFinish(call, overloadOf<void(uint32_t, tCoupling, double, double, tStatus2&)>(adjustSonicAICal),
                         CalHandle(calHandle), couplingInput, gainInput, referenceInput);
}

int32_t KrvAdjustSonicAOCal(uint32_t calHandle, uint32_t channel, double requestedLowVoltage, double actualLowVoltage,
                            double requestedHighVoltage, double actualHighVoltage, double gainSetting,
                            HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonicAOCal, CalHandle(calHandle), Value{"channel", channel},
                           Given{requestedLowVoltage}, Value{"actualLowVoltage", actualLowVoltage},
                           Value{"requestedHighVoltage", requestedHighVoltage},
                           Value{"actualHighVoltage", actualHighVoltage}, Value{"gainSetting", gainSetting});
}

int32_t KrvAdjust8120Cal(uint32_t calHandle, HostStringInput physicalChannelName, double referenceVoltage,
                         HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonic8120Cal, CalHandle(calHandle),
                           Channels(physicalChannelName, "physicalChannelName"),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvAdjust8122Cal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonic8122Cal, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvAdjust8160AOCal(uint32_t calHandle, HostStringInput physicalChannelName, double gain, double offset,
                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonic8160Cal, CalHandle(calHandle),
                           Channels(physicalChannelName, "physicalChannelName"), Value{"gain", gain},
                           Value{"offset", offset});
}

int32_t KrvAdjustSonicTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonicTimebaseCal, CalHandle(calHandle),
                           Value{"referenceFrequency", referenceFrequency});
}

int32_t KrvAdjustSonicAOTimebaseCal(uint32_t calHandle, double measuredFrequency, HostBoolean* calComplete,
                                    HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonicAOTimebaseCal, CalHandle(calHandle),
                           Value{"measuredFrequency", measuredFrequency},
                           FlagOut{"*calComplete", calComplete, kOptional});
}

int32_t KrvAdjustSonicDeviceTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, adjustSonicDeviceTimebaseCal, CalHandle(calHandle),
                           Value{"referenceFrequency", referenceFrequency});
}

int32_t KrvSetupSonicAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, HostStringHandle errorText)
{
    // The framework writes through the pointer, so a NULL one is refused.
    return callWithoutTask(__func__, errorText, kNoErrorEntry, setupSonicAOTimebaseCal, CalHandle(calHandle),
                           Out{"*expectedFrequency", expectedFrequency});
}

int32_t KrvSetup8120Cal(uint32_t calHandle, HostStringInput physicalChannelNames,
                        tTerminalConfiguration terminalConfiguration, double gain, double outputVoltage,
                        HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, setupSonic8120Cal, CalHandle(calHandle), Channels(physicalChannelNames),
                           TerminalConfiguration(terminalConfiguration), Value{"gain", gain},
                           Value{"outputVoltage", outputVoltage});
}

int32_t KrvSetup8130Cal(uint32_t calHandle, HostStringInput physicalChannelNames, int32_t calMode,
                        HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, setupSonic8130Cal, CalHandle(calHandle), Channels(physicalChannelNames),
                           Enum{"calMode", kCalModeNamesAttribute, calMode});
}

} // namespace nVDWBAI100
