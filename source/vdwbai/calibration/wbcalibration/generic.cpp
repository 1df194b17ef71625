// The generic calibration procedure: one framework procedure for any device, which the caller steers by the
// channels, a mode and a sub-mode. The library only passes the steps on; the procedure keeps its own state under the
// session's handle.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/generic.h>

#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

/// The modes that the trace names; every other value, passed on all the same, is traced as an empty text.
constexpr tValueName<tCalMode> kCalModeNames[] = {
    {tCalMode{14724}, "CalModeNeg10Vto10V"},
    {tCalMode{14725}, "CalModeNeg60Vto60V"},
    {tCalMode{14726}, "CalModeNeg80mVto80mV"},
    {tCalMode{14727}, "CalModeNeg2500mVto2500mV"},
    {tCalMode{14728}, "CalModeNeg20mAto20mA"},
    {tCalMode{14729}, "CalMode0mAto20mA"},
    {tCalMode{14730}, "CalModeChannelThreeFloating"},
    {tCalMode{14731}, "CalModeWriteToDAC"},
    {tCalMode{14732}, "CalModeActualDACValue"},
    {tCalMode{14733}, "CalModeSingleMode"},
    {tCalMode{14734}, "CalModeSelfCal"},
    {tCalMode{14744}, "CalModeDCEstimation"},
    {tCalMode{14745}, "CalModeACSineWaveGainEstimation"},
    {tCalMode{14746}, "CalModeACSquareWaveGainEstimation"},
    {tCalMode{14748}, "CalModeCalReferenceVoltage"},
    {tCalMode{14749}, "CalModeCalReferenceWaveVoltage"},
    {tCalMode{14763}, "CalModeVPSVoltage"},
    {tCalMode{14764}, "CalModeVPSCurrentLimit"},
    {tCalMode{14765}, "CalModeNeg100mVto100mV"},
    {tCalMode{14766}, "CalModeNeg1Vto1V"},
    {tCalMode{14768}, "CalMode200mVrms"},
    {tCalMode{14769}, "CalMode2Vrms"},
    {tCalMode{14770}, "CalMode20Vrms"},
    {tCalMode{14771}, "CalModeNeg2Ato2A"},
    {tCalMode{14772}, "CalMode0to5Arms"},
    {tCalMode{14773}, "CalMode2Arms"},
    {tCalMode{14774}, "CalMode100ohm"},
    {tCalMode{14775}, "CalMode1kohm"},
    {tCalMode{14776}, "CalMode10kohm"},
    {tCalMode{14777}, "CalMode100kohm"},
    {tCalMode{14778}, "CalMode1Mohm"},
    {tCalMode{14779}, "CalMode10Mohm"},
    {tCalMode{14780}, "CalMode100Mohm"},
    {tCalMode{14781}, "CalModeFuncGenSineOffsetDACNullOffset"},
    {tCalMode{14782}, "CalModeFuncGenSineOffsetDACGain"},
    {tCalMode{14783}, "CalModeFuncGenSineGainDAC"},
    {tCalMode{14784}, "CalModeFuncGenSquareOffsetDACNullOffset"},
    {tCalMode{14785}, "CalModeFuncGenSquareOffsetDACGain"},
    {tCalMode{14786}, "CalModeFuncGenSquareGainDAC"},
    {tCalMode{14787}, "CalModeFuncGenSquareDutyCycleDAC"},
    {tCalMode{14788}, "CalModeFuncGenFMGain"},
    {tCalMode{14789}, "CalModeFuncGenAMGain"},
    {tCalMode{14790}, "CalModeImpedanceAnalyzer64858mohm"},
    {tCalMode{14791}, "CalModeImpedanceAnalyzer9091ohm"},
    {tCalMode{14792}, "CalModeImpedanceAnalyzer100kohm"},
    {tCalMode{14793}, "CalModeImpedanceAnalyzer3Wire"},
    {tCalMode{14814}, "CalModeLeakageCorrection"},
    {tCalMode{14815}, "CalMode0to500mArms"},
    {tCalMode{14817}, "CalModeNeg20Vto20V"},
    {tCalMode{14818}, "CalModeNeg5Vto5V"},
    {tCalMode{14819}, "CalModeNeg2Vto2V"},
    {tCalMode{14820}, "CalModeNeg200mVto200mV"},
    {tCalMode{14821}, "CalModeNeg50mVto50mV"},
    {tCalMode{14822}, "CalModeNeg20mVto20mV"},
    {tCalMode{14827}, "CalModeNeg500mVto500mV"},
    {tCalMode{14830}, "CalModeExternalCalibration"},
    {tCalMode{14841}, "CalModeDCCoupledExternalCalibration"},
};

/// Likewise the sub-modes.
constexpr tValueName<tCalSubMode> kCalSubModeNames[] = {
    {tCalSubMode{14823}, "CalSubModeScope"},
    {tCalSubMode{14824}, "CalSubModeScopeRange"},
    {tCalSubMode{14825}, "CalSubModeOffsetRange"},
    {tCalSubMode{14826}, "CalSubModeCompensationAtten"},
};

/// The setup, in a mode alone and with a sub-mode of it.
constexpr auto& setUpInMode = overloadOf<void(uint32_t, tText, tCalMode, tStatus2&)>(calprSetup);
// The framework function is overloaded, so its bare name could not be passed to `callWithoutTask`,
// which has to deduce one function type. The signature written out here picks the overload with
// the extra sub-mode.
constexpr auto& setUpInSubMode = overloadOf<void(uint32_t, tText, tCalMode, tCalSubMode, tStatus2&)>(calprSetup);

} // namespace

// Setup by channels alone, for a step that needs no mode; it calls a function of its own, not an
// overload of `calprSetup`.
int32_t KrvCALPRPhysicalChannelOnlySetup(uint32_t calHandle, HostStringInput physicalChannelNames,
                                         HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, calprPhysicalChannelOnlySetup, CalHandle(calHandle),
                           Channels(physicalChannelNames));
}

// The mode's number goes to the framework and its name to the trace: 14724 is traced as
// "CalModeNeg10Vto10V". 14747 has no entry in the table, so it is traced as an empty text but
// passed on just the same.
int32_t KrvCALPRSetup(uint32_t calHandle, HostStringInput physicalChannelNames, tCalMode calMode,
                      HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, setUpInMode, CalHandle(calHandle), Channels(physicalChannelNames),
                           NamedValue{"calMode", kCalModeNames, calMode});
}

int32_t KrvCALPRSetup1_10(uint32_t calHandle, HostStringInput physicalChannelNames, tCalMode calMode,
                          tCalSubMode calSubMode, HostStringHandle errorText)
{
    // Mode and sub-mode are looked up in separate tables, and nothing here checks that they belong
    // together. For 14817 with 14824 the trace shows "CalModeNeg20Vto20V" and
    // "CalSubModeScopeRange", and the framework gets the two numbers.
    return callWithoutTask(__func__, errorText, setUpInSubMode, CalHandle(calHandle), Channels(physicalChannelNames),
                           NamedValue{"calMode", kCalModeNames, calMode},
                           NamedValue{"calSubMode", kCalSubModeNames, calSubMode});
}

// Takes nothing but the handle. What is adjusted depends on the state that the earlier steps left
// under that handle, so the setup has to come first.
int32_t KrvCALPRCalAdjust(uint32_t calHandle, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, calprCalAdjust, CalHandle(calHandle));
}

// The same step for a procedure that needs a number from the caller. The value is passed without a
// check of its range, and its meaning depends on the setup in force.
int32_t KrvCALPRCalAdjustUsingValue(uint32_t calHandle, double value, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, calprCalAdjustUsingValue, CalHandle(calHandle), Value{"value", value});
}

// Reads the points that the procedure asks for into the caller's array; it is an output, so it is
// filled after the framework call.
int32_t KrvCALPRCalGetAdjustmentPointsF64(uint32_t calHandle, HostArrayHandle<double> data, HostStringHandle errorText)
{
    // The framework spells this name with a small "f64" but its integer twin with a capital "I32".
    return callWithoutTask(__func__, errorText, calprGetAdjustmentPointsf64, CalHandle(calHandle), Points(data));
}

// The integer form is a separate export because the element type is part of the array handle, and
// it must match what the framework function writes.
int32_t KrvCALPRCalGetAdjustmentPointsI32(uint32_t calHandle, HostArrayHandle<int32_t> data, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, calprGetAdjustmentPointsI32, CalHandle(calHandle), Points(data));
}

// Hands one integer to the running procedure. It is an input, in contrast to the integer points
// above, which are read from the procedure.
int32_t KrvCALPRCalUpdateI32(uint32_t calHandle, int32_t value, HostStringHandle errorText)
{
    // The one call in this group that names its error entry. Without that argument it would trace
    // its error in the default way, like its neighbours, and the trace would change.
    return callWithoutTask(__func__, errorText, kOwnAndCallerTextEntries, calprUpdateI32, CalHandle(calHandle),
                           Value{"value", value});
}

} // namespace nVDWBAI100
