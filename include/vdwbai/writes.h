// Writing samples.
//
// - `timeout` is in seconds. `autoStart` starts the task with the write when it is not running.
// - `numSamplesWritten` receives the samples written per channel, also after a failure. It must not be NULL.
// - An array that is NULL or has no block holds no samples. Two dimensions are [channel][sample].
// - Wirebench's abort button ends a write of two or more samples per channel, unless it writes one sample at a time
//   or is a counter's.
#pragma once

#include <vdwbai/types.h>

#include <korvo/scaling.h>
#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

using nVDMSRL100::tCounterDutyCycleAndFrequencyF64;
using nVDMSRL100::tCounterHighAndLowTicks;
using nVDMSRL100::tCounterHighAndLowTimesF64;

template <class Data>
using tWrite = int32_t(tTask* task, double timeout, HostBoolean autoStart, Data data, uint32_t* numSamplesWritten,
                       HostStringHandle errorText);
template <class T, int Dimensions = 1>
using tArrayWrite = tWrite<HostArrayInput<T, Dimensions>>;

extern "C" {

// The device's bytes in its own layout: a whole number of scans of all channels.

tArrayWrite<int8_t> KrvWriteRawI8Array;
tArrayWrite<uint8_t> KrvWriteRawU8Array;
tArrayWrite<int16_t> KrvWriteRawI16Array;
tArrayWrite<uint16_t> KrvWriteRawU16Array;
tArrayWrite<int32_t> KrvWriteRawI32Array;
tArrayWrite<uint32_t> KrvWriteRawU32Array;

// Analog samples, scaled and unscaled.

tArrayWrite<double, 2> KrvWriteNChanNSamp2DF64;
tArrayWrite<int16_t, 2> KrvWriteNChanNSamp2DI16Unscaled;
tArrayWrite<int32_t, 2> KrvWriteNChanNSamp2DI32Unscaled;

// Digital ports, a value for each.

tArrayWrite<uint8_t, 2> KrvWriteNChanNSamp2DU8Port;
tArrayWrite<uint16_t, 2> KrvWriteNChanNSamp2DU16Port;
tArrayWrite<uint32_t, 2> KrvWriteNChanNSamp2DU32Port;

// Analog and digital waveforms, one for each channel, all of the same length. The array must exist.

tWrite<iHostWaveformArray*> KrvWriteNChanNSamp1DWfm;
tWrite<iHostWaveformArray*> KrvWriteNChanNSamp1DDigWfm;

// One sample for each channel, none for an empty array. A value given by pointer must not be NULL.

tWrite<const double*> KrvWrite1Chan1SampF64;
tArrayWrite<double> KrvWriteNChan1Samp1DF64;

// Digital lines, a Boolean for each line: of one channel of one line, of one channel of as many lines as the array
// holds, of one line for each channel, and [channel][line].

tWrite<const HostBoolean*> KrvWrite1Chan1Samp1LineBool;
tArrayWrite<HostBoolean> KrvWrite1Chan1SampNLine1DBool;
tArrayWrite<HostBoolean> KrvWriteNChan1Samp1Line1DBool;
tArrayWrite<HostBoolean, 2> KrvWriteNChan1SampNLine2DBool;

// Digital ports, a value for each.

tWrite<const uint8_t*> KrvWrite1Chan1SampU8Port;
tArrayWrite<uint8_t> KrvWriteNChan1Samp1DU8Port;
tWrite<const uint16_t*> KrvWrite1Chan1SampU16Port;
tArrayWrite<uint16_t> KrvWriteNChan1Samp1DU16Port;
tWrite<const uint32_t*> KrvWrite1Chan1SampU32Port;
tArrayWrite<uint32_t> KrvWriteNChan1Samp1DU32Port;

// Analog and digital waveforms of one sample each, or of none. A longer one is refused.

tWrite<iHostWaveformArray*> KrvWriteNChan1Samp1DWfm;
tWrite<iHostWaveformArray*> KrvWriteNChan1Samp1DDigWfm;

// Counter outputs, a pulse at a time. One pulse of one channel is given as its two measurements; an array holds whole
// pulses, a pulse for each channel or all of one channel's, and a frequency's pulse has its duty cycle first.

int32_t KrvWrite1Chan1SampCtrFreq(tTask* task, double timeout, HostBoolean autoStart, double frequency,
                                  double dutyCycle, uint32_t* numSamplesWritten, HostStringHandle errorText);
int32_t KrvWrite1Chan1SampCtrTime(tTask* task, double timeout, HostBoolean autoStart, double highTime, double lowTime,
                                  uint32_t* numSamplesWritten, HostStringHandle errorText);
int32_t KrvWrite1Chan1SampCtrTicks(tTask* task, double timeout, HostBoolean autoStart, uint32_t highTicks,
                                   uint32_t lowTicks, uint32_t* numSamplesWritten, HostStringHandle errorText);
tArrayWrite<tCounterDutyCycleAndFrequencyF64> KrvWriteNChan1SampCtrFreq;
tArrayWrite<tCounterHighAndLowTimesF64> KrvWriteNChan1SampCtrTime;
tArrayWrite<tCounterHighAndLowTicks<uint32_t>> KrvWriteNChan1SampCtrTicks;
tArrayWrite<tCounterDutyCycleAndFrequencyF64> KrvWrite1ChanNSampCtrFreq;
tArrayWrite<tCounterHighAndLowTimesF64> KrvWrite1ChanNSampCtrTime;
tArrayWrite<tCounterHighAndLowTicks<uint32_t>> KrvWrite1ChanNSampCtrTicks;
}
} // namespace nVDWBAI100
