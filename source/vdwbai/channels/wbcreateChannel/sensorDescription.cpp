// Analog inputs whose sensors carry a description of themselves. Each is the twin of a plain creator, less what the
// framework reads from the description: the sensor's type, sensitivity, bridge and scaling.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

// Takes terminal configuration, range, units and scale name. No parameter describes the sensor, so
// what its description supplies has no slot here for the caller to fill.
int32_t KrvCreateTEDSAIVoltageChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign,
                                   tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                   tVoltageUnits units, HostStringInput customScaleName,
                                   HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // Each label repeats the name of its parameter, and the entries keep the order of the
    // parameters. Keep both lists in step: minVal and maxVal have the same type, so swapped
    // entries still compile, and a range of -10 to 10 would be passed on as 10 to -10.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIVoltageChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kVoltageUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Extends the list of the voltage creator by a shunt resistor, given as a location and a
// resistance between the units and the scale name. The resistance is passed on whatever the
// location says, so the location does not decide here whether the value counts.
int32_t KrvCreateTEDSAICurrentChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign,
                                   tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                   tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                                   double extShuntResistorVal, HostStringInput customScaleName,
                                   HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The shunt resistance is the one value in these creators that names its type code,
    // kF64Quantity; the others leave it to the default of Value. Dropping the code would still
    // compile, but would give the resistance the same default as the limits.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAICurrentChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kCurrentUnitsAttribute, units},
                         Enum{"shuntResistorLoc", kShuntResistorLocationAttribute, shuntResistorLoc},
                         Value{"extShuntResistorVal", extShuntResistorVal, PeekTypeCode::kF64Quantity},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// The source, value and channel named cjc travel together whichever source is chosen, so a caller
// who picks one source still supplies the other arguments, and an empty channel text is forwarded
// like a filled one. Results are temperatures, and the list has no custom scale name.
int32_t KrvCreateTEDSAIThrmcplChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tTemperatureUnits units, tCJCSource cjcSource, double cjcVal,
                                   HostStringInput cjcChannel, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    // The trace name is a literal because it differs from the function's own name: it has no "AI"
    // after "TEDS". Using __func__ here, as the neighbours do, would change the name under which
    // the call is recorded.
    return createChannel(
        {"KrvCreateTEDSThrmcplChan", application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateTEDSAIThrmcplChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsAttribute, units}, Enum{"cjcSource", kCJCSourceAttribute, cjcSource},
        Value{"cjcVal", cjcVal}, Text{"cjcChannel", cjcChannel, kTrimmed});
}

// Measures a temperature by way of a resistance, so it needs the wiring of the resistance and a
// current excitation besides the range. The type of the sensor is not a parameter, and like the
// other temperature creators here it takes no custom scale name.
int32_t KrvCreateTEDSAIRTDChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                               tResistanceConfiguration resistanceConfig, tExcitationSource currentExcitSource,
                               double currentExcitVal, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The units pair with the temperature attribute although a resistance is measured, because
    // they describe the result handed to the caller. The wiring has its own attribute,
    // kResistanceConfigAttribute.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIRTDChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSource", kExcitationSourceAttribute, currentExcitSource},
                         Value{"currentExcitVal", currentExcitVal});
}

// Has the same parameters as the RTD creator, in the same order, and differs in the framework
// function it names. A change to the shared part of one list, such as the excitation, probably
// concerns the other as well.
int32_t KrvCreateTEDSAIThrmstrChanIex(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource currentExcitSource, double currentExcitVal,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The excitation is a pair: an enum that says where the current comes from and a double that
    // gives its size. They stand next to each other in the list, source before value, as in the
    // other creators that take an excitation.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIThrmstrChanIex, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSource", kExcitationSourceAttribute, currentExcitSource},
                         Value{"currentExcitVal", currentExcitVal});
}

// The voltage-excited counterpart of KrvCreateTEDSAIThrmstrChanIex. It takes the excitation as a
// voltage and needs one more argument, r1, which follows the excitation value.
int32_t KrvCreateTEDSAIThrmstrChanVex(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource voltageExcitSource, double voltageExcitVal, double r1,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The voltage source uses the same kExcitationSourceAttribute as the current source of the Iex
    // variant; only the label tells the two apart in the trace. The last two entries are both
    // doubles, so an excitation of 2.5 and an r1 of 5000 would change places unnoticed if the
    // entries were swapped.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIThrmstrChanVex, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTemperatureUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Value{"r1", r1});
}

// Returns the resistance itself rather than a temperature derived from it, so the units are
// tResistanceUnits and a custom scale name is accepted again, which the temperature creators do
// not have.
int32_t KrvCreateTEDSAIResistanceChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tResistanceUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource currentExcitSrc, double extCurrentExcitVal,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText)
{
    // The labels read "currentExcitSrc" and "extCurrentExcitVal", unlike the "currentExcitSource"
    // and "currentExcitVal" of the temperature creators. They follow this function's own
    // parameters, so copying a line from a neighbour would alter the trace.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIResistanceChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kResistanceUnitsAttribute, units},
                         Enum{"resistanceConfig", kResistanceConfigAttribute, resistanceConfig},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"extCurrentExcitVal", extCurrentExcitVal},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Compared with KrvCreateAIStrainGageChan this list lacks strainConfig, gageFactor,
// nominalGageResist and poissonRatio. What remains depends on the installation and not on the
// gage: lead wires, initial bridge voltage, excitation and scale.
int32_t KrvCreateTEDSAIStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tStrainUnits units, double leadWireResist,
                                      double initialBridgeVoltage, tExcitationSource excitSource, double excitValue,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText)
{
    // Four doubles and two enums alternate unevenly here: lead wire resistance and initial bridge
    // voltage come before the excitation source, and the excitation value after it. Exchanging the
    // first two would compile, and a lead resistance of 0.5 would then be taken for a bridge
    // voltage.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIStrainGageChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kStrainUnitsAttribute, units}, Value{"leadWireResist", leadWireResist},
                         Value{"initialBridgeVoltage", initialBridgeVoltage},
                         Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitValue", excitValue},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// First of four bridge creators with one common shape: range, units, voltage excitation, custom
// scale. They differ in the type of the units, the units attribute and the framework function, so
// a change to the shape has to be made in all four.
int32_t KrvCreateTEDSAIForceBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                       HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                       double maxVal, tForceUnits units, tExcitationSource voltageExcitSource,
                                       double voltageExcitVal, HostStringInput customScaleName,
                                       HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // No bridge configuration or nominal resistance appears among the entries, in line with the
    // description supplying the bridge. The excitation stays with the caller.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIForceBridgeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kForceUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Follows the force bridge creator argument for argument, with tPressureUnits as the type of the
// units.
int32_t KrvCreateTEDSAIPressureBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                          HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                          double maxVal, tPressureUnits units, tExcitationSource voltageExcitSource,
                                          double voltageExcitVal, HostStringInput customScaleName,
                                          HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The units type and kPressureUnitsAttribute must change together. The type alone does not
    // select the attribute: tVoltageUnits, for instance, is paired with one attribute for inputs
    // and another for outputs.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIPressureBridgeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kPressureUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// The torque variant of the bridge shape. The range and the excitation value are plain doubles, so
// the compiler would not notice if a caller exchanged a limit with the excitation.
int32_t KrvCreateTEDSAITorqueBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                        double maxVal, tTorqueUnits units, tExcitationSource voltageExcitSource,
                                        double voltageExcitVal, HostStringInput customScaleName,
                                        HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The framework function and kTorqueUnitsAttribute are the two names to check when this body
    // is copied for another quantity, since the remaining entries are identical in the four bridge
    // creators.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAITorqueBridgeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTorqueUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// The general member of the bridge group: the units are tBridgeUnits, those of the bridge itself,
// and not of a physical quantity such as force, pressure or torque.
int32_t KrvCreateTEDSAIBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tBridgeUnits units, tExcitationSource voltageExcitSource,
                                  double voltageExcitVal, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The custom scale name is trimmed before use, as kTrimmed asks, so blanks around a name typed
    // by the caller do not become part of it.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIBridgeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kBridgeUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"voltageExcitVal", voltageExcitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Joins the list of KrvCreateTEDSAIVoltageChan with an excitation for the sensor, placed between
// the units and the scale name. Callers of the plain voltage creator therefore cannot switch to
// this one without adding two arguments in the middle.
int32_t KrvCreateTEDSAIVoltageChanWithExcit(const HostApplicationRef* application, HostRefnum task,
                                            HostStringInput physicalChannel, HostStringInput nameToAssign,
                                            tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                            tVoltageUnits units, tExcitationSource excitSource, double excitVal,
                                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                            HostStringHandle errorText)
{
    // The excitation is labelled neutrally, "excitSource" and "excitVal", as neither parameter
    // name says whether it is a voltage or a current. The units still describe the measured
    // voltage and not the excitation.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIVoltageChanWithExcit,
                         Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig}, Value{"minVal", minVal},
                         Value{"maxVal", maxVal}, Enum{"units", kVoltageUnitsAttribute, units},
                         Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitVal", excitVal},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Needs an alternating excitation, hence a frequency and a wire mode beside the usual source and
// value. The position is a length here and an angle in the RVDT creator; apart from that the two
// parameter lists agree.
int32_t KrvCreateTEDSAIPosLVDTChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tLengthUnits units, tExcitationSource voltageExcitSource,
                                   double excitVal, double excitFreq, tACExcitWireMode ACExcitWireMode,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    // The units are of the general type tLengthUnits, but their attribute is kLVDTUnitsAttribute,
    // which belongs to this kind of sensor. The value and the frequency are neighbouring doubles:
    // an excitation of 3 at 2500 becomes 2500 at 3 if they are exchanged.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIPosLVDTChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kLVDTUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"excitVal", excitVal}, Value{"excitFreq", excitFreq},
                         Enum{"ACExcitWireMode", kACExcitWireModeAttribute, ACExcitWireMode},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Angular counterpart of KrvCreateTEDSAIPosLVDTChan. Whatever changes in the excitation or wire
// mode of one creator most likely applies to the other.
int32_t KrvCreateTEDSAIPosRVDTChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tAngleUnits units, tExcitationSource voltageExcitSource,
                                   double excitVal, double excitFreq, tACExcitWireMode ACExcitWireMode,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    // Here too the attribute follows the sensor, kRVDTUnitsAttribute, and not the type
    // tAngleUnits. The label "ACExcitWireMode" keeps the capitals of its parameter, so it should
    // not be adapted to the lower-case start of the other labels.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIPosRVDTChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kRVDTUnitsAttribute, units},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"excitVal", excitVal}, Value{"excitFreq", excitFreq},
                         Enum{"ACExcitWireMode", kACExcitWireModeAttribute, ACExcitWireMode},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Starts with the terminal configuration, as do the voltage, current, IEPE force and microphone
// creators, whereas the bridge and position creators start with the range. The sensitivity of the
// sensor is not among the arguments.
int32_t KrvCreateTEDSAIAccelChan(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal, tAccelUnits units,
                                 tExcitationSource currentExcitSrc, double excitVal, HostStringInput customScaleName,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The source is labelled as a current, but the value just "excitVal". Both labels copy the
    // parameter names and are not meant to match each other.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIAccelChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kAccelUnitsAttribute, units},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"excitVal", excitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Shares its units with the force bridge creator but not its excitation: the sensor is fed with a
// current and has a terminal configuration. Choose between the two by the sensor, not by the
// units.
int32_t KrvCreateTEDSAIForceIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                     HostStringInput physicalChannel, HostStringInput nameToAssign,
                                     tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                     tForceUnits units, tExcitationSource currentExcitSrc, double excitVal,
                                     HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                     HostStringHandle errorText)
{
    // tForceUnits and kForceUnitsAttribute are the same as for the force bridge, so a change to
    // either of them touches both creators.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateTEDSAIForceIEPEChan,
                         Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig}, Value{"minVal", minVal},
                         Value{"maxVal", maxVal}, Enum{"units", kForceUnitsAttribute, units},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"excitVal", excitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Has no minimum and maximum. A single sound pressure level bounds the signal, so code that
// expects every creator to take a range must treat this one separately.
int32_t KrvCreateTEDSAIMicrophoneChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign,
                                      tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                      double maxSndPressLevel, tExcitationSource currExcSrc, double currExcVal,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText)
{
    // The units come before the level, while in the creators with a range they follow the limits.
    // The excitation labels are shortened to "currExcSrc" and "currExcVal", again as the
    // parameters are.
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateTEDSAIMicrophoneChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Enum{"units", kSoundPressureUnitsAttribute, units}, Value{"maxSndPressLevel", maxSndPressLevel},
        Enum{"currExcSrc", kExcitationSourceAttribute, currExcSrc}, Value{"currExcVal", currExcVal},
        Text{"customScaleName", customScaleName, kTrimmed});
}

} // namespace nVDWBAI100
