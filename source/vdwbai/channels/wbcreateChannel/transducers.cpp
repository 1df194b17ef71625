// Analog inputs from position sensors, IEPE sensors and microphones, and from a device's own temperature sensor.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

// The smallest creator here: units is its only own argument, with no range and no custom scale.
// The framework function therefore gets the task, the two shared texts, the units, the list for
// the created names and the status, six arguments in all.
int32_t KrvCreateAITempBuiltInSensorChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign,
                                         tTemperatureUnits units, HostStringHandle channelNamesOut,
                                         HostStringHandle errorText)
{
    // __func__ has to be written in the creator itself, since inside a shared helper it would
    // trace the helper's name. The default of the request's last member also names the creator,
    // for failures of the frame, so the braces belong here for the same reason.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAITempBuiltInSensorChan, Enum{"units", kTemperatureUnitsAttribute, units});
}

// Passes ten arguments of its own, from minVal to customScaleName. The excitation has four parts
// here, source, value, frequency and wire mode, which is why this list is longer than those of the
// sensors below that take only a source and a value.
int32_t KrvCreateAIPosLVDTChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tLengthUnits units,
                               double sensitivity, tLVDTSensitivityUnits sensitivityUnits,
                               tExcitationSource voltageExcitSource, double excitVal, double excitFreq,
                               tACExcitWireMode ACExcitWireMode, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The attribute beside each enumeration goes with the sensor and not with the C++ type:
    // tLengthUnits is paired with kLVDTUnitsAttribute here, but with
    // kEddyCurrentProxProbeUnitsAttribute in the proximity probe creator. Copying a line between
    // the two needs the attribute changed as well.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIPosLVDTChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kLVDTUnitsAttribute, units}, Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kLVDTSensitivityUnitsAttribute, sensitivityUnits},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"excitVal", excitVal}, Value{"excitFreq", excitFreq},
                         Enum{"ACExcitWireMode", kACExcitWireModeAttribute, ACExcitWireMode},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Has the same ten positions as KrvCreateAIPosLVDTChan, so a change to the shape of one usually
// concerns the other. What differs is the framework function, the angle units in place of length
// units, and the type and attribute of the sensitivity units.
int32_t KrvCreateAIPosRVDTChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tAngleUnits units,
                               double sensitivity, tRVDTSensitivityUnits sensitivityUnits,
                               tExcitationSource voltageExcitSource, double excitVal, double excitFreq,
                               tACExcitWireMode ACExcitWireMode, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // excitVal and excitFreq are both doubles and stand side by side, as do minVal and maxVal. The
    // compiler cannot tell them apart, so their order here has to be checked against the
    // framework's declaration by hand.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIPosRVDTChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kRVDTUnitsAttribute, units}, Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kRVDTSensitivityUnitsAttribute, sensitivityUnits},
                         Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                         Value{"excitVal", excitVal}, Value{"excitFreq", excitFreq},
                         Enum{"ACExcitWireMode", kACExcitWireModeAttribute, ACExcitWireMode},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Takes no excitation at all: customScaleName follows directly on sensitivityUnits, which leaves
// six arguments of its own. It shares the length units type with the LVDT creator but has a
// sensitivity units type to itself.
int32_t KrvCreateAIPosEddyCurrProxProbeChan(const HostApplicationRef* application, HostRefnum task,
                                            HostStringInput physicalChannel, HostStringInput nameToAssign,
                                            double minVal, double maxVal, tLengthUnits units, double sensitivity,
                                            tEddyCurrentProxProbeSensitivityUnits sensitivityUnits,
                                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                            HostStringHandle errorText)
{
    // The custom scale name is trimmed and passed whatever units holds. Whether the two fit
    // together is not decided here, and an outcome that the framework reports through the status
    // reaches the caller as the result of finish.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIPosEddyCurrProxProbeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kEddyCurrentProxProbeUnitsAttribute, units}, Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kEddyCurrentProxProbeSensitivityUnitsAttribute, sensitivityUnits},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// terminalConfig comes before the range here, unlike in the position sensor creators above, which
// have no terminal configuration and start with minVal. The velocity and force creators below keep
// the same nine positions as this one.
int32_t KrvCreateAIAccelChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                             HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                             double maxVal, tAccelUnits units, double sensitivity,
                             tAccelSensitivityUnits sensitivityUnits, tExcitationSource currentExcitSrc,
                             double excitVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                             HostStringHandle errorText)
{
    // The labels repeat the parameter names of this function, so the excitation source is traced
    // as currentExcitSrc here but as excitSrc for velocity and currExcSrc for the microphone.
    // Whoever searches traces across creators has to allow for each spelling.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIAccelChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kAccelUnitsAttribute, units},
                         Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kAccelSensitivityUnitsAttribute, sensitivityUnits},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"excitVal", excitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Lays out its arguments like KrvCreateAIAccelChan, with units and sensitivity units of its own.
// The excitation parameter is called plain excitSrc, yet it is paired with the same excitation
// source attribute as in the other creators.
int32_t KrvCreateAIVelocityIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                    HostStringInput physicalChannel, HostStringInput nameToAssign,
                                    tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                    tVelocityUnits units, double sensitivity,
                                    tVelocityIEPESensorSensitivityUnits sensitivityUnits, tExcitationSource excitSrc,
                                    double excitVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                    HostStringHandle errorText)
{
    // Only the sensitivity attribute carries IEPE in its name; the units use the general velocity
    // attribute. The force creator below is split in the same way, so the two attributes of a
    // sensor cannot be derived from one another by name.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIVelocityIEPEChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kVelocityUnitsAttribute, units}, Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kVelocityIEPESensitivityUnitsAttribute, sensitivityUnits},
                         Enum{"excitSrc", kExcitationSourceAttribute, excitSrc}, Value{"excitVal", excitVal},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Follows the velocity creator position by position: terminal configuration, range, units,
// sensitivity with its units, excitation source and value, custom scale. A new argument has to go
// into the parameter list and also into the createChannel list at the place where the framework
// function takes it.
int32_t KrvCreateAIForceIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal, tForceUnits units,
                                 double sensitivity, tForceIEPESensorSensitivityUnits sensitivityUnits,
                                 tExcitationSource currentExcitSrc, double excitVal, HostStringInput customScaleName,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIForceIEPEChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kForceUnitsAttribute, units},
                         Value{"sensitivity", sensitivity},
                         Enum{"sensitivityUnits", kForceIEPESensitivityUnitsAttribute, sensitivityUnits},
                         Enum{"currentExcitSrc", kExcitationSourceAttribute, currentExcitSrc},
                         Value{"excitVal", excitVal}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Has no minVal and maxVal; the only limit it takes is maxSndPressLevel. There is no argument for
// the units of micSensitivity either, so seven arguments remain where the three IEPE-style
// creators above have nine.
int32_t KrvCreateAIMicrophoneChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                  double micSensitivity, double maxSndPressLevel, tExcitationSource currExcSrc,
                                  double currExcVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    // units stands ahead of the sensitivity and directly after terminalConfig, because no range
    // comes between them. micSensitivity and maxSndPressLevel are adjacent doubles, and exchanging
    // them would compile without a complaint.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIMicrophoneChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
                         Enum{"units", kSoundPressureUnitsAttribute, units}, Value{"micSensitivity", micSensitivity},
                         Value{"maxSndPressLevel", maxSndPressLevel},
                         Enum{"currExcSrc", kExcitationSourceAttribute, currExcSrc}, Value{"currExcVal", currExcVal},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

} // namespace nVDWBAI100
