// The calibration procedures of Rowan modules. Each hands its arguments to the framework function of its name, the
// calibration function among them, and differs from the others only in what it traces: the error entry, and for the
// terminal-configuration adjustment and the 2640 and 2642 setups, an order of their own.
#include "calibration/wbcalibration/calFunctionNames.h"

#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/rowan.h>

#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tCoupling> kCouplingNames[] = {
    {tCoupling{10045}, "CouplingAC"},
    {tCoupling{10050}, "CouplingDC"},
    {tCoupling{10066}, "CouplingGND"},
    {tCoupling{10067}, "CouplingHFReject"},
    {tCoupling{10075}, "CouplingLFReject"},
    {tCoupling{10229}, "CouplingNoiseReject"},
    {tCoupling{10477}, "CouplingACPlusHFReject"},
};

/// A coupling, traced by its name; a value without one is traced as an empty text and still passed on.
NamedValue<tCoupling> Coupling(tCoupling coupling)
{
    return {"couplingStr", kCouplingNames, coupling};
}

/// The two setups of one model each: the range is traced from its low end, but reaches the framework high end first.
template <class Function, class... Types>
int32_t setUpModel(const char* traceName, HostStringHandle errorText, Function&& function, uint32_t calHandle,
                   HostStringInput physicalChannelNames, double rangeMax, double rangeMin, const Types&... types)
{
    tEntryCall call(traceName, errorText);
    call.traceInputs(CalHandle(calHandle), Channels(physicalChannelNames), Value{"rangeMin", rangeMin},
                     Value{"rangeMax", rangeMax}, types...);
    return callAndFinish(call, function, CalHandle(calHandle), Channels(physicalChannelNames),
                         Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin}, types...);
}

} // namespace

int32_t KrvRowanGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<double> data,
                                       HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanGetAdjustmentPointsF64, CalHandle(calHandle),
                           CalFunction{calFunction}, Points(data));
}

int32_t KrvRowanGetAdjustmentPointsI32(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<int32_t> data,
                                       HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanGetAdjustmentPointsI32, CalHandle(calHandle),
                           CalFunction{calFunction}, Points(data));
}

int32_t KrvRowanGetAdjustmentPointsF64WithRange(uint32_t calHandle, tCalFunction calFunction, double rangeMax,
                                                double rangeMin, HostArrayHandle<double> data,
                                                HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanGetAdjustmentPointsF64WithRange,
                           CalHandle(calHandle), CalFunction{calFunction}, Value{"rangeMax", rangeMax},
                           Value{"rangeMin", rangeMin}, Points(data));
}

int32_t KrvRowanGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                                           HostStringInput physicalChannelNames,
                                                           HostArrayHandle<double> data, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanGetAdjustmentPointsF64WithPhysicalChannels,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Points(data));
}

int32_t KrvRowanGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, tCalFunction calFunction, tCoupling coupling,
                                                   HostArrayHandle<double> data, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIRowanGetAdjustmentPointsF64WithCoupling,
                           CalHandle(calHandle), CalFunction{calFunction}, Coupling(coupling), Points(data));
}

int32_t KrvRowanAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                       HostStringInput physicalChannelNames, double value, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIRowanAdjustPhysicalChannels, CalHandle(calHandle),
                           CalFunction{calFunction}, Channels(physicalChannelNames), Value{"value", value});
}

int32_t KrvRowanAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, tCalFunction calFunction,
                                                         HostStringInput physicalChannelNames,
                                                         tTerminalConfiguration terminalConfiguration, double value,
                                                         HostStringHandle errorText)
{
    // The value is traced before the terminal configuration, which the framework takes first.
    const Enum terminal{"terminal configuration", kTerminalConfigAttribute, terminalConfiguration};
    tEntryCall call(__func__, errorText, kNoErrorEntry);
    call.traceInputs(CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                     Value{"value", value}, terminal);
    return callAndFinish(call, KAPIRowanAdjustPhysicalChannelsWithTerminalConfig, CalHandle(calHandle),
                         CalFunction{calFunction}, Channels(physicalChannelNames), terminal, Value{"value", value});
}

int32_t KrvRowanAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction calFunction,
                                                HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                                                double value, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanAdjustPhysicalChannelsWithRange,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin}, Value{"value", value});
}

int32_t KrvRowanAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, tCalFunction calFunction,
                                                   HostStringInput physicalChannelNames, double frequency,
                                                   double amplitude, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanAdjustPhysicalChannelsWithWaveform,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Value{"frequency", frequency}, Value{"amplitude", amplitude});
}

int32_t KrvRowanAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, tCalFunction calFunction,
                                                      HostStringInput physicalChannelNames, tCoupling coupling,
                                                      double value, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanAdjustPhysicalChannelsF64WithCoupling,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Coupling(coupling), Value{"value", value});
}

int32_t KrvRowanOffsetAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                             HostStringInput physicalChannelNames, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanOffsetAdjustPhysicalChannels,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames));
}

int32_t KrvRowanOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction calFunction,
                                                      HostStringInput physicalChannelNames, double rangeMax,
                                                      double rangeMin, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIRowanOffsetAdjustPhysicalChannelsWithRange,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin});
}

int32_t KrvRowanWriteSetupCodeToPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                                 HostStringInput physicalChannelNames, int32_t value,
                                                 HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIRowanWriteSetupCodeToPhysicalChannels,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Value{"value", value});
}

int32_t KrvRowanCalSetupF64(uint32_t calHandle, tCalFunction calFunction, HostStringInput physicalChannelNames,
                            double value, HostStringHandle errorText)
{
    // The one procedure whose channel list is not trimmed.
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIRowanCalSetupF64, CalHandle(calHandle),
                           CalFunction{calFunction}, Text{"physicalChannelNames", physicalChannelNames, kAsItIs},
                           Value{"value", value});
}

int32_t Krv2640Setup(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                     int32_t measType, HostStringHandle errorText)
{
    return setUpModel(__func__, errorText, KAPI2640Setup, calHandle, physicalChannelNames, rangeMax, rangeMin,
                      Enum{"measType", kAnalogInputUsageAttribute, measType});
}

int32_t Krv2642Setup(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                     int32_t measType, int32_t bridgeConfig, HostStringHandle errorText)
{
    return setUpModel(__func__, errorText, KAPI2642Setup, calHandle, physicalChannelNames, rangeMax, rangeMin,
                      Enum{"measType", kAnalogInputUsageAttribute, measType},
                      Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig});
}

} // namespace nVDWBAI100
