// What starts a task, what marks the reference point of its samples, and triggers fired from software.
//
// A text names a terminal or a channel; a list may use the framework's range syntax. A reference trigger keeps
// `pretriggerSamples` samples per channel from before the trigger.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Removes the start trigger, so that the task starts at once when it is started.
int32_t KrvDisableStartTrig(tTask* task, HostStringHandle errorText);
/// Leaves the task without a reference trigger.
int32_t KrvDisableRefTrig(tTask* task, HostStringHandle errorText);

/// Starts the task on an edge of one digital terminal; a list of more than one is -200098.
int32_t KrvCfgDigEdgeStartTrig(tTask* task, HostStringInput triggerSource, tEdge triggerEdge,
                               HostStringHandle errorText);
/// Marks the reference point on an edge of one digital terminal; a list of more than one is -200098.
int32_t KrvCfgDigEdgeRefTrig(tTask* task, HostStringInput triggerSource, tEdge triggerEdge, uint32_t pretriggerSamples,
                             HostStringHandle errorText);

/// Starts the task when an analog signal crosses a level on a slope.
int32_t KrvCfgAnlgEdgeStartTrig(tTask* task, HostStringInput triggerSource, tSlope triggerSlope, double triggerLevel,
                                HostStringHandle errorText);
/// Marks the reference point when an analog signal crosses a level on a slope.
int32_t KrvCfgAnlgEdgeRefTrig(tTask* task, HostStringInput triggerSource, tSlope triggerSlope, double triggerLevel,
                              uint32_t pretriggerSamples, HostStringHandle errorText);

// Slope i and level i of a multi-edge trigger hold for every channel that source i names, so each array needs at least
// as many elements as there are sources (-200103 otherwise); the rest are ignored.

/// Starts the task when any of several analog sources crosses its level on its slope.
int32_t KrvCfgAnlgMultiEdgeStartTrig(tTask* task, const HostStringArrayInput* triggerSources,
                                     HostArrayInput<tSlope> triggerSlopeArray, HostArrayInput<double> triggerLevelArray,
                                     HostStringHandle errorText);
/// Marks the reference point when any of several analog sources crosses its level on its slope.
int32_t KrvCfgAnlgMultiEdgeRefTrig(tTask* task, const HostStringArrayInput* triggerSources,
                                   HostArrayInput<tSlope> triggerSlopeArray, HostArrayInput<double> triggerLevelArray,
                                   uint32_t pretriggerSamples, HostStringHandle errorText);

/// Starts the task when an analog signal enters or leaves the window between `windowBottom` and `windowTop`.
int32_t KrvCfgAnlgWindowStartTrig(tTask* task, HostStringInput triggerSource, tWindowTriggerCondition1 triggerWhen,
                                  double windowTop, double windowBottom, HostStringHandle errorText);
/// Marks the reference point when an analog signal enters or leaves the window.
int32_t KrvCfgAnlgWindowRefTrig(tTask* task, HostStringInput triggerSource, tWindowTriggerCondition1 triggerWhen,
                                double windowTop, double windowBottom, uint32_t pretriggerSamples,
                                HostStringHandle errorText);

/// Starts the task when the listed digital lines match, or stop matching, the pattern.
int32_t KrvCfgDigPatternStartTrig(tTask* task, HostStringInput triggerSource, HostStringInput triggerPattern,
                                  int32_t triggerWhen, HostStringHandle errorText);
/// Marks the reference point when the listed digital lines match, or stop matching, the pattern.
int32_t KrvCfgDigPatternRefTrig(tTask* task, HostStringInput triggerSource, HostStringInput triggerPattern,
                                int32_t triggerWhen, uint32_t pretriggerSamples, HostStringHandle errorText);

/// Starts the task at a moment on the given timescale.
int32_t KrvCfgTimeStartTrig(tTask* task, const HostTimeStamp* absoluteTime, tTimescale timescale,
                            HostStringHandle errorText);

/// Fires one of the task's triggers now.
int32_t KrvSendSoftwareTrigger(tTask* task, tSoftwareTrigger trigger, HostStringHandle errorText);
/// The same with a text for the framework, from which blanks and line breaks at either end are trimmed.
int32_t KrvSendSoftwareTriggerWithContext(tTask* task, tSoftwareTrigger trigger, HostStringInput triggerContext,
                                          HostStringHandle errorText);
}
} // namespace nVDWBAI100
