// Analog inputs from bridges: force, pressure and torque sensors scaled by two points, a table or polynomials, plain
// bridges, and voltages measured with excitation.
#include "channels/wbcreateChannel/tChannelCreation.h"

#include <tuple>

namespace nVDWBAI100 {
namespace {

/// The text that names a sensor's custom scale, trimmed.
Text CustomScaleName(HostStringInput customScaleName)
{
    // Serves the three sensor scales below and KrvCreateAIBridgeChan.
    // KrvCreateAIVoltageChanWithExcit builds its own Text with the same label and trimming, so a
    // change made here has to be repeated there if the two are to stay alike.
    return {"customScaleName", customScaleName, kTrimmed};
}

// The scales of a bridge sensor, each with the name of a custom scale last.

auto twoPointLinScale(double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
                      double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
                      HostStringInput customScaleName)
{
    // The four numbers have one type, so swapping two of them still compiles. The descriptors
    // leave in a tuple that outlives this function's parameters, so they must hold copies of the
    // numbers, not references to the parameters.
    return std::tuple{Value{"firstElectricalValue", firstElectricalValue},
                      Value{"secondElectricalValue", secondElectricalValue},
                      Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
                      Value{"firstPhysicalValue", firstPhysicalValue},
                      Value{"secondPhysicalValue", secondPhysicalValue},
                      Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
                      CustomScaleName(customScaleName)};
}

// Unlike the polynomial form, each array is followed directly by its own units. The arrays are
// wrapped, not read, so this step looks neither at their lengths nor at which electrical value
// pairs with which physical one.
auto tableScale(HostArrayInput<double> electricalValues, tBridgeElectricalUnits electricalUnits,
                HostArrayInput<double> physicalValues, tBridgePhysicalUnits physicalUnits,
                HostStringInput customScaleName)
{
    // The tuple's type is deduced from the entries listed here, which is why the return type is
    // auto. Adding, removing or retyping an entry changes that type, and createBridgeSensor
    // follows through its Scale pack without an edit.
    return std::tuple{Array{"electricalValues", electricalValues},
                      Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
                      Array{"physicalValues", physicalValues},
                      Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
                      CustomScaleName(customScaleName)};
}

// Both coefficient arrays come first and both units after them, electrical before physical.
// Forward and reverse have the same type, so their order and labels are what keep them apart.
auto polynomialScale(HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                     tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits,
                     HostStringInput customScaleName)
{
    return std::tuple{Array{"forwardCoeffs", forwardCoeffs}, Array{"reverseCoeffs", reverseCoeffs},
                      Enum{"electricalUnits", kBridgeElectricalUnitsAttribute, electricalUnits},
                      Enum{"physicalUnits", kBridgePhysicalUnitsAttribute, physicalUnits},
                      CustomScaleName(customScaleName)};
}

/// A creator of a bridge sensor: its range and units, its bridge and excitation, then its scale.
template <class Function, class Units, class... Scale>
int32_t createBridgeSensor(const tChannelRequest& request, Function& function, tAttributeID unitsAttribute,
                           double minVal, double maxVal, Units units, tBridgeConfiguration bridgeConfig,
                           tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
                           const std::tuple<Scale...>& scale)
{
    // The number of scale entries varies by caller, so std::apply unpacks the tuple into separate
    // arguments, in tuple order. A two-point scale adds 7 entries to the 7 fixed ones, giving
    // createChannel 14 after the request and the function; a table or a polynomial adds 5, giving
    // 12. Capturing by reference works because the lambda runs before this function returns.
    return std::apply(
        [&](const Scale&... scaleArguments) {
            // These seven entries come first for every caller, so a KAPI function whose arguments
            // follow another order cannot go through this helper. unitsAttribute is a plain value
            // next to units of a deduced type, so the compiler does not check that the two belong
            // together; each creator has to pass a matching pair.
            return createChannel(request, function, Value{"minVal", minVal}, Value{"maxVal", maxVal},
                                 Enum{"units", unitsAttribute, units},
                                 Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
                                 Enum{"voltageExcitSource", kExcitationSourceAttribute, voltageExcitSource},
                                 Value{"voltageExcitVal", voltageExcitVal},
                                 Value{"nominalBridgeResistance", nominalBridgeResistance}, scaleArguments...);
        },
        scale);
}

} // namespace

// Two kinds of physical unit arrive here: units goes with the channel's range, and physicalUnits
// goes with the two physical values of the scale. Both are passed on as given, with no conversion
// or comparison at this step.
int32_t KrvCreateAIForceBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // __func__ yields the name of the function it stands in, so the request is built in each
    // creator; built inside createBridgeSensor it would carry the helper's name. The request and
    // the scale tuple are temporaries that live until this return statement has finished, which
    // covers the whole call.
    return createBridgeSensor({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                              KAPICreateAIForceBridgeTwoPointLinChan, kForceUnitsAttribute, minVal, maxVal, units,
                              bridgeConfig, voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
                              twoPointLinScale(firstElectricalValue, secondElectricalValue, electricalUnits,
                                               firstPhysicalValue, secondPhysicalValue, physicalUnits,
                                               customScaleName));
}

// Three things set this creator apart from the force one and have to change together: the KAPI
// function, the type of units and the units attribute. A kForceUnitsAttribute left in after
// copying would still compile.
int32_t KrvCreateAIPressureBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createBridgeSensor({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                              KAPICreateAIPressureBridgeTwoPointLinChan, kPressureUnitsAttribute, minVal, maxVal, units,
                              bridgeConfig, voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
                              twoPointLinScale(firstElectricalValue, secondElectricalValue, electricalUnits,
                                               firstPhysicalValue, secondPhysicalValue, physicalUnits,
                                               customScaleName));
}

// Four doubles stand in a row, from voltageExcitVal to secondElectricalValue, and the compiler
// accepts them in any order. The host has to supply them exactly as declared.
int32_t KrvCreateAITorqueBridgeTwoPointLinChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    double firstElectricalValue, double secondElectricalValue, tBridgeElectricalUnits electricalUnits,
    double firstPhysicalValue, double secondPhysicalValue, tBridgePhysicalUnits physicalUnits,
    HostStringInput customScaleName, HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // The scale groups its numbers by side, not by point. For 0 electrical at 0 physical and 2
    // electrical at 100 physical, the numbers go in as 0, 2, then 0, 100. Given point by point
    // they would compile too, but the electrical pair would become 0, 0.
    return createBridgeSensor({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                              KAPICreateAITorqueBridgeTwoPointLinChan, kTorqueUnitsAttribute, minVal, maxVal, units,
                              bridgeConfig, voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
                              twoPointLinScale(firstElectricalValue, secondElectricalValue, electricalUnits,
                                               firstPhysicalValue, secondPhysicalValue, physicalUnits,
                                               customScaleName));
}

// Two arrays take the place of the four point values; the range, bridge and excitation arguments
// are the same as in the two-point form, which is why createBridgeSensor can serve both.
int32_t KrvCreateAIForceBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                        double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource voltageExcitSource, double voltageExcitVal,
                                        double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                        tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                        tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                        HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIForceBridgeTableChan, kForceUnitsAttribute, minVal, maxVal, units, bridgeConfig, voltageExcitSource,
        voltageExcitVal, nominalBridgeResistance,
        tableScale(electricalValues, electricalUnits, physicalValues, physicalUnits, customScaleName));
}

// The scale's units keep the types shared with force and torque. The signature therefore does not
// stop a host from giving a physicalUnits value that is no unit of pressure.
int32_t KrvCreateAIPressureBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                           HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                           double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
                                           tExcitationSource voltageExcitSource, double voltageExcitVal,
                                           double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                           tBridgeElectricalUnits electricalUnits,
                                           HostArrayInput<double> physicalValues, tBridgePhysicalUnits physicalUnits,
                                           HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                           HostStringHandle errorText)
{
    // The result of createChannel travels back through the lambda, std::apply and
    // createBridgeSensor and is returned directly, so this creator has no step of its own after
    // the call.
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIPressureBridgeTableChan, kPressureUnitsAttribute, minVal, maxVal, units, bridgeConfig,
        voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
        tableScale(electricalValues, electricalUnits, physicalValues, physicalUnits, customScaleName));
}

// The two arrays have the same type, so exchanging them compiles and would turn the table round,
// with physical values labelled as electrical ones.
int32_t KrvCreateAITorqueBridgeTableChan(const HostApplicationRef* application, HostRefnum task,
                                         HostStringInput physicalChannel, HostStringInput nameToAssign, double minVal,
                                         double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
                                         tExcitationSource voltageExcitSource, double voltageExcitVal,
                                         double nominalBridgeResistance, HostArrayInput<double> electricalValues,
                                         tBridgeElectricalUnits electricalUnits, HostArrayInput<double> physicalValues,
                                         tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName,
                                         HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAITorqueBridgeTableChan, kTorqueUnitsAttribute, minVal, maxVal, units, bridgeConfig,
        voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
        tableScale(electricalValues, electricalUnits, physicalValues, physicalUnits, customScaleName));
}

// Neither set of coefficients is computed from the other here, so the host supplies both
// directions itself.
int32_t KrvCreateAIForceBridgePolynomialChan(const HostApplicationRef* application, HostRefnum task,
                                             HostStringInput physicalChannel, HostStringInput nameToAssign,
                                             double minVal, double maxVal, tForceUnits units,
                                             tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                                             double voltageExcitVal, double nominalBridgeResistance,
                                             HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs,
                                             tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits,
                                             HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                             HostStringHandle errorText)
{
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIForceBridgePolynomialChan, kForceUnitsAttribute, minVal, maxVal, units, bridgeConfig,
        voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
        polynomialScale(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits, customScaleName));
}

int32_t KrvCreateAIPressureBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tPressureUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText)
{
    // Three unit entries result, each under its own attribute: units under
    // kPressureUnitsAttribute, and the two units of the scale under the bridge attributes that
    // polynomialScale sets.
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIPressureBridgePolynomialChan, kPressureUnitsAttribute, minVal, maxVal, units, bridgeConfig,
        voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
        polynomialScale(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits, customScaleName));
}

// The nine sensor creators are three quantities times three scales. Another quantity would need
// one creator for each scale, with its own units type, units attribute and KAPI functions; the
// scale builders could stay as they are.
int32_t KrvCreateAITorqueBridgePolynomialChan(
    const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
    HostStringInput nameToAssign, double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
    tExcitationSource voltageExcitSource, double voltageExcitVal, double nominalBridgeResistance,
    HostArrayInput<double> forwardCoeffs, HostArrayInput<double> reverseCoeffs, tBridgeElectricalUnits electricalUnits,
    tBridgePhysicalUnits physicalUnits, HostStringInput customScaleName, HostStringHandle channelNamesOut,
    HostStringHandle errorText)
{
    return createBridgeSensor(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAITorqueBridgePolynomialChan, kTorqueUnitsAttribute, minVal, maxVal, units, bridgeConfig,
        voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
        polynomialScale(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits, customScaleName));
}

int32_t KrvCreateAIVoltageChanWithExcit(const HostApplicationRef* application, HostRefnum task,
                                        HostStringInput physicalChannel, HostStringInput nameToAssign,
                                        tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                        tVoltageUnits units, tBridgeConfiguration bridgeConfig,
                                        tExcitationSource excitSource, double excitVal, uint32_t useExcitForScaling,
                                        HostStringInput customScaleName, HostStringHandle channelNamesOut,
                                        HostStringHandle errorText)
{
    // Calls createChannel directly because createBridgeSensor starts with minVal and puts in
    // nominalBridgeResistance, while this list starts with terminalConfig and has a flag after the
    // excitation value. Nine descriptors result. The excitation labels are also shorter here:
    // excitSource and excitVal, without the voltage prefix.
    return createChannel(
        {__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
        KAPICreateAIVoltageChanWithExcit, Enum{"terminalConfig", kTerminalConfigAttribute, terminalConfig},
        Value{"minVal", minVal}, Value{"maxVal", maxVal}, Enum{"units", kVoltageUnitsAttribute, units},
        Enum{"bridgeConfig", kBridgeConfigAttribute, bridgeConfig},
        Enum{"excitSource", kExcitationSourceAttribute, excitSource}, Value{"excitVal", excitVal},
        Flag("useExcitForScaling", useExcitForScaling), Text{"customScaleName", customScaleName, kTrimmed});
}

// A bridge without a sensor scale: it takes no electrical or physical values and no coefficients,
// and its range is given in tBridgeUnits. The name of the custom scale is its one scale argument.
int32_t KrvCreateAIBridgeChan(const HostApplicationRef* application, HostRefnum task, HostStringInput physicalChannel,
                              HostStringInput nameToAssign, double minVal, double maxVal, tBridgeUnits units,
                              tBridgeConfiguration bridgeConfig, tExcitationSource voltageExcitSource,
                              double voltageExcitVal, double nominalBridgeResistance, HostStringInput customScaleName,
                              HostStringHandle channelNamesOut, HostStringHandle errorText)
{
    // createBridgeSensor deduces its Scale pack from a std::tuple, so the single Text has to be
    // wrapped; passed bare it would not match the parameter. The list comes to 7 + 1 = 8
    // descriptors.
    return createBridgeSensor({__func__, application, task, physicalChannel, nameToAssign, channelNamesOut, errorText},
                              KAPICreateAIBridgeChan, kBridgeUnitsAttribute, minVal, maxVal, units, bridgeConfig,
                              voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
                              std::tuple{CustomScaleName(customScaleName)});
}

} // namespace nVDWBAI100
