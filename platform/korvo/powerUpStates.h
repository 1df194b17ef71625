// What a device's channels do as it powers up. A target machine names the machine that holds the device; empty is this
// one. The getters fill their lists independently of each other.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

using tText = const tWideString&;
using tNames = const tVector<tWideString>&;

// Digital lines.
void KAPISetPowerUpStatesDigital(tText device, tNames channels, const tVector<int32_t>& states, tStatus2& status);
void KAPISetPowerUpStatesDigital(tText targetMachine, tText device, tNames channels, const tVector<int32_t>& states,
                                 tStatus2& status);
void KAPIGetPowerUpStatesDigital(tText device, tVector<tWideString>& channels, tVector<int32_t>& states,
                                 tStatus2& status);
void KAPIGetPowerUpStatesDigital(tText targetMachine, tText device, tVector<tWideString>& channels,
                                 tVector<int32_t>& states, tStatus2& status);
void KAPISetPullUpPullDownDigital(tText targetMachine, tText device, tNames channels, const tVector<int32_t>& states,
                                  tStatus2& status);
void KAPIGetPullUpPullDownDigital(tText targetMachine, tText device, tVector<tWideString>& channels,
                                  tVector<int32_t>& states, tStatus2& status);
void KAPISetPowerUpStatesDigitalLogicFamily(tText targetMachine, tText device, int32_t logicFamily, tStatus2& status);
void KAPIGetPowerUpStatesDigitalLogicFamily(tText targetMachine, tText device, int32_t& logicFamily, tStatus2& status);

// Analog outputs: a value and an output type per channel, or a device's voltage and current channels.
void KAPISetSubsetPowerUpStatesWithOutputTypeStaticAO(tText targetMachine, tNames channels,
                                                      const tVector<double>& values, const tVector<int32_t>& types,
                                                      tStatus2& status);
void KAPISetAnalogPowerUpStatesWithOutputType(tText targetMachine, tNames channels, const tVector<int32_t>& types,
                                              const tVector<double>& values, tStatus2& status);
void KAPISetPowerUpStatesStaticAO(tText targetMachine, tText device, tNames voltageChannels,
                                  const tVector<double>& voltageValues, tNames currentChannels,
                                  const tVector<double>& currentValues, tStatus2& status);
void KAPIGetPowerUpStatesStaticAO(tText targetMachine, tText device, tVector<tWideString>& voltageChannels,
                                  tVector<double>& voltageValues, tVector<tWideString>& currentChannels,
                                  tVector<double>& currentValues, tStatus2& status);
void KAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO(tText targetMachine, tText physicalChannels,
                                                      tVector<tWideString>& channels, tVector<double>& values,
                                                      tVector<int32_t>& types, tStatus2& status);
void KAPIGetAnalogPowerUpStatesWithOutputType(tText targetMachine, tText physicalChannels,
                                              tVector<tWideString>& channels, tVector<int32_t>& types,
                                              tVector<double>& values, tStatus2& status);

} // namespace nVDMSAI100
