// The calibration procedures of Brix modules, and the adjustment of a Maple device. A module's procedures share a
// few framework functions, each told by a fixed calibration function which model's routine to run; the caller never
// chooses it and the trace never shows it, nor the gain that three setups fix.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/brix.h>

#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

/// Names the range of the 3522 module's outputs for the trace.
constexpr tAttributeID kBrix3522RangeAttribute{10609};

// First half of a module's procedure: it names the channels and the gain for the session. The
// second half, `adjustGain`, is a separate export call with the same handle.
int32_t setUpGain(const char* traceName, tCalFunction function, uint32_t calHandle,
                  HostStringInput physicalChannelNames, double gain, HostStringHandle errorText)
{
    return callWithoutTask(traceName, errorText, brixAIChanGainCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"gain", gain}, Given{function});
}

/// The same at the model's own gain, which is not traced.
int32_t setUpFixedGain(const char* traceName, tCalFunction function, double gain, uint32_t calHandle,
                       HostStringInput physicalChannelNames, HostStringHandle errorText)
{
    // The gain keeps the place it has in `setUpGain`, so the framework gets the same list of
    // arguments from both helpers. Only the wrapper differs: `Given` leaves the gain out of the
    // trace, because the caller did not supply it.
    return callWithoutTask(traceName, errorText, brixAIChanGainCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Given{gain}, Given{function});
}

// Takes neither channels nor a gain. Those are given only to the setup, so the session handle is
// what ties this call to the setup made before it.
int32_t adjustGain(const char* traceName, tCalFunction function, uint32_t calHandle, double refInputValue,
                   double outputValue, HostStringHandle errorText)
{
    // The reference goes before the module's own output value. Both are doubles, so exchanging
    // them would compile and feed the framework the wrong pair.
    return callWithoutTask(traceName, errorText, brixAIChanGainCalAdjust, CalHandle(calHandle),
                           Value{"refInputValue", refInputValue}, Value{"outputValue", outputValue}, Given{function});
}

} // namespace

// Stands apart from the module procedures: it has no setup here, no channels and no calibration
// function, just the handle and one reference voltage.
int32_t KrvMapleCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIMapleCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

// Setup and adjustment of a model use neighbouring numbers, the setup's first: 13593 here and
// 13594 in the adjustment. The pairs below follow the same rule, which helps when checking or
// adding one.
int32_t KrvBrix3510CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{13593}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3510CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    // A reference of 1.0 and an output value of 1.002 reach the framework as the handle, 1.0,
    // 1.002 and 13594; the trace ends its inputs at 1.002.
    return adjustGain(__func__, tCalFunction{13594}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3514CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText)
{
    // The gain of 100.0 goes right after the calibration function and before the handle, unlike in
    // `setUpGain`, where it follows the channels. A number and a handle convert to each other
    // implicitly, so the order has to be kept with care.
    return setUpFixedGain(__func__, tCalFunction{14664}, 100.0, calHandle, physicalChannelNames, errorText);
}

int32_t KrvBrix3514CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14665}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3512CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText)
{
    // This model's fixed gain is 0.1, a thousandth of the one used for the 3514. The signature
    // offers no gain, so a caller cannot override it.
    return setUpFixedGain(__func__, tCalFunction{14666}, 0.1, calHandle, physicalChannelNames, errorText);
}

int32_t KrvBrix3512CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14667}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3520CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    // The gain comes from the caller and is passed on unchecked by this code; whether the model
    // supports it is for the framework to decide.
    return setUpGain(__func__, tCalFunction{14759}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3520CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14760}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3524CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    // The numbers on either side of this pair, 13594 and 13597, belong to the 3510 and the 3620. A
    // slip by one would therefore compile and select a routine of a different model.
    return setUpGain(__func__, tCalFunction{13595}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3524CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{13596}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3620CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{13597}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3620CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{13598}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3622CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, HostStringHandle errorText)
{
    // The third of the fixed-gain setups, at 42.0. As with the other two, a trace of this call
    // shows the handle and the channels but no gain.
    return setUpFixedGain(__func__, tCalFunction{14761}, 42.0, calHandle, physicalChannelNames, errorText);
}

int32_t KrvBrix3622CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14762}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3610CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    // The pair 14625 and 14626 directly follows the two numbers of the 3522, whose routines set up
    // and adjust outputs, so the numbers do not group the modules by kind.
    return setUpGain(__func__, tCalFunction{14625}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3610CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14626}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3612CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{14627}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3612CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14628}, calHandle, refInputValue, outputValue, errorText);
}

// A step of its own beside the gain pair of the same module. It names its channels itself, because
// it has no setup in the manner of the gain procedures, and it takes the measured current in place
// of a reference and an output value.
int32_t KrvBrix3612CurrentExcitCalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames,
                                         double measuredCurrent, HostStringHandle errorText)
{
    // The routine is 14622, not 14627 or 14628, which belong to the gain procedure of the same
    // module.
    return callWithoutTask(__func__, errorText, brixAIChanCurrentExcitCalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"measuredCurrent", measuredCurrent},
                           Given{tCalFunction{14622}});
}

// Sets up an output rather than an input, so it takes a range and a DAC value in place of a gain.
// The adjustment that follows takes what was measured while that setup was in force.
int32_t KrvBrix3522CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, tBrix3522Range range,
                            uint32_t dacValue, HostStringHandle errorText)
{
    // The range is passed to the framework as a value; the attribute ID serves the trace alone,
    // where it tells which names the values have.
    return callWithoutTask(__func__, errorText, brixAOChanRangeCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Enum{"range", kBrix3522RangeAttribute, range},
                           Value{"dacValue", dacValue}, Given{tCalFunction{14623}});
}

// One measured value is enough here: unlike the input adjustments, it has no reference value
// beside it, and the channels were named in the setup.
int32_t KrvBrix3522CalAdjust(uint32_t calHandle, double measuredOutput, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, brixAOChanRangeCalAdjust, CalHandle(calHandle),
                           Value{"measuredOutput", measuredOutput}, Given{tCalFunction{14624}});
}

int32_t KrvBrix3530CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    // The input modules from here to the 363x go through the shared helpers again, with the
    // caller's gain traced.
    return setUpGain(__func__, tCalFunction{14675}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3530CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14676}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3532CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{14677}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3532CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14678}, calHandle, refInputValue, outputValue, errorText);
}

int32_t KrvBrix3534CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{14679}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix3534CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14680}, calHandle, refInputValue, outputValue, errorText);
}

// Uses the pair 14671 and 14672, which lies below those of the 3530, 3532 and 3534 above, so the
// order of the exports is not the order of the numbers.
int32_t KrvBrix363xCalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double gain,
                            HostStringHandle errorText)
{
    return setUpGain(__func__, tCalFunction{14671}, calHandle, physicalChannelNames, gain, errorText);
}

int32_t KrvBrix363xCalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{14672}, calHandle, refInputValue, outputValue, errorText);
}

// The excitation's voltage and frequency take the place of the gain, so it cannot share
// `setUpGain` and calls a framework function made for these two values.
int32_t KrvBrix3640CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double excitationVoltage,
                            double excitationFreq, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, brixAIChanExcitVoltageFreqCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"excitationVoltage", excitationVoltage},
                           Value{"excitationFreq", excitationFreq}, Given{tCalFunction{14673}});
}

int32_t KrvBrix3640CalAdjust(uint32_t calHandle, double refInputValue, double outputValue, HostStringInput inputCalSrc,
                             HostStringHandle errorText)
{
    // The source text is passed just as the caller wrote it, unlike the channel lists, which are
    // trimmed. Blanks around it therefore reach the framework and must not be there by accident.
    return callWithoutTask(__func__, errorText, brixAIChanExcitVoltageFreqCalAdjust, CalHandle(calHandle),
                           Value{"refInputValue", refInputValue}, Value{"outputValue", outputValue},
                           Text{"inputCalSrc", inputCalSrc, kAsItIs}, Given{tCalFunction{14674}});
}

// Set up by an upper frequency limit in place of a gain. The limit is traced, and the framework
// function is one that takes a frequency.
int32_t KrvBrix3526CalSetup(uint32_t calHandle, HostStringInput physicalChannelNames, double highFreqLimit,
                            HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, brixAIChanFreqCalSetup, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"highFreqLimit", highFreqLimit},
                           Given{tCalFunction{14669}});
}

int32_t KrvBrix3526CalAdjust(uint32_t calHandle, double refInputValue, double measuredOutput,
                             HostStringHandle errorText)
{
    // Calls the frequency counterpart of the gain adjustment. The second value is traced as
    // "measuredOutput", not "outputValue" as in `adjustGain`, so searches of a trace must use that
    // name.
    return callWithoutTask(__func__, errorText, brixAIChanFreqCalAdjust, CalHandle(calHandle),
                           Value{"refInputValue", refInputValue}, Value{"measuredOutput", measuredOutput},
                           Given{tCalFunction{14670}});
}

} // namespace nVDWBAI100
