// The calibration procedures of FieldNode devices. Each hands its arguments to the framework function of its name,
// the calibration function among them, and differs from the others only in its error entry.
#include "calibration/wbcalibration/calFunctionNames.h"

#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/fieldNode.h>

#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

/// An error that the framework writes into the caller's variable, which must be there. The trace shows what the
/// variable held on entry, among the inputs, and an empty entry for a NULL pointer; it shows nothing of the result.
struct AsFound {
    const char* name;
    double* pointer;
    tWhere where = tWhere::current();

    void trace(tCallTrace& trace) const
    {
        if (pointer) {
            trace.logNumber(name, PeekTypeCode::kF64, *pointer);
        } else {
            trace.log(name, PeekTypeCode::kF64, nullptr, sizeof(double), 0);
        }
    }
    bool isMissing() const { return pointer == nullptr; }
    double* toFramework(tStatus2& /*status*/) const { return pointer; }
};

} // namespace

int32_t KrvFieldNodeCalRangeSetup(uint32_t calHandle, tCalFunction calFunction, double rangeMax, double rangeMin,
                                  HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIFieldNodeCalRangeSetup, CalHandle(calHandle),
                           CalFunction{calFunction}, Value{"rangeMax", rangeMax}, Value{"rangeMin", rangeMin});
}

int32_t KrvFieldNodeCalBridgeSetup(uint32_t calHandle, tCalFunction calFunction, HostStringInput physicalChannelNames,
                                   int32_t bridgeConfig, double excitationValue, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIFieldNodeCalBridgeSetup, CalHandle(calHandle),
                           CalFunction{calFunction}, Channels(physicalChannelNames),
                           Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
                           Value{"excitationValue", excitationValue});
}

int32_t KrvFieldNodeGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction calFunction, HostArrayHandle<double> data,
                                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kCallerTextEntry, KAPIFieldNodeGetAdjustmentPointsF64,
                           CalHandle(calHandle), CalFunction{calFunction}, Points(data));
}

int32_t KrvFieldNodeAdjustPhysicalChannels(uint32_t calHandle, tCalFunction calFunction,
                                           HostStringInput physicalChannelNames, double value,
                                           HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIFieldNodeAdjustPhysicalChannels,
                           CalHandle(calHandle), CalFunction{calFunction}, Channels(physicalChannelNames),
                           Value{"value", value});
}

int32_t KrvFieldNodeAdjustWithErrReport(uint32_t calHandle, tCalFunction calFunction, double value, double* resultValue,
                                        double* asFoundGainError, double* asFoundOffsetError,
                                        HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, kNoErrorEntry, KAPIFieldNodeAdjustWithErrorReporting,
                           CalHandle(calHandle), CalFunction{calFunction}, Value{"value", value},
                           Out<double>{nullptr, resultValue}, AsFound{"*asFoundGainError", asFoundGainError},
                           AsFound{"*asFoundOffsetError", asFoundOffsetError});
}

} // namespace nVDWBAI100
