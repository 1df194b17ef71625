// The scale creators: four kinds in three generations. The oldest know no application, the next put the scale into
// the application's store, and the newest also take units and give back the name of the scale.
#include "channels/wbcreateScale/scaleName.h"

#include "frame/host/nWBConvert/strings.h"

#include <vdwbai/scales.h>

#include <korvo/scales.h>

namespace nVDWBAI100 {
namespace {

using tValues = HostArrayInput<double>;

/// The units of the newest generation, and the name that it gives back.
struct tScaleUnits {
    tUnitsPreScaled preScaled;
    HostStringInput scaled;
    // Trimmed unless a creator says otherwise; KrvCreateTableScale is the one that does.
    tCleaning scaledCleaning = kTrimmed;
};

/// A creator of an older generation.
template <class Function, class... Kind>
int32_t createScale(const char* traceName, const ScaleName& name, HostStringHandle errorText, Function& function,
                    const Kind&... kind)
{
    // Must precede the framework call, since it owns the status that the call fills and that
    // finish turns into the result.
    tEntryCall call(traceName, errorText);
    call.traceInputs(name, kind...);

    callFramework(function, call.status(), name, kind...);
    return call.finish();
}

/// A creator of the newest generation. The caller gets the plain part of whatever name the framework gave back, also
/// after a failure.
template <class Function, class... Kind>
int32_t createScale(const char* traceName, const ScaleName& name, const tScaleUnits& units,
                    HostStringHandle scaleNameOut, HostStringHandle errorText, Function& function, const Kind&... kind)
{
    // The units are built once and used twice, for the trace and for the call, so both see the
    // same label, attribute and cleaning.
    const Enum preScaled{"preScaledUnits", kPreScaledUnitsAttribute, units.preScaled};
    const Text scaled{"scaledUnits", units.scaled, units.scaledCleaning};
    // Declared before the call object, so it is destroyed after it, and its string is still there
    // when finish traces it.
    tStringOutput nameOut(scaleNameOut);

    tEntryCall call(traceName, errorText);
    call.traceInputs(name, kind..., preScaled, scaled);

    // Receives the name from the framework. The reference type is spelled out in Given so that the
    // framework writes into this very string.
    tWideString madeAs;
    callFramework(function, call.status(), name, kind..., preScaled, scaled, Given<tWideString&>{madeAs});

    // A status apart from that of the call, so that a failed creation does not keep the name from
    // being split and delivered.
    tStatus2 nameStatus;
    tWideString target;
    // madeAs is both the source and the place for the plain part, so the decorated form is gone
    // afterwards. The target that was split off is not used.
    splitDecoratedName(madeAs, target, madeAs, nameStatus);
    if (nameStatus.isNotFatal()) {
        nameOut.write(madeAs, nameStatus);
    }
    // Not an else of the test above, because write can fail too. If the split succeeds and the
    // write then fails, the first test has passed and this one still empties the output. A failure
    // of the creation alone does not, as only nameStatus is asked.
    if (nameStatus.isFatal()) {
        clearHostString(nameOut.variable());
    }
    // Merged only now, after the decisions about the output, so that finish reports a trouble with
    // the name as well.
    mergeStatus(call.status(), nameStatus);
    return call.finish(Text{"scaleNameOut", nameOut.get()});
}

// Names the application's store for the two generations that take an application. The first member
// is true whatever the pointer holds, so a NULL application is still passed on as an application
// target and is not replaced by kDefaultStore here.
constexpr tScaleTarget storeOf(const HostApplicationRef* application)
{
    return {true, application};
}

} // namespace

int32_t KrvCreateLinScale(const HostApplicationRef* application, HostStringInput scaleName, double slope,
                          double yIntercept, tUnitsPreScaled preScaledUnits, HostStringInput scaledUnits,
                          HostStringHandle scaleNameOut, HostStringHandle errorText)
{
    // The braced units in third place select the overload that gives a name back; the older
    // creators have errorText there and so get the other one. The framework sees the name, slope,
    // yIntercept, both units, the returned name and the status.
    return createScale(__func__, {storeOf(application), scaleName}, {preScaledUnits, scaledUnits}, scaleNameOut,
                       errorText, KAPICreateLinScale, Value{"slope", slope}, Value{"yIntercept", yIntercept});
}

// The engineering limits come before the raw ones, whereas the table creators take the raw values
// first. All four are doubles, so a wrong order would compile.
int32_t KrvCreateMapScale(const HostApplicationRef* application, HostStringInput scaleName, double engMin,
                          double engMax, double rawMin, double rawMax, tUnitsPreScaled preScaledUnits,
                          HostStringInput scaledUnits, HostStringHandle scaleNameOut, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, {preScaledUnits, scaledUnits}, scaleNameOut,
                       errorText, KAPICreateMapScale, Value{"engMin", engMin}, Value{"engMax", engMax},
                       Value{"rawMin", rawMin}, Value{"rawMax", rawMax});
}

// Both coefficient lists have the same type, and forward comes first in the signature, the trace
// and the call. Neither is computed from the other here.
int32_t KrvCreatePolynomialScale(const HostApplicationRef* application, HostStringInput scaleName,
                                 tValues forwardCoeffs, tValues reverseCoeffs, tUnitsPreScaled preScaledUnits,
                                 HostStringInput scaledUnits, HostStringHandle scaleNameOut, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, {preScaledUnits, scaledUnits}, scaleNameOut,
                       errorText, KAPICreatePolynomialScale, Array{"forwardCoeffs", forwardCoeffs},
                       Array{"reverseCoeffs", reverseCoeffs});
}

int32_t KrvCreateTableScale(const HostApplicationRef* application, HostStringInput scaleName, tValues rawValues,
                            tValues engValues, tUnitsPreScaled preScaledUnits, HostStringInput scaledUnits,
                            HostStringHandle scaleNameOut, HostStringHandle errorText)
{
    // The scaled units are passed as they are, without the trimming that the other three creators
    // of this generation get by default. Dropping the third member of the braces would bring the
    // trimming back.
    return createScale(__func__, {storeOf(application), scaleName}, {preScaledUnits, scaledUnits, kAsItIs},
                       scaleNameOut, errorText, KAPICreateTableScale, Array{"rawValues", rawValues},
                       Array{"engValues", engValues});
}

// Shares its framework function with KrvCreateScaleLinear below; the two differ only in the store
// that goes with the name. The same holds for the other three pairs.
int32_t KrvCreateScaleLinear110(const HostApplicationRef* application, HostStringInput scaleName, double slope,
                                double yIntercept, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, errorText, KAPICreateScaleLinear,
                       Value{"slope", slope}, Value{"yIntercept", yIntercept});
}

int32_t KrvCreateScaleMapRanges110(const HostApplicationRef* application, HostStringInput scaleName, double engMin,
                                   double engMax, double rawMin, double rawMax, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, errorText, KAPICreateScaleMapRanges,
                       Value{"engMin", engMin}, Value{"engMax", engMax}, Value{"rawMin", rawMin},
                       Value{"rawMax", rawMax});
}

int32_t KrvCreateScalePolynomial110(const HostApplicationRef* application, HostStringInput scaleName,
                                    tValues forwardCoeffs, tValues reverseCoeffs, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, errorText, KAPICreateScalePolynomial,
                       Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs});
}

int32_t KrvCreateScaleTable110(const HostApplicationRef* application, HostStringInput scaleName, tValues rawValues,
                               tValues engValues, HostStringHandle errorText)
{
    return createScale(__func__, {storeOf(application), scaleName}, errorText, KAPICreateScaleTable,
                       Array{"rawValues", rawValues}, Array{"engValues", engValues});
}

// From here on the creators take no application, so the name is paired with kDefaultStore in place
// of storeOf.
int32_t KrvCreateScaleLinear(HostStringInput scaleName, double slope, double yIntercept, HostStringHandle errorText)
{
    return createScale(__func__, {kDefaultStore, scaleName}, errorText, KAPICreateScaleLinear, Value{"slope", slope},
                       Value{"yIntercept", yIntercept});
}

int32_t KrvCreateScaleMapRanges(HostStringInput scaleName, double engMin, double engMax, double rawMin, double rawMax,
                                HostStringHandle errorText)
{
    return createScale(__func__, {kDefaultStore, scaleName}, errorText, KAPICreateScaleMapRanges,
                       Value{"engMin", engMin}, Value{"engMax", engMax}, Value{"rawMin", rawMin},
                       Value{"rawMax", rawMax});
}

int32_t KrvCreateScalePolynomial(HostStringInput scaleName, tValues forwardCoeffs, tValues reverseCoeffs,
                                 HostStringHandle errorText)
{
    return createScale(__func__, {kDefaultStore, scaleName}, errorText, KAPICreateScalePolynomial,
                       Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs});
}

// Takes neither units nor a handle for the name, so the caller learns the outcome only from the
// result and the error text.
int32_t KrvCreateScaleTable(HostStringInput scaleName, tValues rawValues, tValues engValues, HostStringHandle errorText)
{
    return createScale(__func__, {kDefaultStore, scaleName}, errorText, KAPICreateScaleTable,
                       Array{"rawValues", rawValues}, Array{"engValues", engValues});
}

} // namespace nVDWBAI100
