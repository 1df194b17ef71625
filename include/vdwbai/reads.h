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

tValueRead<double> KrvRead1Chan1SampF64;
tScanRead<double> KrvReadNChan1Samp1DF64;
tScanRead130<double> KrvReadNChan1Samp1DF64_130;
tArrayRead<double> KrvRead1ChanNSamp1DF64;
tArrayRead130<double> KrvRead1ChanNSamp1DF64_130;
tArrayRead<double, 2> KrvReadNChanNSamp2DF64;
tArrayRead130<double, 2> KrvReadNChanNSamp2DF64_130;

// Unscaled analog samples.

tArrayRead<int16_t, 2> KrvReadNChanNSamp2DI16Unscaled;
tArrayRead130<int16_t, 2> KrvReadNChanNSamp2DI16Unscaled_130;
/// Another name for the signed read: it delivers the same words.
tArrayRead<int16_t, 2> KrvReadNChanNSamp2DU16Unscaled;
tArrayRead<int32_t, 2> KrvReadNChanNSamp2DI32Unscaled;
tArrayRead130<int32_t, 2> KrvReadNChanNSamp2DI32Unscaled_130;
tArrayRead<uint32_t, 2> KrvReadNChanNSamp2DU32Unscaled;
tArrayRead130<uint32_t, 2> KrvReadNChanNSamp2DU32Unscaled_130;

// The device's bytes in its own layout, filled up with zeros to a whole element.

tArrayRead<int8_t> KrvReadRawI8Array;
tArrayRead130<int8_t> KrvReadRawI8Array_130;
tArrayRead<uint8_t> KrvReadRawU8Array;
tArrayRead130<uint8_t> KrvReadRawU8Array_130;
tArrayRead<int16_t> KrvReadRawI16Array;
tArrayRead130<int16_t> KrvReadRawI16Array_130;
tArrayRead<uint16_t> KrvReadRawU16Array;
tArrayRead130<uint16_t> KrvReadRawU16Array_130;
tArrayRead<int32_t> KrvReadRawI32Array;
tArrayRead130<int32_t> KrvReadRawI32Array_130;
tArrayRead<uint32_t> KrvReadRawU32Array;
tArrayRead130<uint32_t> KrvReadRawU32Array_130;

// Counter samples: measurements in the channels' units, or counts. A pulse gives its two measurements, in the order of
// the parameters; both pointers must be set for either to be written. An array of pulses counts pulses.

int32_t KrvCtrRead1Chan1SampF64(tTask* task, double timeout, double* data, HostStringHandle errorText);
int32_t KrvCtrRead1Chan1SampU32(tTask* task, double timeout, uint32_t* data, HostStringHandle errorText);
tArrayRead<double> KrvCtrRead1ChanNSamp1DF64;
tArrayRead130<double> KrvCtrRead1ChanNSamp1DF64_130;
tArrayRead<uint32_t> KrvCtrRead1ChanNSamp1DU32;
tArrayRead130<uint32_t> KrvCtrRead1ChanNSamp1DU32_130;
int32_t KrvCtrReadNChan1Samp1DF64(tTask* task, double timeout, HostArrayHandle<double> data,
                                  HostStringHandle errorText);
int32_t KrvCtrReadNChan1Samp1DU32(tTask* task, double timeout, HostArrayHandle<uint32_t> data,
                                  HostStringHandle errorText);
tArrayRead<double, 2> KrvCtrReadNChanNSamp2DF64;
tArrayRead<uint32_t, 2> KrvCtrReadNChanNSamp2DU32;

int32_t KrvCtrRead1Chan1SampFreq(tTask* task, double timeout, double* frequency, double* dutyCycle,
                                 HostStringHandle errorText);
int32_t KrvCtrRead1Chan1SampTime(tTask* task, double timeout, double* highTime, double* lowTime,
                                 HostStringHandle errorText);
int32_t KrvCtrRead1Chan1SampTicks(tTask* task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                  HostStringHandle errorText);
/// Here the name without a suffix takes the incoming status.
tArrayRead130<tCounterDutyCycleAndFrequencyF64> KrvCtrRead1ChanNSamp1DFreq;
tArrayRead<tCounterDutyCycleAndFrequencyF64> KrvCtrRead1ChanNSamp1DFreq_110;
tArrayRead130<tCounterHighAndLowTimesF64> KrvCtrRead1ChanNSamp1DTime;
tArrayRead<tCounterHighAndLowTimesF64> KrvCtrRead1ChanNSamp1DTime_110;
tArrayRead130<tCounterHighAndLowTicks<uint32_t>> KrvCtrRead1ChanNSamp1DTicks;
tArrayRead<tCounterHighAndLowTicks<uint32_t>> KrvCtrRead1ChanNSamp1DTicks_110;

// Digital lines as Booleans, of one scan. Two dimensions are [channel][line], and a channel of fewer lines than the
// widest has the rest of its row false.

tValueRead<HostBoolean> KrvRead1Chan1Samp1LineBool;
tScanRead<HostBoolean> KrvRead1Chan1SampNLine1DBool;
tScanRead130<HostBoolean> KrvRead1Chan1SampNLine1DBool_130;
tScanRead<HostBoolean> KrvReadNChan1Samp1Line1DBool;
tScanRead130<HostBoolean> KrvReadNChan1Samp1Line1DBool_130;
tScanRead<HostBoolean, 2> KrvReadNChan1SampNLine2DBool;
tScanRead130<HostBoolean, 2> KrvReadNChan1SampNLine2DBool_130;

// Digital ports as numbers, a channel's first line in the lowest bit. Two dimensions are [channel][sample].

tValueRead<uint8_t> KrvRead1Chan1SampU8Port;
tArrayRead<uint8_t> KrvRead1ChanNSamp1DU8Port;
tArrayRead130<uint8_t> KrvRead1ChanNSamp1DU8Port_130;
tScanRead<uint8_t> KrvReadNChan1Samp1DU8Port;
tScanRead130<uint8_t> KrvReadNChan1Samp1DU8Port_130;
tArrayRead<uint8_t, 2> KrvReadNChanNSamp2DU8Port;
tArrayRead130<uint8_t, 2> KrvReadNChanNSamp2DU8Port_130;
tValueRead<uint16_t> KrvRead1Chan1SampU16Port;
tArrayRead<uint16_t> KrvRead1ChanNSamp1DU16Port;
tArrayRead130<uint16_t> KrvRead1ChanNSamp1DU16Port_130;
tScanRead<uint16_t> KrvReadNChan1Samp1DU16Port;
tScanRead130<uint16_t> KrvReadNChan1Samp1DU16Port_130;
tArrayRead<uint16_t, 2> KrvReadNChanNSamp2DU16Port;
tArrayRead130<uint16_t, 2> KrvReadNChanNSamp2DU16Port_130;
tValueRead<uint32_t> KrvRead1Chan1SampU32Port;
tArrayRead<uint32_t> KrvRead1ChanNSamp1DU32Port;
tArrayRead130<uint32_t> KrvRead1ChanNSamp1DU32Port_130;
tScanRead<uint32_t> KrvReadNChan1Samp1DU32Port;
tScanRead130<uint32_t> KrvReadNChan1Samp1DU32Port_130;
tArrayRead<uint32_t, 2> KrvReadNChanNSamp2DU32Port;
tArrayRead130<uint32_t, 2> KrvReadNChanNSamp2DU32Port_130;

// Analog and digital waveforms, one for each channel.

tWaveformRead<iHostWaveformArray> KrvReadNChanNSamp1DWfm;
tWaveformRead<iHostWaveformArray> KrvReadNChanNSamp1DDigWfm;
tWaveformRead<iHostWaveformElement> KrvRead1ChanNSampWfm;
tWaveformRead<iHostWaveformElement> KrvRead1ChanNSampDigWfm;
tDurationRead<iHostWaveformArray> KrvReadNChanNSamp1DWfmDuration;
tDurationRead<iHostWaveformArray> KrvReadNChanNSamp1DDigWfmDuration;
tDurationRead<iHostWaveformElement> KrvRead1ChanNSampWfmDuration;
tDurationRead<iHostWaveformElement> KrvRead1ChanNSampDigWfmDuration;
}

/// Takes five parameters that it never reads, between the task and the error text.
using tCachedSamplesRead = int32_t(tTask* task, void* unused1, void* unused2, void* unused3, void* unused4,
                                   void* unused5, HostStringHandle errorText);

extern "C" {

// The channels that the task's reads take, as one text that lists them. `channels` is only traced, and the attribute
// ID is never looked at: any will do. The getter answers the names of all of the reader's channels, and an empty text
// after a failure; the setter takes the names in the framework's list syntax, and an empty text takes none.

int32_t get1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID,
                HostStringHandle* channelsToRead, HostStringHandle* errorText);
int32_t set1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID,
                const HostStringInput* channelsToRead, HostStringHandle* errorText);
int32_t reset1823(tTask* task, const HostStringInput* channels, tAttributeID attributeID, HostStringHandle* errorText);

// Samples kept by the framework for a later look are not supported: each of these answers -223842 with its text,
// which names the task, and does nothing else.

int32_t KrvGetCachedSamplesDataFormat(tTask* task, void* unused1, void* unused2, void* unused3,
                                      HostStringHandle errorText);
tCachedSamplesRead KrvGetCachedSamples1DWfm;
tCachedSamplesRead KrvGetCachedSamples1DDigWfm;
tCachedSamplesRead KrvGetCachedSamples2DF64;
tCachedSamplesRead KrvGetCachedSamples2DI8;
tCachedSamplesRead KrvGetCachedSamples2DI16;
tCachedSamplesRead KrvGetCachedSamples2DI32;
tCachedSamplesRead KrvGetCachedSamples2DU8;
tCachedSamplesRead KrvGetCachedSamples2DU16;
tCachedSamplesRead KrvGetCachedSamples2DU32;
tCachedSamplesRead KrvGetCachedSamples1DCtrFreq;
tCachedSamplesRead KrvGetCachedSamples1DCtrTime;
tCachedSamplesRead KrvGetCachedSamples1DCtrTicks;
}
} // namespace nVDWBAI100
