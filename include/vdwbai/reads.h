// Reading samples.
//
// - `numSamples` counts per channel; -1 lets the framework decide. `timeout` is in seconds.
// - The output holds what was read, also after a failure. An array must exist: a NULL handle is error -52002.
// - Wirebench's abort button ends a read of two or more samples.
// - A name that ends in _130 takes an incoming status. When that is an error, the read empties its array and returns 0.
#pragma once

#include <vdwbai/types.h>

#include <korvo/scaling.h>
#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

using nVDMSRL100::tCounterDutyCycleAndFrequencyF64;
using nVDMSRL100::tCounterHighAndLowTicks;
using nVDMSRL100::tCounterHighAndLowTimesF64;

template <class T, int Dimensions = 1>
using tArrayRead = int32_t(tTask* task, int32_t numSamples, double timeout, HostArrayHandle<T, Dimensions> data,
                           HostStringHandle errorText);
template <class T, int Dimensions = 1>
using tArrayRead130 = int32_t(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                              HostArrayHandle<T, Dimensions> data, HostStringHandle errorText);

/// One scan of all channels, which takes no count of samples.
template <class T, int Dimensions = 1>
using tScanRead = int32_t(tTask* task, double timeout, HostArrayHandle<T, Dimensions> data, HostStringHandle errorText);
template <class T, int Dimensions = 1>
using tScanRead130 = int32_t(tTask* task, double timeout, int32_t incomingStatus, HostArrayHandle<T, Dimensions> data,
                             HostStringHandle errorText);
/// One sample of one channel.
template <class T>
using tValueRead = int32_t(tTask* task, double timeout, T* data, HostStringHandle errorText);

template <class Waveforms>
using tWaveformRead = int32_t(tTask* task, int32_t numSamples, double timeout, Waveforms* waveforms,
                              HostStringHandle errorText);
/// `duration` is in seconds of the task's sample clock; -1 lets the framework decide.
template <class Waveforms>
using tDurationRead = int32_t(tTask* task, double duration, double timeout, Waveforms* waveforms,
                              HostStringHandle errorText);

extern "C" {

// Scaled analog samples. Two dimensions are [channel][sample].

/// Reads one scaled sample of the task's one analog channel.
tValueRead<double> KrvRead1Chan1SampF64;
/// Reads one scaled sample of every analog channel, an element for each.
tScanRead<double> KrvReadNChan1Samp1DF64;
/// As KrvReadNChan1Samp1DF64, with the caller's incoming status.
tScanRead130<double> KrvReadNChan1Samp1DF64_130;
/// Reads `numSamples` scaled samples of the task's one analog channel.
tArrayRead<double> KrvRead1ChanNSamp1DF64;
/// As KrvRead1ChanNSamp1DF64, with the caller's incoming status.
tArrayRead130<double> KrvRead1ChanNSamp1DF64_130;
/// Reads `numSamples` scaled samples of every analog channel, a row for each.
tArrayRead<double, 2> KrvReadNChanNSamp2DF64;
/// As KrvReadNChanNSamp2DF64, with the caller's incoming status.
tArrayRead130<double, 2> KrvReadNChanNSamp2DF64_130;

// Unscaled analog samples.

/// Reads `numSamples` unscaled 16-bit samples of every analog channel, a row for each.
tArrayRead<int16_t, 2> KrvReadNChanNSamp2DI16Unscaled;
/// As KrvReadNChanNSamp2DI16Unscaled, with the caller's incoming status.
tArrayRead130<int16_t, 2> KrvReadNChanNSamp2DI16Unscaled_130;
/// The 16-bit unscaled read under another name: it delivers the same words.
tArrayRead<int16_t, 2> KrvReadNChanNSamp2DU16Unscaled;
/// Reads `numSamples` unscaled 32-bit samples of every analog channel, a row for each.
tArrayRead<int32_t, 2> KrvReadNChanNSamp2DI32Unscaled;
/// As KrvReadNChanNSamp2DI32Unscaled, with the caller's incoming status.
tArrayRead130<int32_t, 2> KrvReadNChanNSamp2DI32Unscaled_130;
/// Reads `numSamples` unscaled unsigned 32-bit samples of every analog channel, a row for each.
tArrayRead<uint32_t, 2> KrvReadNChanNSamp2DU32Unscaled;
/// As KrvReadNChanNSamp2DU32Unscaled, with the caller's incoming status.
tArrayRead130<uint32_t, 2> KrvReadNChanNSamp2DU32Unscaled_130;

// The device's bytes in its own layout, filled up with zeros to a whole element.

/// Reads `numSamples` scans of the device's bytes into signed 8-bit elements.
tArrayRead<int8_t> KrvReadRawI8Array;
/// As KrvReadRawI8Array, with the caller's incoming status.
tArrayRead130<int8_t> KrvReadRawI8Array_130;
/// Reads `numSamples` scans of the device's bytes into unsigned 8-bit elements.
tArrayRead<uint8_t> KrvReadRawU8Array;
/// As KrvReadRawU8Array, with the caller's incoming status.
tArrayRead130<uint8_t> KrvReadRawU8Array_130;
/// Reads `numSamples` scans of the device's bytes into signed 16-bit elements.
tArrayRead<int16_t> KrvReadRawI16Array;
/// As KrvReadRawI16Array, with the caller's incoming status.
tArrayRead130<int16_t> KrvReadRawI16Array_130;
/// Reads `numSamples` scans of the device's bytes into unsigned 16-bit elements.
tArrayRead<uint16_t> KrvReadRawU16Array;
/// As KrvReadRawU16Array, with the caller's incoming status.
tArrayRead130<uint16_t> KrvReadRawU16Array_130;
/// Reads `numSamples` scans of the device's bytes into signed 32-bit elements.
tArrayRead<int32_t> KrvReadRawI32Array;
/// As KrvReadRawI32Array, with the caller's incoming status.
tArrayRead130<int32_t> KrvReadRawI32Array_130;
/// Reads `numSamples` scans of the device's bytes into unsigned 32-bit elements.
tArrayRead<uint32_t> KrvReadRawU32Array;
/// As KrvReadRawU32Array, with the caller's incoming status.
tArrayRead130<uint32_t> KrvReadRawU32Array_130;

// Counter samples: measurements in the channels' units, or counts. A pulse gives its two measurements, in the order of
// the parameters; both pointers must be set for either to be written. An array of pulses counts pulses.

/// Reads one measurement of the task's one counter channel.
int32_t KrvCtrRead1Chan1SampF64(tTask* task, double timeout, double* data, HostStringHandle errorText);
/// Reads one count of the task's one counter channel.
int32_t KrvCtrRead1Chan1SampU32(tTask* task, double timeout, uint32_t* data, HostStringHandle errorText);
/// Reads `numSamples` measurements of the task's one counter channel.
tArrayRead<double> KrvCtrRead1ChanNSamp1DF64;
/// As KrvCtrRead1ChanNSamp1DF64, with the caller's incoming status.
tArrayRead130<double> KrvCtrRead1ChanNSamp1DF64_130;
/// Reads `numSamples` counts of the task's one counter channel.
tArrayRead<uint32_t> KrvCtrRead1ChanNSamp1DU32;
/// As KrvCtrRead1ChanNSamp1DU32, with the caller's incoming status.
tArrayRead130<uint32_t> KrvCtrRead1ChanNSamp1DU32_130;
/// Reads one measurement of every counter channel, an element for each.
int32_t KrvCtrReadNChan1Samp1DF64(tTask* task, double timeout, HostArrayHandle<double> data,
                                  HostStringHandle errorText);
/// Reads one count of every counter channel, an element for each.
int32_t KrvCtrReadNChan1Samp1DU32(tTask* task, double timeout, HostArrayHandle<uint32_t> data,
                                  HostStringHandle errorText);
/// Reads `numSamples` measurements of every counter channel, a row for each.
tArrayRead<double, 2> KrvCtrReadNChanNSamp2DF64;
/// Reads `numSamples` counts of every counter channel, a row for each.
tArrayRead<uint32_t, 2> KrvCtrReadNChanNSamp2DU32;

/// Reads one pulse of the task's one counter channel as its frequency and duty cycle.
int32_t KrvCtrRead1Chan1SampFreq(tTask* task, double timeout, double* frequency, double* dutyCycle,
                                 HostStringHandle errorText);
/// Reads one pulse of the task's one counter channel as its high and low time.
int32_t KrvCtrRead1Chan1SampTime(tTask* task, double timeout, double* highTime, double* lowTime,
                                 HostStringHandle errorText);
/// Reads one pulse of the task's one counter channel as its high and low ticks.
int32_t KrvCtrRead1Chan1SampTicks(tTask* task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                  HostStringHandle errorText);
/// Reads `numSamples` pulses of the one counter channel as duty cycle and frequency, with the caller's incoming status.
tArrayRead130<tCounterDutyCycleAndFrequencyF64> KrvCtrRead1ChanNSamp1DFreq;
/// As KrvCtrRead1ChanNSamp1DFreq, without an incoming status.
tArrayRead<tCounterDutyCycleAndFrequencyF64> KrvCtrRead1ChanNSamp1DFreq_110;
/// Reads `numSamples` pulses of the one counter channel as high and low time, with the caller's incoming status.
tArrayRead130<tCounterHighAndLowTimesF64> KrvCtrRead1ChanNSamp1DTime;
/// As KrvCtrRead1ChanNSamp1DTime, without an incoming status.
tArrayRead<tCounterHighAndLowTimesF64> KrvCtrRead1ChanNSamp1DTime_110;
/// Reads `numSamples` pulses of the one counter channel as high and low ticks, with the caller's incoming status.
tArrayRead130<tCounterHighAndLowTicks<uint32_t>> KrvCtrRead1ChanNSamp1DTicks;
/// As KrvCtrRead1ChanNSamp1DTicks, without an incoming status.
tArrayRead<tCounterHighAndLowTicks<uint32_t>> KrvCtrRead1ChanNSamp1DTicks_110;

// Digital lines as Booleans, of one scan. Two dimensions are [channel][line], and a channel of fewer lines than the
// widest has the rest of its row false.

/// Reads the state of the task's one digital line.
tValueRead<HostBoolean> KrvRead1Chan1Samp1LineBool;
/// Reads the state of each line of the task's one digital channel.
tScanRead<HostBoolean> KrvRead1Chan1SampNLine1DBool;
/// As KrvRead1Chan1SampNLine1DBool, with the caller's incoming status.
tScanRead130<HostBoolean> KrvRead1Chan1SampNLine1DBool_130;
/// Reads the state of the one line of every digital channel, an element for each.
tScanRead<HostBoolean> KrvReadNChan1Samp1Line1DBool;
/// As KrvReadNChan1Samp1Line1DBool, with the caller's incoming status.
tScanRead130<HostBoolean> KrvReadNChan1Samp1Line1DBool_130;
/// Reads the state of every line of every digital channel, a row for each.
tScanRead<HostBoolean, 2> KrvReadNChan1SampNLine2DBool;
/// As KrvReadNChan1SampNLine2DBool, with the caller's incoming status.
tScanRead130<HostBoolean, 2> KrvReadNChan1SampNLine2DBool_130;

// Digital ports as numbers, a channel's first line in the lowest bit. Two dimensions are [channel][sample].

/// Reads one 8-bit value of the task's one digital port.
tValueRead<uint8_t> KrvRead1Chan1SampU8Port;
/// Reads `numSamples` 8-bit values of the task's one digital port.
tArrayRead<uint8_t> KrvRead1ChanNSamp1DU8Port;
/// As KrvRead1ChanNSamp1DU8Port, with the caller's incoming status.
tArrayRead130<uint8_t> KrvRead1ChanNSamp1DU8Port_130;
/// Reads one 8-bit value of every digital port, an element for each.
tScanRead<uint8_t> KrvReadNChan1Samp1DU8Port;
/// As KrvReadNChan1Samp1DU8Port, with the caller's incoming status.
tScanRead130<uint8_t> KrvReadNChan1Samp1DU8Port_130;
/// Reads `numSamples` 8-bit values of every digital port, a row for each.
tArrayRead<uint8_t, 2> KrvReadNChanNSamp2DU8Port;
/// As KrvReadNChanNSamp2DU8Port, with the caller's incoming status.
tArrayRead130<uint8_t, 2> KrvReadNChanNSamp2DU8Port_130;
/// Reads one 16-bit value of the task's one digital port.
tValueRead<uint16_t> KrvRead1Chan1SampU16Port;
/// Reads `numSamples` 16-bit values of the task's one digital port.
tArrayRead<uint16_t> KrvRead1ChanNSamp1DU16Port;
/// As KrvRead1ChanNSamp1DU16Port, with the caller's incoming status.
tArrayRead130<uint16_t> KrvRead1ChanNSamp1DU16Port_130;
/// Reads one 16-bit value of every digital port, an element for each.
tScanRead<uint16_t> KrvReadNChan1Samp1DU16Port;
/// As KrvReadNChan1Samp1DU16Port, with the caller's incoming status.
tScanRead130<uint16_t> KrvReadNChan1Samp1DU16Port_130;
/// Reads `numSamples` 16-bit values of every digital port, a row for each.
tArrayRead<uint16_t, 2> KrvReadNChanNSamp2DU16Port;
/// As KrvReadNChanNSamp2DU16Port, with the caller's incoming status.
tArrayRead130<uint16_t, 2> KrvReadNChanNSamp2DU16Port_130;
/// Reads one 32-bit value of the task's one digital port.
tValueRead<uint32_t> KrvRead1Chan1SampU32Port;
/// Reads `numSamples` 32-bit values of the task's one digital port.
tArrayRead<uint32_t> KrvRead1ChanNSamp1DU32Port;
/// As KrvRead1ChanNSamp1DU32Port, with the caller's incoming status.
tArrayRead130<uint32_t> KrvRead1ChanNSamp1DU32Port_130;
/// Reads one 32-bit value of every digital port, an element for each.
tScanRead<uint32_t> KrvReadNChan1Samp1DU32Port;
/// As KrvReadNChan1Samp1DU32Port, with the caller's incoming status.
tScanRead130<uint32_t> KrvReadNChan1Samp1DU32Port_130;
/// Reads `numSamples` 32-bit values of every digital port, a row for each.
tArrayRead<uint32_t, 2> KrvReadNChanNSamp2DU32Port;
/// As KrvReadNChanNSamp2DU32Port, with the caller's incoming status.
tArrayRead130<uint32_t, 2> KrvReadNChanNSamp2DU32Port_130;

// Analog and digital waveforms, one for each channel.

/// Reads `numSamples` samples of every analog channel into a waveform each.
tWaveformRead<iHostWaveformArray> KrvReadNChanNSamp1DWfm;
/// Reads `numSamples` samples of every digital channel into a waveform each.
tWaveformRead<iHostWaveformArray> KrvReadNChanNSamp1DDigWfm;
/// Reads `numSamples` samples of the task's one analog channel into the waveform.
tWaveformRead<iHostWaveformElement> KrvRead1ChanNSampWfm;
/// Reads `numSamples` samples of the task's one digital channel into the waveform.
tWaveformRead<iHostWaveformElement> KrvRead1ChanNSampDigWfm;
/// Reads `duration` seconds of samples of every analog channel into a waveform each.
tDurationRead<iHostWaveformArray> KrvReadNChanNSamp1DWfmDuration;
/// Reads `duration` seconds of samples of every digital channel into a waveform each.
tDurationRead<iHostWaveformArray> KrvReadNChanNSamp1DDigWfmDuration;
/// Reads `duration` seconds of samples of the task's one analog channel into the waveform.
tDurationRead<iHostWaveformElement> KrvRead1ChanNSampWfmDuration;
/// Reads `duration` seconds of samples of the task's one digital channel into the waveform.
tDurationRead<iHostWaveformElement> KrvRead1ChanNSampDigWfmDuration;
}

/// Takes five parameters that it never reads, between the task and the error text.
using tCachedSamplesRead = int32_t(tTask* task, void* unused1, void* unused2, void* unused3, void* unused4,
                                   void* unused5, HostStringHandle errorText);

extern "C" {

// The channels that the task's reads take, as one text that lists them. `channels` is only traced, and the attribute
// ID is never looked at: any will do. The getter answers the names of all of the reader's channels, and an empty text
// after a failure; the setter takes the names in the framework's list syntax, and an empty text takes none.

/// Answers the channels that the task's reads take.
int32_t get1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID,
                HostStringHandle* channelsToRead, HostStringHandle* errorText);
/// Sets the channels that the task's reads take.
int32_t set1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID,
                const HostStringInput* channelsToRead, HostStringHandle* errorText);
/// Lets the task's reads take their default channels again.
int32_t reset1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID, HostStringHandle* errorText);

// Samples kept by the framework for a later look are not supported: each of these answers -223842 with its text,
// which names the task, and does nothing else.

/// Would tell the format of the samples kept for a later look; answers -223842.
int32_t KrvGetCachedSamplesDataFormat(tTask* task, void* unused1, void* unused2, void* unused3,
                                      HostStringHandle errorText);
/// Would give the samples kept for a later look as analog waveforms; answers -223842.
tCachedSamplesRead KrvGetCachedSamples1DWfm;
/// Would give the samples kept for a later look as digital waveforms; answers -223842.
tCachedSamplesRead KrvGetCachedSamples1DDigWfm;
/// Would give the samples kept for a later look as scaled rows; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DF64;
/// Would give the samples kept for a later look as rows of signed 8-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DI8;
/// Would give the samples kept for a later look as rows of signed 16-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DI16;
/// Would give the samples kept for a later look as rows of signed 32-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DI32;
/// Would give the samples kept for a later look as rows of unsigned 8-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DU8;
/// Would give the samples kept for a later look as rows of unsigned 16-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DU16;
/// Would give the samples kept for a later look as rows of unsigned 32-bit values; answers -223842.
tCachedSamplesRead KrvGetCachedSamples2DU32;
/// Would give the samples kept for a later look as counter frequency pairs; answers -223842.
tCachedSamplesRead KrvGetCachedSamples1DCtrFreq;
/// Would give the samples kept for a later look as counter time pairs; answers -223842.
tCachedSamplesRead KrvGetCachedSamples1DCtrTime;
/// Would give the samples kept for a later look as counter tick pairs; answers -223842.
tCachedSamplesRead KrvGetCachedSamples1DCtrTicks;
}
} // namespace nVDWBAI100
