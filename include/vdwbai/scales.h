// Custom scales: making them, keeping them in a store and removing them.
//
// A scale's name may carry its store after "::||::", as the framework writes it. Those exports that take `application`
// (which may be NULL) put the scale into the store of that application unless the name carries one. The names are
// trimmed; `author` is not.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// These give back in `scaleNameOut` the name under which the scale was made, without its store.

/// Makes a linear scale: `slope` times the pre-scaled value plus `yIntercept`.
int32_t KrvCreateLinScale(const HostApplicationRef* application, HostStringInput scaleName, double slope,
                          double yIntercept, tUnitsPreScaled preScaledUnits, HostStringInput scaledUnits,
                          HostStringHandle scaleNameOut, HostStringHandle errorText);
/// Makes a scale that maps the raw range linearly onto the engineering range.
int32_t KrvCreateMapScale(const HostApplicationRef* application, HostStringInput scaleName, double engMin,
                          double engMax, double rawMin, double rawMax, tUnitsPreScaled preScaledUnits,
                          HostStringInput scaledUnits, HostStringHandle scaleNameOut, HostStringHandle errorText);
/// Makes a scale from the coefficients of a polynomial and of its inverse.
int32_t KrvCreatePolynomialScale(const HostApplicationRef* application, HostStringInput scaleName,
                                 HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                                 tUnitsPreScaled preScaledUnits, HostStringInput scaledUnits,
                                 HostStringHandle scaleNameOut, HostStringHandle errorText);
/// Makes a scale that interpolates between pairs of raw and engineering values; `scaledUnits` is passed on untrimmed.
int32_t KrvCreateTableScale(const HostApplicationRef* application, HostStringInput scaleName,
                            HostArrayInput<double> rawValues, HostArrayInput<double> engValues,
                            tUnitsPreScaled preScaledUnits, HostStringInput scaledUnits, HostStringHandle scaleNameOut,
                            HostStringHandle errorText);

/// Makes a linear scale: `slope` times the raw value plus `yIntercept`.
int32_t KrvCreateScaleLinear110(const HostApplicationRef* application, HostStringInput scaleName, double slope,
                                double yIntercept, HostStringHandle errorText);
/// Makes a scale that maps the raw range linearly onto the engineering range.
int32_t KrvCreateScaleMapRanges110(const HostApplicationRef* application, HostStringInput scaleName, double engMin,
                                   double engMax, double rawMin, double rawMax, HostStringHandle errorText);
/// Makes a scale from the coefficients of a polynomial and of its inverse.
int32_t KrvCreateScalePolynomial110(const HostApplicationRef* application, HostStringInput scaleName,
                                    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                                    HostStringHandle errorText);
/// Makes a scale that interpolates between pairs of raw and engineering values.
int32_t KrvCreateScaleTable110(const HostApplicationRef* application, HostStringInput scaleName,
                               HostArrayInput<double> rawValues, HostArrayInput<double> engValues,
                               HostStringHandle errorText);

// These hand the name to the framework as it is after trimming.

/// Makes a linear scale: `slope` times the raw value plus `yIntercept`.
int32_t KrvCreateScaleLinear(HostStringInput scaleName, double slope, double yIntercept, HostStringHandle errorText);
/// Makes a scale that maps the raw range linearly onto the engineering range.
int32_t KrvCreateScaleMapRanges(HostStringInput scaleName, double engMin, double engMax, double rawMin, double rawMax,
                                HostStringHandle errorText);
/// Makes a scale from the coefficients of a polynomial and of its inverse.
int32_t KrvCreateScalePolynomial(HostStringInput scaleName, HostArrayInput<double> forwardCoeffs,
                                 HostArrayInput<double> reverseCoeffs, HostStringHandle errorText);
/// Makes a scale that interpolates between pairs of raw and engineering values.
int32_t KrvCreateScaleTable(HostStringInput scaleName, HostArrayInput<double> rawValues,
                            HostArrayInput<double> engValues, HostStringHandle errorText);

// An empty `saveAs` keeps the scale under its own name. The flags are passed on as they are.

/// Keeps the scale in its store under its own name.
int32_t KrvSaveScaleConfig(HostStringInput scaleName, HostStringHandle errorText);
/// Removes the scale from its store.
int32_t KrvDeleteScaleConfig(HostStringInput scaleName, HostStringHandle errorText);
/// Keeps the scale in its store, under `saveAs`, with its author and what users may do with it.
int32_t KrvSaveScale(HostStringInput scaleName, HostStringInput saveAs, HostStringInput author, uint32_t overwriteMode,
                     uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion, HostStringHandle errorText);
/// The same, and says whether the scale is saved from a program.
int32_t KrvSaveScale130(HostStringInput scaleName, HostStringInput saveAs, HostStringInput author,
                        uint32_t overwriteMode, uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                        uint32_t isSavedFromAPI, HostStringHandle errorText);
/// The same, in the store of `application`, and marks the scale as saved from a program.
int32_t KrvSaveScale140(const HostApplicationRef* application, HostStringInput scaleName, HostStringInput saveAs,
                        HostStringInput author, uint32_t overwriteMode, uint32_t allowInteractiveEditing,
                        uint32_t allowInteractiveDeletion, HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
