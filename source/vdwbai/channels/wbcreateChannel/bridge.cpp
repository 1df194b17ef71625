// Analog inputs from bridges: force, pressure and torque sensors scaled by two points, a table or polynomials, plain
// bridges, and voltages measured with excitation.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {

int32_t KrvCreateAIForceBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIForceBridgeTwoPointLinChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kForceUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Value{"firstElectricalValue", firstElectricalValue}, Value{"secondElectricalValue", secondElectricalValue},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Value{"firstPhysicalValue", firstPhysicalValue}, Value{"secondPhysicalValue", secondPhysicalValue},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIPressureBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIPressureBridgeTwoPointLinChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kPressureUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Value{"firstElectricalValue", firstElectricalValue}, Value{"secondElectricalValue", secondElectricalValue},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Value{"firstPhysicalValue", firstPhysicalValue}, Value{"secondPhysicalValue", secondPhysicalValue},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAITorqueBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAITorqueBridgeTwoPointLinChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kTorqueUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Value{"firstElectricalValue", firstElectricalValue}, Value{"secondElectricalValue", secondElectricalValue},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Value{"firstPhysicalValue", firstPhysicalValue}, Value{"secondPhysicalValue", secondPhysicalValue},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIForceBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                        double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource voltageExcitSource, double voltageExcitVal,
                                        double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                        tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                        tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                        HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIForceBridgeTableChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kForceUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"electricalValues", electricalValues},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Array{"physicalValues", physicalValues}, Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIPressureBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                           HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                           double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
                                           tExcitationSource voltageExcitSource, double voltageExcitVal,
                                           double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                           tBridgeElectricalUnits electricalUnits,
                                           HostArrayInput<double> physicalValues, tBridgePhysicalUnits physicalUnits,
                                           HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                           HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIPressureBridgeTableChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kPressureUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"electricalValues", electricalValues},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Array{"physicalValues", physicalValues}, Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAITorqueBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                         double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
                                         tExcitationSource voltageExcitSource, double voltageExcitVal,
                                         double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                         tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                         tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                         HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAITorqueBridgeTableChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kTorqueUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"electricalValues", electricalValues},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Array{"physicalValues", physicalValues}, Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIForceBridgePolynomialChan(const HostApplicationRef* application, HostRefnum task,
                                             HostStringInput physicalChannel, HostStringInput nameToAssign,
                                             double minVal, double maxVal, tForceUnits units,
                                             tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                                             double voltageExcitVal, double nominalBridgeResistance,
                                             HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                                             tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits,
                                             HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                             HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIForceBridgePolynomialChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kForceUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIPressureBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIPressureBridgePolynomialChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kPressureUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAITorqueBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAITorqueBridgePolynomialChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kTorqueUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs},
        Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
        Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
        Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIVoltageChanWithExcit(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign,
                                        tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                        tVoltageUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource excitSource, double excitVal, uint32_t useExcitForScaling,
                                        HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                        HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIVoltageChanWithExcit, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kVoltageUnitsAttribute, units},
        Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitVal", excitVal},
        Flag("useExcitForScaling", useExcitForScaling), Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIBridgeChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                              HostStringInput nameToAssign, double minVal, double maxVal, tBridgeUnits units,
                              tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                              double voltageExcitVal, double nominalBridgeResistance, HostStringInput customScaleName,
                              HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIBridgeChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
        Enum{"units", kBridgeUnitsAttribute, units}, Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Value{"nominalBridgeResistance", nominalBridgeResistance},
        Text{"customScaleName", customScaleName, kTrimmed});
}

} // namespace nVDWBAI100
