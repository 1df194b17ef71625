// Analog samples as plain numbers: scaled, unscaled and raw.
#include "stream/wbread/entry.h"

namespace nVDWBAI100 {
namespace {

using enum ScaledDataFormat;
using enum HostNumericTypeCode;

constexpr ReadChannelSelector kAnalog = ReadChannelSelector::kAnalog;

// The format tells the reader what to write and the host type tells Wirebench how wide an element
// to allocate, so the two must agree in width.
constexpr tSampleKind kScaled{kAnalog, kScaledF64, kF64};
// Serves the U16 export too: that is an alias of the I16 one, so it runs the same code and traces
// under the I16 name.
constexpr tSampleKind kCountsI16{kAnalog, kUnscaledI16, kI16};
constexpr tSampleKind kCountsI32{kAnalog, kUnscaledI32, kI32};
constexpr tSampleKind kCountsU32{kAnalog, kUnscaledU32, kI32}; // sized as signed; only the width matters

// The format stays empty because raw bytes bypass the scaling strategies. The host type sets the
// rounding: 3 scans of 12 bits fill 5 bytes, which become 3 elements of kI16 with the last byte
// zeroed.
constexpr tSampleKind raw(HostNumericTypeCode hostType)
{
    return {kAnalog, {}, hostType};
}

// After a negative incoming status, readArray still clears the array but goes on to finish the
// call, where the other sequences return 0 at once.
constexpr tReadSequence kRawSequence{.isCoreLocked = true, .tracesSkippedRead = true};

} // namespace

// clang-format off
ARRAY_READ(KrvRead1ChanNSamp1DF64,         kEntryLocked, read1ChanNSamp1DCore, kScaled,    double)
ARRAY_READ(KrvReadNChanNSamp2DF64,         kCoreLocked,  readNChanNSamp2DCore, kScaled,    double, 2)
ARRAY_READ(KrvReadNChanNSamp2DI16Unscaled, kEntryLocked, readNChanNSamp2DCore, kCountsI16, int16_t, 2)
ARRAY_READ(KrvReadNChanNSamp2DI32Unscaled, kEntryLocked, readNChanNSamp2DCore, kCountsI32, int32_t, 2)
ARRAY_READ(KrvReadNChanNSamp2DU32Unscaled, kCoreLocked,  readNChanNSamp2DCore, kCountsU32, uint32_t, 2)
ARRAY_READ(KrvReadRawI8Array,              kRawSequence, readRawArrayCore,     raw(kI8),   int8_t)
ARRAY_READ(KrvReadRawU8Array,              kRawSequence, readRawArrayCore,     raw(kU8),   uint8_t)
ARRAY_READ(KrvReadRawI16Array,             kRawSequence, readRawArrayCore,     raw(kI16),  int16_t)
ARRAY_READ(KrvReadRawU16Array,             kRawSequence, readRawArrayCore,     raw(kU16),  uint16_t)
ARRAY_READ(KrvReadRawI32Array,             kRawSequence, readRawArrayCore,     raw(kI32),  int32_t)
ARRAY_READ(KrvReadRawU32Array,             kRawSequence, readRawArrayCore,     raw(kU32),  uint32_t)
SCAN_READ(KrvReadNChan1Samp1DF64,          kCoreLocked,  readNChan1Samp1DCore, kScaled,    double)
// clang-format on

[[gnu::alias("KrvReadNChanNSamp2DI16Unscaled")]] tArrayRead<int16_t, 2> KrvReadNChanNSamp2DU16Unscaled;

int32_t KrvRead1Chan1SampF64(tTask* task, double timeout, double* data, HostStringHandle errorText)
{
    // No array is sized here, so the place in tRead stays at its default. A null data pointer is
    // refused before the reader is asked for a sample.
    return readValue(__func__, {task, kScaled, 1, timeout}, data, errorText);
}

} // namespace nVDWBAI100
