// The accessors that stand beside those of one attribute each without being made from their tables: the name of a
// task, three flags, the moments of calibration and of timing, and the desired values of channel and timing
// attributes.
//
// They take the parameters of the exports of one attribute (vdwbai/accessors.h) and serve only their own ID, unless
// they say otherwise; another ID is -200233. Unlike those exports, their getters preset nothing: after a failure the
// caller's variable keeps what it held, except where an export says otherwise.
#pragma once

#include <vdwbai/accessors.h>

namespace nVDWBAI100 {

extern "C" {

/// The task's name, as the framework keeps it. A NULL `value` receives nothing.
int32_t get1276(tTask* task, tAttributeID attributeID, HostStringHandle* value, HostStringHandle* errorText);

/// A flag of the task's channels that `channels` names; the task keeps them as its active channels. Untraced. The
/// caller's byte receives 1 for a non-zero framework value, else 0; a failed framework call leaves 0.
int32_t get2304(tTask* task, const HostStringInput* channels, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText);
/// A flag of an object reached by its name, which carries its configuration location or is given that of the
/// session. Untraced and unlocked; the byte as for `get2304`.
int32_t get2307(tConfigSession session, const HostStringInput* name, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText);
/// Another flag of an object reached as for `get2307`, and given the same way.
int32_t get2308(tConfigSession session, const HostStringInput* name, tAttributeID attributeID, HostBoolean* value,
                HostStringHandle* errorText);

// The moments that a task's channels and timing keep, copied unchanged both ways. One row for each attribute:
//
//     TIME_ACCESSORS(class, ID, operations, traced property, error entries)
//
// The class says what `names` selects: for ChannelTime the task's channels, for TimingTime the timing of the devices
// that it lists. Both kinds keep it as the task's active channels. The task is locked only while the moment is
// read or written, and the outputs are traced after that. The error entries say which text the trace shows: OwnText
// that of the call's error, CallerText the caller's text as it stands, OwnTextWhenGot the first for the getter and
// the second for the others.
//
// A getter writes the moment that it read, or 0 when the read failed; after a refused argument it writes nothing.

// Parameter lists cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VDWBAI_DECLARE_TIME_ACCESSOR_get(id)                                                                           \
    int32_t get##id(tTask* task, const HostStringInput* names, tAttributeID attributeID, HostTimeStamp* value,         \
                    HostStringHandle* errorText)
#define VDWBAI_DECLARE_TIME_ACCESSOR_set(id)                                                                           \
    int32_t set##id(tTask* task, const HostStringInput* names, tAttributeID attributeID, const HostTimeStamp* value,   \
                    HostStringHandle* errorText)
#define VDWBAI_DECLARE_TIME_ACCESSOR_reset(id)                                                                         \
    int32_t reset##id(tTask* task, const HostStringInput* names, tAttributeID attributeID, HostStringHandle* errorText)
// NOLINTEND(bugprone-macro-parentheses)

#define VDWBAI_DECLARE_TIME_ACCESSOR(operation, kind, id, ...) VDWBAI_DECLARE_TIME_ACCESSOR_##operation(id);
#define TIME_ACCESSORS(kind, id, operations, property, entries)                                                        \
    VDWBAI_ACCESSOR_##operations(VDWBAI_DECLARE_TIME_ACCESSOR, kind, id, property, entries)
#include <vdwbai/accessors/times.inc>
#undef TIME_ACCESSORS

// The desired value of any attribute of the task's channels or timing: the value that was last set, or the default,
// rather than the one that the framework made of it. `activeProperty` names the channels, or the devices for the
// timing, and the task keeps it as its active channels. The attributes that it selects must agree. Any ID is served;
// one whose attribute holds another type is -89000.

/// The desired double of an attribute of the channels.
int32_t getChannelF64DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               double* value, HostStringHandle* errorText);
/// The desired i32 of an attribute of the channels.
int32_t getChannelI32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               int32_t* value, HostStringHandle* errorText);
/// The desired u32 of an attribute of the channels.
int32_t getChannelU32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                               uint32_t* value, HostStringHandle* errorText);
/// The desired double of a timing attribute of the devices.
int32_t getTimingF64DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                              double* value, HostStringHandle* errorText);
/// The desired u32 of a timing attribute of the devices.
int32_t getTimingU32DesiredAP(tTask* task, const HostStringInput* activeProperty, tAttributeID attributeID,
                              uint32_t* value, HostStringHandle* errorText);

/// The enumerated values of a capability of the device that `name` names: `getCapabilitiesI32EnumVtrAP` for its one
/// ID. Another ID is -200233 with no error text and no trace.
int32_t get304E(tConfigSession session, const HostStringInput* name, tAttributeID attributeID,
                HostArrayHandle<int32_t>* value, HostStringHandle* errorText);

} // extern "C"

} // namespace nVDWBAI100
