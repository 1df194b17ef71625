// Creating virtual channels.
//
// A creator takes the task's refnum, and makes the task if the refnum has only a name so far; `application`, which may
// be NULL, serves that alone. `channelNamesOut` receives the names of the new channels, even after a failure.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// A channel of any type.

/// Adds channels of the given type and usage.
int32_t KrvCreateChannel140(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                            HostStringInput nameToAssign, int32_t usage, tChannelType channelType,
                            tLineGrouping lineGrouping, HostStringInput customScale, HostStringHandle channelNamesOut,
                            HostStringHandle errorText);
/// The same, without an application reference.
int32_t KrvCreateChannel(HostRefnum task, HostStringInput physicalChannel, HostStringInput nameToAssign, int32_t usage,
                         tChannelType channelType, tLineGrouping lineGrouping, HostStringInput customScale,
                         HostStringHandle channelNamesOut, HostStringHandle errorText);

// Analog input: electrical quantities.

/// Adds analog input channels that measure voltage.
int32_t KrvCreateAIVoltageChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tVoltageUnits units, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels that measure the RMS of a voltage.
int32_t KrvCreateAIVoltageRMSChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                  tVoltageUnits units, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels that measure current.
int32_t KrvCreateAICurrentChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                               double extShuntResistorVal, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels that measure the RMS of a current.
int32_t KrvCreateAICurrentRMSChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                  tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                                  double extShuntResistorVal, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels that measure the frequency of a voltage.
int32_t KrvCreateAIFreqVoltageChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tFrequencyUnits units, double level, double hysteresis,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds analog input channels that measure resistance.
int32_t KrvCreateAIResistanceChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tResistanceUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource currentExcitSrc, double extCurrentExcitVal,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);

// Analog input: charge and acceleration.

/// Adds analog input channels that measure charge.
int32_t KrvCreateAIChargeChannel(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                 tChargeUnits units, HostStringInput customScale, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText);
/// Adds analog input channels for charge-output accelerometers.
int32_t KrvCreateAIAccelChargeChannel(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign,
                                      tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                      tAccelUnits units, double sensitivity,
                                      tAccelChargeSensitivityUnits sensitivityUnits, HostStringInput customScale,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels for 4-wire DC voltage accelerometers.
int32_t KrvCreateAIAccel4WireDCVoltageChannel(const HostApplicationRef* application, HostRefnum task,
                                              HostStringInput physicalChannel, HostStringInput nameToAssign,
                                              tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                              tAccelUnits units, double sensitivity,
                                              tAccelSensitivityUnits sensitivityUnits,
                                              tExcitationSource voltageExcitSource, double voltageExcitVal,
                                              uint32_t useExcitForScaling, HostStringInput customScale,
                                              HostStringHandle channelNamesOut, HostStringHandle errorText);

// Analog input: temperature.

/// Adds analog input channels for thermocouples.
int32_t KrvCreateAIThrmcplChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                               tThermocoupleType thermocoupleType, tCJCSource cjcSource, double cjcVal,
                               HostStringInput cjcChannel, HostStringHandle channelNamesOut,
                               HostStringHandle errorText);
/// Adds analog input channels for RTDs.
int32_t KrvCreateAIRTDChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                           HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                           tRTDType rtdType, tResistanceConfiguration resistanceConfig,
                           tExcitationSource currentExcitSource, double currentExcitVal, double r0,
                           HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels for thermistors excited by a current.
int32_t KrvCreateAIThrmstrChanIex(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource currentExcitSource, double currentExcitVal, double a, double b,
                                  double c, HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog input channels for thermistors excited by a voltage.
int32_t KrvCreateAIThrmstrChanVex(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                  tExcitationSource voltageExcitSource, double voltageExcitVal, double a, double b,
                                  double c, double r1, HostStringHandle channelNamesOut, HostStringHandle errorText);

// Analog input: strain.

/// Adds analog input channels for strain gages.
int32_t KrvCreateAIStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tStrainUnits units, tStrainGageBridgeType strainConfig,
                                  double leadWireResist, double initialBridgeVoltage, tExcitationSource excitSource,
                                  double excitValue, double gageFactor, double nominalGageResist, double poissonRatio,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);
/// Adds the strain gages of a rosette, and the channels calculated from them.
int32_t KrvCreateAIRosetteStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                         double maxVal, tStrainGageRosetteType rosetteType, double gageOrientation,
                                         HostArrayInput<tStrainGageRosetteMeasurementType> rosetteMeasurementTypes,
                                         tStrainGageBridgeType strainConfig, double leadWireResist,
                                         tExcitationSource excitSource, double excitValue, double gageFactor,
                                         double nominalGageResist, double poissonRatio,
                                         HostStringHandle rawStrainChannelsOut,
                                         HostStringHandle calculatedRosetteChannelsOut, HostStringHandle errorText);
/// Adds the raw and the calculated channels of a strain rosette.
int32_t KrvCreateAIStrainRosetteChannels(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput firstChannelText, HostStringInput secondChannelText,
                                         tStrainGageRosetteType rosetteType, double gageOrientation,
                                         HostArrayInput<tStrainGageRosetteMeasurementType> rosetteMeasurements,
                                         HostStringHandle rawChannelNamesOut,
                                         HostStringHandle calculatedChannelNamesOut, HostStringHandle errorText);

// Analog input from sensors that describe themselves: what the description holds is not passed.

/// Adds voltage channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIVoltageChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign,
                                   tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                   tVoltageUnits units, HostStringInput customScaleName,
                                   HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds current channels for sensors that describe themselves.
int32_t KrvCreateTEDSAICurrentChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign,
                                   tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                   tCurrentUnits units, tCurrentShuntResistorLocation shuntResistorLoc,
                                   double extShuntResistorVal, HostStringInput customScaleName,
                                   HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds thermocouple channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIThrmcplChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tTemperatureUnits units, tCJCSource cjcSource, double cjcVal,
                                   HostStringInput cjcChannel, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds RTD channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIRTDChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tTemperatureUnits units,
                               tResistanceConfiguration resistanceConfig, tExcitationSource currentExcitSource,
                               double currentExcitVal, HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds current-excited thermistor channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIThrmstrChanIex(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource currentExcitSource, double currentExcitVal,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds voltage-excited thermistor channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIThrmstrChanVex(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tTemperatureUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource voltageExcitSource, double voltageExcitVal, double r1,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds resistance channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIResistanceChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tResistanceUnits units, tResistanceConfiguration resistanceConfig,
                                      tExcitationSource currentExcitSrc, double extCurrentExcitVal,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText);
/// Adds strain gage channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                      double maxVal, tStrainUnits units, double leadWireResist,
                                      double initialBridgeVoltage, tExcitationSource excitSource, double excitValue,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText);
/// Adds force bridge channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIForceBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                       HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                       double maxVal, tForceUnits units, tExcitationSource voltageExcitSource,
                                       double voltageExcitVal, HostStringInput customScaleName,
                                       HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds pressure bridge channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIPressureBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                          HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                          double maxVal, tPressureUnits units, tExcitationSource voltageExcitSource,
                                          double voltageExcitVal, HostStringInput customScaleName,
                                          HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds torque bridge channels for sensors that describe themselves.
int32_t KrvCreateTEDSAITorqueBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                        double maxVal, tTorqueUnits units, tExcitationSource voltageExcitSource,
                                        double voltageExcitVal, HostStringInput customScaleName,
                                        HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds bridge channels, in bridge units, for sensors that describe themselves.
int32_t KrvCreateTEDSAIBridgeChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tBridgeUnits units, tExcitationSource voltageExcitSource,
                                  double voltageExcitVal, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds excited voltage channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIVoltageChanWithExcit(const HostApplicationRef* application, HostRefnum task,
                                            HostStringInput physicalChannel, HostStringInput nameToAssign,
                                            tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                            tVoltageUnits units, tExcitationSource excitSource, double excitVal,
                                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                            HostStringHandle errorText);
/// Adds LVDT position channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIPosLVDTChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tLengthUnits units, tExcitationSource voltageExcitSource,
                                   double excitVal, double excitFreq, tACExcitWireMode ACExcitWireMode,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds RVDT position channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIPosRVDTChan(const HostApplicationRef* application, HostRefnum task,
                                   HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                   double maxVal, tAngleUnits units, tExcitationSource voltageExcitSource,
                                   double excitVal, double excitFreq, tACExcitWireMode ACExcitWireMode,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds accelerometer channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIAccelChan(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal, tAccelUnits units,
                                 tExcitationSource currentExcitSrc, double excitVal, HostStringInput customScaleName,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds IEPE force channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIForceIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                     HostStringInput physicalChannel, HostStringInput nameToAssign,
                                     tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                     tForceUnits units, tExcitationSource currentExcitSrc, double excitVal,
                                     HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                     HostStringHandle errorText);
/// Adds microphone channels for sensors that describe themselves.
int32_t KrvCreateTEDSAIMicrophoneChan(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign,
                                      tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                      double maxSndPressLevel, tExcitationSource currExcSrc, double currExcVal,
                                      HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                      HostStringHandle errorText);
// Analog input: bridges, and voltages measured with excitation. A table or polynomial is passed as it is.

/// Adds force bridge channels scaled linearly through two points.
int32_t KrvCreateAIForceBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds pressure bridge channels scaled linearly through two points.
int32_t KrvCreateAIPressureBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds torque bridge channels scaled linearly through two points.
int32_t KrvCreateAITorqueBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds force bridge channels scaled by a table of electrical and physical values.
int32_t KrvCreateAIForceBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                        double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource voltageExcitSource, double voltageExcitVal,
                                        double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                        tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                        tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                        HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds pressure bridge channels scaled by a table of electrical and physical values.
int32_t KrvCreateAIPressureBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                           HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                           double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
                                           tExcitationSource voltageExcitSource, double voltageExcitVal,
                                           double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                           tBridgeElectricalUnits electricalUnits,
                                           HostArrayInput<double> physicalValues, tBridgePhysicalUnits physicalUnits,
                                           HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                           HostStringHandle errorText);
/// Adds torque bridge channels scaled by a table of electrical and physical values.
int32_t KrvCreateAITorqueBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                         double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
                                         tExcitationSource voltageExcitSource, double voltageExcitVal,
                                         double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                         tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                         tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                         HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds force bridge channels scaled by forward and reverse polynomials.
int32_t KrvCreateAIForceBridgePolynomialChan(const HostApplicationRef* application, HostRefnum task,
                                             HostStringInput physicalChannel, HostStringInput nameToAssign,
                                             double minVal, double maxVal, tForceUnits units,
                                             tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                                             double voltageExcitVal, double nominalBridgeResistance,
                                             HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                                             tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits,
                                             HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                             HostStringHandle errorText);
/// Adds pressure bridge channels scaled by forward and reverse polynomials.
int32_t KrvCreateAIPressureBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText);
/// Adds torque bridge channels scaled by forward and reverse polynomials.
int32_t KrvCreateAITorqueBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText);
/// Adds channels that measure a voltage with excitation. `useExcitForScaling` is passed as it is.
int32_t KrvCreateAIVoltageChanWithExcit(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign,
                                        tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                        tVoltageUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource excitSource, double excitVal, uint32_t useExcitForScaling,
                                        HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                        HostStringHandle errorText);
/// Adds bridge channels that measure in bridge units.
int32_t KrvCreateAIBridgeChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                              HostStringInput nameToAssign, double minVal, double maxVal, tBridgeUnits units,
                              tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                              double voltageExcitVal, double nominalBridgeResistance, HostStringInput customScaleName,
                              HostStringHandle channelNamesOut, HostStringHandle errorText);

// Analog input: position, IEPE sensors, microphones and the device's own temperature sensor.

/// Adds channels that read the device's own temperature sensor.
int32_t KrvCreateAITempBuiltInSensorChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign,
                                         tTemperatureUnits units, HostStringHandle channelNamesOut,
                                         HostStringHandle errorText);
/// Adds position channels for LVDTs.
int32_t KrvCreateAIPosLVDTChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tLengthUnits units,
                               double sensitivity, tLVDTSensitivityUnits sensitivityUnits,
                               tExcitationSource voltageExcitSource, double excitVal, double excitFreq,
                               tACExcitWireMode ACExcitWireMode, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds angular position channels for RVDTs.
int32_t KrvCreateAIPosRVDTChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tAngleUnits units,
                               double sensitivity, tRVDTSensitivityUnits sensitivityUnits,
                               tExcitationSource voltageExcitSource, double excitVal, double excitFreq,
                               tACExcitWireMode ACExcitWireMode, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds position channels for eddy-current proximity probes.
int32_t KrvCreateAIPosEddyCurrProxProbeChan(const HostApplicationRef* application, HostRefnum task,
                                            HostStringInput physicalChannel, HostStringInput nameToAssign,
                                            double minVal, double maxVal, tLengthUnits units, double sensitivity,
                                            tEddyCurrentProxProbeSensitivityUnits sensitivityUnits,
                                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                            HostStringHandle errorText);
/// Adds channels for accelerometers.
int32_t KrvCreateAIAccelChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                             HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                             double maxVal, tAccelUnits units, double sensitivity,
                             tAccelSensitivityUnits sensitivityUnits, tExcitationSource currentExcitSrc,
                             double excitVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                             HostStringHandle errorText);
/// Adds channels for IEPE velocity sensors.
int32_t KrvCreateAIVelocityIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                    HostStringInput physicalChannel, HostStringInput nameToAssign,
                                    tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                    tVelocityUnits units, double sensitivity,
                                    tVelocityIEPESensorSensitivityUnits sensitivityUnits, tExcitationSource excitSrc,
                                    double excitVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                    HostStringHandle errorText);
/// Adds channels for IEPE force sensors.
int32_t KrvCreateAIForceIEPEChan(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal, tForceUnits units,
                                 double sensitivity, tForceIEPESensorSensitivityUnits sensitivityUnits,
                                 tExcitationSource currentExcitSrc, double excitVal, HostStringInput customScaleName,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds channels for microphones.
int32_t KrvCreateAIMicrophoneChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign,
                                  tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                  double micSensitivity, double maxSndPressLevel, tExcitationSource currExcSrc,
                                  double currExcVal, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);

// Analog output.

/// Adds analog output channels of voltage.
int32_t KrvCreateAOVoltageChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tTerminalConfiguration terminalConfig, double minVal,
                               double maxVal, tVoltageUnits units, HostStringInput customScaleName,
                               HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds analog output channels of current.
int32_t KrvCreateAOCurrentChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, double minVal, double maxVal, tCurrentUnits units,
                               HostStringInput customScaleName, HostStringHandle channelNamesOut,
                               HostStringHandle errorText);
/// Adds analog output channels driven by the device's function generator.
int32_t KrvCreateAOFuncGenChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                               HostStringInput nameToAssign, tFuncGenType type, double frequency, double amplitude,
                               double offset, HostStringHandle channelNamesOut, HostStringHandle errorText);

// Digital lines. A grouping of 0 makes a channel of each line, any other value one channel of all of them.

/// Adds digital input channels over `lines`.
int32_t KrvCreateDIChan(const HostApplicationRef* application, HostRefnum task, HostStringInput lines,
                        HostStringInput nameToAssign, tLineGrouping lineGrouping, HostStringHandle channelNamesOut,
                        HostStringHandle errorText);
/// Adds digital output channels over `lines`.
int32_t KrvCreateDOChan(const HostApplicationRef* application, HostRefnum task, HostStringInput lines,
                        HostStringInput nameToAssign, tLineGrouping lineGrouping, HostStringHandle channelNamesOut,
                        HostStringHandle errorText);

// Counter input.

/// Adds counter input channels that measure frequency.
int32_t KrvCreateCIFreqChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                            HostStringInput nameToAssign, double minVal, double maxVal, tFrequencyUnits units,
                            tEdge startingEdge, tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                            HostStringHandle errorText);
/// Adds counter input channels that measure period.
int32_t KrvCreateCIPeriodChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                              HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                              tEdge startingEdge, tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                              HostStringInput customScaleName, HostStringHandle channelNamesOut,
                              HostStringHandle errorText);
/// Adds counter input channels that count edges.
int32_t KrvCreateCICountEdgesChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEdge edge, uint32_t initialCount,
                                  tCountDirection countDirection, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);
/// Adds counter input channels that measure duty cycle.
int32_t KrvCreateCIDutyCycleChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minFreq, double maxFreq, tEdge startingEdge,
                                 HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText);
/// Adds counter input channels that measure pulse width.
int32_t KrvCreateCIPulseWidthChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  tEdge startingEdge, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);
/// Adds counter input channels that measure the time between consecutive edges.
int32_t KrvCreateCISemiPeriodChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText);
/// Adds counter input channels that measure the time between two edges.
int32_t KrvCreateCITwoEdgeSepChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  tEdge firstEdge, tEdge secondEdge, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds counter input channels that measure linear position with an encoder.
int32_t KrvCreateCILinEncoderChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEncoderType decodingType, uint32_t ZidxEnable,
                                  double ZidxVal, tEncoderZIndexPhase ZidxPhase, tLengthUnits units,
                                  double distPerPulse, double initialPos, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds counter input channels that measure angular position with an encoder.
int32_t KrvCreateCIAngEncoderChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEncoderType decodingType, uint32_t ZidxEnable,
                                  double ZidxVal, tEncoderZIndexPhase ZidxPhase, tAngleUnits units,
                                  uint32_t pulsesPerRev, double initialAngle, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds counter input channels that measure linear velocity with an encoder.
int32_t KrvCreateCILinVelocityChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                   HostStringInput nameToAssign, double minVal, double maxVal,
                                   tEncoderType decodingType, tVelocityUnits units, double distPerPulse,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds counter input channels that measure angular velocity with an encoder.
int32_t KrvCreateCIAngVelocityChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                   HostStringInput nameToAssign, double minVal, double maxVal,
                                   tEncoderType decodingType, tAngularVelocityUnits units, uint32_t pulsesPerRev,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText);
/// Adds counter input channels that take time stamps from a GPS receiver.
int32_t KrvCreateCIGPSTimestampChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                    HostStringInput nameToAssign, tTimeUnits units, tGpsSignalType syncMethod,
                                    HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                    HostStringHandle errorText);
/// Adds counter input channels that measure pulses in frequency units.
int32_t KrvCreateCIPulseChanFreq(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minVal, double maxVal, tFrequencyUnits units,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds counter input channels that measure pulses in time units.
int32_t KrvCreateCIPulseChanTime(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText);
/// Adds counter input channels that measure pulses in ticks of one source terminal.
int32_t KrvCreateCIPulseChanTicks(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, HostStringInput sourceTerminal, double minVal,
                                  double maxVal, HostStringHandle channelNamesOut, HostStringHandle errorText);

// Counter output.

/// Adds a counter output of pulses at `freq` with the given duty cycle.
int32_t KrvCreateCOPulseChanFreq(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, tFrequencyUnits units, tLevel idleState,
                                 double initialDelay, double freq, double dutyCycle, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText);
/// Adds a counter output of pulses with the given low and high times.
int32_t KrvCreateCOPulseChanTime(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, tTimeUnits units, tLevel idleState, double initialDelay,
                                 double lowTime, double highTime, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText);
/// Adds a counter output of pulses of so many ticks low and high of `sourceTerminal`, a single name.
int32_t KrvCreateCOPulseChanTicks(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, HostStringInput sourceTerminal, tLevel idleState,
                                  uint32_t initialDelay, uint32_t lowTicks, uint32_t highTicks,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText);

// Channels that the task already has. These take the task itself, and work on the channels that `activeChannel` names.

/// Undoes the creations of the channels in `channelNames` that failed.
int32_t KrvRollbackFailedChannelCreations(tTask* task, HostStringInput channelNames, HostStringHandle errorText);
/// Sets the cold-junction source and channel of the active channels; `cjcChannel` is trimmed, the others are not.
int32_t KrvSetCJCParameters(tTask* task, HostStringInput activeChannel, tCJCSource cjcSource,
                            HostStringInput cjcChannel, HostStringHandle errorText);
// An attribute that the caller names, with its white space removed. These are not traced.
/// Writes a Boolean custom attribute onto the active channels.
int32_t KrvSetCustomChannelAttributeBool(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                         uint32_t value, HostStringHandle errorText);
/// Writes a 32-bit integer custom attribute onto the active channels.
int32_t KrvSetCustomChannelAttributeI32(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                        int32_t value, HostStringHandle errorText);
/// Writes a double custom attribute onto the active channels.
int32_t KrvSetCustomChannelAttributeF64(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                        double value, HostStringHandle errorText);
/// Writes a text custom attribute onto the active channels; the value keeps its white space.
int32_t KrvSetCustomChannelAttributeString(tTask* task, HostStringInput activeChannel, HostStringInput attributeName,
                                           HostStringInput value, HostStringHandle errorText);
}
} // namespace nVDWBAI100
