// The framework's enumerations. The library passes their values on unchanged, so only those that it must tell apart
// have names.
#pragma once

#include <cstdint>

namespace nVDKVXA100 {

enum class tAccelChargeSensitivityUnits : int32_t {};
enum class tAccelSensitivityUnits : int32_t {};
enum class tAccelUnits : int32_t {};
enum class tACExcitWireMode : int32_t {};
enum class tAngleUnits : int32_t {};
enum class tBridgeConfiguration : int32_t {};
enum class tBridgeElectricalUnits : int32_t {};
enum class tBridgePhysicalUnits : int32_t {};
enum class tBridgeUnits : int32_t {};
enum class tChargeUnits : int32_t {};
enum class tCJCSource : int32_t {};
enum class tCurrentShuntResistorLocation : int32_t {};
enum class tCurrentUnits : int32_t {};
enum class tEddyCurrentProxProbeSensitivityUnits : int32_t {};
enum class tEdge : int32_t {};
enum class tExcitationSource : int32_t {};
enum class tForceIEPESensorSensitivityUnits : int32_t {};
enum class tForceUnits : int32_t {};
enum class tFrequencyUnits : int32_t {};
enum class tLengthUnits : int32_t {};
enum class tLevel : int32_t {};
enum class tLVDTSensitivityUnits : int32_t {};
enum class tPolarity : int32_t {};
enum class tPressureUnits : int32_t {};
enum class tResistanceConfiguration : int32_t {};
enum class tResistanceUnits : int32_t {};
enum class tRTDType : int32_t {};
enum class tRVDTSensitivityUnits : int32_t {};
enum class tSlope : int32_t {};
enum class tSoftwareTrigger : int32_t {};
enum class tSoundPressureUnits : int32_t {};
enum class tStrainGageBridgeType : int32_t {};
enum class tStrainGageRosetteMeasurementType : int32_t {};
enum class tStrainGageRosetteType : int32_t {};
enum class tStrainUnits : int32_t {};
enum class tTemperatureUnits : int32_t {};
enum class tTerminalConfiguration : int32_t {};
enum class tThermocoupleType : int32_t {};
enum class tTimescale : int32_t {};
enum class tTorqueUnits : int32_t {};
enum class tVelocityIEPESensorSensitivityUnits : int32_t {};
enum class tVelocityUnits : int32_t {};
enum class tUnitsPreScaled : int32_t {};
enum class tVoltageUnits : int32_t {};
enum class tWindowTriggerCondition1 : int32_t {};

// Analog outputs, digital lines and counters.
enum class tAngularVelocityUnits : int32_t {};
enum class tCountDirection : int32_t {};
enum class tCounterFrequencyMethod : int32_t {};
enum class tEncoderType : int32_t {};
enum class tEncoderZIndexPhase : int32_t {};
enum class tFuncGenType : int32_t {};
enum class tGpsSignalType : int32_t {};
enum class tTimeUnits : int32_t {};

enum class tAcquisitionType : int32_t {
    kContinuous = 10123,
    kFinite = 10178,
    kHardwareTimedSinglePoint = 12522,
};

enum class tChannelType : int32_t {
    kAnalogInput = 10100,
    kAnalogOutput = 10102,
    kCounterInput = 10131,
    kCounterOutput = 10132,
    kDigitalInput = 10151,
    kDigitalOutput = 10153,
    kAuxiliary = 15985,
};

enum class tStorageClass : uint32_t {
    kTask = 14796,
};

enum class tTimestampEvent : int32_t {
    kReferenceTrigger = 12490,
    kStartTrigger = 12491,
    kArmStartTrigger = 14641,
    kFirstSample = 16130,
};

/// The value of kSampleTimingTypeAttribute for a task that a sample clock times.
constexpr int32_t kSampleClockTiming = 10388;

/// What a waveform read adds to the samples.
enum class tWaveformAttributeMode : int32_t {
    kSamplesOnly = 10287,
    kTiming = 10140,
    kTimingAndAttributes = 10141,
};

} // namespace nVDKVXA100

namespace nVDMSAI100 {

enum class tLineGrouping : uint32_t {
    kSingleLinePerChannel = 0,
    kMultipleLinesPerChannel = 1,
};

enum class TaskControlMode : uint32_t {
    kStart = 0,
    kStop = 1,
    kVerify = 2,
    kCommit = 3,
    kReserve = 4,
    kUnreserve = 5,
    kAbort = 6,
    kUnnamedStop = 7,
};

} // namespace nVDMSAI100

namespace nVDMAS100 {

enum class tTaskState : uint32_t { kUnverified, kVerified, kReserved, kCommitted, kRunning };
enum class tAttributeState : uint32_t { kNotVerified, kVerified };
enum class tRuntimeState : uint32_t { kIdle, kRunning, kAborted };

} // namespace nVDMAS100
