// The IDs of the framework's attributes. Any 32-bit value is a valid tAttributeID; those in use here have names.
#pragma once

#include <cstdint>

namespace nVDKVXA100 {

enum tAttributeID : uint32_t {
    kNoAttribute = 0,

    // Every channel.
    kChannelTypeAttribute = 0x187F,

    // What a channel of each type measures or generates.
    kAnalogInputUsageAttribute = 0x0695,
    kAnalogOutputUsageAttribute = 0x1108,
    kCounterInputUsageAttribute = 0x18A0,
    kCounterOutputUsageAttribute = 0x18B5,
    kAuxiliaryUsageAttribute = 0x303D,

    // Analog input.
    kAccelChargeSensitivityUnitsAttribute = 0x3114,
    kAccelSensitivityUnitsAttribute = 0x219C,
    kAccelUnitsAttribute = 0x0673,
    kChargeUnitsAttribute = 0x3112,
    kCJCSourceAttribute = 0x1035,
    kCurrentRMSUnitsAttribute = 0x17E3,
    kCurrentUnitsAttribute = 0x0701,
    kExcitationSourceAttribute = 0x17F4,
    kFrequencyUnitsAttribute = 0x0806,
    kResistanceConfigAttribute = 0x1881,
    kResistanceUnitsAttribute = 0x0955,
    kRosetteTypeAttribute = 0x2FFE,
    kRTDTypeAttribute = 0x1032,
    kShuntResistorLocationAttribute = 0x17F2,
    kStrainConfigAttribute = 0x0982,
    kStrainUnitsAttribute = 0x0981,
    kTemperatureUnitsAttribute = 0x1033,
    kTerminalConfigAttribute = 0x1097,
    kThermocoupleTypeAttribute = 0x1050,
    kVoltageRMSUnitsAttribute = 0x17E2,
    kVoltageUnitsAttribute = 0x1094,

    // Analog input: bridges, position, IEPE sensors and microphones.
    kACExcitWireModeAttribute = 0x18CD,
    kBridgeConfigAttribute = 0x0087,
    kBridgeElectricalUnitsAttribute = 0x2F87,
    kBridgePhysicalUnitsAttribute = 0x2F88,
    kBridgeUnitsAttribute = 0x2F92,
    kEddyCurrentProxProbeSensitivityUnitsAttribute = 0x2ABF,
    kEddyCurrentProxProbeUnitsAttribute = 0x2AC0,
    kForceIEPESensitivityUnitsAttribute = 0x2F81,
    kForceUnitsAttribute = 0x2F75,
    kLVDTSensitivityUnitsAttribute = 0x219A,
    kLVDTUnitsAttribute = 0x0910,
    kPressureUnitsAttribute = 0x2F76,
    kRVDTSensitivityUnitsAttribute = 0x219B,
    kRVDTUnitsAttribute = 0x0877,
    kSoundPressureUnitsAttribute = 0x1528,
    kTorqueUnitsAttribute = 0x2F77,
    kVelocityIEPESensitivityUnitsAttribute = 0x2FF7,
    kVelocityUnitsAttribute = 0x2FF4,
    // Custom scales.
    kPreScaledUnitsAttribute = 0x18F7,

    // Analog output.
    kOutputVoltageUnitsAttribute = 0x1184,
    kOutputCurrentUnitsAttribute = 0x1109,
    kFuncGenTypeAttribute = 0x2A18,

    // Counter input: each kind of measurement keeps its settings in attributes of its own.
    kFrequencyMeasurementUnitsAttribute = 0x18A1,
    kFrequencyStartingEdgeAttribute = 0x0799,
    kFrequencyMeasurementMethodAttribute = 0x0144,
    kPeriodUnitsAttribute = 0x18A3,
    kPeriodStartingEdgeAttribute = 0x0852,
    kPeriodMeasurementMethodAttribute = 0x192C,
    kCountEdgesActiveEdgeAttribute = 0x0697,
    kCountEdgesDirectionAttribute = 0x0696,
    kDutyCycleStartingEdgeAttribute = 0x3092,
    kPulseWidthUnitsAttribute = 0x0823,
    kPulseWidthStartingEdgeAttribute = 0x0825,
    kSemiPeriodUnitsAttribute = 0x18AF,
    kTwoEdgeSeparationUnitsAttribute = 0x18AC,
    kTwoEdgeSeparationFirstEdgeAttribute = 0x0833,
    kTwoEdgeSeparationSecondEdgeAttribute = 0x0834,
    kEncoderDecodingTypeAttribute = 0x21E6,
    kEncoderZIndexPhaseAttribute = 0x0889,
    kLinearEncoderUnitsAttribute = 0x18A9,
    kAngularEncoderUnitsAttribute = 0x18A6,
    kLinearVelocityUnitsAttribute = 0x30DA,
    kAngularVelocityUnitsAttribute = 0x30D8,
    kGpsTimestampUnitsAttribute = 0x22B3,
    kGpsSyncMethodAttribute = 0x1092,
    kPulseFrequencyUnitsAttribute = 0x2F0B,
    kPulseTimeUnitsAttribute = 0x2F13,
    kPulseTicksSourceTerminalAttribute = 0x0143,

    // Counter output.
    kPulseOutputFrequencyUnitsAttribute = 0x18D5,
    kPulseOutputTimeUnitsAttribute = 0x18D6,
    kPulseOutputIdleStateAttribute = 0x1170,
    kPulseOutputTicksSourceTerminalAttribute = 0x0339,

    // What a channel is configured with.
    kChannelDescriptionAttribute = 0x1826,
    kChannelMinimumAttribute = 0x1DDD,
    kChannelMaximumAttribute = 0x1DDE,
    kChannelScaleNameAttribute = 0x17E0,
    kPhysicalChannelNameAttribute = 0x18F5,
    kInvertLinesAttribute = 0x0793,
    kDataTransferThresholdAttribute = 0x2A6A,
    kSampleLimitAttribute = 0x2A6B,
    kChannelOffsetAttribute = 0x2A6C,
    kScaleCoefficientsAttribute = 0x2A6D,
    kAllowedModesAttribute = 0x2A6E,
    kInputTerminalAttribute = 0x2A6F,
    kTerminalNamesAttribute = 0x2A70,
    kChannelCalibrationDateAttribute = 0x229A,

    // A device.
    kDeviceIsSimulatedAttribute = 0x2A80,
    kDeviceMaximumRateAttribute = 0x2A81,
    kDeviceProductCategoryAttribute = 0x2A82,
    kDeviceSerialNumberAttribute = 0x2A83,
    kDeviceMemorySizeAttribute = 0x2A84,
    kDeviceTerminalsAttribute = 0x2A85,

    // Timing.
    kSampleModeAttribute = 0x1300,
    kSampleClockOnRisingEdgeAttribute = 0x1301,
    kSampleClockTimebaseRateAttribute = 0x1303,
    kSampleClockTerminalAttribute = 0x1304,
    kSampleClockTimebaseTerminalAttribute = 0x1305,
    kSyncPulseTerminalsAttribute = 0x1306,
    kSampleClockDivisorAttribute = 0x1307,
    kSampleClockTimebaseDivisorAttribute = 0x1308,
    kSampleClockActiveEdgeAttribute = 0x1309,
    kSampleDelaysAttribute = 0x130A,
    kAllowedTimingTypesAttribute = 0x130B,
    kTimingDescriptionAttribute = 0x130C,
    kClockMasterChannelAttribute = 0x130D,
    kSamplesPerChannelAttribute = 0x1310,
    kSampleRateAttribute = 0x1344,
    kSampleTimingTypeAttribute = 0x1347,
    kStartTriggerTerminalAttribute = 0x1393, ///< read from the trigger masters
    /// u32: unless it is 0, the waveforms of a write must agree in their dt, which then gives the sample clock.
    kWaveformTimingAttribute = 0x30FC,

    // Triggers.
    kDigitalEdgeStartTriggerSourceAttribute = 0x1407,
    kDigitalEdgeReferenceTriggerSourceAttribute = 0x1434,
    kStartTriggerTimescaleAttribute = 0x3036,

    // The reader.
    kReadTimeoutAttribute = 0x1224,
    kWaveformAttributeModeAttribute = 0x1225,
    /// u32, 0 or 1
    kReadAllAvailableSamplesAttribute = 0x1215,
    kReadChannelsToReadListAttribute = 0x1823, ///< a list of names
    kReadAutoStartAttribute = 0x2A80,
    kReadOffsetAttribute = 0x2A81,
    kReadLongOffsetAttribute = 0x2A82,
    kReadRelativeToAttribute = 0x2A83,
    kReadRawDataWidthAttribute = 0x2A84,
    kReadAvailableSamplesAttribute = 0x2A85,
    kReadTotalSamplesAttribute = 0x2A86,
    kReadChannelsToReadAttribute = 0x2A87,
    kReadLoggingFilePathAttribute = 0x2A88,
    kInputBufferSizeAttribute = 0x186C,        ///< u64, samples per channel
    kInputOnboardBufferSizeAttribute = 0x230A, ///< u64, samples per channel; the device's own

    // The writer.
    kWriteTimeoutAttribute = 0x1461,
    kWriteOffsetAttribute = 0x2A90,
    kWriteLongOffsetAttribute = 0x2A91,
    kWriteRegenerationModeAttribute = 0x2A92,
    kWriteSpaceAvailableAttribute = 0x2A93,
    kWriteTotalSamplesAttribute = 0x2A94,
    kOutputBufferSizeAttribute = 0x186D,        ///< u64, samples per channel
    kOutputOnboardBufferSizeAttribute = 0x230B, ///< u64, samples per channel

    // A task as a timing source of Wirebench's timed loops.
    kTimingSourceSignalAttribute = 0x224F,     ///< i32, timing: the signal whose events pace the loop
    kTimingSourceSleepTimeAttribute = 0x2554,  ///< f64, timing
    kTimingSourceObserverAttribute = 0x2250,   ///< u32, timing: the id of the source's observer, or 0xFFFFFFFF
    kEnvironmentAttribute = 0x306F,            ///< u32, timing: where the timed loop runs
    kTimingSourceDeviceModeAttribute = 0x2232, ///< i32, device
    kPulseOutputTerminalAttribute = 0x18E1,    ///< text, channel
    kPulseTicksActiveEdgeAttribute = 0x0341,   ///< i32, channel
};

} // namespace nVDKVXA100
