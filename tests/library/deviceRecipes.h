// Device configuration: what the exports of devices need in the scene.
#pragma once

#include "library/recipe.h"

namespace nTest {

/// A device on the network under the sweep's usual text.
inline void addNetworkDevice()
{
    HostText name;
    EXPECT_EQ(KrvAddNetworkDevice("10.0.0.5"_h, 0, "Dev1/in1"_h, 1, name.variable(), nullptr), 0);
}

/// A power-up state with an output type of the sweep's usual channel, on the target of the sweep's usual text.
inline void setOutputType()
{
    const HostTexts channels({"Dev1/in1"});
    const HostNumbers<int32_t> types({1});
    const HostNumbers<double> values({2});
    EXPECT_EQ(KrvSetAnalogPowerUpStatesWithOutputType("Dev1/in1"_h, channels.variable(), types.variable(),
                                                      values.variable(), nullptr),
              0);
}

inline const std::map<std::string, Recipe> kDeviceRecipes = {
    {"KrvDeleteNetworkDevice", {.prepare = addNetworkDevice}},
    {"KrvReserveNetworkDevice", {.prepare = addNetworkDevice}},
    {"KrvUnreserveNetworkDevice", {.prepare = addNetworkDevice}},
    {"KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO", {.prepare = setOutputType}},
    {"KrvGetAnalogPowerUpStatesWithOutputType", {.prepare = setOutputType}},
    // Sensor descriptions: the one configuration, and channels of analog input.
    {"KrvConfigureRemoteTeds", {.numbers = {{0, korvo::nSensorDescriptions::kMHWConfiguration}}}},
    {"KrvCreateChannelAITeds140", {.numbers = {{5, static_cast<double>(tChannelType::kAnalogInput)}}}},
    {"KrvCreateChannelAITeds", {.numbers = {{4, static_cast<double>(tChannelType::kAnalogInput)}}}},
    // Switches: the device, or one of its relays.
    {"KrvSwitchSetTopologyAndReset", {.texts = {{0, "SwDev1"}}}},
    {"KrvSwitchDisconnectAll", {.texts = {{0, "SwDev1"}}}},
    {"KrvSwitchOpenRelays", {.texts = {{0, "SwDev1/k0"}}}},
    {"KrvSwitchCloseRelays", {.texts = {{0, "SwDev1/k0"}}}},
    {"KrvSwitchGetSingleRelayPosition", {.texts = {{0, "SwDev1/k0"}}}},
    {"KrvSwitchGetSingleRelayCount", {.texts = {{0, "SwDev1/k0"}}}},
    {"KrvSwitchGetMultipleRelayPositions", {.texts = {{0, "SwDev1/k0:1"}}}},
    {"KrvSwitchGetMultipleRelayCounts", {.texts = {{0, "SwDev1/k0:1"}}}},
};

} // namespace nTest
