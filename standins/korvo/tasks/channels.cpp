#include "standins/korvo/tasks/task.h"

#include <korvo/channels.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace nStandIn::korvo {
namespace {

constexpr uint32_t kLinesPerPort = 8;

/// The device's physical channels by their names in lower case.
const std::map<std::u16string, tResource> kResources = [] {
    std::map<std::u16string, tResource> resources;
    const auto add = [&](const std::string& stem, uint32_t count, tResource first) {
        for (uint32_t i = 0; i < count; ++i, first.number += std::max(first.lines, 1U)) {
            resources[toUtf16("dev1/" + stem + describe(i))] = first;
        }
    };
    add("in", 16, {tResource::kInput, 0});
    add("out", 4, {tResource::kOutput, 0});
    add("counter", 4, {tResource::kCounter, 0});
    add("port", 3, {tResource::kLines, 0, kLinesPerPort});
    for (uint32_t port = 0; port < 3; ++port) {
        add("port" + describe(port) + "/line", kLinesPerPort, {tResource::kLines, port * kLinesPerPort, 1});
    }
    return resources;
}();

std::optional<tResource::tKind> resourceKindFor(tChannelType type)
{
    switch (type) {
    case tChannelType::kAnalogInput:
    case tChannelType::kAuxiliary:
        return tResource::kInput;
    case tChannelType::kAnalogOutput:
        return tResource::kOutput;
    case tChannelType::kDigitalInput:
    case tChannelType::kDigitalOutput:
        return tResource::kLines;
    case tChannelType::kCounterInput:
    case tChannelType::kCounterOutput:
        return tResource::kCounter;
    }
    return std::nullopt;
}

/// The channels for a list of physical channels, each named after its first.
std::vector<tChannel> layOut(std::u16string_view physicalChannels, tChannelType type, tLineGrouping grouping,
                             tStatus2& status)
{
    std::vector<tChannel> channels;
    for (const std::u16string& physical : expandNames(physicalChannels, status)) {
        const std::optional resource = findResource(physical);
        if (!resource || resource->kind != resourceKindFor(type)) {
            reportName(status, kErrorUnknownPhysicalChannel, physical);
            return {};
        }
        if (resource->kind != tResource::kLines) {
            channels.push_back({physical, type, resource->number, {}});
        }
        for (uint32_t i = 0; i < resource->lines; ++i) {
            if (grouping == tLineGrouping::kSingleLinePerChannel) {
                channels.push_back(
                    {physical + (resource->lines > 1 ? toUtf16("/line" + describe(i)) : u""), type, 0, {}});
            } else if (channels.empty()) {
                channels.push_back({physical, type, 0, {}});
            }
            channels.back().lines.push_back(resource->number + i);
        }
    }
    expect(!channels.empty(), kErrorUnknownPhysicalChannel, status);
    return channels;
}

/// When the names run out, the last one is numbered through the rest of the channels.
void assignNames(std::vector<tChannel>& channels, const std::vector<std::u16string>& names)
{
    for (size_t i = 0; i < channels.size() && !names.empty(); ++i) {
        const size_t last = names.size() - 1;
        const bool isNumbered = i >= last && names.size() < channels.size();
        channels[i].name = isNumbered ? names[last] + toUtf16(describe(i - last)) : names[i];
    }
}

template <class... Own>
void createAnalogInputs(tCall call, tTask* task, tText physical, tText names, tList<tWideString>& created,
                        const Own&... own)
{
    if (const tTaskUse use = enterTask(call, task, physical, names, own...)) {
        deliver(use->addChannels(physical, names, tChannelType::kAnalogInput, {}, call.status), created, call.status);
    }
}

/// Channels of one type; the grouping matters to digital lines alone.
template <class... Own>
void createChannelsOf(tChannelType type, tLineGrouping grouping, tCall call, tTask* task, tText physical, tText names,
                      tList<tWideString>& created, const Own&... own)
{
    if (const tTaskUse use = enterTask(call, task, physical, names, own...)) {
        deliver(use->addChannels(physical, names, type, grouping, call.status), created, call.status);
    }
}

} // namespace

std::optional<tResource> findResource(std::u16string_view physicalChannel)
{
    const auto found = kResources.find(lowerCase(physicalChannel));
    return found == kResources.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::u16string> tSimulatedTask::addChannels(std::u16string_view physicalChannels, std::u16string_view names,
                                                        tChannelType type, tLineGrouping grouping, tStatus2& status)
{
    expect(!isRunning(), kErrorTaskRunning, status);
    std::vector added = layOut(physicalChannels, type, grouping, status);
    // Each is named after its physical channel until the names are given.
    for (tChannel& channel : added) {
        channel.attributes = newChannelAttributes(channel.type, channel.name, *this, status);
    }
    assignNames(added, expandNames(names, status));

    std::vector all = channels;
    std::vector<std::u16string> addedNames;
    for (tChannel& channel : added) {
        if (std::ranges::any_of(all, [&](const tChannel& other) { return isSameName(other.name, channel.name); })) {
            reportName(status, kErrorChannelNameInUse, channel.name);
        }
        all.push_back(channel);
        addedNames.push_back(channel.name);
    }
    if (!input.setChannels(all, status)) {
        return {};
    }
    if (!output.setChannels(all, status)) {
        tStatus2 dropped;
        input.setChannels(channels, dropped);
        return {};
    }
    channels = std::move(all);
    reader = input.hasChannels() ? &input : nullptr;
    writer = output.hasChannels() ? &output : nullptr;
    state = nVDMAS100::tTaskState::kUnverified;
    attributeState = nVDMAS100::tAttributeState::kNotVerified;
    return addedNames;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

tList<tWideString>& tChannelListCache::getChannelListForInitialization()
{
    _text.clear();
    _names.clear();
    return _names;
}

void tChannelListCache::initializeChannelString(const tWideString& text, tStatus2& status)
{
    if (enter(status, text)) {
        deliver(text, _text, status);
    }
}

void KAPICreateChannel(tTask* task, tText physical, tText names, int32_t usage, tChannelType type,
                       tLineGrouping grouping, tText scale, tList<tWideString>& created, tStatus2& status)
{
    if (const tTaskUse use = enterTask(status, task, physical, names, usage, type, grouping, scale)) {
        deliver(use->addChannels(physical, names, type, grouping, status), created, status);
    }
}

/// Each calculated channel is named by the localized text whose ID is its measurement type.
void KAPICreateAIRosetteStrainGageChan(tTask* task, tText physicalChannel, tText nameToAssign, double minVal,
                                       double maxVal, tStrainGageRosetteType rosetteType, double gageOrientation,
                                       const tVector<tStrainGageRosetteMeasurementType>& measurementTypes,
                                       tStrainGageBridgeType strainConfig, double leadWireResist,
                                       tExcitationSource excitSource, double excitValue, double gageFactor,
                                       double nominalGageResist, double poissonRatio,
                                       iLocalizedStringResourceCallback* strings, tList<tWideString>& created,
                                       tList<tWideString>& calculated, tStatus2& status)
{
    createAnalogInputs(status, task, physicalChannel, nameToAssign, created, minVal, maxVal, rosetteType,
                       gageOrientation, measurementTypes, strainConfig, leadWireResist, excitSource, excitValue,
                       gageFactor, nominalGageResist, poissonRatio);
    for (const tStrainGageRosetteMeasurementType type : measurementTypes) {
        tWideString name;
        strings->getLocalizedString(static_cast<uint32_t>(type), name, status);
        deliver({std::u16string(name.view())}, calculated, status);
    }
}

/// As the rosette strain gage creator, with the first text as the physical channels and the second as their names.
void KAPICreateStrainRosetteChannels(tTask* task, tText firstText, tText secondText, tStrainGageRosetteType rosetteType,
                                     double gageOrientation,
                                     const tVector<tStrainGageRosetteMeasurementType>& measurementTypes,
                                     iLocalizedStringResourceCallback* strings, tList<tWideString>& created,
                                     tList<tWideString>& calculated, tStatus2& status)
{
    createAnalogInputs(status, task, firstText, secondText, created, rosetteType, gageOrientation, measurementTypes);
    for (const tStrainGageRosetteMeasurementType type : measurementTypes) {
        tWideString name;
        strings->getLocalizedString(static_cast<uint32_t>(type), name, status);
        deliver({std::u16string(name.view())}, calculated, status);
    }
}

/// Defines a creator of analog inputs from its own parameters and, in parentheses, their names.
#define UNPARENTHESIZED(...) __VA_ARGS__
#define ANALOG_INPUT_CREATOR(function, names, ...)                                                                     \
    void function(tTask* task, tText physical, tText assigned, __VA_ARGS__, tList<tWideString>& created,               \
                  tStatus2& status)                                                                                    \
    {                                                                                                                  \
        createAnalogInputs(status, task, physical, assigned, created, UNPARENTHESIZED names);                          \
    }

ANALOG_INPUT_CREATOR(KAPICreateAIVoltageChan, (a, b, c, d, e), tTerminalConfiguration a, double b, double c,
                     tVoltageUnits d, tText e)
ANALOG_INPUT_CREATOR(KAPICreateAIVoltageRMSChan, (a, b, c, d, e), tTerminalConfiguration a, double b, double c,
                     tVoltageUnits d, tText e)
ANALOG_INPUT_CREATOR(KAPICreateAICurrentChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tCurrentUnits d, tCurrentShuntResistorLocation e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateAICurrentRMSChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tCurrentUnits d, tCurrentShuntResistorLocation e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateAIFreqVoltageChan, (a, b, c, d, e, f), double a, double b, tFrequencyUnits c, double d,
                     double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateAIResistanceChan, (a, b, c, d, e, f, g), double a, double b, tResistanceUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateAIChargeChan, (a, b, c, d, e), tTerminalConfiguration a, double b, double c,
                     tChargeUnits d, tText e)
ANALOG_INPUT_CREATOR(KAPICreateAIAccelChargeChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tAccelUnits d, double e, tAccelChargeSensitivityUnits f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateAIAccel4WireDCVoltageChan, (a, b, c, d, e, f, g, h, i, j), tTerminalConfiguration a,
                     double b, double c, tAccelUnits d, double e, tAccelSensitivityUnits f, tExcitationSource g,
                     double h, uint32_t i, tText j)
ANALOG_INPUT_CREATOR(KAPICreateAIThrmcplChan, (a, b, c, d, e, f, g), double a, double b, tTemperatureUnits c,
                     tThermocoupleType d, tCJCSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateAIRTDChan, (a, b, c, d, e, f, g, h), double a, double b, tTemperatureUnits c, tRTDType d,
                     tResistanceConfiguration e, tExcitationSource f, double g, double h)
ANALOG_INPUT_CREATOR(KAPICreateAIThrmstrChanIex, (a, b, c, d, e, f, g, h, i), double a, double b, tTemperatureUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f, double g, double h, double i)
ANALOG_INPUT_CREATOR(KAPICreateAIThrmstrChanVex, (a, b, c, d, e, f, g, h, i, j), double a, double b,
                     tTemperatureUnits c, tResistanceConfiguration d, tExcitationSource e, double f, double g, double h,
                     double i, double j)
ANALOG_INPUT_CREATOR(KAPICreateAIStrainGageChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tStrainUnits c, tStrainGageBridgeType d, double e, double f, tExcitationSource g, double h,
                     double i, double j, double k, tText l)

ANALOG_INPUT_CREATOR(KAPICreateTEDSAIVoltageChan, (a, b, c, d, e), tTerminalConfiguration a, double b, double c,
                     tVoltageUnits d, tText e)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAICurrentChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tCurrentUnits d, tCurrentShuntResistorLocation e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIThrmcplChan, (a, b, c, d, e, f), double a, double b, tTemperatureUnits c,
                     tCJCSource d, double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIRTDChan, (a, b, c, d, e, f), double a, double b, tTemperatureUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIThrmstrChanIex, (a, b, c, d, e, f), double a, double b, tTemperatureUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIThrmstrChanVex, (a, b, c, d, e, f, g), double a, double b, tTemperatureUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f, double g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIResistanceChan, (a, b, c, d, e, f, g), double a, double b, tResistanceUnits c,
                     tResistanceConfiguration d, tExcitationSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIStrainGageChan, (a, b, c, d, e, f, g, h), double a, double b, tStrainUnits c,
                     double d, double e, tExcitationSource f, double g, tText h)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIForceBridgeChan, (a, b, c, d, e, f), double a, double b, tForceUnits c,
                     tExcitationSource d, double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIPressureBridgeChan, (a, b, c, d, e, f), double a, double b, tPressureUnits c,
                     tExcitationSource d, double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAITorqueBridgeChan, (a, b, c, d, e, f), double a, double b, tTorqueUnits c,
                     tExcitationSource d, double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIBridgeChan, (a, b, c, d, e, f), double a, double b, tBridgeUnits c,
                     tExcitationSource d, double e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIVoltageChanWithExcit, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b,
                     double c, tVoltageUnits d, tExcitationSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIPosLVDTChan, (a, b, c, d, e, f, g, h), double a, double b, tLengthUnits c,
                     tExcitationSource d, double e, double f, tACExcitWireMode g, tText h)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIPosRVDTChan, (a, b, c, d, e, f, g, h), double a, double b, tAngleUnits c,
                     tExcitationSource d, double e, double f, tACExcitWireMode g, tText h)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIAccelChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tAccelUnits d, tExcitationSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIForceIEPEChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, double b, double c,
                     tForceUnits d, tExcitationSource e, double f, tText g)
ANALOG_INPUT_CREATOR(KAPICreateTEDSAIMicrophoneChan, (a, b, c, d, e, f), tTerminalConfiguration a,
                     tSoundPressureUnits b, double c, tExcitationSource d, double e, tText f)
// Bridges, and voltages measured with excitation.
ANALOG_INPUT_CREATOR(KAPICreateAIForceBridgeTwoPointLinChan, (a, b, c, d, e, f, g, h, i, j, k, l, m, n), double a,
                     double b, tForceUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, double h,
                     double i, tBridgeElectricalUnits j, double k, double l, tBridgePhysicalUnits m, tText n)
ANALOG_INPUT_CREATOR(KAPICreateAIPressureBridgeTwoPointLinChan, (a, b, c, d, e, f, g, h, i, j, k, l, m, n), double a,
                     double b, tPressureUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g,
                     double h, double i, tBridgeElectricalUnits j, double k, double l, tBridgePhysicalUnits m, tText n)
ANALOG_INPUT_CREATOR(KAPICreateAITorqueBridgeTwoPointLinChan, (a, b, c, d, e, f, g, h, i, j, k, l, m, n), double a,
                     double b, tTorqueUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g,
                     double h, double i, tBridgeElectricalUnits j, double k, double l, tBridgePhysicalUnits m, tText n)
ANALOG_INPUT_CREATOR(KAPICreateAIForceBridgeTableChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tForceUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tBridgeElectricalUnits i, tValues j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAIPressureBridgeTableChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tPressureUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tBridgeElectricalUnits i, tValues j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAITorqueBridgeTableChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tTorqueUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tBridgeElectricalUnits i, tValues j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAIForceBridgePolynomialChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tForceUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tValues i, tBridgeElectricalUnits j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAIPressureBridgePolynomialChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tPressureUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tValues i, tBridgeElectricalUnits j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAITorqueBridgePolynomialChan, (a, b, c, d, e, f, g, h, i, j, k, l), double a, double b,
                     tTorqueUnits c, tBridgeConfiguration d, tExcitationSource e, double f, double g, tValues h,
                     tValues i, tBridgeElectricalUnits j, tBridgePhysicalUnits k, tText l)
ANALOG_INPUT_CREATOR(KAPICreateAIVoltageChanWithExcit, (a, b, c, d, e, f, g, h, i), tTerminalConfiguration a, double b,
                     double c, tVoltageUnits d, tBridgeConfiguration e, tExcitationSource f, double g, uint32_t h,
                     tText i)
ANALOG_INPUT_CREATOR(KAPICreateAIBridgeChan, (a, b, c, d, e, f, g, h), double a, double b, tBridgeUnits c,
                     tBridgeConfiguration d, tExcitationSource e, double f, double g, tText h)

// Position, IEPE sensors, microphones and the device's own temperature sensor.
ANALOG_INPUT_CREATOR(KAPICreateAITempBuiltInSensorChan, (a), tTemperatureUnits a)
ANALOG_INPUT_CREATOR(KAPICreateAIPosLVDTChan, (a, b, c, d, e, f, g, h, i, j), double a, double b, tLengthUnits c,
                     double d, tLVDTSensitivityUnits e, tExcitationSource f, double g, double h, tACExcitWireMode i,
                     tText j)
ANALOG_INPUT_CREATOR(KAPICreateAIPosRVDTChan, (a, b, c, d, e, f, g, h, i, j), double a, double b, tAngleUnits c,
                     double d, tRVDTSensitivityUnits e, tExcitationSource f, double g, double h, tACExcitWireMode i,
                     tText j)
ANALOG_INPUT_CREATOR(KAPICreateAIPosEddyCurrProxProbeChan, (a, b, c, d, e, f), double a, double b, tLengthUnits c,
                     double d, tEddyCurrentProxProbeSensitivityUnits e, tText f)
ANALOG_INPUT_CREATOR(KAPICreateAIAccelChan, (a, b, c, d, e, f, g, h, i), tTerminalConfiguration a, double b, double c,
                     tAccelUnits d, double e, tAccelSensitivityUnits f, tExcitationSource g, double h, tText i)
ANALOG_INPUT_CREATOR(KAPICreateAIVelocityIEPEChan, (a, b, c, d, e, f, g, h, i), tTerminalConfiguration a, double b,
                     double c, tVelocityUnits d, double e, tVelocityIEPESensorSensitivityUnits f, tExcitationSource g,
                     double h, tText i)
ANALOG_INPUT_CREATOR(KAPICreateAIForceIEPEChan, (a, b, c, d, e, f, g, h, i), tTerminalConfiguration a, double b,
                     double c, tForceUnits d, double e, tForceIEPESensorSensitivityUnits f, tExcitationSource g,
                     double h, tText i)
ANALOG_INPUT_CREATOR(KAPICreateAIMicrophoneChan, (a, b, c, d, e, f, g), tTerminalConfiguration a, tSoundPressureUnits b,
                     double c, double d, tExcitationSource e, double f, tText g)
/// Defines a creator of channels of one type from its own parameters and, in parentheses, their names.
#define CHANNEL_CREATOR(function, type, grouping, names, ...)                                                          \
    void function(tTask* task, tText physical, tText assigned __VA_OPT__(, ) __VA_ARGS__, tList<tWideString>& created, \
                  tStatus2& status)                                                                                    \
    {                                                                                                                  \
        createChannelsOf(tChannelType::type, tLineGrouping::grouping, status, task, physical, assigned,                \
                         created UNPARENTHESIZED names);                                                               \
    }
#define ANALOG_OUTPUT_CREATOR(function, ...)                                                                           \
    CHANNEL_CREATOR(function, kAnalogOutput, kMultipleLinesPerChannel, __VA_ARGS__)
#define COUNTER_INPUT_CREATOR(function, ...)                                                                           \
    CHANNEL_CREATOR(function, kCounterInput, kMultipleLinesPerChannel, __VA_ARGS__)
#define COUNTER_OUTPUT_CREATOR(function, ...)                                                                          \
    CHANNEL_CREATOR(function, kCounterOutput, kMultipleLinesPerChannel, __VA_ARGS__)

ANALOG_OUTPUT_CREATOR(KAPICreateAOVoltageChan, (, a, b, c, d, e), tTerminalConfiguration a, double b, double c,
                      tVoltageUnits d, tText e)
ANALOG_OUTPUT_CREATOR(KAPICreateAOCurrentChan, (, a, b, c, d), double a, double b, tCurrentUnits c, tText d)
ANALOG_OUTPUT_CREATOR(KAPICreateAOFuncGenChan, (, a, b, c, d), tFuncGenType a, double b, double c, double d)

CHANNEL_CREATOR(KAPICreateDILineChan, kDigitalInput, kSingleLinePerChannel, ())
CHANNEL_CREATOR(KAPICreateDIPortChan, kDigitalInput, kMultipleLinesPerChannel, ())
CHANNEL_CREATOR(KAPICreateDOLineChan, kDigitalOutput, kSingleLinePerChannel, ())
CHANNEL_CREATOR(KAPICreateDOPortChan, kDigitalOutput, kMultipleLinesPerChannel, ())

COUNTER_INPUT_CREATOR(KAPICreateCIFreqChan, (, a, b, c, d, e, f, g, h), double a, double b, tFrequencyUnits c, tEdge d,
                      tCounterFrequencyMethod e, double f, uint32_t g, tText h)
COUNTER_INPUT_CREATOR(KAPICreateCIPeriodChan, (, a, b, c, d, e, f, g, h), double a, double b, tTimeUnits c, tEdge d,
                      tCounterFrequencyMethod e, double f, uint32_t g, tText h)
COUNTER_INPUT_CREATOR(KAPICreateCICountEdgesChan, (, a, b, c), tEdge a, uint32_t b, tCountDirection c)
COUNTER_INPUT_CREATOR(KAPICreateCIDutyCycleChan, (, a, b, c, d), double a, double b, tEdge c, tText d)
COUNTER_INPUT_CREATOR(KAPICreateCIPulseWidthChan, (, a, b, c, d, e), double a, double b, tTimeUnits c, tEdge d, tText e)
COUNTER_INPUT_CREATOR(KAPICreateCISemiPeriodChan, (, a, b, c, d), double a, double b, tTimeUnits c, tText d)
COUNTER_INPUT_CREATOR(KAPICreateCITwoEdgeSepChan, (, a, b, c, d, e, f), double a, double b, tTimeUnits c, tEdge d,
                      tEdge e, tText f)
COUNTER_INPUT_CREATOR(KAPICreateCILinEncoderChan, (, a, b, c, d, e, f, g, h), tEncoderType a, uint32_t b, double c,
                      tEncoderZIndexPhase d, tLengthUnits e, double f, double g, tText h)
COUNTER_INPUT_CREATOR(KAPICreateCIAngEncoderChan, (, a, b, c, d, e, f, g, h), tEncoderType a, uint32_t b, double c,
                      tEncoderZIndexPhase d, tAngleUnits e, uint32_t f, double g, tText h)
COUNTER_INPUT_CREATOR(KAPICreateCILinVelocityChan, (, a, b, c, d, e, f), double a, double b, tEncoderType c,
                      tVelocityUnits d, double e, tText f)
COUNTER_INPUT_CREATOR(KAPICreateCIAngVelocityChan, (, a, b, c, d, e, f), double a, double b, tEncoderType c,
                      tAngularVelocityUnits d, uint32_t e, tText f)
COUNTER_INPUT_CREATOR(KAPICreateCIGPSTimestampChan, (, a, b, c), tTimeUnits a, tGpsSignalType b, tText c)
COUNTER_INPUT_CREATOR(KAPICreateCIPulseChanFreq, (, a, b, c), double a, double b, tFrequencyUnits c)
COUNTER_INPUT_CREATOR(KAPICreateCIPulseChanTime, (, a, b, c), double a, double b, tTimeUnits c)
COUNTER_INPUT_CREATOR(KAPICreateCIPulseChanTicks, (, a, b, c), tText a, double b, double c)

COUNTER_OUTPUT_CREATOR(KAPICreateCOPulseChanFreq, (, a, b, c, d, e), tFrequencyUnits a, tLevel b, double c, double d,
                       double e)
COUNTER_OUTPUT_CREATOR(KAPICreateCOPulseChanTime, (, a, b, c, d, e), tTimeUnits a, tLevel b, double c, double d,
                       double e)
COUNTER_OUTPUT_CREATOR(KAPICreateCOPulseChanTicks, (, a, b, c, d, e), tText a, tLevel b, uint32_t c, uint32_t d,
                       uint32_t e)

} // namespace nVDMSAI100
