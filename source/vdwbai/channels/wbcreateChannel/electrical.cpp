// Analog inputs of voltage, current, frequency and resistance.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

// Nothing is converted or checked in this function. It pairs the parameters with their labels and
// attributes and returns the status that createChannel gives, with errorText passed along for the
// message.
int32_t KrvCreateAIVoltageChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tVoltageUnits units, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // __func__ has to be written in the entry itself, because inside a shared helper it would give
    // the helper's name. No texts are passed after errorText, so the default labels apply.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIVoltageChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kVoltageUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// The parameters are those of KrvCreateAIVoltageChan, in the same order and with the same types.
// What differs is the framework's creator and the attribute that goes with the units.
int32_t KrvCreateAIVoltageRMSChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                  tVoltageUnits units, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // Both voltage entries take tVoltageUnits, so the type does not guard against the wrong units
    // attribute. A copy of this call for another measurement needs its creator and its attribute
    // changed together.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIVoltageRMSChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kVoltageRMSUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Two parameters are added to those of a voltage channel: where the shunt resistor is, and the
// value of an external one. The value is passed on whatever location is given.
int32_t KrvCreateAICurrentChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                               double extShuntResistorVal, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The shunt location and value stand between the units and the scale name, as the creator
    // expects them. The resistor value carries an explicit type code, unlike the range limits,
    // which leave theirs to the default of Value.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAICurrentChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kCurrentUnitsAttribute, units},
                         Enum{"shuntResistorLoc", kShuntResistorLocationAttribute, shuntResistorLoc},
                         Value{"extShuntResistorVal", extShuntResistorVal, PeekTypeCode::kF64Quantity},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// As with voltage, the RMS form repeats the parameters of the plain current entry, so a change to
// the shunt handling in one has to be made in the other as well.
int32_t KrvCreateAICurrentRMSChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                  tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                                  double extShuntResistorVal, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The shunt location uses the same attribute as in the plain current entry, while the units
    // have one of their own for RMS. The explicit type code of the resistor value is repeated here
    // to keep the two entries alike.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAICurrentRMSChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kCurrentRMSUnitsAttribute, units},
                         Enum{"shuntResistorLoc", kShuntResistorLocationAttribute, shuntResistorLoc},
                         Value{"extShuntResistorVal", extShuntResistorVal, PeekTypeCode::kF64Quantity},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// There is no terminal configuration here, so the range directly follows the assigned name. The
// units are those of frequency, although the input is a voltage.
int32_t KrvCreateAIFreqVoltageChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tFrequencyUnits units, double level, double hysteresis,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    // minVal and maxVal come before the units, level and hysteresis after them. All four are
    // doubles, so only their position tells the creator which is which.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIFreqVoltageChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kFrequencyUnitsAttribute, units}, Value{"level", level},
                         Value{"hysteresis", hysteresis}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Resistance is measured with an excitation current, so the entry takes its source and value
// besides the wiring configuration. Like the shunt value of a current channel, extCurrentExcitVal
// is passed on whatever source is chosen.
int32_t KrvCreateAIResistanceChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tResistanceUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource currentExcitSrc, double extCurrentExcitVal,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    // The excitation parameter is labelled for a current, but its attribute is the general one for
    // excitation sources. The scale name is marked as trimmed here, as in the other analog
    // entries, so blanks around it do not become part of the name.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIResistanceChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kResistanceUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"extCurrentExcitVal", extCurrentExcitVal},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

} // namespace nVDWBAI100
