// Analog outputs of voltage and current, and of the device's function generator.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

// Hands the range, its units and the custom scale to KAPICreateAOVoltageChan through
// createChannel, as its two neighbours do with theirs.
int32_t KrvCreateAOVoltageChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tVoltageUnits units, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The units have the type that voltage inputs use, but are paired with
    // kOutputVoltageUnitsAttribute. The inputs' kVoltageUnitsAttribute would compile here too and
    // describe the wrong property.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAOVoltageChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kOutputVoltageUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Differs in shape from the voltage output: there is no terminal configuration, so the range comes
// first.
int32_t KrvCreateAOCurrentChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tCurrentUnits units,
                               HostStringInput customScaleName, HostStringHandle channelNamesOut,
                               HostStringHandle errorText)
{
    // As with voltage, the attribute is the output one, not the kCurrentUnitsAttribute of the
    // current inputs.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAOCurrentChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kOutputCurrentUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Takes a waveform in place of a range: no limits, units or custom scale are passed on.
int32_t KrvCreateAOFuncGenChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tFuncGenType type, double frequency, double amplitude,
                               double offset, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The three doubles share one type, so only their order and labels tell them apart. Frequency
    // 1000, amplitude 5 and offset 0 must stay in that order.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAOFuncGenChan, Enum{"type", kFuncGenTypeAttribute, type},
                         Value{"frequency", frequency}, Value{"amplitude", amplitude}, Value{"offset", offset});
}

} // namespace nVDWBAI100
