// Counter outputs of pulses, given by frequency, by time or by ticks of a source.
#include "channels/wbcreateChannel/tChannelCreation.h"

namespace nVDWBAI100 {
namespace {

// All three entries below hand this over with the call's description, so the channel text is
// labelled "counter", as their parameter is named. Only the label is set here; the other members
// of the texts keep their defaults.
constexpr tChannelTexts kCounter{.physicalChannelLabel = "counter"};

} // namespace

// The task comes as a reference number, while the framework's creators work on a tTask pointer, so
// the creator can only be reached through createChannel.
int32_t KrvCreateCOPulseChanFreq(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, tFrequencyUnits units, tLevel idleState,
                                 double initialDelay, double freq, double dutyCycle, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText)
{
    // The values after the creator must stand in the order of its parameters. The last three are
    // all doubles, so swapping two of them would still compile and describe a different pulse.
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCOPulseChanFreq, Enum{"units", kPulseOutputFrequencyUnitsAttribute, units},
                         Enum{"idleState", kPulseOutputIdleStateAttribute, idleState},
                         Value{"initialDelay", initialDelay}, Value{"freq", freq}, Value{"dutyCycle", dutyCycle});
}

// The pulse is given by the length of its two parts. In seconds, a lowTime of 0.003 and a highTime
// of 0.001 make a period of 0.004, which is 250 Hz with a quarter of the period high.
int32_t KrvCreateCOPulseChanTime(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                 HostStringInput nameToAssign, tTimeUnits units, tLevel idleState, double initialDelay,
                                 double lowTime, double highTime, HostStringHandle channelNamesOut,
                                 HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCOPulseChanTime, Enum{"units", kPulseOutputTimeUnitsAttribute, units},
                         Enum{"idleState", kPulseOutputIdleStateAttribute, idleState},
                         Value{"initialDelay", initialDelay}, Value{"lowTime", lowTime}, Value{"highTime", highTime});
}

// Delay and pulse parts are whole counts of the source's ticks, so there is no units parameter.
// With lowTicks 3 and highTicks 1 the pulse repeats every 4 ticks.
int32_t KrvCreateCOPulseChanTicks(const HostApplicationRef* application, HostRefnum task, HostStringInput counter,
                                  HostStringInput nameToAssign, HostStringInput sourceTerminal, tLevel idleState,
                                  uint32_t initialDelay, uint32_t lowTicks, uint32_t highTicks,
                                  HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createChannel({__func__, application, task, counter, nameToAssign, channelNamesOut, errorText, kCounter},
                         KAPICreateCOPulseChanTicks,
                         SingleName{"sourceTerminal", kPulseOutputTicksSourceTerminalAttribute, sourceTerminal},
                         Enum{"idleState", kPulseOutputIdleStateAttribute, idleState},
                         Value{"initialDelay", initialDelay}, Value{"lowTicks", lowTicks},
                         Value{"highTicks", highTicks});
}

} // namespace nVDWBAI100
