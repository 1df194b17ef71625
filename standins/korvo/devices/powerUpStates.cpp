// The power-up states that were set, kept per target machine and device so that the getters answer them.
#include "standins/korvo/framework.h"

#include <korvo/powerUpStates.h>

#include <functional>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

// Remembers power-up settings so that the getters return what the setters stored. Digital lines,
// pulls, the logic family and plain analog voltages and currents live in one record per target
// machine and device, while analog outputs with an output type live in one record per target
// alone. Setters find or create the record with recordOf and merge channels into one of its lists
// with keep; getters take the same record and copy a list out through deliverChannels and
// deliverValues. One mutex covers both tables, and the helpers that work on records expect it to
// be held.
template <class Value>
struct tState {
    std::u16string channel;
    Value value;
};

/// What a target machine and a device keep, in the order in which their channels were first set.
struct tDevice {
    std::u16string target;
    std::u16string device;
    std::vector<tState<int32_t>> lines;
    std::vector<tState<int32_t>> pulls;
    // Also the answer for a device whose logic family was never set.
    int32_t logicFamily = 0;
    std::vector<tState<double>> voltages;
    std::vector<tState<double>> currents;
};

// The order of the members matters, because keep fills them by position from its vectors.
struct tOutputType {
    double value;
    int32_t type;
};

/// The analog outputs with an output type, which name their devices themselves.
struct tTarget {
    std::u16string target;
    std::vector<tState<tOutputType>> outputs;
};

std::mutex theMutex;
std::vector<tDevice> theDevices; ///< guarded by the mutex
std::vector<tTarget> theTargets; ///< guarded by the mutex

// Finds the record for a key or appends an empty one, so it cannot fail on an unknown key, and a
// getter creates the record too. With a device in the key both names must match; without one the
// second condition is empty and thus true, and the target alone decides. The caller must hold the
// mutex, and the reference is good only until the same table grows.
template <class Record, class... Key>
Record& recordOf(std::vector<Record>& records, std::u16string_view target, const Key&... device)
{
    const auto found = std::ranges::find_if(records, [&](const Record& record) {
        return isSameName(record.target, target) && (isSameName(record.device, device) && ...);
    });
    if (found != records.end()) {
        return *found;
    }
    Record& record = records.emplace_back();
    record.target = target;
    ((record.device = device), ...);
    return record;
}

// NULL when the channel has no state yet; the pointer is good until a state is added to the list.
template <class Value>
tState<Value>* findState(std::vector<tState<Value>>& states, std::u16string_view channel)
{
    const auto found =
        std::ranges::find_if(states, [&](const auto& state) { return isSameName(state.channel, channel); });
    return found == states.end() ? nullptr : &*found;
}

/// A value for each channel, or an error when they are not equally many.
template <class Value, class... Values>
void keep(std::vector<tState<Value>>& states, const tVector<tWideString>& channels, tStatus2& status,
          const tVector<Values>&... values)
{
    // The sizes are compared before anything is stored, so a mismatch such as two channels and one
    // value changes nothing.
    if (!expect(((values.size() == channels.size()) && ...), kErrorInvalidValue, status)) {
        return;
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        // Takes one element from each vector: a single vector gives a plain number, while values
        // and types together give a tOutputType. The braces refuse narrowing, so passing types
        // before values would not compile.
        const Value value{values[i]...};
        // Merges rather than replaces. Channels that are not in the call keep their state, a known
        // channel keeps its place in the order, and for a channel given twice the last value wins.
        if (tState<Value>* state = findState(states, channels[i])) {
            state->value = value;
        } else {
            states.push_back({std::u16string(channels[i]), value});
        }
    }
}

template <class Value>
void deliverChannels(const std::vector<tState<Value>>& states, tVector<tWideString>& channels, tStatus2& status)
{
    std::vector<std::u16string> names;
    for (const auto& state : states) {
        names.push_back(state.channel);
    }
    deliver(names, channels, status);
}

// The projection picks what to copy out of each state. By default that is the state itself; for
// outputs with a type it is a pointer to one member, so that one list fills two vectors.
template <class Value, class Number, class Projection = std::identity>
void deliverValues(const std::vector<tState<Value>>& states, tVector<Number>& values, tStatus2& status,
                   Projection project = {})
{
    for (const auto& state : states) {
        // Once the status is fatal nothing more is pushed, so the first failure ends the copying
        // although the loop runs on.
        expectMemory(status.isFatal() || values.push_back(std::invoke(project, state.value)), status);
    }
}

// Channels and values come from the same list in the same order, so equal positions belong
// together.
template <class Number>
void deliverStates(const std::vector<tState<Number>>& states, tVector<tWideString>& channels, tVector<Number>& values,
                   tStatus2& status)
{
    deliverChannels(states, channels, status);
    deliverValues(states, values, status);
}

// The member pointer chooses between lines and pulls of the same record, so both kinds share the
// code and yet never mix.
void setDigital(std::vector<tState<int32_t>> tDevice::*list, std::u16string_view target, std::u16string_view device,
                const tVector<tWideString>& channels, const tVector<int32_t>& states, tStatus2& status)
{
    const std::lock_guard guard(theMutex);
    keep(recordOf(theDevices, target, device).*list, channels, status, states);
}

// A device without any states gives empty lists and no error.
void getDigital(std::vector<tState<int32_t>> tDevice::*list, std::u16string_view target, std::u16string_view device,
                tVector<tWideString>& channels, tVector<int32_t>& states, tStatus2& status)
{
    const std::lock_guard guard(theMutex);
    deliverStates(recordOf(theDevices, target, device).*list, channels, states, status);
}

/// The outputs of the text, each of which must have a state.
void getWithOutputType(const tWideString& target, const tWideString& text, tVector<tWideString>& channels,
                       tVector<double>& values, tVector<int32_t>& types, tStatus2& status)
{
    const std::vector<std::u16string> names = expandNames(text, status);
    const std::lock_guard guard(theMutex);
    std::vector<tState<tOutputType>> named;
    for (const std::u16string& name : names) {
        // The lookup is by target only, because the name of the output already contains its
        // device.
        const tState<tOutputType>* state = findState(recordOf(theTargets, target).outputs, name);
        if (!state) {
            reportName(status, kErrorNoSuchPhysicalChannel, name);
            // Leaves before anything is delivered, so one output without a state means no answer
            // for the others either.
            return;
        }
        // Copied in the order of the text, not in the order of setting: if "a" was set before "b",
        // asking for "b, a" answers b first.
        named.push_back(*state);
    }
    deliverChannels(named, channels, status);
    deliverValues(named, values, status, &tOutputType::value);
    deliverValues(named, types, status, &tOutputType::type);
}

} // namespace

namespace nStandIn::korvo {

void resetPowerUpStates()
{
    const std::lock_guard guard(theMutex);
    // Afterwards the getters by device answer empty lists and logic family 0.
    theDevices.clear();
    theTargets.clear();
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

void KAPISetPowerUpStatesDigital(tText device, tNames channels, const tVector<int32_t>& states, tStatus2& status)
{
    if (enter(status, device, channels, states)) {
        // Without a target machine the states go under an empty target, apart from those of the
        // same device under a named machine.
        setDigital(&tDevice::lines, u"", device, channels, states, status);
    }
}

void KAPISetPowerUpStatesDigital(tText targetMachine, tText device, tNames channels, const tVector<int32_t>& states,
                                 tStatus2& status)
{
    if (enter(status, targetMachine, device, channels, states)) {
        setDigital(&tDevice::lines, targetMachine, device, channels, states, status);
    }
}

void KAPIGetPowerUpStatesDigital(tText device, tVector<tWideString>& channels, tVector<int32_t>& states,
                                 tStatus2& status)
{
    if (enter(status, device)) {
        getDigital(&tDevice::lines, u"", device, channels, states, status);
    }
}

void KAPIGetPowerUpStatesDigital(tText targetMachine, tText device, tVector<tWideString>& channels,
                                 tVector<int32_t>& states, tStatus2& status)
{
    if (enter(status, targetMachine, device)) {
        getDigital(&tDevice::lines, targetMachine, device, channels, states, status);
    }
}

void KAPISetPullUpPullDownDigital(tText targetMachine, tText device, tNames channels, const tVector<int32_t>& states,
                                  tStatus2& status)
{
    if (enter(status, targetMachine, device, channels, states)) {
        // Pulls have a list of their own, so setting them leaves the power-up states of the same
        // lines as they are.
        setDigital(&tDevice::pulls, targetMachine, device, channels, states, status);
    }
}

void KAPIGetPullUpPullDownDigital(tText targetMachine, tText device, tVector<tWideString>& channels,
                                  tVector<int32_t>& states, tStatus2& status)
{
    if (enter(status, targetMachine, device)) {
        getDigital(&tDevice::pulls, targetMachine, device, channels, states, status);
    }
}

void KAPISetPowerUpStatesDigitalLogicFamily(tText targetMachine, tText device, int32_t logicFamily, tStatus2& status)
{
    if (enter(status, targetMachine, device, logicFamily)) {
        const std::lock_guard guard(theMutex);
        recordOf(theDevices, targetMachine, device).logicFamily = logicFamily;
    }
}

void KAPIGetPowerUpStatesDigitalLogicFamily(tText targetMachine, tText device, int32_t& logicFamily, tStatus2& status)
{
    if (enter(status, targetMachine, device)) {
        const std::lock_guard guard(theMutex);
        // Asking for a device that was never set answers 0 and no error.
        logicFamily = recordOf(theDevices, targetMachine, device).logicFamily;
    }
}

void KAPISetSubsetPowerUpStatesWithOutputTypeStaticAO(tText targetMachine, tNames channels,
                                                      const tVector<double>& values, const tVector<int32_t>& types,
                                                      tStatus2& status)
{
    if (enter(status, targetMachine, channels, values, types)) {
        const std::lock_guard guard(theMutex);
        // The outputs of a target are kept apart from the voltages and currents of its devices, so
        // states set here do not show in KAPIGetPowerUpStatesStaticAO.
        keep(recordOf(theTargets, targetMachine).outputs, channels, status, values, types);
    }
}

void KAPISetAnalogPowerUpStatesWithOutputType(tText targetMachine, tNames channels, const tVector<int32_t>& types,
                                              const tVector<double>& values, tStatus2& status)
{
    if (enter(status, targetMachine, channels, types, values)) {
        const std::lock_guard guard(theMutex);
        // This call takes types before values, but keep needs values first to match tOutputType.
        // Both setters fill the same list, so either getter reads what either one stored.
        keep(recordOf(theTargets, targetMachine).outputs, channels, status, values, types);
    }
}

void KAPISetPowerUpStatesStaticAO(tText targetMachine, tText device, tNames voltageChannels,
                                  const tVector<double>& voltageValues, tNames currentChannels,
                                  const tVector<double>& currentValues, tStatus2& status)
{
    // Both pairs are checked before either is stored. With two voltages for two channels but no
    // value for one current channel, keep alone would store the voltages before it refused the
    // currents.
    if (enter(status, targetMachine, device, voltageChannels, voltageValues, currentChannels, currentValues) &&
        expect(voltageValues.size() == voltageChannels.size() && currentValues.size() == currentChannels.size(),
               kErrorInvalidValue, status)) {
        const std::lock_guard guard(theMutex);
        // The reference stays good across both calls, since keep grows only the lists inside the
        // record.
        tDevice& states = recordOf(theDevices, targetMachine, device);
        keep(states.voltages, voltageChannels, status, voltageValues);
        keep(states.currents, currentChannels, status, currentValues);
    }
}

void KAPIGetPowerUpStatesStaticAO(tText targetMachine, tText device, tVector<tWideString>& voltageChannels,
                                  tVector<double>& voltageValues, tVector<tWideString>& currentChannels,
                                  tVector<double>& currentValues, tStatus2& status)
{
    if (enter(status, targetMachine, device)) {
        const std::lock_guard guard(theMutex);
        const tDevice& states = recordOf(theDevices, targetMachine, device);
        // Voltages and currents are separate lists, so a channel set as both appears in both
        // answers.
        deliverStates(states.voltages, voltageChannels, voltageValues, status);
        deliverStates(states.currents, currentChannels, currentValues, status);
    }
}

void KAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO(tText targetMachine, tText physicalChannels,
                                                      tVector<tWideString>& channels, tVector<double>& values,
                                                      tVector<int32_t>& types, tStatus2& status)
{
    if (enter(status, targetMachine, physicalChannels)) {
        // Differs from KAPIGetAnalogPowerUpStatesWithOutputType only in the order of its last
        // outputs; the helper takes values before types.
        getWithOutputType(targetMachine, physicalChannels, channels, values, types, status);
    }
}

void KAPIGetAnalogPowerUpStatesWithOutputType(tText targetMachine, tText physicalChannels,
                                              tVector<tWideString>& channels, tVector<int32_t>& types,
                                              tVector<double>& values, tStatus2& status)
{
    if (enter(status, targetMachine, physicalChannels)) {
        getWithOutputType(targetMachine, physicalChannels, channels, values, types, status);
    }
}

} // namespace nVDMSAI100
