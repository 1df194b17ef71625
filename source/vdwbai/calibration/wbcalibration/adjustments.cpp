// Adjustments of analog-input gains, of four device families against a reference voltage, and of a Qtm counter's
// timebase. The gain adjustments share one framework procedure, which each tells which module it calibrates.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/adjustments.h>

#include <korvo/calibrationProcedures.h>

namespace nVDWBAI100 {
namespace {

// Shared body of the three exports below. The caller hands in its own `__func__` as the trace
// name, since `__func__` evaluated here would put "adjustGain" in the trace instead of the export
// that was called.
int32_t adjustGain(const char* traceName, tCalFunction function, uint32_t calHandle,
                   HostStringInput physicalChannelNames, double gain, double refInputValue, HostStringHandle errorText)
{
    // The arguments stand in the order in which the framework procedure takes them, so the
    // calibration function comes last. `Given` passes it on without a trace entry, while the gain
    // and the reference value are both traced.
    return callWithoutTask(traceName, errorText, aiChanGainCalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"gain", gain}, Value{"refInputValue", refInputValue},
                           Given{function});
}

} // namespace

// With a gain of 10 and a reference of 0.5, the framework receives the handle, the trimmed
// channels, 10, 0.5 and then 12568; the trace shows the same list without 12568.
int32_t Krv7320CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{12568}, calHandle, physicalChannelNames, gain, refInputValue, errorText);
}

int32_t Krv7322CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText)
{
    // This number is all that sets the export apart from its two neighbours. Their signatures are
    // the same, so a number copied from one of them would still compile and would select another
    // module's routine.
    return adjustGain(__func__, tCalFunction{12569}, calHandle, physicalChannelNames, gain, refInputValue, errorText);
}

int32_t Krv7324CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double gain, double refInputValue,
                         HostStringHandle errorText)
{
    return adjustGain(__func__, tCalFunction{12570}, calHandle, physicalChannelNames, gain, refInputValue, errorText);
}

// Does not use `adjustGain`: it takes a filter frequency and a track-and-hold flag in place of a
// gain, and has a framework function of its own that needs no calibration function.
int32_t Krv7310CalAdjust(uint32_t calHandle, HostStringInput physicalChannelNames, double lowPassFreq,
                         HostBoolean trackHoldEnabled, double refInputValue, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, module7310CalAdjust, CalHandle(calHandle),
                           Channels(physicalChannelNames), Value{"lowPassFreq", lowPassFreq},
                           Flag("trackHoldEnabled", trackHoldEnabled), Value{"refInputValue", refInputValue});
}

// This and the next three exports name no channels and no gain; the session handle and one voltage
// are all that the framework gets.
int32_t KrvAlderCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIAlderCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvBirchCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIBirchCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvCedarCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPICedarCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

int32_t KrvLarchCalAdjust(uint32_t calHandle, double referenceVoltage, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPILarchCalAdjust, CalHandle(calHandle),
                           Value{"referenceVoltage", referenceVoltage});
}

// The reference is a frequency here, not a voltage, although the shape of the call is the same as
// that of the four above.
int32_t KrvAdjustQtmTimebaseCal(uint32_t calHandle, double referenceFrequency, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIQtmCalTimebaseAdjust, CalHandle(calHandle),
                           Value{"referenceFrequency", referenceFrequency});
}

} // namespace nVDWBAI100
