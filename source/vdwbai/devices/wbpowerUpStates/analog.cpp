// The power-up states of analog outputs: a value and an output type for each channel, or a device's voltage and
// current outputs with a value each. Two pairs of exports take the values and the types in opposite orders, as their
// framework functions do. A setter traces the values first either way; a getter traces its outputs in the framework's
// order, and writes the values first either way.
#include "devices/wbpowerUpStates/lists.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/powerUpStates.h>

#include <korvo/powerUpStates.h>

namespace nVDWBAI100 {
namespace {

using namespace nPowerUpStates;

// Both helpers below and the two exports that do without them name the machine through this, so it
// is trimmed and traced alike in each.
Text Target(HostStringInput targetMachine)
{
    return Trimmed("targetMachine", targetMachine);
}

/// The order in which a framework function takes the values and the output types of the channels.
enum tOrder { kValuesFirst, kTypesFirst };

/// Hands the framework the channels with their values and types in its own order. Without channels it is given
/// none, nor values or types.
template <tOrder kOrder, class Function>
int32_t setWithOutputType(const char* traceName, HostStringHandle errorText, Function& function,
                          HostStringInput targetMachine, const HostStringArrayInput* channels,
                          const HostArrayInput<double>* valuesArray, const HostArrayInput<int32_t>* typesArray)
{
    tEntryCall call(traceName, errorText);
    // Asked once, of the channel list alone, and shared by the three wrappers below, so that they
    // keep or drop their lists together: values passed without channels are ignored, not reported
    // here.
    const bool hasChannels = isGiven(channels);
    const Text target = Target(targetMachine);
    const WithChannels names{hasChannels, Channels("commaDelimitedPhysChanArray", channels)};
    const WithChannels values{hasChannels, Numbers("valuesArray", valuesArray)};
    const WithChannels types{hasChannels, Numbers("typesArray", typesArray)};
    call.traceInputs(target, names, values, types);

    // The choice has to be made at compile time: values are doubles and types are 32-bit integers,
    // so a plain if would also compile the call in the wrong order, which the function's
    // parameters do not fit.
    if constexpr (kOrder == kValuesFirst) {
        return callAndFinish(call, function, target, names, values, types);
    } else {
        return callAndFinish(call, function, target, names, types, values);
    }
}

/// Writes the channels of the text with their values and types: the names, the values, the types, each only while
/// nothing has failed. They are traced in the framework's order.
template <tOrder kOrder, class Function>
int32_t getWithOutputType(const char* traceName, HostStringHandle errorText, Function& function,
                          HostStringInput targetMachine, HostStringInput physChanString,
                          HostStringArrayHandle* physChanNamesArrayOut, HostArrayHandle<double>* valuesArrayOut,
                          HostArrayHandle<int32_t>* typesArrayOut)
{
    tEntryCall call(traceName, errorText);
    const Text target = Target(targetMachine);
    const Text channels = Trimmed("physChanString", physChanString);
    call.traceInputs(target, channels);

    // These objects are filled by the framework call, then written back, then traced, so they are
    // named here and must outlive all three steps.
    TextArrayOut names = ChannelsOut("physChanNamesArrayOut", physChanNamesArrayOut);
    auto values = NumbersOut("valuesArrayOut", valuesArrayOut);
    auto types = NumbersOut("typesArrayOut", typesArrayOut);
    using nRoad::AsOutput;

    // One status runs through the refusal checks, the framework call and the writes, and it
    // belongs to the call that is finished below.
    tStatus2& status = call.status();
    // Both number outputs are checked before the framework is asked; the names are not checked
    // here. The checks stop at the first refusal, so once the values are refused the types are not
    // looked at. A refusal skips the framework call and the writes, but not the finish below.
    if (!nRoad::isRefused(values, status) && !nRoad::isRefused(types, status)) {
        if constexpr (kOrder == kValuesFirst) {
            callFramework(function, status, target, channels, names, values, types);
        } else {
            callFramework(function, status, target, channels, names, types, values);
        }
        // A failure part way leaves the arrays out of step: if writing the values fails, the names
        // are already with the caller while the types are not. The arrays belong together only
        // when the call reports no error.
        names.writeBack(status);
        values.writeBack(status);
        types.writeBack(status);
    }
    // Stands outside the block above, so that a refused call is also traced and finished. The
    // branches differ only in the order of the outputs, not in which ones they pass.
    if constexpr (kOrder == kValuesFirst) {
        return call.finish(AsOutput<TextArrayOut>{names}, AsOutput<decltype(values)>{values},
                           AsOutput<decltype(types)>{types});
    } else {
        return call.finish(AsOutput<TextArrayOut>{names}, AsOutput<decltype(types)>{types},
                           AsOutput<decltype(values)>{values});
    }
}

} // namespace

int32_t KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO(HostStringInput targetMachine,
                                                        const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                        const HostArrayInput<double>* valuesArray,
                                                        const HostArrayInput<int32_t>* typesArray,
                                                        HostStringHandle errorText)
{
    // The function name is taken here and not in the helper, where it would name the helper, so
    // the trace carries the export's name.
    return setWithOutputType<kValuesFirst>(__func__, errorText, KAPISetSubsetPowerUpStatesWithOutputTypeStaticAO,
                                           targetMachine, commaDelimitedPhysChanArray, valuesArray, typesArray);
}

int32_t KrvSetAnalogPowerUpStatesWithOutputType(HostStringInput targetMachine,
                                                const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                const HostArrayInput<int32_t>* typesArray,
                                                const HostArrayInput<double>* valuesArray, HostStringHandle errorText)
{
    // This export takes the types before the values, but the helper takes values first whatever
    // the order; the arguments cross over here, and kTypesFirst turns them round again for the
    // framework.
    return setWithOutputType<kTypesFirst>(__func__, errorText, KAPISetAnalogPowerUpStatesWithOutputType, targetMachine,
                                          commaDelimitedPhysChanArray, valuesArray, typesArray);
}

int32_t KrvSetPowerUpStatesStaticAO(HostStringInput targetMachine, HostStringInput deviceID,
                                    const HostStringArrayInput* commaDelimitedVoltagePhysChanArray,
                                    const HostArrayInput<double>* voltagePowerUpStatesValue,
                                    const HostStringArrayInput* commaDelimitedCurrentPhysChanArray,
                                    const HostArrayInput<double>* currentPowerUpStatesValue, HostStringHandle errorText)
{
    // Each kind of output has its own flag, so one can be set without the other. With voltage
    // channels and no current channels, the voltages go through and currentPowerUpStatesValue is
    // ignored even if it holds numbers.
    const bool hasVoltages = isGiven(commaDelimitedVoltagePhysChanArray);
    const bool hasCurrents = isGiven(commaDelimitedCurrentPhysChanArray);
    // The values have to be paired with the flag of their own channel list; crossing the flags
    // would compile and could send numbers without channels.
    return callWithoutTask(
        __func__, errorText, KAPISetPowerUpStatesStaticAO, Target(targetMachine), Trimmed("deviceID", deviceID),
        WithChannels{hasVoltages, Channels("commaDelimitedVoltagePhysChanArray", commaDelimitedVoltagePhysChanArray)},
        WithChannels{hasVoltages, Numbers("voltagePowerUpStatesValue", voltagePowerUpStatesValue)},
        WithChannels{hasCurrents, Channels("commaDelimitedCurrentPhysChanArray", commaDelimitedCurrentPhysChanArray)},
        WithChannels{hasCurrents, Numbers("currentPowerUpStatesValue", currentPowerUpStatesValue)});
}

int32_t KrvGetPowerUpStatesStaticAO(HostStringInput targetMachine, HostStringInput deviceID,
                                    HostStringArrayHandle* voltagePhysChanNamesArrayOut,
                                    HostArrayHandle<double>* voltagePowerUpStateValueArrayOut,
                                    HostStringArrayHandle* currentPhysChanNamesArrayOut,
                                    HostArrayHandle<double>* currentPowerUpStateValueArrayOut,
                                    HostStringHandle errorText)
{
    // No order of writing apart from the framework's is asked for here, so the general call does;
    // getWithOutputType spells out its steps because the two can differ.
    return callWithoutTask(__func__, errorText, KAPIGetPowerUpStatesStaticAO, Target(targetMachine),
                           Trimmed("deviceID", deviceID),
                           ChannelsOut("voltagePhysChanNamesArrayOut", voltagePhysChanNamesArrayOut),
                           NumbersOut("voltagePowerUpStateValueArrayOut", voltagePowerUpStateValueArrayOut),
                           ChannelsOut("currentPhysChanNamesArrayOut", currentPhysChanNamesArrayOut),
                           NumbersOut("currentPowerUpStateValueArrayOut", currentPowerUpStateValueArrayOut));
}

int32_t KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO(HostStringInput targetMachine, HostStringInput physChanString,
                                                        HostStringArrayHandle* physChanNamesArrayOut,
                                                        HostArrayHandle<double>* valuesArrayOut,
                                                        HostArrayHandle<int32_t>* typesArrayOut,
                                                        HostStringHandle errorText)
{
    return getWithOutputType<kValuesFirst>(__func__, errorText, KAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO,
                                           targetMachine, physChanString, physChanNamesArrayOut, valuesArrayOut,
                                           typesArrayOut);
}

int32_t KrvGetAnalogPowerUpStatesWithOutputType(HostStringInput targetMachine, HostStringInput physChanString,
                                                HostStringArrayHandle* physChanNamesArrayOut,
                                                HostArrayHandle<int32_t>* typesArrayOut,
                                                HostArrayHandle<double>* valuesArrayOut, HostStringHandle errorText)
{
    // As in the matching setter, the types come first in the export and in the framework, but not
    // in the helper's parameters, so the last two arguments change places here.
    return getWithOutputType<kTypesFirst>(__func__, errorText, KAPIGetAnalogPowerUpStatesWithOutputType, targetMachine,
                                          physChanString, physChanNamesArrayOut, valuesArrayOut, typesArrayOut);
}

} // namespace nVDWBAI100
