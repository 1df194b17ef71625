// The status codes that the library raises itself or must recognise.
#pragma once

#include <cstdint>

namespace nVDWBAI100 {

// The platform layer's codes.
constexpr int32_t kErrorInvertedRange = -50000;
constexpr int32_t kErrorBadPointer = -50004;
constexpr int32_t kErrorUnknownToken = -50020;
constexpr int32_t kErrorNotInitialized = -50104;
constexpr int32_t kErrorSoftwareFault = -50150;
constexpr int32_t kErrorValueTooLarge = -50175;
constexpr int32_t kErrorLibraryTooOld = -50252;
constexpr int32_t kErrorLibraryTooNew = -50253;
constexpr int32_t kErrorMemoryFull = -50352;
constexpr int32_t kErrorAbortButtonRefused = -50405;
constexpr int32_t kErrorSystemResource = -52000;
constexpr int32_t kErrorNullHandle = -52002;
constexpr int32_t kErrorInvalidParameter = -52005;
constexpr int32_t kErrorBufferTooSmall = -52019;
constexpr int32_t kErrorWrongClass = -89000;

// Arguments and texts.
constexpr int32_t kErrorInvalidValue = -200077;
constexpr int32_t kErrorMoreThanOneName = -200098;
constexpr int32_t kErrorCannotConvertToU64 = -200394;
constexpr int32_t kErrorEmptyName = -200467;
constexpr int32_t kErrorInvalidCharacterInName = -200552;
constexpr int32_t kErrorNameStartsWithBlank = -200553;
constexpr int32_t kErrorNameEndsWithBlank = -200554;
constexpr int32_t kErrorNameStartsWithUnderscore = -200555;
constexpr int32_t kErrorNullPointer = -200604;
constexpr int32_t kErrorCannotConvertFromWide = -200810;
constexpr int32_t kErrorCannotConvertToWide = -200811;
constexpr int32_t kErrorNameTooLong = -201337;

// Tasks and their references.
constexpr int32_t kErrorTaskNameInUse = -200089;
constexpr int32_t kErrorNoHostVersion = -200091;
constexpr int32_t kErrorIgnoredOnImport = -200429;
constexpr int32_t kErrorEventsNotSupported = -201000;
constexpr int32_t kErrorNotSupported = -223842;
constexpr int32_t kErrorCannotRegisterSession = -224504;
constexpr int32_t kErrorUnknownSession = -224505;
constexpr int32_t kWarningExplainedByTaskControl = 200052;

// Attributes.
constexpr int32_t kErrorNoSuchAttribute = -200452;
/// An export that serves one attribute was asked for another.
constexpr int32_t kErrorNotThisAttribute = -200233;
constexpr int32_t kErrorAttributeNotSupported = -200197;
constexpr int32_t kErrorAttributeChangeBlocked = -200557;
constexpr int32_t kErrorTimingAttributesDisagree = -200708;
constexpr int32_t kErrorDeviceAttributesDisagree = -224506;

// Timing and reading.
constexpr int32_t kErrorNoReader = -200092;
constexpr int32_t kErrorInvalidSampleCount = -200096;
constexpr int32_t kErrorInvalidWaveformDt = -200327;
constexpr int32_t kErrorNoChannelsToRead = -200525;
constexpr int32_t kErrorDurationNeedsSampleClock = -209819;
constexpr int32_t kErrorDurationTooLong = -209820;
constexpr int32_t kErrorDurationTooShort = -209821;
constexpr int32_t kErrorDurationNegative = -209822;
constexpr int32_t kErrorNoWaveformToShrink = -229951;

// Triggering.
constexpr int32_t kErrorTooFewEdgeValues = -200103; ///< fewer slopes or levels than sources

// Writing.
constexpr int32_t kErrorNoWriter = -200092;
constexpr int32_t kErrorNotWholeScans = -200103; ///< also waveforms of different lengths
constexpr int32_t kErrorNotAnalogWaveform = -200095;
constexpr int32_t kErrorNotDigitalWaveform = -200094;
constexpr int32_t kErrorWaveformDtsDisagree = -209824;
constexpr int32_t kErrorSeveralClockMasters = -224506;
constexpr int32_t kErrorNotOneSample = -200673; ///< a waveform of more than one sample in a write of one

// Timing sources.
constexpr int32_t kErrorNoSuchEntry = -50255;        ///< a library has no entry point of that name
constexpr int32_t kErrorCannotRunAsSource = -200479; ///< the framework's reason for the one below
constexpr int32_t kErrorNotATimingSource = -200740;
constexpr int32_t kErrorSignalEventInUse = -200948;

} // namespace nVDWBAI100
