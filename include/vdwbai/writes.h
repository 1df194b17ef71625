// Writing samples.
//
// - `timeout` is in seconds. `autoStart` starts the task with the write when it is not running.
// - `numSamplesWritten` receives the samples written per channel, also after a failure. It must not be NULL.
// - An array that is NULL or has no block holds no samples. Two dimensions are [channel][sample].
// - Wirebench's abort button ends a write of two or more samples per channel.
#pragma once

#include <vdwbai/types.h>

#include <wirebench/waveforms.h>

namespace nVDWBAI100 {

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
}
} // namespace nVDWBAI100
