// Tests that go through the exports and need a task.
#pragma once

#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

#include <korvo/task.h>
#include <wirebench/manager.h>

// How a test shows the pulses of a counter: as their two fields in order.
namespace nVDMSRL100 {

inline std::string describe(const tCounterDutyCycleAndFrequencyF64& pulse)
{
    return nStandIn::describe(std::vector{pulse.dutyCycle, pulse.frequency});
}

inline std::string describe(const tCounterHighAndLowTimesF64& pulse)
{
    return nStandIn::describe(std::vector{pulse.highTime, pulse.lowTime});
}

inline std::string describe(const tCounterHighAndLowTicks<uint32_t>& pulse)
{
    return nStandIn::describe(std::vector{pulse.highTicks, pulse.lowTicks});
}

} // namespace nVDMSRL100

namespace nTest {

constexpr tAcquisitionType kFinite{10178};

inline tTask* taskOf(HostRefnum refnum)
{
    void* session = nullptr;
    HOST(nWirebench, UDCookieToSesn)(refnum, &session);
    return static_cast<tTask*>(session);
}

/// How the trace shows a pointer.
inline std::string addressOf(const void* pointer)
{
    return describe(reinterpret_cast<uintptr_t>(pointer));
}

/// A registered task without channels.
inline HostRefnum newTask(const std::string& name)
{
    HostRefnum refnum{};
    EXPECT_EQ(KrvCreateTask140(nullptr, &refnum, HostText(name), nullptr, true, nullptr, nullptr), 0);
    return refnum;
}

inline void addAnalogInputs(HostRefnum task, const std::string& inputs)
{
    EXPECT_EQ(
        KrvCreateAIVoltageChan(nullptr, task, HostText(inputs), nullptr, {}, -10, 10, {}, nullptr, nullptr, nullptr),
        0);
}

/// Channels made by the creator that takes the type of its channels. A digital one holds all the lines it is given.
inline void addChannels(HostRefnum task, const std::string& physicalChannels, tChannelType type,
                        tLineGrouping grouping = tLineGrouping{1})
{
    EXPECT_EQ(KrvCreateChannel(task, HostText(physicalChannels), nullptr, 0, type, grouping, nullptr, nullptr, nullptr),
              0);
}

inline void addDigitalInput(HostRefnum task, const std::string& lines)
{
    addChannels(task, lines, tChannelType{10151});
}

inline void addCounterInputs(HostRefnum task, const std::string& counters)
{
    addChannels(task, counters, tChannelType::kCounterInput, {});
}

inline void addAnalogOutputs(HostRefnum task, const std::string& outputs)
{
    addChannels(task, outputs, tChannelType{10102});
}

inline void addDigitalOutput(HostRefnum task, const std::string& lines)
{
    addChannels(task, lines, tChannelType{10153});
}

inline void addCounterOutputs(HostRefnum task, const std::string& counters)
{
    addChannels(task, counters, tChannelType::kCounterOutput, {});
}

template <class T>
nVDMEL200::tAttributeOf<T>& attributeOf(tTask* task, uint32_t id)
{
    return *nVDORB100::classCast<nVDMEL200::tAttributeOf<T>>(korvo::findAttribute(task, id));
}

/// Starts with the task "T", which has no channels, and an error text that holds "old".
class TaskTest : public LibraryTest {
protected:
    const HostRefnum refnum = newTask("T");
    tTask* const task = taskOf(refnum);
    HostText error{"old"};
};

/// The start of the trace of a call on that task.
inline std::string tracedOnTask(const std::string& name)
{
    return name + R"((taskName:110="T")";
}

} // namespace nTest
