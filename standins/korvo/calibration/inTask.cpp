// The calibrations of a task's channels. Nothing reads back what they did, so each only journals its call, with the
// task, once it has the task's lock.
#include "standins/korvo/tasks/task.h"

#include <korvo/calibration.h>

using namespace nStandIn::korvo;

namespace nVDMSAI100 {

void performBridgeOffsetNullingCalibration(tTask* task, const tWideString& channels, tStatus2& status)
{
    journalTask(status, task, channels);
}

void performBridgeOffsetNullingCalibration(tTask* task, const tWideString& channels, uint32_t skipUnsupportedChannels,
                                           tStatus2& status)
{
    journalTask(status, task, channels, skipUnsupportedChannels);
}

void performThermocoupleLeadOffsetNullingCalibration(tTask* task, const tWideString& channels,
                                                     uint32_t skipUnsupportedChannels, tStatus2& status)
{
    journalTask(status, task, channels, skipUnsupportedChannels);
}

void performStrainShuntCalibration(tTask* task, const tWideString& channels, double shuntResistorValue,
                                   tShuntElementLocation location, uint32_t skipUnsupportedChannels, tStatus2& status)
{
    journalTask(status, task, channels, shuntResistorValue, location, skipUnsupportedChannels);
}

void performStrainShuntCalibrationEx(tTask* task, const tWideString& channels, double shuntResistorValue,
                                     tShuntElementLocation location, tShuntCalSelect selection,
                                     tBridgeShuntCalSource source, uint32_t skipUnsupportedChannels, tStatus2& status)
{
    journalTask(status, task, channels, shuntResistorValue, location, selection, source, skipUnsupportedChannels);
}

void performBridgeShuntCalibration(tTask* task, const tWideString& channels, double shuntResistorValue,
                                   tShuntElementLocation location, double nominalBridgeResistance,
                                   uint32_t skipUnsupportedChannels, tStatus2& status)
{
    journalTask(status, task, channels, shuntResistorValue, location, nominalBridgeResistance, skipUnsupportedChannels);
}

void performBridgeShuntCalibrationEx(tTask* task, const tWideString& channels, double shuntResistorValue,
                                     tShuntElementLocation location, tShuntCalSelect selection,
                                     tBridgeShuntCalSource source, double nominalBridgeResistance,
                                     uint32_t skipUnsupportedChannels, tStatus2& status)
{
    journalTask(status, task, channels, shuntResistorValue, location, selection, source, nominalBridgeResistance,
                skipUnsupportedChannels);
}

} // namespace nVDMSAI100
