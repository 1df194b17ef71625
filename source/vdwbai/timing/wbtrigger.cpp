// Start and reference triggers.
#include "frame/tEntryCall.h"

#include <vdwbai/triggers.h>

#include <korvo/nameLists.h>
#include <korvo/triggers.h>

namespace nVDWBAI100 {
namespace {

/// What the framework is given for the edges of a multi-edge trigger.
struct tChannelEdges {
    // The whole source list as one string. The two vectors below run parallel to each other and
    // count channels, not sources, so they can be longer than the list that the caller gave.
    tWideString sources;
    tVector<tSlope> slopes;
    tVector<double> levels;
};

/// The sources of a multi-edge trigger with a slope and a level for each. Source i may name several channels, and
/// each of them takes slope i and level i.
struct AnalogEdges {
    TextArray sources;
    Array<tSlope, 1> slopes;
    Array<double, 1> levels;

    // Only stores the handles under their trace names. Lengths are compared later, in toFramework,
    // so that arrays of unequal length still show up in the trace.
    AnalogEdges(const HostStringArrayInput* sourceVariable, HostArrayInput<tSlope> slopeArray,
                HostArrayInput<double> levelArray)
        : sources{"triggerSources", handleIn(sourceVariable)}, slopes{"triggerSlopeArray", slopeArray},
          levels{"triggerLevelArray", levelArray}
    {}

    void trace(tCallTrace& trace) const
    {
        sources.trace(trace);
        slopes.trace(trace);
        levels.trace(trace);
    }

    // Builds the framework's form in two passes over the same list: one joins the names into a
    // single string, the other repeats slopes and levels per channel. After a failure the result
    // may be incomplete, and the status tells so.
    tChannelEdges toFramework(tStatus2& status) const
    {
        tChannelEdges edges;
        // Kept in a local because both the joined string and the expansion need the separate
        // sources.
        const tVector<tWideString> list = sources.toFramework(status);
        cpVectorToStringWc(list, edges.sources, status);
        // The string reports a failed allocation through its own state, which has to be carried
        // into the status by hand.
        checkAllocation(edges.sources, status);
        expandToChannels(list, hostArrayElements(slopes.handle), hostArrayElements(levels.handle), edges, status);
        return edges;
    }

    // Repeats each source's slope and level once per channel that the source names. If source 0
    // names three channels with level 1.0 and source 1 names one with level 2.5, the levels become
    // 1.0, 1.0, 1.0, 2.5. An empty list passes the checks and adds nothing.
    static void expandToChannels(const tVector<tWideString>& list, std::span<const tSlope> slopeArray,
                                 std::span<const double> levelArray, tChannelEdges& edges, tStatus2& status)
    {
        // Both arrays need at least one element per source, since they are indexed by source
        // below. Surplus elements are ignored.
        if (!require(slopeArray.size() >= list.size() && levelArray.size() >= list.size(), kErrorTooFewEdgeValues,
                     status) ||
            // Sources that each name one channel need no more room than this.
            !require(edges.slopes.reserve(list.size()) && edges.levels.reserve(list.size()), kErrorMemoryFull,
                     status)) {
            return;
        }
        // Declared outside the loop so that its storage can serve every source.
        tVector<tWideString> channels;
        for (size_t i = 0; i < list.size() && status.isNotFatal(); ++i) {
            // Without this, names left from the previous source could be counted again for this
            // one.
            channels.clear();
            parseColonSyntaxStringToVectorW(list[i], channels, status);
            // Has to come before the inner loop, which takes the number of channels from this
            // vector: a list cut short by a failed allocation would give too few entries.
            checkAllocation(channels, status);
            for (size_t channel = 0; channel < channels.size() && status.isNotFatal(); ++channel) {
                // A source that names a range can outgrow the reserved room, so each push may
                // allocate and is checked. If one fails, the vectors may differ in length by one,
                // and the fatal status ends both loops.
                require(edges.slopes.push_back(slopeArray[i]) && edges.levels.push_back(levelArray[i]),
                        kErrorMemoryFull, status);
            }
        }
    }
};

/// Hands `function` the edges of each channel as three arguments of their own.
template <auto& function>
constexpr auto withChannelEdges = [](tTask* task, const tChannelEdges& edges, auto&... rest) {
    // `rest` takes whatever follows the edges, such as the pretrigger count of the reference
    // trigger, so one adapter serves both multi-edge entries. The framework function is a template
    // argument, which leaves the lambda without captures.
    function(task, edges.sources, edges.slopes, edges.levels, rest...);
};

} // namespace

int32_t KrvDisableStartTrig(tTask* task, HostStringHandle errorText)
{
    // Disabling takes no arguments beyond the task, so no wrappers follow the function.
    return callWithTaskLocked(__func__, task, errorText, KAPIDisableStartTrig);
}

int32_t KrvDisableRefTrig(tTask* task, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPIDisableRefTrig);
}

int32_t KrvCfgDigEdgeStartTrig(tTask* task, HostStringInput triggerSource, tEdge triggerEdge,
                               HostStringHandle errorText)
{
    // The source is tied to the attribute that holds it. The reference trigger below names a
    // different attribute, so the two wrappers must not be swapped when copying.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgDigEdgeStartTrig,
                              SingleName{"triggerSource", kDigitalEdgeStartTriggerSourceAttribute, triggerSource},
                              Value{"triggerEdge", triggerEdge});
}

int32_t KrvCfgDigEdgeRefTrig(tTask* task, HostStringInput triggerSource, tEdge triggerEdge, uint32_t pretriggerSamples,
                             HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgDigEdgeRefTrig,
                              SingleName{"triggerSource", kDigitalEdgeReferenceTriggerSourceAttribute, triggerSource},
                              Value{"triggerEdge", triggerEdge}, Value{"pretriggerSamples", pretriggerSamples});
}

int32_t KrvCfgAnlgEdgeStartTrig(tTask* task, HostStringInput triggerSource, tSlope triggerSlope, double triggerLevel,
                                HostStringHandle errorText)
{
    // Unlike the digital edge entries, the analog ones pass the source as filtered text, with no
    // attribute attached.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgAnlgEdgeStartTrig,
                              Text{"triggerSource", triggerSource, kFiltered}, Value{"triggerSlope", triggerSlope},
                              Value{"triggerLevel", triggerLevel});
}

int32_t KrvCfgAnlgEdgeRefTrig(tTask* task, HostStringInput triggerSource, tSlope triggerSlope, double triggerLevel,
                              uint32_t pretriggerSamples, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgAnlgEdgeRefTrig,
                              Text{"triggerSource", triggerSource, kFiltered}, Value{"triggerSlope", triggerSlope},
                              Value{"triggerLevel", triggerLevel}, Value{"pretriggerSamples", pretriggerSamples});
}

int32_t KrvCfgAnlgMultiEdgeStartTrig(tTask* task, const HostStringArrayInput* triggerSources,
                                     HostArrayInput<tSlope> triggerSlopeArray, HostArrayInput<double> triggerLevelArray,
                                     HostStringHandle errorText)
{
    // AnalogEdges stands for three framework arguments. The adapter is needed to spread them out
    // again, as the framework function knows nothing of tChannelEdges.
    return callWithTaskLocked(__func__, task, errorText, withChannelEdges<KAPICfgAnlgMultiEdgeStartTrig>,
                              AnalogEdges{triggerSources, triggerSlopeArray, triggerLevelArray});
}

int32_t KrvCfgAnlgMultiEdgeRefTrig(tTask* task, const HostStringArrayInput* triggerSources,
                                   HostArrayInput<tSlope> triggerSlopeArray, HostArrayInput<double> triggerLevelArray,
                                   uint32_t pretriggerSamples, HostStringHandle errorText)
{
    // The pretrigger count comes after the edges and reaches the framework function through the
    // adapter's `rest`.
    return callWithTaskLocked(__func__, task, errorText, withChannelEdges<KAPICfgAnlgMultiEdgeRefTrig>,
                              AnalogEdges{triggerSources, triggerSlopeArray, triggerLevelArray},
                              Value{"pretriggerSamples", pretriggerSamples});
}

int32_t KrvCfgAnlgWindowStartTrig(tTask* task, HostStringInput triggerSource, tWindowTriggerCondition1 triggerWhen,
                                  double windowTop, double windowBottom, HostStringHandle errorText)
{
    // The window limits are forwarded as they come, top before bottom. Nothing here compares them.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgAnlgWindowStartTrig,
                              Text{"triggerSource", triggerSource, kFiltered}, Value{"triggerWhen", triggerWhen},
                              Value{"windowTop", windowTop}, Value{"windowBottom", windowBottom});
}

int32_t KrvCfgAnlgWindowRefTrig(tTask* task, HostStringInput triggerSource, tWindowTriggerCondition1 triggerWhen,
                                double windowTop, double windowBottom, uint32_t pretriggerSamples,
                                HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgAnlgWindowRefTrig,
                              Text{"triggerSource", triggerSource, kFiltered}, Value{"triggerWhen", triggerWhen},
                              Value{"windowTop", windowTop}, Value{"windowBottom", windowBottom},
                              Value{"pretriggerSamples", pretriggerSamples});
}

int32_t KrvCfgDigPatternStartTrig(tTask* task, HostStringInput triggerSource, HostStringInput triggerPattern,
                                  int32_t triggerWhen, HostStringHandle errorText)
{
    // The source is a list of names, while the pattern is a single text. triggerWhen is a plain
    // int32_t here, not the enumeration of the window triggers, so the compiler does not catch a
    // condition of the wrong kind.
    return callWithTaskLocked(__func__, task, errorText, KAPICfgDigPatternStartTrig,
                              NameList{"triggerSource", triggerSource},
                              Text{"triggerPattern", triggerPattern, kFiltered}, Value{"triggerWhen", triggerWhen});
}

int32_t KrvCfgDigPatternRefTrig(tTask* task, HostStringInput triggerSource, HostStringInput triggerPattern,
                                int32_t triggerWhen, uint32_t pretriggerSamples, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, KAPICfgDigPatternRefTrig,
                              NameList{"triggerSource", triggerSource},
                              Text{"triggerPattern", triggerPattern, kFiltered}, Value{"triggerWhen", triggerWhen},
                              Value{"pretriggerSamples", pretriggerSamples});
}

int32_t KrvCfgTimeStartTrig(tTask* task, const HostTimeStamp* absoluteTime, tTimescale timescale,
                            HostStringHandle errorText)
{
    // Wrapped once and used twice, for the trace and for the framework call, so both see the same
    // arguments. The pointer may still be null at this point.
    const TimeStamp when{"absoluteTime", absoluteTime};
    const Enum scale{"timescale", kStartTriggerTimescaleAttribute, timescale};
    tEntryCall call(__func__, task, errorText);
    call.traceInputs(TaskName{task}, when, scale);

    // The null check is the reason for spelling out the steps that callWithTaskLocked otherwise
    // takes. It runs after the trace, so a call with a null time is traced too, and before the
    // lock, so such a call never waits for the task.
    if (requirePointer(absoluteTime, call.status()) && call.lockTask()) {
        callFramework(KAPICfgTimeStartTrig, call.status(), TaskName{task}, when, scale);
    }
    return call.finish();
}

} // namespace nVDWBAI100
