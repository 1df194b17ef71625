// Custom scales.
#pragma once

#include <korvo/containers.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

/// Writes `reverseOrder` + 1 coefficients, or `forwardCount` of them when the order is -1.
void calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double minX, double maxX, int32_t points,
                               int32_t reverseOrder, double* reverse, tStatus2& status);

} // namespace nVDMSAI100

namespace nVDMSAI100 {

using nVDKVXA100::tUnitsPreScaled;

// Creating a custom scale. A name may carry the store of the scale after "::||::"; one without goes to the default
// store. Those that take units give back the name under which the scale was made.
void KAPICreateLinScale(const tWideString& name, double slope, double yIntercept, tUnitsPreScaled preScaledUnits,
                        const tWideString& scaledUnits, tWideString& nameOut, tStatus2& status);
void KAPICreateMapScale(const tWideString& name, double engMin, double engMax, double rawMin, double rawMax,
                        tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits, tWideString& nameOut,
                        tStatus2& status);
void KAPICreatePolynomialScale(const tWideString& name, const tVector<double>& forward, const tVector<double>& reverse,
                               tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits, tWideString& nameOut,
                               tStatus2& status);
void KAPICreateTableScale(const tWideString& name, const tVector<double>& raw, const tVector<double>& engineering,
                          tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits, tWideString& nameOut,
                          tStatus2& status);
void KAPICreateScaleLinear(const tWideString& name, double slope, double yIntercept, tStatus2& status);
void KAPICreateScaleMapRanges(const tWideString& name, double engMin, double engMax, double rawMin, double rawMax,
                              tStatus2& status);
void KAPICreateScalePolynomial(const tWideString& name, const tVector<double>& forward, const tVector<double>& reverse,
                               tStatus2& status);
void KAPICreateScaleTable(const tWideString& name, const tVector<double>& raw, const tVector<double>& engineering,
                          tStatus2& status);

// Keeping and removing a scale. An empty save-as name keeps the scale under its own.
void KAPISaveScaleConfig(const tWideString& name, tStatus2& status);
void KAPIDeleteScaleConfig(const tWideString& name, tStatus2& status);
void KAPISaveScale(const tWideString& name, tWideString& saveAs, const tWideString& author, uint32_t overwrite,
                   uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, tStatus2& status);
void KAPISaveScale(const tWideString& name, tWideString& saveAs, const tWideString& author, uint32_t overwrite,
                   uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, uint32_t isSavedFromAPI,
                   tStatus2& status);

} // namespace nVDMSAI100
