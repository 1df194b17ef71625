// Analog inputs from thermocouples, RTDs and thermistors.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

// Runs through createChannel: the inputs are traced, the task is found and locked, the framework
// creates the channel, and the new names are written out. When begin finds no task, the middle
// steps are skipped and only finish runs, so the framework function is not called at all.
int32_t KrvCreateAIThrmcplChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                               tThermocoupleType thermocoupleType, tCJCSource cjcSource, double cjcVal,
                               HostStringInput cjcChannel, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The trace name is a literal that lacks the AI of the function's own name, so __func__ would
    // change the trace. All three cjc arguments are passed whatever cjcSource holds; nothing here
    // chooses between cjcVal and cjcChannel.
    return createChannel(
        {"KrvCreateThrmcplChan", application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIThrmcplChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsAttribute, units},
        Enum{"thermocoupleType", kThermocoupleTypeAttribute, thermocoupleType},
        Enum{"cjcSource", kCJCSourceAttribute, cjcSource}, Value{"cjcVal", cjcVal},
        Text{"cjcChannel", cjcChannel, kTrimmed});
}

// The eight arguments of its own stand in the order that KAPICreateAIRTDChan takes them, because
// createChannel traces and passes them as listed. currentExcitVal and r0 are neighbouring doubles,
// so swapping them would still compile and give the framework the wrong values.
int32_t KrvCreateAIRTDChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                           HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                           tRTDType rtdType, tResistanceConfiguration resistanceConfig,
                           tExcitationSource currentExcitSource, double currentExcitVal, double r0,
                           HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIRTDChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units}, Enum{"rtdType", kRTDTypeAttribute, rtdType},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSource", kExcitationSourceAttribute, currentExcitSource},
                         Value{"currentExcitVal", currentExcitVal}, Value{"r0", r0});
}

int32_t KrvCreateAIThrmstrChanIex(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource currentExcitSource, double currentExcitVal, double a, double b,
                                  double c, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The request in braces is a temporary that the creation keeps by reference. It lives until
    // the end of this full expression, and so through the whole call; a creation kept beyond the
    // statement would hold a dangling reference.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIThrmstrChanIex, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSource", kExcitationSourceAttribute, currentExcitSource},
                         Value{"currentExcitVal", currentExcitVal}, Value{"a", a}, Value{"b", b}, Value{"c", c});
}

// Takes a voltage excitation where KrvCreateAIThrmstrChanIex takes a current, and adds r1 as the
// last argument of its own. createChannel puts the list for the created names after r1, so the
// framework function receives r1, then that list.
int32_t KrvCreateAIThrmstrChanVex(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource voltageExcitSource, double voltageExcitVal, double a, double b,
                                  double c, double r1, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIThrmstrChanVex, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Value{"a", a}, Value{"b", b}, Value{"c", c},
                         Value{"r1", r1});
}

} // namespace nVDWBAI100
