// Analog inputs from strain gages, single and in rosettes.
#include "channels/wbcreateChannel/tChannelCreation.h"
#include "frame/language/tLocalizedStringResourceCallback.h"

namespace nVDWBAI100 {
namespace {

/// As createChannel, for a function that also takes localized texts and fills a second list.
template <class Function, class... Arguments>
int32_t createRosette(const tChannelRequest& request, HostStringHandle calculatedNamesOut, Function& function,
                      const Arguments&... arguments)
{
    tCalculatedChannels calculated{{}, tStringOutput(calculatedNamesOut)};
    tChannelCreation creation(request);
    creation.traceInputs(arguments...);

    if (creation.begin()) {
        tLocalizedStringResourceCallback strings;
        creation.create(function, arguments..., Given{&strings}, Given{creation.createdNames()},
                        Given{calculated.names});
        creation.deliverNames(&calculated);
    }
    return creation.finish(calculated);
}

} // namespace

int32_t KrvCreateAIStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tStrainUnits units, tStrainGageBridgeType strainConfig,
                                  double leadWireResist, double initialBridgeVoltage, tExcitationSource excitSource,
                                  double excitValue, double gageFactor, double nominalGageResist, double poissonRatio,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIStrainGageChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kStrainUnitsAttribute, units},
                         Enum{"strainConfig", kStrainConfigAttribute, strainConfig},
                         Value{"leadWireResist", leadWireResist}, Value{"initialBridgeVoltage", initialBridgeVoltage},
                         Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitValue", excitValue},
                         Value{"gageFactor", gageFactor}, Value{"nominalGageResist", nominalGageResist},
                         Value{"poissonRatio", poissonRatio}, Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateAIRosetteStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                         double maxVal, tStrainGageRosetteType rosetteType, double gageOrientation,
                                         HostArrayInput<tStrainGageRosetteMeasurementType> rosetteMeasurementTypes,
                                         tStrainGageBridgeType strainConfig, double leadWireResist,
                                         tExcitationSource excitSource, double excitValue, double gageFactor,
                                         double nominalGageResist, double poissonRatio,
                                         HostStringHandle rawStrainChannelsOut,
                                         HostStringHandle calculatedRosetteChannelsOut, HostStringHandle errorText)
{
    return createRosette(
        {__func__, application, task, physicalChannel, nameToAssign, rawStrainChannelsOut, errorText},
        calculatedRosetteChannelsOut, KAPICreateAIRosetteStrainGageChan, Value{"minVal", minVal},
        Value{"maxVal", maxVal}, Enum{"rosetteType", kRosetteTypeAttribute, rosetteType},
        Value{"gageOrientation", gageOrientation}, Array{"rosetteMeasurementTypes", rosetteMeasurementTypes},
        Enum{"strainConfig", kStrainConfigAttribute, strainConfig}, Value{"leadWireResist", leadWireResist},
        Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitValue", excitValue},
        Value{"gageFactor", gageFactor}, Value{"nominalGageResist", nominalGageResist},
        Value{"poissonRatio", poissonRatio});
}

} // namespace nVDWBAI100
