// What needs no task: channel strings, listings, and questions about Wirebench.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// A channel string lists names, and may write a run of them as a range.

/// Joins `names` into one channel string, with runs written as ranges.
int32_t KrvFlattenChannelString(const HostStringArrayInput* names, HostStringHandle channels,
                                HostStringHandle errorText);
/// Splits a channel string into single names, with its ranges expanded.
int32_t KrvUnflattenChannelString(HostStringInput channels, HostStringArrayHandle* names, HostStringHandle* errorText);
// These two rewrite `channels`.
/// Rewrites `channels` with its ranges expanded.
int32_t KrvExpandChannelVector(HostStringHandle channels);
/// Rewrites `channels` with its runs written as ranges.
int32_t KrvCollapseChannelVector(HostStringHandle channels);

// What the default store holds, each as a channel string.

/// The names of the saved tasks.
int32_t KrvGetTaskNames(HostStringHandle taskNames);
/// The names of the saved global channels. `filter` is only traced.
int32_t KrvGetChannelNames(HostStringHandle channelNames, uint32_t filter);
/// The global channels in order, and the device of each.
int32_t KrvGetChannelInfos(HostStringHandle channelNames, HostStringHandle deviceNames);
/// The names of the configured devices.
int32_t KrvGetDeviceInfos(HostStringHandle deviceNames);
/// Reads the configured devices; both lists come back empty.
int32_t KrvGetTerminalInfos(HostStringHandle terminalNames, HostStringHandle deviceNames);

// These copy by way of UTF-16.
/// Copies `source` into `destination`.
int32_t KrvCopyStringToStringW(HostStringInput source, HostStringHandle destination);
/// The same, for the caller's handle variables.
int32_t KrvCopyStringToStringPtrW(const HostStringInput* source, HostStringHandle* destination);

/// Fails unless `name` is valid for `kind`, which runs from 0 to 5.
int32_t KrvCheckName(HostStringInput name, int32_t kind, HostStringHandle errorText);

/// The coefficients that undo `forward` between `minX` and `maxX`; a `reverseOrder` of -1 asks for as many.
int32_t KrvCalculateReversePolyCoeff(HostArrayInput<double> forward, double minX, double maxX, int32_t points,
                                     int32_t reverseOrder, HostArrayHandle<double> reverse, HostStringHandle errorText);

/// The location of the application's configuration store; empty when it has none. `application` may be NULL.
int32_t KrvGetProjectURLFromWB(const HostApplicationRef* application, HostStringHandle location);

/// The version of the Wirebench run-time; -200091 when it does not say.
int32_t getWBVersion(HostStringHandle version);
/// Whether Wirebench can deliver task events: 1 or 0, not a status code.
uint32_t areEventsSupported();
}
} // namespace nVDWBAI100
