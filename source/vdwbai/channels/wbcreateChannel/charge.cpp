// Analog inputs of charge and acceleration. Unlike most, they pass the name of the custom scale on untrimmed.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {
namespace {

// Shared by the three creators below, so a change here alters how all of them handle their texts.
// Designated initializers must follow the order in which tChannelTexts declares its fields, and a
// field not named here keeps its default.
constexpr tChannelTexts kChargeTexts{.tracesPhysicalChannelFirst = true, .convertsNameFirst = true};

} // namespace

int32_t KrvCreateAIChargeChannel(const HostApplicationRef* application, HostRefnum task,
                                 HostStringInput physicalChannel, HostStringInput nameToAssign,
                                 tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                 tChargeUnits units, HostStringInput customScale, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText)
{
    // kChargeTexts is the last entry of the request; the bridge creators leave that entry out and
    // get its default. __func__ gives a name ending in Channel while the KAPI function ends in
    // Chan, so neither name can be derived from the other by changing the prefix alone.
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText, kChargeTexts},
        KAPICreateAIChargeChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kChargeUnitsAttribute, units},
        Text{"customScale", customScale});
}

int32_t KrvCreateAIAccelChargeChannel(const HostApplicationRef* application, HostRefnum task,
                                      HostStringInput physicalChannel, HostStringInput nameToAssign,
                                      tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                      tAccelUnits units, double sensitivity,
                                      tAccelChargeSensitivityUnits sensitivityUnits, HostStringInput customScale,
                                      HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // Two unit entries appear: units goes with the range, sensitivityUnits with the sensitivity
    // before it. The latter uses the charge attribute, kAccelChargeSensitivityUnitsAttribute,
    // which differs from the one in the 4-wire creator below.
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText, kChargeTexts},
        KAPICreateAIAccelChargeChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kAccelUnitsAttribute, units},
        Value{"sensitivity", sensitivity},
        Enum{"sensitivityUnits", kAccelChargeSensitivityUnitsAttribute, sensitivityUnits},
        Text{"customScale", customScale});
}

int32_t KrvCreateAIAccel4WireDCVoltageChannel(const HostApplicationRef* application, HostRefnum task,
                                              HostStringInput physicalChannel, HostStringInput nameToAssign,
                                              tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                              tAccelUnits units, double sensitivity,
                                              tAccelSensitivityUnits sensitivityUnits,
                                              tExcitationSource voltageExcitSource, double voltageExcitVal,
                                              uint32_t useExcitForScaling, HostStringInput customScale,
                                              HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The first six descriptors follow the pattern of the acceleration creator above, then come
    // the excitation source, its value and the flag, with the scale name last: ten in all. Adding
    // kTrimmed to that Text would change the name passed on whenever it has blanks around it.
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText, kChargeTexts},
        KAPICreateAIAccel4WireDCVoltageChan, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kAccelUnitsAttribute, units},
        Value{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kAccelSensitivityUnitsAttribute, sensitivityUnits},
        Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
        Value{"voltageExcitVal", voltageExcitVal}, Flag("useExcitForScaling", useExcitForScaling),
        Text{"customScale", customScale});
}

} // namespace nVDWBAI100
