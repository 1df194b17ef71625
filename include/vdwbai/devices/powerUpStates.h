// What a device's digital lines and analog outputs do as it powers up. A target machine names the machine that holds
// the device, and empty is this one. Channel names in the lists reach the framework as they are; the device, the target
// and a text of channels lose their surrounding blanks.
//
// The digital exports take the device, the lists and the error text as pointers to the caller's variables; the analog
// ones take their texts and the error text as the handles themselves. A getter writes its lists only when it succeeds,
// into arrays that must be there; a NULL variable for the names is a lack of memory, since no array can be made there.
// A group of a device's voltage or current outputs that comes without its list reaches the framework empty.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// Sets the power-up state of each digital line listed, one value each. Without a list nothing is set.
int32_t KrvSetPowerUpStatesDigital(const HostStringInput* deviceID,
                                   const HostStringArrayInput* commaDelimitedPhysChanArray,
                                   const HostArrayInput<int32_t>* powerUpStatesValue, HostStringHandle* errorText);
/// Writes the digital lines that have power-up states and their states.
int32_t KrvGetPowerUpStatesDigital(const HostStringInput* deviceID, HostStringArrayHandle* physChanNamesArrayOut,
                                   HostArrayHandle<int32_t>* powerUpStateValueArrayOut, HostStringHandle* errorText);
/// Sets the power-up states of digital lines of a device on the target machine. Without a list nothing is set.
int32_t KrvSetRemotePowerUpStatesDigital(HostStringInput targetMachine, const HostStringInput* deviceID,
                                         const HostStringArrayInput* commaDelimitedPhysChanArray,
                                         const HostArrayInput<int32_t>* powerUpStatesValue,
                                         HostStringHandle* errorText);
/// Writes the power-up states of the digital lines of a device on the target machine.
int32_t KrvGetRemotePowerUpStatesDigital(HostStringInput targetMachine, const HostStringInput* deviceID,
                                         HostStringArrayHandle* physChanNamesArrayOut,
                                         HostArrayHandle<int32_t>* powerUpStateValueArrayOut,
                                         HostStringHandle* errorText);
/// Sets whether each digital line listed is pulled up or down at power-up. Without a list nothing is set.
int32_t KrvSetPowerUpStatesDigitalPullUpPullDown(HostStringInput targetMachine, const HostStringInput* deviceID,
                                                 const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                 const HostArrayInput<int32_t>* powerUpStatesValue,
                                                 HostStringHandle* errorText);
/// Writes the digital lines that are pulled up or down at power-up, and how.
int32_t KrvGetPowerUpStatesDigitalPullUpPullDown(HostStringInput targetMachine, const HostStringInput* deviceID,
                                                 HostStringArrayHandle* physChanNamesArrayOut,
                                                 HostArrayHandle<int32_t>* powerUpStateValueArrayOut,
                                                 HostStringHandle* errorText);
/// Sets the logic family of the device's digital lines.
int32_t KrvSetPowerUpStatesDigitalLogicFamily(const HostStringInput* targetMachine, const HostStringInput* deviceID,
                                              int32_t logicFamily, HostStringHandle* errorText);
/// Writes the logic family of the device's digital lines into the caller's variable, which must be there.
int32_t KrvGetPowerUpStatesDigitalLogicFamily(const HostStringInput* targetMachine, const HostStringInput* deviceID,
                                              int32_t* logicFamily, HostStringHandle* errorText);

/// Sets a value and an output type for each analog output listed. Without a list the framework is given none.
int32_t KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO(HostStringInput targetMachine,
                                                        const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                        const HostArrayInput<double>* valuesArray,
                                                        const HostArrayInput<int32_t>* typesArray,
                                                        HostStringHandle errorText);
/// The same with the types before the values.
int32_t KrvSetAnalogPowerUpStatesWithOutputType(HostStringInput targetMachine,
                                                const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                const HostArrayInput<int32_t>* typesArray,
                                                const HostArrayInput<double>* valuesArray, HostStringHandle errorText);
/// Sets the power-up values of a device's voltage outputs and of its current outputs.
int32_t KrvSetPowerUpStatesStaticAO(HostStringInput targetMachine, HostStringInput deviceID,
                                    const HostStringArrayInput* commaDelimitedVoltagePhysChanArray,
                                    const HostArrayInput<double>* voltagePowerUpStatesValue,
                                    const HostStringArrayInput* commaDelimitedCurrentPhysChanArray,
                                    const HostArrayInput<double>* currentPowerUpStatesValue,
                                    HostStringHandle errorText);
/// Writes the device's voltage outputs and current outputs with their power-up values.
int32_t KrvGetPowerUpStatesStaticAO(HostStringInput targetMachine, HostStringInput deviceID,
                                    HostStringArrayHandle* voltagePhysChanNamesArrayOut,
                                    HostArrayHandle<double>* voltagePowerUpStateValueArrayOut,
                                    HostStringArrayHandle* currentPhysChanNamesArrayOut,
                                    HostArrayHandle<double>* currentPowerUpStateValueArrayOut,
                                    HostStringHandle errorText);
/// Writes the analog outputs of the text of channels with their power-up values and output types.
int32_t KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO(HostStringInput targetMachine, HostStringInput physChanString,
                                                        HostStringArrayHandle* physChanNamesArrayOut,
                                                        HostArrayHandle<double>* valuesArrayOut,
                                                        HostArrayHandle<int32_t>* typesArrayOut,
                                                        HostStringHandle errorText);
/// The same with the types before the values.
int32_t KrvGetAnalogPowerUpStatesWithOutputType(HostStringInput targetMachine, HostStringInput physChanString,
                                                HostStringArrayHandle* physChanNamesArrayOut,
                                                HostArrayHandle<int32_t>* typesArrayOut,
                                                HostArrayHandle<double>* valuesArrayOut, HostStringHandle errorText);
}
} // namespace nVDWBAI100
