// Creating virtual channels. Every creator needs the task's lock, and appends the names that it made to `created`.
#pragma once

#include <korvo/enumerations.h>
#include <korvo/errorReporter.h>

namespace nVDMSAI100 {

// A forward declaration is enough because the creators take the task by pointer. Code that looks
// inside a task needs its full definition.
class tTask;

using namespace nVDKVXA100;

/// The parameters of a creator: its own stand between the two texts and the list.
template <class... Own>
using tChannelCreator = void(tTask* task, const tWideString& physicalChannel, const tWideString& nameToAssign, Own...,
                             tList<tWideString>& created, tStatus2& status);

using tText = const tWideString&;

// The alias is a function type, so this line declares a function, not a variable. It expands to
// task, physicalChannel, nameToAssign, int32_t, tChannelType, tLineGrouping, const tWideString&,
// created, status. A definition cannot use the alias and has to spell these out; with a different
// list it becomes another overload, and callers of this one fail to link.
tChannelCreator<int32_t, tChannelType, tLineGrouping, tText> KAPICreateChannel;

// This type is shared with the RMS, analog output and TEDS voltage creators, so pointers to the
// four are interchangeable and the compiler cannot tell a wrong choice.
tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tText> KAPICreateAIVoltageChan;
tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tText> KAPICreateAIVoltageRMSChan;
tChannelCreator<tTerminalConfiguration, double, double, tCurrentUnits, tCurrentShuntResistorLocation, double, tText>
    KAPICreateAICurrentChan;
tChannelCreator<tTerminalConfiguration, double, double, tCurrentUnits, tCurrentShuntResistorLocation, double, tText>
    KAPICreateAICurrentRMSChan;
tChannelCreator<double, double, tFrequencyUnits, double, double, tText> KAPICreateAIFreqVoltageChan;
// The terminal configuration is absent; a resistance configuration follows the units instead, and
// the source comes directly before the double after it.
tChannelCreator<double, double, tResistanceUnits, tResistanceConfiguration, tExcitationSource, double, tText>
    KAPICreateAIResistanceChan;

tChannelCreator<tTerminalConfiguration, double, double, tChargeUnits, tText> KAPICreateAIChargeChan;
tChannelCreator<tTerminalConfiguration, double, double, tAccelUnits, double, tAccelChargeSensitivityUnits, tText>
    KAPICreateAIAccelChargeChan;
// The last number is a uint32_t after a double. The two convert into each other, so their order
// has to be kept by hand; a fraction in the integer's place is cut off.
tChannelCreator<tTerminalConfiguration, double, double, tAccelUnits, double, tAccelSensitivityUnits, tExcitationSource,
                double, uint32_t, tText>
    KAPICreateAIAccel4WireDCVoltageChan;

// The cold-junction source is fixed here at creation. KAPISetCJCParameters can give channels that
// already exist another source later.
tChannelCreator<double, double, tTemperatureUnits, tThermocoupleType, tCJCSource, double, tText>
    KAPICreateAIThrmcplChan;
// No text stands before the list, unlike the thermocouple and resistance creators. The thermistor
// creators below leave it out too.
tChannelCreator<double, double, tTemperatureUnits, tRTDType, tResistanceConfiguration, tExcitationSource, double,
                double>
    KAPICreateAIRTDChan;
tChannelCreator<double, double, tTemperatureUnits, tResistanceConfiguration, tExcitationSource, double, double, double,
                double>
    KAPICreateAIThrmstrChanIex;
// Has one double more than the current-excited form: five after the excitation source instead of
// four. That count is the whole difference in type, so calling the wrong one fails to compile.
tChannelCreator<double, double, tTemperatureUnits, tResistanceConfiguration, tExcitationSource, double, double, double,
                double, double>
    KAPICreateAIThrmstrChanVex;

// The doubles come in runs of two, two and four, parted by enumerations. Within a run the compiler
// sees no difference between positions, so check the order against the definition.
tChannelCreator<double, double, tStrainUnits, tStrainGageBridgeType, double, double, tExcitationSource, double, double,
                double, double, tText>
    KAPICreateAIStrainGageChan;

// Bridges, and voltages measured with excitation. A table or a polynomial comes as two vectors of values.

using tValues = const tVector<double>&;

// Where the table form has a vector, this one has two doubles. Of the four doubles after the
// excitation source, the last two stand before the electrical units, and two more stand before the
// physical units. With the common parameters a creator takes nineteen arguments.
template <class Units>
using tTwoPointBridgeCreator =
    tChannelCreator<double, double, Units, tBridgeConfiguration, tExcitationSource, double, double, double, double,
                    tBridgeElectricalUnits, double, double, tBridgePhysicalUnits, tText>;
// Each vector is followed directly by the units that belong to it: electrical values, electrical
// units, physical values, physical units. Nothing in the type makes the two vectors equally long.
template <class Units>
using tTableBridgeCreator =
    tChannelCreator<double, double, Units, tBridgeConfiguration, tExcitationSource, double, double, tValues,
                    tBridgeElectricalUnits, tValues, tBridgePhysicalUnits, tText>;
// Has the same twelve types of its own as the table form, but both vectors come first and both
// units after them. The vectors are neighbours of one type, so exchanging them compiles.
template <class Units>
using tPolynomialBridgeCreator =
    tChannelCreator<double, double, Units, tBridgeConfiguration, tExcitationSource, double, double, tValues, tValues,
                    tBridgeElectricalUnits, tBridgePhysicalUnits, tText>;

// The unit type is the only thing that varies among force, pressure and torque, and it sits third
// among the creator's own parameters. An edit to an alias therefore changes all three quantities
// at once, and their definitions must follow.
tTwoPointBridgeCreator<tForceUnits> KAPICreateAIForceBridgeTwoPointLinChan;
tTwoPointBridgeCreator<tPressureUnits> KAPICreateAIPressureBridgeTwoPointLinChan;
tTwoPointBridgeCreator<tTorqueUnits> KAPICreateAITorqueBridgeTwoPointLinChan;
tTableBridgeCreator<tForceUnits> KAPICreateAIForceBridgeTableChan;
tTableBridgeCreator<tPressureUnits> KAPICreateAIPressureBridgeTableChan;
tTableBridgeCreator<tTorqueUnits> KAPICreateAITorqueBridgeTableChan;
tPolynomialBridgeCreator<tForceUnits> KAPICreateAIForceBridgePolynomialChan;
tPolynomialBridgeCreator<tPressureUnits> KAPICreateAIPressureBridgePolynomialChan;
tPolynomialBridgeCreator<tTorqueUnits> KAPICreateAITorqueBridgePolynomialChan;
// Combines the voltage creator's terminal configuration and units with a bridge configuration and
// an excitation source. The uint32_t after the double is the last number before the text.
tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tBridgeConfiguration, tExcitationSource, double,
                uint32_t, tText>
    KAPICreateAIVoltageChanWithExcit;
tChannelCreator<double, double, tBridgeUnits, tBridgeConfiguration, tExcitationSource, double, double, tText>
    KAPICreateAIBridgeChan;

// Position, IEPE sensors, microphones and the device's own temperature sensor.

tChannelCreator<tTemperatureUnits> KAPICreateAITempBuiltInSensorChan;
tChannelCreator<double, double, tLengthUnits, double, tLVDTSensitivityUnits, tExcitationSource, double, double,
                tACExcitWireMode, tText>
    KAPICreateAIPosLVDTChan;
tChannelCreator<double, double, tAngleUnits, double, tRVDTSensitivityUnits, tExcitationSource, double, double,
                tACExcitWireMode, tText>
    KAPICreateAIPosRVDTChan;
// Has no excitation source or wire mode, unlike the LVDT and RVDT creators, which otherwise begin
// in the same way: range, units, sensitivity and its units.
tChannelCreator<double, double, tLengthUnits, double, tEddyCurrentProxProbeSensitivityUnits, tText>
    KAPICreateAIPosEddyCurrProxProbeChan;
tChannelCreator<tTerminalConfiguration, double, double, tAccelUnits, double, tAccelSensitivityUnits, tExcitationSource,
                double, tText>
    KAPICreateAIAccelChan;
// The acceleration, velocity and force sensor creators share one layout and differ only in the two
// unit types, so a change to the layout of one should be weighed for the others.
tChannelCreator<tTerminalConfiguration, double, double, tVelocityUnits, double, tVelocityIEPESensorSensitivityUnits,
                tExcitationSource, double, tText>
    KAPICreateAIVelocityIEPEChan;
tChannelCreator<tTerminalConfiguration, double, double, tForceUnits, double, tForceIEPESensorSensitivityUnits,
                tExcitationSource, double, tText>
    KAPICreateAIForceIEPEChan;
// The units come before the doubles here, the reverse of the other sensor creators. Arguments
// copied from one of those have to be reordered.
tChannelCreator<tTerminalConfiguration, tSoundPressureUnits, double, double, tExcitationSource, double, tText>
    KAPICreateAIMicrophoneChan;
tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tText> KAPICreateAOVoltageChan;
tChannelCreator<double, double, tCurrentUnits, tText> KAPICreateAOCurrentChan;
// Takes three bare doubles with neither units nor a text, so only their order tells them apart.
tChannelCreator<tFuncGenType, double, double, double> KAPICreateAOFuncGenChan;

/// A line creator makes one channel per line; a port creator one channel of all the lines given.
tChannelCreator<> KAPICreateDILineChan;
// With no parameters of its own, a creator has just the five common ones, and all four digital
// creators share that type. Choosing line or port changes how many names are appended: eight lines
// add eight names to the list through a line creator and one through a port creator.
tChannelCreator<> KAPICreateDIPortChan;
tChannelCreator<> KAPICreateDOLineChan;
tChannelCreator<> KAPICreateDOPortChan;

tChannelCreator<double, double, tFrequencyUnits, tEdge, tCounterFrequencyMethod, double, uint32_t, tText>
    KAPICreateCIFreqChan;
tChannelCreator<double, double, tTimeUnits, tEdge, tCounterFrequencyMethod, double, uint32_t, tText>
    KAPICreateCIPeriodChan;
// Has no range or units: the uint32_t between the edge and the direction is its one number.
tChannelCreator<tEdge, uint32_t, tCountDirection> KAPICreateCICountEdgesChan;
tChannelCreator<double, double, tEdge, tText> KAPICreateCIDutyCycleChan;
tChannelCreator<double, double, tTimeUnits, tEdge, tText> KAPICreateCIPulseWidthChan;
tChannelCreator<double, double, tTimeUnits, tText> KAPICreateCISemiPeriodChan;
// Two edges of the same type stand side by side, so swapping them compiles and changes the
// request.
tChannelCreator<double, double, tTimeUnits, tEdge, tEdge, tText> KAPICreateCITwoEdgeSepChan;
tChannelCreator<tEncoderType, uint32_t, double, tEncoderZIndexPhase, tLengthUnits, double, double, tText>
    KAPICreateCILinEncoderChan;
// The number after the angle units is a uint32_t, where the linear encoder has a double. A
// fractional value that suits the linear form is cut here: 1.5 becomes 1.
tChannelCreator<tEncoderType, uint32_t, double, tEncoderZIndexPhase, tAngleUnits, uint32_t, double, tText>
    KAPICreateCIAngEncoderChan;
tChannelCreator<double, double, tEncoderType, tVelocityUnits, double, tText> KAPICreateCILinVelocityChan;
// The same difference holds for the velocity pair: the linear form takes a double before the text,
// this one a uint32_t.
tChannelCreator<double, double, tEncoderType, tAngularVelocityUnits, uint32_t, tText> KAPICreateCIAngVelocityChan;
tChannelCreator<tTimeUnits, tGpsSignalType, tText> KAPICreateCIGPSTimestampChan;
tChannelCreator<double, double, tFrequencyUnits> KAPICreateCIPulseChanFreq;
tChannelCreator<double, double, tTimeUnits> KAPICreateCIPulseChanTime;
// The tick form puts a text first and has no units, while the frequency and time forms put the two
// doubles first and the units after them.
tChannelCreator<tText, double, double> KAPICreateCIPulseChanTicks;

tChannelCreator<tFrequencyUnits, tLevel, double, double, double> KAPICreateCOPulseChanFreq;
tChannelCreator<tTimeUnits, tLevel, double, double, double> KAPICreateCOPulseChanTime;
// Ticks are whole numbers, so the three values are uint32_t where the other two pulse outputs take
// doubles. A fraction is dropped in the call, and a negative double has no defined result.
tChannelCreator<tText, tLevel, uint32_t, uint32_t, uint32_t> KAPICreateCOPulseChanTicks;

/// Makes the raw strain channels and the channels that are calculated from them.
void KAPICreateAIRosetteStrainGageChan(tTask* task, tText physicalChannel, tText nameToAssign, double minVal,
                                       double maxVal, tStrainGageRosetteType rosetteType, double gageOrientation,
                                       const tVector<tStrainGageRosetteMeasurementType>& measurementTypes,
                                       tStrainGageBridgeType strainConfig, double leadWireResist,
                                       tExcitationSource excitSource, double excitValue, double gageFactor,
                                       double nominalGageResist, double poissonRatio,
                                       iLocalizedStringResourceCallback* strings, tList<tWideString>& created,
                                       tList<tWideString>& calculated, tStatus2& status);

// Analog inputs whose sensors describe themselves: the framework takes what the sensor description holds.

tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tText> KAPICreateTEDSAIVoltageChan;
tChannelCreator<tTerminalConfiguration, double, double, tCurrentUnits, tCurrentShuntResistorLocation, double, tText>
    KAPICreateTEDSAICurrentChan;
// Matches KAPICreateAIThrmcplChan with the thermocouple type left out. The cold-junction source
// still has to be given by the caller.
tChannelCreator<double, double, tTemperatureUnits, tCJCSource, double, tText> KAPICreateTEDSAIThrmcplChan;
tChannelCreator<double, double, tTemperatureUnits, tResistanceConfiguration, tExcitationSource, double>
    KAPICreateTEDSAIRTDChan;
// Has the same type as the RTD creator above, so only the name separates them. The ordinary
// current-excited form takes four doubles after the source; one remains here.
tChannelCreator<double, double, tTemperatureUnits, tResistanceConfiguration, tExcitationSource, double>
    KAPICreateTEDSAIThrmstrChanIex;
tChannelCreator<double, double, tTemperatureUnits, tResistanceConfiguration, tExcitationSource, double, double>
    KAPICreateTEDSAIThrmstrChanVex;
tChannelCreator<double, double, tResistanceUnits, tResistanceConfiguration, tExcitationSource, double, tText>
    KAPICreateTEDSAIResistanceChan;
// The strain bridge type and three of the four doubles after the source are gone; the two doubles
// before the source remain.
tChannelCreator<double, double, tStrainUnits, double, double, tExcitationSource, double, tText>
    KAPICreateTEDSAIStrainGageChan;
// One creator stands in for the two-point, table and polynomial forms: bridge configuration,
// scaling values and their units are not passed. Range, units, source, one double and the text are
// left.
tChannelCreator<double, double, tForceUnits, tExcitationSource, double, tText> KAPICreateTEDSAIForceBridgeChan;
tChannelCreator<double, double, tPressureUnits, tExcitationSource, double, tText> KAPICreateTEDSAIPressureBridgeChan;
tChannelCreator<double, double, tTorqueUnits, tExcitationSource, double, tText> KAPICreateTEDSAITorqueBridgeChan;
tChannelCreator<double, double, tBridgeUnits, tExcitationSource, double, tText> KAPICreateTEDSAIBridgeChan;
tChannelCreator<tTerminalConfiguration, double, double, tVoltageUnits, tExcitationSource, double, tText>
    KAPICreateTEDSAIVoltageChanWithExcit;
// The sensitivity and its units drop out, but both doubles after the source and the wire mode
// stay.
tChannelCreator<double, double, tLengthUnits, tExcitationSource, double, double, tACExcitWireMode, tText>
    KAPICreateTEDSAIPosLVDTChan;
tChannelCreator<double, double, tAngleUnits, tExcitationSource, double, double, tACExcitWireMode, tText>
    KAPICreateTEDSAIPosRVDTChan;
tChannelCreator<tTerminalConfiguration, double, double, tAccelUnits, tExcitationSource, double, tText>
    KAPICreateTEDSAIAccelChan;
tChannelCreator<tTerminalConfiguration, double, double, tForceUnits, tExcitationSource, double, tText>
    KAPICreateTEDSAIForceIEPEChan;
// One double precedes the source, where the ordinary microphone creator has two. The units still
// come before it.
tChannelCreator<tTerminalConfiguration, tSoundPressureUnits, double, tExcitationSource, double, tText>
    KAPICreateTEDSAIMicrophoneChan;

/// Makes the strain channels of a rosette and those calculated from them. The two texts are handed on in the order in
/// which the caller gave them.
void KAPICreateStrainRosetteChannels(tTask* task, tText firstText, tText secondText, tStrainGageRosetteType rosetteType,
                                     double gageOrientation,
                                     const tVector<tStrainGageRosetteMeasurementType>& measurementTypes,
                                     iLocalizedStringResourceCallback* strings, tList<tWideString>& created,
                                     tList<tWideString>& calculated, tStatus2& status);

} // namespace nVDMSAI100
