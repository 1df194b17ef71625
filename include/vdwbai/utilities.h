// What needs no task: channel strings, listings, and questions about Wirebench.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// A channel string lists names, and may write a run of them as a range.

int32_t KrvFlattenChannelString(const HostStringArrayInput* names, HostStringHandle channels,
                                HostStringHandle errorText);
int32_t KrvUnflattenChannelString(HostStringInput channels, HostStringArrayHandle* names, HostStringHandle* errorText);
// These two rewrite `channels`.
int32_t KrvExpandChannelVector(HostStringHandle channels);
int32_t KrvCollapseChannelVector(HostStringHandle channels);

// What the default store holds, each as a channel string.

int32_t KrvGetTaskNames(HostStringHandle taskNames);
/// `filter` is only traced.
int32_t KrvGetChannelNames(HostStringHandle channelNames, uint32_t filter);
/// The global channels in order, and the device of each.
int32_t KrvGetChannelInfos(HostStringHandle channelNames, HostStringHandle deviceNames);
int32_t KrvGetDeviceInfos(HostStringHandle deviceNames);
/// Both come back empty.
int32_t KrvGetTerminalInfos(HostStringHandle terminalNames, HostStringHandle deviceNames);

// These copy by way of UTF-16.
int32_t KrvCopyStringToStringW(HostStringInput source, HostStringHandle destination);
int32_t KrvCopyStringToStringPtrW(const HostStringInput* source, HostStringHandle* destination);

/// Fails unless `name` is valid for `kind`, which runs from 0 to 5.
int32_t KrvCheckName(HostStringInput name, int32_t kind, HostStringHandle errorText);

/// A `reverseOrder` of -1 asks for as many coefficients as `forward` has.
int32_t KrvCalculateReversePolyCoeff(HostArrayInput<double> forward, double minX, double maxX, int32_t points,
                                     int32_t reverseOrder, HostArrayHandle<double> reverse, HostStringHandle errorText);

/// The location of the application's configuration store; empty when it has none. `application` may be NULL.
int32_t KrvGetProjectURLFromWB(const HostApplicationRef* application, HostStringHandle location);

int32_t getWBVersion(HostStringHandle version);
/// Answers 1 or 0, not a status code.
uint32_t areEventsSupported();
}
} // namespace nVDWBAI100
