// Calibration: a device is Dev1, and an export that works in a session is given the handle of one that is open.
#pragma once

#include "library/recipe.h"

namespace nTest {

inline double openCalibrationSession()
{
    uint32_t calHandle = 0;
    EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0);
    return calHandle;
}

/// Those whose first parameter is the handle of a session.
inline const std::set<std::string> kInCalibrationSession = {
    "Krv2640Setup",
    "Krv2642Setup",
    "Krv6510GetAdjustmentPoints",
    "Krv6512GetAdjustmentPoints",
    "Krv6514GetAdjustmentPoints",
    "Krv6516GetAdjustmentPoints",
    "Krv6540GetAdjustmentPoints",
    "Krv6579GetAdjustmentPoints",
    "Krv7310CalAdjust",
    "Krv7320CalAdjust",
    "Krv7322CalAdjust",
    "Krv7324CalAdjust",
    "KrvAdjust6500AICal",
    "KrvAdjust6510AICal",
    "KrvAdjust6512AICal",
    "KrvAdjust6514AICal",
    "KrvAdjust6516AICal",
    "KrvAdjust6518AICal",
    "KrvAdjust6520AICal",
    "KrvAdjust6540AOCal",
    "KrvAdjust6579AICal",
    "KrvAdjust657xAICal",
    "KrvAdjust6590AICal",
    "KrvAdjust6594AICal",
    "KrvAdjust8120Cal",
    "KrvAdjust8122Cal",
    "KrvAdjust8160AOCal",
    "KrvAdjustQtmTimebaseCal",
    "KrvAdjustSonicAICal",
    "KrvAdjustSonicAICal1_11",
    "KrvAdjustSonicAICalWithGainAndCoupling",
    "KrvAdjustSonicAOCal",
    "KrvAdjustSonicAOTimebaseCal",
    "KrvAdjustSonicDeviceTimebaseCal",
    "KrvAdjustSonicTimebaseCal",
    "KrvAlderCalAdjust",
    "KrvBirchCalAdjust",
    "KrvBrix3510CalAdjust",
    "KrvBrix3510CalSetup",
    "KrvBrix3512CalAdjust",
    "KrvBrix3512CalSetup",
    "KrvBrix3514CalAdjust",
    "KrvBrix3514CalSetup",
    "KrvBrix3520CalAdjust",
    "KrvBrix3520CalSetup",
    "KrvBrix3522CalAdjust",
    "KrvBrix3522CalSetup",
    "KrvBrix3524CalAdjust",
    "KrvBrix3524CalSetup",
    "KrvBrix3526CalAdjust",
    "KrvBrix3526CalSetup",
    "KrvBrix3530CalAdjust",
    "KrvBrix3530CalSetup",
    "KrvBrix3532CalAdjust",
    "KrvBrix3532CalSetup",
    "KrvBrix3534CalAdjust",
    "KrvBrix3534CalSetup",
    "KrvBrix3610CalAdjust",
    "KrvBrix3610CalSetup",
    "KrvBrix3612CalAdjust",
    "KrvBrix3612CalSetup",
    "KrvBrix3612CurrentExcitCalAdjust",
    "KrvBrix3620CalAdjust",
    "KrvBrix3620CalSetup",
    "KrvBrix3622CalAdjust",
    "KrvBrix3622CalSetup",
    "KrvBrix363xCalAdjust",
    "KrvBrix363xCalSetup",
    "KrvBrix3640CalAdjust",
    "KrvBrix3640CalSetup",
    "KrvCALPRCalAdjust",
    "KrvCALPRCalAdjustUsingValue",
    "KrvCALPRCalGetAdjustmentPointsF64",
    "KrvCALPRCalGetAdjustmentPointsI32",
    "KrvCALPRCalUpdateI32",
    "KrvCALPRPhysicalChannelOnlySetup",
    "KrvCALPRSetup",
    "KrvCALPRSetup1_10",
    "KrvCedarCalAdjust",
    "KrvCloseExtCal",
    "KrvCloseExtCal1620",
    "KrvConnectAccessoryChannels",
    "KrvDisconnectAccessoryChannels",
    "KrvFieldNodeAdjustPhysicalChannels",
    "KrvFieldNodeAdjustWithErrReport",
    "KrvFieldNodeCalBridgeSetup",
    "KrvFieldNodeCalRangeSetup",
    "KrvFieldNodeGetAdjustmentPointsF64",
    "KrvFieldNodeSetCalTemp",
    "KrvGet8120AdjustmentPoints",
    "KrvLarchCalAdjust",
    "KrvMapleCalAdjust",
    "KrvRowanAdjustPhysicalChannels",
    "KrvRowanAdjustPhysicalChannelsF64WithCoupling",
    "KrvRowanAdjustPhysicalChannelsWithRange",
    "KrvRowanAdjustPhysicalChannelsWithTerminalConfig",
    "KrvRowanAdjustPhysicalChannelsWithWaveform",
    "KrvRowanCalSetupF64",
    "KrvRowanGetAdjustmentPointsF64",
    "KrvRowanGetAdjustmentPointsF64WithCoupling",
    "KrvRowanGetAdjustmentPointsF64WithPhysicalChannels",
    "KrvRowanGetAdjustmentPointsF64WithRange",
    "KrvRowanGetAdjustmentPointsI32",
    "KrvRowanOffsetAdjustPhysicalChannels",
    "KrvRowanOffsetAdjustPhysicalChannelsWithRange",
    "KrvRowanSetCalTemp",
    "KrvRowanWriteSetupCodeToPhysicalChannels",
    "KrvSetAccessoryBridgeOutput",
    "KrvSetup6510AICal",
    "KrvSetup6512AICal",
    "KrvSetup6514AICal",
    "KrvSetup6516AICal",
    "KrvSetup6540AOCal",
    "KrvSetup6579AICal",
    "KrvSetup657xAICal",
    "KrvSetup8120Cal",
    "KrvSetup8130Cal",
    "KrvSetupSonicAOTimebaseCal",
    "KrvSonicSetCalTemp",
};

inline const std::map<std::string, Recipe> kCalibrationRecipes = {
    {"KrvSelfCalibrate", {.texts = {{0, "Dev1"}}}},
    {"KrvRestoreLastExternCalConst", {.texts = {{0, "Dev1"}}}},
    {"KrvGetCalSupported", {.texts = {{0, "Dev1"}}}},
    {"KrvInitExtCal", {.texts = {{0, "Dev1"}, {1, ""}}}},
    {"KrvChangeExtCalPassword", {.texts = {{0, "Dev1"}, {1, ""}}}},
};

/// None when the export is no calibration's.
inline std::optional<Recipe> calibrationRecipe(const std::string& exportName)
{
    if (const auto found = kCalibrationRecipes.find(exportName); found != kCalibrationRecipes.end()) {
        return found->second;
    }
    if (kInCalibrationSession.contains(exportName)) {
        return Recipe{.madeNumbers = {{0, openCalibrationSession}}};
    }
    return std::nullopt;
}

} // namespace nTest
