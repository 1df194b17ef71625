// Counter inputs: one creator for each kind of measurement. The trace names the physical channel "counter".
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {
namespace {

// Every creator below puts this constant last in its request, so one edit here changes the label
// for all of them. It affects the label alone: the counter argument still fills the same place in
// the request that physicalChannel fills in the analog creators.
constexpr tChannelTexts kCounter{.physicalChannelLabel = "counter"};

} // namespace

// measMethod, measTime and divisor go along together whatever the method is; no value is dropped
// or chosen according to the method here. The host therefore has to fill all three on each call.
int32_t KrvCreateCIFreqChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                            HostStringInput nameToAssign, double minVal, double maxVal, tFrequencyUnits units,
                            tEdge startingEdge, tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                            HostStringInput customScaleName, HostStringHandle channelNamesOut,
                            HostStringHandle errorText)
{
    // The eight descriptors keep the order of the signature from minVal to customScaleName. Each
    // label repeats its parameter's name as plain text, so renaming a parameter does not rename
    // its label.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIFreqChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kFrequencyMeasurementUnitsAttribute, units},
                         Enum{"startingEdge", kFrequencyStartingEdgeAttribute, startingEdge},
                         Enum{"measMethod", kFrequencyMeasurementMethodAttribute, measMethod},
                         Value{"measTime", measTime}, Value{"divisor", divisor},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// The same shape as the frequency creator, but with time units and the period attributes.
// measMethod has the type tCounterFrequencyMethod in both, so a frequency attribute left in after
// copying would still compile.
int32_t KrvCreateCIPeriodChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                              HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                              tEdge startingEdge, tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                              HostStringInput customScaleName, HostStringHandle channelNamesOut,
                              HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIPeriodChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kPeriodUnitsAttribute, units},
                         Enum{"startingEdge", kPeriodStartingEdgeAttribute, startingEdge},
                         Enum{"measMethod", kPeriodMeasurementMethodAttribute, measMethod}, Value{"measTime", measTime},
                         Value{"divisor", divisor}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Takes no range, units or custom scale name. A helper that put minVal and maxVal first for all
// counter inputs, as createBridgeSensor does for bridges, would not fit this creator, the two
// encoders or the GPS timestamp.
int32_t KrvCreateCICountEdgesChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEdge edge, uint32_t initialCount,
                                  tCountDirection countDirection, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCICountEdgesChan, Enum{"edge", kCountEdgesActiveEdgeAttribute, edge},
                         Value{"initialCount", initialCount},
                         Enum{"countDirection", kCountEdgesDirectionAttribute, countDirection});
}

// The limits bear the names minFreq and maxFreq, where the other creators with a range say minVal
// and maxVal, and no units argument goes with them. A shared helper for the range would have to
// keep these labels.
int32_t KrvCreateCIDutyCycleChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minFreq, double maxFreq, tEdge startingEdge,
                                 HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIDutyCycleChan, Value{"minFreq", minFreq}, Value{"maxFreq", maxFreq},
                         Enum{"startingEdge", kDutyCycleStartingEdgeAttribute, startingEdge},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateCIPulseWidthChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  tEdge startingEdge, HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    // tTimeUnits serves six creators here: period, pulse width, semi-period, two-edge separation,
    // GPS timestamp and pulse time. Each pairs it with a units attribute of its own, and since the
    // type is the same, a wrong pairing is not caught by the compiler.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIPulseWidthChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kPulseWidthUnitsAttribute, units},
                         Enum{"startingEdge", kPulseWidthStartingEdgeAttribute, startingEdge},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Unlike the pulse width creator it has no startingEdge, so the host sets just the range, the
// units and the scale name.
int32_t KrvCreateCISemiPeriodChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                  HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCISemiPeriodChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kSemiPeriodUnitsAttribute, units},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateCITwoEdgeSepChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                  tEdge firstEdge, tEdge secondEdge, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // firstEdge and secondEdge have the same type, so their attributes and order are what keep
    // them apart. If the first edge is rising and the second falling, the rising value has to go
    // under kTwoEdgeSeparationFirstEdgeAttribute; with the two arguments exchanged, the code would
    // compile and describe the opposite interval.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCITwoEdgeSepChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kTwoEdgeSeparationUnitsAttribute, units},
                         Enum{"firstEdge", kTwoEdgeSeparationFirstEdgeAttribute, firstEdge},
                         Enum{"secondEdge", kTwoEdgeSeparationSecondEdgeAttribute, secondEdge},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateCILinEncoderChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEncoderType decodingType, uint32_t ZidxEnable,
                                  double ZidxVal, tEncoderZIndexPhase ZidxPhase, tLengthUnits units,
                                  double distPerPulse, double initialPos, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The Z index value and phase are sent even when the index is off: with ZidxEnable 0 and
    // ZidxVal 5.0, createChannel still receives the 5.0 and the phase. ZidxEnable is wrapped as a
    // Flag, although its type, uint32_t, is one that other creators wrap as a Value.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCILinEncoderChan, Enum{"decodingType", kEncoderDecodingTypeAttribute, decodingType},
                         Flag("ZidxEnable", ZidxEnable), Value{"ZidxVal", ZidxVal},
                         Enum{"ZidxPhase", kEncoderZIndexPhaseAttribute, ZidxPhase},
                         Enum{"units", kLinearEncoderUnitsAttribute, units}, Value{"distPerPulse", distPerPulse},
                         Value{"initialPos", initialPos}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Mirrors the linear encoder with a count in place of a distance. pulsesPerRev is a uint32_t, so
// it can hold 1024 but not 1024.5, whereas distPerPulse is a double and may be a fraction.
int32_t KrvCreateCIAngEncoderChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, tEncoderType decodingType, uint32_t ZidxEnable,
                                  double ZidxVal, tEncoderZIndexPhase ZidxPhase, tAngleUnits units,
                                  uint32_t pulsesPerRev, double initialAngle, HostStringInput customScaleName,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The decoding type and the Z index phase use the same attributes as in the linear encoder,
    // while units has its own. A change to the handling of kEncoderDecodingTypeAttribute also
    // reaches the two velocity creators below.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIAngEncoderChan, Enum{"decodingType", kEncoderDecodingTypeAttribute, decodingType},
                         Flag("ZidxEnable", ZidxEnable), Value{"ZidxVal", ZidxVal},
                         Enum{"ZidxPhase", kEncoderZIndexPhaseAttribute, ZidxPhase},
                         Enum{"units", kAngularEncoderUnitsAttribute, units}, Value{"pulsesPerRev", pulsesPerRev},
                         Value{"initialAngle", initialAngle}, Text{"customScaleName", customScaleName, kTrimmed});
}

// Joins a range, as in the frequency creator, to the decoding type of the encoders, but has no Z
// index and no initial position: velocity needs no starting point. The range comes ahead of
// decodingType, both here and in the descriptor list.
int32_t KrvCreateCILinVelocityChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                   HostStringInput nameToAssign, double minVal, double maxVal,
                                   tEncoderType decodingType, tVelocityUnits units, double distPerPulse,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCILinVelocityChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"decodingType", kEncoderDecodingTypeAttribute, decodingType},
                         Enum{"units", kLinearVelocityUnitsAttribute, units}, Value{"distPerPulse", distPerPulse},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateCIAngVelocityChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                   HostStringInput nameToAssign, double minVal, double maxVal,
                                   tEncoderType decodingType, tAngularVelocityUnits units, uint32_t pulsesPerRev,
                                   HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                   HostStringHandle errorText)
{
    // Differs from the linear velocity list in the units entry and in the one after it, where a
    // whole number of pulses per revolution replaces the distance per pulse. Those two entries and
    // the KAPI function belong together, so they have to be changed as a set.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIAngVelocityChan, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"decodingType", kEncoderDecodingTypeAttribute, decodingType},
                         Enum{"units", kAngularVelocityUnitsAttribute, units}, Value{"pulsesPerRev", pulsesPerRev},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

int32_t KrvCreateCIGPSTimestampChan(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                    HostStringInput nameToAssign, tTimeUnits units, tGpsSignalType syncMethod,
                                    HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                    HostStringHandle errorText)
{
    // With no range to send, the units entry comes first, directly after the function. syncMethod
    // follows under its own attribute, and the scale name closes the list, as in the other
    // creators that take one.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIGPSTimestampChan, Enum{"units", kGpsTimestampUnitsAttribute, units},
                         Enum{"syncMethod", kGpsSyncMethodAttribute, syncMethod},
                         Text{"customScaleName", customScaleName, kTrimmed});
}

// Takes the same tFrequencyUnits as KrvCreateCIFreqChan but sends them under
// kPulseFrequencyUnitsAttribute, so the two attributes are not interchangeable. None of the three
// pulse creators takes a custom scale name, so their lists hold no Text.
int32_t KrvCreateCIPulseChanFreq(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minVal, double maxVal, tFrequencyUnits units,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIPulseChanFreq, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kPulseFrequencyUnitsAttribute, units});
}

// The time form differs from the frequency form in the KAPI function, the units type and the units
// attribute. All three have to agree, since the rest of the two bodies is the same.
int32_t KrvCreateCIPulseChanTime(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, double minVal, double maxVal, tTimeUnits units,
                                 HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIPulseChanTime, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                         Enum{"units", kPulseTimeUnitsAttribute, units});
}

// The form in ticks has no units argument. It takes a source terminal instead, placed ahead of the
// range, and minVal and maxVal stay doubles although they count ticks.
int32_t KrvCreateCIPulseChanTicks(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, HostStringInput sourceTerminal, double minVal,
                                  double maxVal, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // sourceTerminal is wrapped as a SingleName, which carries an attribute ID, whereas the Text
    // entries in this file carry none. It has to stay ahead of minVal, because the descriptors are
    // handed to createChannel in the order written.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCIPulseChanTicks,
                         SingleName{"sourceTerminal", kPulseTicksSourceTerminalAttribute, sourceTerminal},
                         Value{"minVal", minVal}, Value{"maxVal", maxVal});
}

} // namespace nVDWBAI100
