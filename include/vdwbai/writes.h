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

/// Writes the device's bytes, given as signed 8-bit elements.
tArrayWrite<int8_t> KrvWriteRawI8Array;
/// Writes the device's bytes, given as unsigned 8-bit elements.
tArrayWrite<uint8_t> KrvWriteRawU8Array;
/// Writes the device's bytes, given as signed 16-bit elements.
tArrayWrite<int16_t> KrvWriteRawI16Array;
/// Writes the device's bytes, given as unsigned 16-bit elements.
tArrayWrite<uint16_t> KrvWriteRawU16Array;
/// Writes the device's bytes, given as signed 32-bit elements.
tArrayWrite<int32_t> KrvWriteRawI32Array;
/// Writes the device's bytes, given as unsigned 32-bit elements.
tArrayWrite<uint32_t> KrvWriteRawU32Array;

// Analog samples, scaled and unscaled.

/// Writes scaled samples to every analog output channel, a row for each.
tArrayWrite<double, 2> KrvWriteNChanNSamp2DF64;
/// Writes unscaled 16-bit samples to every analog output channel, a row for each.
tArrayWrite<int16_t, 2> KrvWriteNChanNSamp2DI16Unscaled;
/// Writes unscaled 32-bit samples to every analog output channel, a row for each.
tArrayWrite<int32_t, 2> KrvWriteNChanNSamp2DI32Unscaled;

// Digital ports, a value for each.

/// Writes 8-bit values to every digital port, a row for each.
tArrayWrite<uint8_t, 2> KrvWriteNChanNSamp2DU8Port;
/// Writes 16-bit values to every digital port, a row for each.
tArrayWrite<uint16_t, 2> KrvWriteNChanNSamp2DU16Port;
/// Writes 32-bit values to every digital port, a row for each.
tArrayWrite<uint32_t, 2> KrvWriteNChanNSamp2DU32Port;

// Analog and digital waveforms, one for each channel, all of the same length. The array must exist.

/// Writes each analog waveform to its channel.
tWrite<iHostWaveformArray*> KrvWriteNChanNSamp1DWfm;
/// Writes each digital waveform to its channel.
tWrite<iHostWaveformArray*> KrvWriteNChanNSamp1DDigWfm;

// One sample for each channel, none for an empty array. A value given by pointer must not be NULL.

/// Writes one scaled sample to the task's one analog output channel.
tWrite<const double*> KrvWrite1Chan1SampF64;
/// Writes one scaled sample to every analog output channel, an element for each.
tArrayWrite<double> KrvWriteNChan1Samp1DF64;

// Digital lines, a Boolean for each line: of one channel of one line, of one channel of as many lines as the array
// holds, of one line for each channel, and [channel][line].

/// Writes the state of the task's one digital line.
tWrite<const HostBoolean*> KrvWrite1Chan1Samp1LineBool;
/// Writes the state of each line of the task's one digital channel.
tArrayWrite<HostBoolean> KrvWrite1Chan1SampNLine1DBool;
/// Writes the state of the one line of every digital channel, an element for each.
tArrayWrite<HostBoolean> KrvWriteNChan1Samp1Line1DBool;
/// Writes the state of every line of every digital channel, a row for each.
tArrayWrite<HostBoolean, 2> KrvWriteNChan1SampNLine2DBool;

// Digital ports, a value for each.

/// Writes one 8-bit value to the task's one digital port.
tWrite<const uint8_t*> KrvWrite1Chan1SampU8Port;
/// Writes one 8-bit value to every digital port, an element for each.
tArrayWrite<uint8_t> KrvWriteNChan1Samp1DU8Port;
/// Writes one 16-bit value to the task's one digital port.
tWrite<const uint16_t*> KrvWrite1Chan1SampU16Port;
/// Writes one 16-bit value to every digital port, an element for each.
tArrayWrite<uint16_t> KrvWriteNChan1Samp1DU16Port;
/// Writes one 32-bit value to the task's one digital port.
tWrite<const uint32_t*> KrvWrite1Chan1SampU32Port;
/// Writes one 32-bit value to every digital port, an element for each.
tArrayWrite<uint32_t> KrvWriteNChan1Samp1DU32Port;

// Analog and digital waveforms of one sample each, or of none. A longer one is refused.

/// Writes the one sample of each analog waveform to its channel.
tWrite<iHostWaveformArray*> KrvWriteNChan1Samp1DWfm;
/// Writes the one sample of each digital waveform to its channel.
tWrite<iHostWaveformArray*> KrvWriteNChan1Samp1DDigWfm;

// Counter outputs, a pulse at a time. One pulse of one channel is given as its two measurements; an array holds whole
// pulses, a pulse for each channel or all of one channel's, and a frequency's pulse has its duty cycle first.

/// Writes one pulse to the task's one counter output, given as its frequency and duty cycle.
int32_t KrvWrite1Chan1SampCtrFreq(tTask* task, double timeout, HostBoolean autoStart, double frequency,
                                  double dutyCycle, uint32_t* numSamplesWritten, HostStringHandle errorText);
/// Writes one pulse to the task's one counter output, given as its high and low time.
int32_t KrvWrite1Chan1SampCtrTime(tTask* task, double timeout, HostBoolean autoStart, double highTime, double lowTime,
                                  uint32_t* numSamplesWritten, HostStringHandle errorText);
/// Writes one pulse to the task's one counter output, given as its high and low ticks.
int32_t KrvWrite1Chan1SampCtrTicks(tTask* task, double timeout, HostBoolean autoStart, uint32_t highTicks,
                                   uint32_t lowTicks, uint32_t* numSamplesWritten, HostStringHandle errorText);
/// Writes one pulse to every counter output, each given as its duty cycle and frequency.
tArrayWrite<tCounterDutyCycleAndFrequencyF64> KrvWriteNChan1SampCtrFreq;
/// Writes one pulse to every counter output, each given as its high and low time.
tArrayWrite<tCounterHighAndLowTimesF64> KrvWriteNChan1SampCtrTime;
/// Writes one pulse to every counter output, each given as its high and low ticks.
tArrayWrite<tCounterHighAndLowTicks<uint32_t>> KrvWriteNChan1SampCtrTicks;
/// Writes the pulses in turn to the task's one counter output, each as its duty cycle and frequency.
tArrayWrite<tCounterDutyCycleAndFrequencyF64> KrvWrite1ChanNSampCtrFreq;
/// Writes the pulses in turn to the task's one counter output, each as its high and low time.
tArrayWrite<tCounterHighAndLowTimesF64> KrvWrite1ChanNSampCtrTime;
/// Writes the pulses in turn to the task's one counter output, each as its high and low ticks.
tArrayWrite<tCounterHighAndLowTicks<uint32_t>> KrvWrite1ChanNSampCtrTicks;
}
} // namespace nVDWBAI100
