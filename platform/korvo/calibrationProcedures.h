// The steps of the device families' calibration procedures, each inside the session that its first argument names.
// A step reports only through its status, and the queries fill the empty vector that they are given. `channels` is
// one list text.
#pragma once

#include <korvo/calibration.h>
#include <korvo/enumerations.h>

namespace nVDMSAI100 {

using tPoints = tVector<double>;

// Gains, device families and the Qtm timebase.
void aiChanGainCalAdjust(uint32_t calHandle, tText channels, double gain, double refInputValue, tCalFunction function,
                         tStatus2& status);
// All the arithmetic arguments convert into one another, so the compiler cannot catch a slip in
// their order. The switch trackHoldEnabled is a uint32_t between two doubles: a fraction such as
// 0.5 landing there is cut to 0, which counts as off for a zero test.
void module7310CalAdjust(uint32_t calHandle, tText channels, double lowPassFreq, uint32_t trackHoldEnabled,
                         double refInputValue, tStatus2& status);
// The Alder, Birch, Cedar and Larch steps have one and the same signature, and the handle is a
// plain integer. Only the function name picks the family, so a caller has to match it to the
// device that the session was opened for.
void KAPIAlderCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIBirchCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPICedarCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPILarchCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// This has the type of the voltage steps above, yet its double is a frequency. A table of function
// pointers would accept it beside them without complaint.
void KAPIQtmCalTimebaseAdjust(uint32_t calHandle, double referenceFrequency, tStatus2& status);

// Sonic devices.
void getSonic8120CalAdjustmentPoints(uint32_t calHandle, tTerminalConfiguration terminalConfiguration, double gain,
                                     tPoints& points, tStatus2& status);
// The number of arguments separates the two overloads. A call with a handle, an integer, one
// double and a status comes here; one more double selects the overload with coupling and gain.
void adjustSonicAICal(uint32_t calHandle, uint32_t inputsShorted, double referenceVoltage, tStatus2& status);
void adjustSonicAICal(uint32_t calHandle, tCoupling coupling, double gain, double referenceVoltage, tStatus2& status);
// The channel is a number here, not a list text. Each requested voltage is followed at once by the
// actual one, the low pair before the high pair: for requests of -9 and 9 that gave -8.99 and
// 9.01, pass -9, -8.99, 9, 9.01, then the gain setting.
void adjustSonicAOCal(uint32_t calHandle, uint32_t channel, double requestedLowVoltage, double actualLowVoltage,
                      double requestedHighVoltage, double actualHighVoltage, double gainSetting, tStatus2& status);
// Neither the gain nor the terminal configuration is passed here. They are given to
// setupSonic8120Cal under the same handle, so both calls have to use one session and should name
// the same channels.
void adjustSonic8120Cal(uint32_t calHandle, tText channels, double referenceVoltage, tStatus2& status);
void adjustSonic8122Cal(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Takes a gain and an offset in place of a reference voltage, so the caller hands over two
// finished numbers and keeps them in that order.
void adjustSonic8160Cal(uint32_t calHandle, tText channels, double gain, double offset, tStatus2& status);
void adjustSonicTimebaseCal(uint32_t calHandle, double referenceFrequency, tStatus2& status);
/// Sets `calComplete` non-zero once the calibration is complete.
void adjustSonicAOTimebaseCal(uint32_t calHandle, double measuredFrequency, uint32_t& calComplete, tStatus2& status);
void adjustSonicDeviceTimebaseCal(uint32_t calHandle, double referenceFrequency, tStatus2& status);
/// Writes the frequency to expect through the pointer.
void setupSonicAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, tStatus2& status);
// The terminal configuration and gain are also the arguments of getSonic8120CalAdjustmentPoints.
// Use the same pair in both calls, or the points that were queried belong to another setting than
// the one set up here.
void setupSonic8120Cal(uint32_t calHandle, tText channels, tTerminalConfiguration terminalConfiguration, double gain,
                       double outputVoltage, tStatus2& status);
// The mode is a bare int32_t, whereas calprSetup takes a tCalMode. Any integer compiles here, so
// the type gives no help in choosing a valid one.
void setupSonic8130Cal(uint32_t calHandle, tText channels, int32_t calMode, tStatus2& status);

// Strata modules.
void KAPIStrata657xCalSetup(uint32_t calHandle, tText channels, double excitation, tStatus2& status);
// No channel list appears, because the channels and the excitation were named in the setup call.
// The handle is the sole link between the two calls. The double extraValue comes before the
// integer extraSetting; exchanged, they still compile and the fraction is lost.
void KAPIStrata657xCalAdjust(uint32_t calHandle, double referenceVoltage, double extraValue, int32_t extraSetting,
                             tStatus2& status);
// The upper limit comes before the lower one, as in every calibration step with a range, while the
// rosette creator takes minVal first. A range of -10 to 10 is passed as 10, -10.
void KAPIStrata6579CalSetup(uint32_t calHandle, tText channels, int32_t calMode, double rangeMax, double rangeMin,
                            double excitation, tStatus2& status);
void KAPIStrata6579CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Neither a range nor channels can be given, so the handle is all that tells the query which
// setting is meant.
void KAPIStrata6579GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status);
void KAPIStrata6500CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// The 6510, 6512, 6514 and 6516 modules each have the same three functions: a setup with channels
// and range, an adjustment with one reference voltage, and a query for the points. The signatures
// agree across the modules, so a change to one usually concerns its three siblings too.
void KAPIStrata6510CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status);
void KAPIStrata6510CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIStrata6510GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status);
void KAPIStrata6512CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status);
void KAPIStrata6512CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIStrata6512GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status);
void KAPIStrata6514CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status);
void KAPIStrata6514CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIStrata6514GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status);
void KAPIStrata6516CalSetup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, tStatus2& status);
void KAPIStrata6516CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIStrata6516GetAdjustmentPointsF64(uint32_t calHandle, tPoints& points, tStatus2& status);
void KAPIStrata6518CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
void KAPIStrata6520CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// The channels are an argument of the adjustment itself, since no separate setup is declared for
// this module.
void KAPIStrata6590CalAdjust(uint32_t calHandle, tText channels, double referenceVoltage, tStatus2& status);
// Takes a whole vector of reference values in one call instead of one value per call. It is passed
// by const reference and stays the caller's.
void KAPIStrata6594CalAdjust(uint32_t calHandle, tText channels, const tVector<double>& referenceValues,
                             tStatus2& status);
void KAPIStrata6540CalSetup(uint32_t calHandle, tText channels, tUsageTypeAO outputType, double outputValue,
                            tStatus2& status);
void KAPIStrata6540CalAdjust(uint32_t calHandle, tText channels, double referenceValue, tStatus2& status);
// Unlike the queries of the 6510 to 6516 modules, this one is told the output type directly. It
// should be the one given to KAPIStrata6540CalSetup, since nothing in the types ties the two
// together.
void KAPIStrata6540GetAdjustmentPointsF64(uint32_t calHandle, tUsageTypeAO outputType, tPoints& points,
                                          tStatus2& status);

// The generic procedure.
void calprPhysicalChannelOnlySetup(uint32_t calHandle, tText channels, tStatus2& status);
void calprSetup(uint32_t calHandle, tText channels, tCalMode mode, tStatus2& status);
// The sub-mode is what selects this overload; a call without it goes to the shorter one.
void calprSetup(uint32_t calHandle, tText channels, tCalMode mode, tCalSubMode subMode, tStatus2& status);
// Needs no measurement from the caller. When there is one, calprCalAdjustUsingValue carries it, so
// the choice between the two is made by name.
void calprCalAdjust(uint32_t calHandle, tStatus2& status);
void calprCalAdjustUsingValue(uint32_t calHandle, double value, tStatus2& status);
void calprGetAdjustmentPointsf64(uint32_t calHandle, tPoints& points, tStatus2& status);
// The points come as integers here and as doubles from calprGetAdjustmentPointsf64. The vector's
// element type must match exactly, because a vector reference does not convert as a single number
// would.
void calprGetAdjustmentPointsI32(uint32_t calHandle, tVector<int32_t>& points, tStatus2& status);
// A double given as the value is cut to an integer without an error: 2.7 arrives as 2.
void calprUpdateI32(uint32_t calHandle, int32_t value, tStatus2& status);

// Brix modules and the Maple device.
void brixAIChanGainCalSetup(uint32_t calHandle, tText channels, double gain, tCalFunction function, tStatus2& status);
// The channels and gain come from brixAIChanGainCalSetup through the handle, but the function is
// passed again and should agree with the setup's. The reference input precedes the output value.
void brixAIChanGainCalAdjust(uint32_t calHandle, double refInputValue, double outputValue, tCalFunction function,
                             tStatus2& status);
void brixAIChanCurrentExcitCalAdjust(uint32_t calHandle, tText channels, double measuredCurrent, tCalFunction function,
                                     tStatus2& status);
// The DAC value is an unsigned integer, while the adjustment that follows takes the measured
// output as a double. The setup names the channels and range, and the adjustment relies on the
// handle for them.
void brixAOChanRangeCalSetup(uint32_t calHandle, tText channels, tBrix3522Range range, uint32_t dacValue,
                             tCalFunction function, tStatus2& status);
void brixAOChanRangeCalAdjust(uint32_t calHandle, double measuredOutput, tCalFunction function, tStatus2& status);
void brixAIChanExcitVoltageFreqCalSetup(uint32_t calHandle, tText channels, double excitationVoltage,
                                        double excitationFreq, tCalFunction function, tStatus2& status);
// The text here is inputCalSource, not a channel list. Both have the type tText, so a channel list
// put here by mistake would compile.
void brixAIChanExcitVoltageFreqCalAdjust(uint32_t calHandle, double refInputValue, double outputValue,
                                         tText inputCalSource, tCalFunction function, tStatus2& status);
void brixAIChanFreqCalSetup(uint32_t calHandle, tText channels, double highFreqLimit, tCalFunction function,
                            tStatus2& status);
void brixAIChanFreqCalAdjust(uint32_t calHandle, double refInputValue, double measuredOutput, tCalFunction function,
                             tStatus2& status);
void KAPIMapleCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);

// Rowan modules.
void KAPIRowanGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tPoints& points, tStatus2& status);
void KAPIRowanGetAdjustmentPointsI32(uint32_t calHandle, tCalFunction function, tVector<int32_t>& points,
                                     tStatus2& status);
// The Rowan queries carry their extra argument in the function name instead of being overloads.
// The calibration function is second in each, and this one adds a range with its maximum first.
void KAPIRowanGetAdjustmentPointsF64WithRange(uint32_t calHandle, tCalFunction function, double rangeMax,
                                              double rangeMin, tPoints& points, tStatus2& status);
void KAPIRowanGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels,
                                                         tPoints& points, tStatus2& status);
void KAPIRowanGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, tCalFunction function, tCoupling coupling,
                                                 tPoints& points, tStatus2& status);
void KAPIRowanAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, double value,
                                     tStatus2& status);
void KAPIRowanAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, tCalFunction function, tText channels,
                                                       tTerminalConfiguration terminalConfiguration, double value,
                                                       tStatus2& status);
// Three doubles stand side by side: maximum, minimum, then the value. Adjusting with 4.5 in a
// range of -5 to 5 is passed as 5, -5, 4.5.
void KAPIRowanAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function, tText channels,
                                              double rangeMax, double rangeMin, double value, tStatus2& status);
// A frequency and an amplitude take the place of the single value, in that order.
void KAPIRowanAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, tCalFunction function, tText channels,
                                                 double frequency, double amplitude, tStatus2& status);
void KAPIRowanAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, tCalFunction function, tText channels,
                                                    tCoupling coupling, double value, tStatus2& status);
// An offset adjustment takes no value, which sets it apart from KAPIRowanAdjustPhysicalChannels;
// the variant below adds just the range.
void KAPIRowanOffsetAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, tStatus2& status);
void KAPIRowanOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function, tText channels,
                                                    double rangeMax, double rangeMin, tStatus2& status);
// The setup code is an integer. A setup quantity with a fraction belongs in KAPIRowanCalSetupF64,
// which has the same shape with a double.
void KAPIRowanWriteSetupCodeToPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, int32_t value,
                                               tStatus2& status);
void KAPIRowanCalSetupF64(uint32_t calHandle, tCalFunction function, tText channels, double value, tStatus2& status);
void KAPI2640Setup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, int32_t measType,
                   tStatus2& status);
// Differs from KAPI2640Setup by the trailing bridgeConfig. Both it and measType are bare int32_t,
// so an exchange of the two compiles; no calibration function is passed to either setup.
void KAPI2642Setup(uint32_t calHandle, tText channels, double rangeMax, double rangeMin, int32_t measType,
                   int32_t bridgeConfig, tStatus2& status);

// FieldNode devices.
void KAPIFieldNodeCalRangeSetup(uint32_t calHandle, tCalFunction function, double rangeMax, double rangeMin,
                                tStatus2& status);
// Names its channels, while the range setup above takes none and leaves the handle to say what it
// applies to.
void KAPIFieldNodeCalBridgeSetup(uint32_t calHandle, tCalFunction function, tText channels, int32_t bridgeConfig,
                                 double excitationValue, tStatus2& status);
void KAPIFieldNodeGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tPoints& points, tStatus2& status);
void KAPIFieldNodeAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, tText channels, double value,
                                         tStatus2& status);
/// Writes its result and the as-found gain and offset errors through the three pointers.
void KAPIFieldNodeAdjustWithErrorReporting(uint32_t calHandle, tCalFunction function, double value, double* resultValue,
                                           double* asFoundGainError, double* asFoundOffsetError, tStatus2& status);

} // namespace nVDMSAI100
