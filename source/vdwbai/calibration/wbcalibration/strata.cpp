// The calibration procedures of Strata modules: for most models a setup of the channels, an adjustment and a query
// of the adjustment points, each one framework step on the session's handle.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/strata.h>

#include <korvo/attributeIDs.h>
#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

// The attributes from which the tracing tool takes the names of these enumerated values.
constexpr tAttributeID kCalModeNamesAttribute = kAnalogInputUsageAttribute;
constexpr tAttributeID kOutputTypeNamesAttribute = kAnalogOutputUsageAttribute;

/// The output type of the 6540.
Enum<tUsageTypeAO> OutputType(tUsageTypeAO outputType)
{
    return {"outputType", kOutputTypeNamesAttribute, outputType};
}

using tRangeSetup = void(uint32_t, tText, double, double, tStatus2&);
using tAdjustment = void(uint32_t, double, tStatus2&);
using tQuery = void(uint32_t, tPoints&, tStatus2&);

int32_t setUpRange(const char* traceName, tRangeSetup& setup, uint32_t calHandle, HostStringInput physicalChannelNames,
                   double rangeMax, double rangeMin, HostStringHandle errorText)
{
    return callWithoutTask(traceName, errorText, setup, CalHandle(calHandle), Channels(physicalChannelNames),
                           Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin});
}

int32_t adjust(const char* traceName, tAdjustment& adjustment, uint32_t calHandle, double referenceVoltage,
               HostStringHandle errorText)
{
    return callWithoutTask(traceName, errorText, adjustment, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t queryPoints(const char* traceName, tQuery& query, uint32_t calHandle, HostArrayHandle<double> data,
                    HostStringHandle errorText)
{
    return callWithoutTask(traceName, errorText, query, CalHandle(calHandle), Points(data));
}

} // namespace

int32_t KrvSetup657xAICal(uint32_t calHandle, HostStringInput physicalChannelNames, double excitation,
                          HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata657xCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"excitation", excitation});
}

int32_t KrvAdjust657xAICal(uint32_t calHandle, double referenceVoltage, double extraValue, int32_t extraSetting,
                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata657xCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage}, Given{extraValue}, Given{extraSetting});
}

int32_t KrvSetup6579AICal(uint32_t calHandle, HostStringInput physicalChannelNames, int32_t calMode, double rangeMax,
                          double rangeMin, double excitation, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6579CalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Enum{"calMode", kCalModeNamesAttribute, calMode},
                           Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin}, Value{"excitation", excitation});
}

int32_t KrvAdjust6579AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6579CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t Krv6579GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return queryPoints(__func__, KAPIStrata6579GetAdjustmentPointsF64, calHandle, data, errorText);
}

int32_t KrvAdjust6500AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6500CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t KrvSetup6510AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText)
{
    return setUpRange(__func__, KAPIStrata6510CalSetup, calHandle, physicalChannelNames, rangeMax, rangeMin, errorText);
}

int32_t KrvAdjust6510AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6510CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t Krv6510GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return queryPoints(__func__, KAPIStrata6510GetAdjustmentPointsF64, calHandle, data, errorText);
}

int32_t KrvSetup6512AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText)
{
    return setUpRange(__func__, KAPIStrata6512CalSetup, calHandle, physicalChannelNames, rangeMax, rangeMin, errorText);
}

int32_t KrvAdjust6512AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6512CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t Krv6512GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return queryPoints(__func__, KAPIStrata6512GetAdjustmentPointsF64, calHandle, data, errorText);
}

int32_t KrvSetup6514AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText)
{
    return setUpRange(__func__, KAPIStrata6514CalSetup, calHandle, physicalChannelNames, rangeMax, rangeMin, errorText);
}

int32_t KrvAdjust6514AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6514CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t Krv6514GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return queryPoints(__func__, KAPIStrata6514GetAdjustmentPointsF64, calHandle, data, errorText);
}

int32_t KrvSetup6516AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double rangeMax, double rangeMin,
                          HostStringHandle errorText)
{
    return setUpRange(__func__, KAPIStrata6516CalSetup, calHandle, physicalChannelNames, rangeMax, rangeMin, errorText);
}

int32_t KrvAdjust6516AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6516CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t Krv6516GetAdjustmentPoints(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    return queryPoints(__func__, KAPIStrata6516GetAdjustmentPointsF64, calHandle, data, errorText);
}

int32_t KrvAdjust6518AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6518CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t KrvAdjust6520AICal(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return adjust(__func__, KAPIStrata6520CalAdjust, calHandle, referenceVoltage, errorText);
}

int32_t KrvAdjust6590AICal(uint32_t calHandle, HostStringInput physicalChannelNames, double referenceVoltage,
                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6590CalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvAdjust6594AICal(uint32_t calHandle, HostStringInput physicalChannelNames,
                           HostArrayInput<double> referenceValues, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6594CalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Array{"referenceValues", referenceValues});
}

int32_t KrvSetup6540AOCal(uint32_t calHandle, HostStringInput physicalChannelNames, tUsageTypeAO outputType,
                          double outputValue, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6540CalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), OutputType(outputType), Value{"outputValue", outputValue});
}

int32_t KrvAdjust6540AOCal(uint32_t calHandle, HostStringInput physicalChannelNames, double referenceValue,
                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6540CalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"referenceValue", referenceValue});
}

int32_t Krv6540GetAdjustmentPoints(uint32_t calHandle, tUsageTypeAO outputType, HostArrayHandle<double> data,
                                   HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIStrata6540GetAdjustmentPointsF64, CalHandle(calHandle),
                           OutputType(outputType), Points(data));
}

} // namespace nVDWBAI100
