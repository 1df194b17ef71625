// Analog inputs from strain gages, single and in rosettes.
#include "channels/wbcreateChannel/tChannelCreation.h"
#include "frame/language/tLocalizedStringResourceCallback.h"

namespace nVDWBAI100 {
namespace {

/// As createChannel, for a function that also takes localized texts and fills a second list. `traced` holds the inputs
/// in the order of the trace, `passed` those of the function.
template <class Traced, class Function, class... Passed>
int32_t createRosette(const tChannelRequest& request, tCalculatedChannels& calculated, const Traced& traced,
                      Function& function, const Passed&... passed)
{
    tChannelCreation creation(request);
    // The inputs are handed to the trace before begin, so they are recorded even if the task
    // cannot be locked and the function is not called.
    std::apply([&](const auto&... input) { creation.traceInputs(input...); }, traced);

    if (creation.begin()) {
        // The function receives the address of this object, so it has to outlive the call to
        // create.
        tLocalizedStringResourceCallback strings;
        // The last three arguments are the same for both rosette functions and come after their
        // own: the localized texts, the list of raw channels and the list of calculated channels.
        creation.create(function, passed..., Given{&strings}, Given{creation.createdNames()}, Given{calculated.names});
        // Runs without asking whether create succeeded, so that names of channels made before a
        // failure still reach the caller.
        creation.deliverNames(&calculated);
    }
    // Reached on both paths. After a failed begin the outputs have not been written by
    // deliverNames.
    return creation.finish(calculated);
}

/// The same, for a function that takes its arguments in the order of the trace.
template <class Function, class... Arguments>
int32_t createRosette(const tChannelRequest& request, HostStringHandle calculatedNamesOut, Function& function,
                      const Arguments&... arguments)
{
    // The list starts empty and is filled by the function. The two labels are left at their
    // defaults.
    tCalculatedChannels calculated{{}, tStringOutput(calculatedNamesOut)};
    // std::tie lets one set of arguments serve as trace and as call. The second argument, now a
    // tCalculatedChannels, selects the overload above and not this one again.
    return createRosette(request, calculated, std::tie(arguments...), function, arguments...);
}

/// The rosette's channels trace their measurements between their two texts.
constexpr tChannelTexts kRosetteChannelTexts{.tracedAmongOwnInputs = true};

} // namespace

// Twin of KrvCreateTEDSAIStrainGageChan for a gage without a description: the caller also states
// the bridge type, gage factor, nominal resistance and Poisson ratio.
int32_t KrvCreateAIStrainGageChan(const HostApplicationRef* application, HostRefnum task,
                                  HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                  double maxVal, tStrainUnits units, tStrainGageBridgeType strainConfig,
                                  double leadWireResist, double initialBridgeVoltage, tExcitationSource excitSource,
                                  double excitValue, double gageFactor, double nominalGageResist, double poissonRatio,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    // strainConfig stands directly after the units; the three gage constants follow the
    // excitation. They are all doubles, so a gage factor of 2 and a resistance of 350 are kept
    // apart by position alone.
    return createChannel({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                         KAPICreateAIStrainGageChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kStrainUnitsAttribute, units},
                         Enum{"strainConfig", kStrainConfigAttribute, strainConfig},
                         Value{"leadWireResist", leadWireResist}, Value{"initialBridgeVoltage", initialBridgeVoltage},
                         Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitValue", excitValue},
                         Value{"gageFactor", gageFactor}, Value{"nominalGageResist", nominalGageResist},
                         Value{"poissonRatio", poissonRatio}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Returns two texts: the raw strain channels, one list, and the rosette results calculated from
// them, another. It takes neither units nor a custom scale.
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
    // The raw channels take the place that channelNamesOut has in the other creators; the
    // calculated ones are passed separately. Trace and call share one order here, so the shorter
    // overload suffices.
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

/// Hands the framework the two texts as given, and traces the first as "channelNameIn". The gage orientation is not
/// traced.
int32_t KrvCreateAIStrainRosetteChannels(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput firstChannelText, HostStringInput secondChannelText,
                                         tStrainGageRosetteType rosetteType, double gageOrientation,
                                         HostArrayInput<tStrainGageRosetteMeasurementType> rosetteMeasurements,
                                         HostStringHandle rawChannelNamesOut,
                                         HostStringHandle calculatedChannelNamesOut, HostStringHandle errorText)
{
    // Named, like the type below, because the trace and the call both use it, at different
    // positions.
    const Array measurements{"rosetteMeasurements", rosetteMeasurements, PeekTypeCode::kEnumArray,
                             tArrayTracing{.elementsFirst = true}};
    const Enum type{"rosetteType", kRosetteTypeAttribute, rosetteType};
    // The labels are given because finish traces the two outputs under them, and this function's
    // parameters have names of their own.
    tCalculatedChannels calculated{
        {}, tStringOutput(calculatedChannelNamesOut), "rawChannelNamesOut", "calculatedChannelNamesOut"};
    // The two texts fill the slots of physical channel and name. With kRosetteChannelTexts the
    // request traces just the task, and the tuple supplies text, measurements, text, type. The
    // function instead takes type, orientation, measurements, so the lists must not be merged.
    return createRosette({__func__, application, task, firstChannelText, secondChannelText, rawChannelNamesOut,
                          errorText, kRosetteChannelTexts},
                         calculated,
                         std::tuple{Text{"channelNameIn", firstChannelText}, measurements,
                                    Text{"physicalChannelName", secondChannelText}, type},
                         KAPICreateStrainRosetteChannels, type, Given{gageOrientation}, measurements);
}

} // namespace nVDWBAI100
