// The calibrations of a task's channels. Unlike the other calibrations, they work on a task: they trace its name,
// left out when it is empty, and hold its lock around the work.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/inTask.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tShuntElementLocation> kShuntLocationNames[] = {
    {tShuntElementLocation{10230}, "ShuntElementLocationNone"},
    {tShuntElementLocation{12465}, "ShuntElementLocationR1"},
    {tShuntElementLocation{12466}, "ShuntElementLocationR2"},
    {tShuntElementLocation{12467}, "ShuntElementLocationR3"},
    {tShuntElementLocation{14813}, "ShuntElementLocationR4"},
};

constexpr tValueName<tShuntCalSelect> kShuntSelectionNames[] = {
    {tShuntCalSelect{12513}, "ShuntCalibrationSelectA"},
    {tShuntCalSelect{12514}, "ShuntCalibrationSelectB"},
    {tShuntCalSelect{12515}, "ShuntCalibrationSelectAandB"},
};

constexpr tValueName<tBridgeShuntCalSource> kShuntSourceNames[] = {
    {tBridgeShuntCalSource{10167}, "ShuntCalibrationSourceUserProvided"},
    {tBridgeShuntCalSource{10200}, "ShuntCalibrationSourceBuiltIn"},
};

Text TaskChannels(HostStringInput channels)
{
    return Channels(channels, "channels");
}

NamedValue<tShuntElementLocation> ShuntLocation(tShuntElementLocation location)
{
    return {"shuntElementLocation", kShuntLocationNames, location};
}

NamedValue<tShuntCalSelect> ShuntSelection(tShuntCalSelect selection)
{
    return {"shuntSelection", kShuntSelectionNames, selection};
}

NamedValue<tBridgeShuntCalSource> ShuntSource(tBridgeShuntCalSource source)
{
    return {"shuntSourcer", kShuntSourceNames, source, "Default"};
}

/// The nulling calibrations trace the flag as a boolean, the shunt calibrations as a number.
Value<uint32_t> SkipFlag(uint32_t skip)
{
    return Flag("skipUnsupportedChannels", skip);
}

Value<uint32_t> SkipNumber(uint32_t skip)
{
    return {"skipUnsupportedChannels", skip};
}

} // namespace

int32_t KrvPerformBridgeOffsetNullingCalibration(tTask* task, HostStringInput channels, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText,
                              overloadOf<void(tTask*, tText, tStatus2&)>(performBridgeOffsetNullingCalibration),
                              TaskChannels(channels));
}

int32_t KrvPerformBridgeOffsetNullingCalibration110(tTask* task, HostStringInput channels,
                                                    uint32_t skipUnsupportedChannels, HostStringHandle errorText)
{
    return callWithTaskLocked(
        __func__, task, errorText,
        overloadOf<void(tTask*, tText, uint32_t, tStatus2&)>(performBridgeOffsetNullingCalibration),
        TaskChannels(channels), SkipFlag(skipUnsupportedChannels));
}

int32_t KorvoPerformThermocoupleLeadOffsetNullingCalibration(tTask* task, HostStringInput channels,
                                                             uint32_t skipUnsupportedChannels,
                                                             HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, performThermocoupleLeadOffsetNullingCalibration,
                              TaskChannels(channels), SkipFlag(skipUnsupportedChannels));
}

int32_t KrvPerformStrainShuntCalibration(tTask* task, HostStringInput channels, double shuntResistorValue,
                                         tShuntElementLocation shuntElementLocation, uint32_t skipUnsupportedChannels,
                                         HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, performStrainShuntCalibration, TaskChannels(channels),
                              Value{"shuntResistorValue", shuntResistorValue}, ShuntLocation(shuntElementLocation),
                              SkipNumber(skipUnsupportedChannels));
}

int32_t KrvPerformStrainShuntCalibrationEx(tTask* task, HostStringInput channels, double shuntResistorValue,
                                           tShuntElementLocation shuntElementLocation, tShuntCalSelect shuntSelection,
                                           tBridgeShuntCalSource shuntSource, uint32_t skipUnsupportedChannels,
                                           HostStringHandle errorText)
{
    return callWithTaskLocked("KrvPerformStrainShuntCalibration", task, errorText, performStrainShuntCalibrationEx,
                              TaskChannels(channels), Value{"shuntResistorValue", shuntResistorValue},
                              ShuntLocation(shuntElementLocation), ShuntSelection(shuntSelection),
                              ShuntSource(shuntSource), SkipNumber(skipUnsupportedChannels));
}

int32_t KrvPerformBridgeShuntCalibration(tTask* task, HostStringInput channels, double shuntResistorValue,
                                         tShuntElementLocation shuntElementLocation, double nominalBridgeResistance,
                                         uint32_t skipUnsupportedChannels, HostStringHandle errorText)
{
    return callWithTaskLocked(__func__, task, errorText, performBridgeShuntCalibration, TaskChannels(channels),
                              Value{"shuntResistorValue", shuntResistorValue}, ShuntLocation(shuntElementLocation),
                              Value{"nominalBridgeResistance", nominalBridgeResistance},
                              SkipNumber(skipUnsupportedChannels));
}

int32_t KrvPerformBridgeShuntCalibrationEx(tTask* task, HostStringInput channels, double shuntResistorValue,
                                           tShuntElementLocation shuntElementLocation, tShuntCalSelect shuntSelection,
                                           tBridgeShuntCalSource shuntSource, double nominalBridgeResistance,
                                           uint32_t skipUnsupportedChannels, HostStringHandle errorText)
{
    return callWithTaskLocked("KrvPerformBridgeShuntCalibration", task, errorText, performBridgeShuntCalibrationEx,
                              TaskChannels(channels), Value{"shuntResistorValue", shuntResistorValue},
                              ShuntLocation(shuntElementLocation), ShuntSelection(shuntSelection),
                              ShuntSource(shuntSource), Value{"nominalBridgeResistance", nominalBridgeResistance},
                              SkipNumber(skipUnsupportedChannels));
}

} // namespace nVDWBAI100
