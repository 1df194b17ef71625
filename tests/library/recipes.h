// The exports for which the sweep's usual arguments do not make a good call.
//
// Usually every text is "Dev1/in1", which is a physical channel and also the name of a saved task and of a global
// channel, and every number is 2. The task is clocked and has one analog and one digital input channel, or two of each
// for an export with "NChan" in its name; a counter read's task has counter inputs in the same way. A digital channel
// has one line for an export with "1Line" in its name, and several otherwise. A write's task also has the output
// channels of its recipe, by default one analog and one digital. Its reader logs to a file.
#pragma once

#include "library/calibrationRecipes.h"
#include "library/deviceRecipes.h"
#include "library/recipe.h"
#include "library/storageRecipes.h"

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace nTest {

/// Scales of every kind in the default store: L linear, M a map of ranges, P polynomial and T a table.
inline void makeScales()
{
    constexpr tUnitsPreScaled kVolts{10348};
    const HostNumbers<double> three({1.5, 2.5, 3.5}), two({4.5, 5.5});
    HostText nameOut;
    EXPECT_EQ(KrvCreateLinScale(nullptr, "L"_h, 1.5, 2.5, kVolts, "V"_h, nameOut, nullptr), 0);
    EXPECT_EQ(KrvCreateMapScale(nullptr, "M"_h, 1.5, 2.5, 3.5, 4.5, kVolts, "V"_h, nameOut, nullptr), 0);
    EXPECT_EQ(KrvCreatePolynomialScale(nullptr, "P"_h, three, two, kVolts, "V"_h, nameOut, nullptr), 0);
    EXPECT_EQ(KrvCreateTableScale(nullptr, "T"_h, three, two, kVolts, "V"_h, nameOut, nullptr), 0);
}

/// Every deployment and registration that the sweep's calls can make: of its text, in the applications 0 and 2.
inline void forgetDeployments()
{
    for (const HostApplicationRef application : {HostApplicationRef{0}, HostApplicationRef{2}}) {
        for (int reference = 0; reference < 3; ++reference) {
            ngProject_UndeployTask(application, "Dev1/in1");
            ngProject_UndeployTask(application, "T2");
        }
    }
}

inline const std::map<std::string, Recipe> kRecipes = {
    {"areEventsSupported", {.code = 1}},
    // The attributes of scales, switch channels and switch devices: each is asked of an owner that has it.
    {"get1226", {.texts = {{1, "L"}}, .numbers = {{2, 0x1226}}, .prepare = makeScales}},
    {"set1226", {.texts = {{1, "L"}}, .numbers = {{2, 0x1226}}, .prepare = makeScales}},
    {"get1227", {.texts = {{1, "L"}}, .numbers = {{2, 0x1227}}, .prepare = makeScales}},
    {"set1227", {.texts = {{1, "L"}}, .numbers = {{2, 0x1227}}, .prepare = makeScales}},
    {"get1228", {.texts = {{1, "L"}}, .numbers = {{2, 0x1228}}, .prepare = makeScales}},
    {"set1228", {.texts = {{1, "L"}}, .numbers = {{2, 0x1228}}, .prepare = makeScales}},
    {"get1229", {.texts = {{1, "M"}}, .numbers = {{2, 0x1229}}, .prepare = makeScales}},
    {"set1229", {.texts = {{1, "M"}}, .numbers = {{2, 0x1229}}, .prepare = makeScales}},
    {"get1230", {.texts = {{1, "M"}}, .numbers = {{2, 0x1230}}, .prepare = makeScales}},
    {"set1230", {.texts = {{1, "M"}}, .numbers = {{2, 0x1230}}, .prepare = makeScales}},
    {"get1231", {.texts = {{1, "M"}}, .numbers = {{2, 0x1231}}, .prepare = makeScales}},
    {"set1231", {.texts = {{1, "M"}}, .numbers = {{2, 0x1231}}, .prepare = makeScales}},
    {"get1232", {.texts = {{1, "M"}}, .numbers = {{2, 0x1232}}, .prepare = makeScales}},
    {"set1232", {.texts = {{1, "M"}}, .numbers = {{2, 0x1232}}, .prepare = makeScales}},
    {"get1234", {.texts = {{1, "P"}}, .numbers = {{2, 0x1234}}, .prepare = makeScales}},
    {"set1234", {.texts = {{1, "P"}}, .numbers = {{2, 0x1234}}, .prepare = makeScales}},
    {"get1235", {.texts = {{1, "P"}}, .numbers = {{2, 0x1235}}, .prepare = makeScales}},
    {"set1235", {.texts = {{1, "P"}}, .numbers = {{2, 0x1235}}, .prepare = makeScales}},
    {"get1236", {.texts = {{1, "T"}}, .numbers = {{2, 0x1236}}, .prepare = makeScales}},
    {"set1236", {.texts = {{1, "T"}}, .numbers = {{2, 0x1236}}, .prepare = makeScales}},
    {"get1237", {.texts = {{1, "T"}}, .numbers = {{2, 0x1237}}, .prepare = makeScales}},
    {"set1237", {.texts = {{1, "T"}}, .numbers = {{2, 0x1237}}, .prepare = makeScales}},
    {"get18F7", {.texts = {{1, "L"}}, .numbers = {{2, 0x18F7}}, .prepare = makeScales}},
    {"set18F7", {.texts = {{1, "L"}}, .numbers = {{2, 0x18F7}}, .prepare = makeScales}},
    {"get191B", {.texts = {{1, "L"}}, .numbers = {{2, 0x191B}}, .prepare = makeScales}},
    {"set191B", {.texts = {{1, "L"}}, .numbers = {{2, 0x191B}}, .prepare = makeScales}},
    {"get1929", {.texts = {{1, "L"}}, .numbers = {{2, 0x1929}}, .prepare = makeScales}},
    {"get640", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x640}}}},
    {"get641", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x641}}}},
    {"get642", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x642}}}},
    {"get643", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x643}}}},
    {"get644", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x644}}}},
    {"get645", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x645}}}},
    {"get646", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x646}}}},
    {"get647", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x647}}}},
    {"get648", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x648}}}},
    {"get649", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x649}}}},
    {"get650", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x650}}}},
    {"get651", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x651}}}},
    {"get18E4", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x18E4}}}},
    {"set18E4", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x18E4}}}},
    {"get18E5", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x18E5}}}},
    {"get2F9E", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x2F9E}}}},
    {"set2F9E", {.texts = {{1, "SwDev1/ch0"}}, .numbers = {{2, 0x2F9E}}}},
    {"get1243", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x1243}}}},
    {"get1244", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x1244}}}},
    {"set1244", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x1244}}}},
    {"get17DA", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x17DA}}}},
    {"set17DA", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x17DA}}}},
    {"get17DC", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x17DC}}}},
    {"get18E6", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x18E6}}}},
    {"get18E7", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x18E7}}}},
    {"get18E8", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x18E8}}}},
    {"get18E9", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x18E9}}}},
    {"get18EA", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x18EA}}}},
    {"get193D", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x193D}}}},
    {"get22DB", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x22DB}}}},
    {"set22DB", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x22DB}}}},
    {"get301A", {.texts = {{1, "SwDev1"}}, .numbers = {{2, 0x301A}}}},
    {"KrvCheckName", {.texts = {{0, "name"}}}},
    {"KrvCommitDebugSession", {.code = -223842}},
    {"KrvCreateAssistantTask", {.texts = {{4, "h:INMEMORY=0"}}}},
    // The creators of outputs, digital lines and counters take a physical channel of their kind.
    {"KrvCreateAOCurrentChan", {.texts = {{2, "Dev1/out1"}}}},
    {"KrvCreateAOFuncGenChan", {.texts = {{2, "Dev1/out1"}}}},
    {"KrvCreateAOVoltageChan", {.texts = {{2, "Dev1/out1"}}}},
    {"KrvCreateCIAngEncoderChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIAngVelocityChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCICountEdgesChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIDutyCycleChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIFreqChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIGPSTimestampChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCILinEncoderChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCILinVelocityChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIPeriodChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIPulseChanFreq", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIPulseChanTicks", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIPulseChanTime", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCIPulseWidthChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCISemiPeriodChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCITwoEdgeSepChan", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCOPulseChanFreq", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCOPulseChanTicks", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateCOPulseChanTime", {.texts = {{2, "Dev1/counter1"}}}},
    {"KrvCreateDIChan", {.texts = {{2, "Dev1/port1"}}}},
    {"KrvCreateDOChan", {.texts = {{2, "Dev1/port2"}}}},
    {"KrvCreateTask120", {.texts = {{5, "h:INMEMORY=0"}}}},
    {"KrvCreateTaskFromINI", {.texts = {{2, "14796 Saved\n 1 Left;Dev1/in0"}}}},
    {"KrvCreateTaskFromString", {.texts = {{3, "14796 Saved\n 1 Left;Dev1/in0"}}}},
    {"KrvDeviceReset", {.texts = {{0, "Dev1"}}}},
    {"KrvDeviceSelfTest", {.texts = {{0, "Dev1"}}}},
    {"KrvDeviceSelfTest110", {.texts = {{0, "Dev1"}}}},
    {"KrvGetDebugTargets", {.code = -223842}},
    // A timing source that builds its own task takes a counter or lines, and registers its task under the refnum
    // whatever task the refnum had.
    {"KrvCreateTimingSourceDigitalChangeDetection",
     {.texts = {{2, "Dev1/port1/line0"}, {3, "Dev1/port1/line1"}}, .overlooked = {1}}},
    {"KrvCreateTimingSourceDigitalEdgeUsingCounter", {.texts = {{2, "Dev1/counter1"}, {3, "PFI0"}}, .overlooked = {1}}},
    {"KrvCreateTimingSourceFrequency", {.texts = {{2, "Dev1/counter1"}}, .overlooked = {1}}},
    // Every 2 samples acquired.
    {"KrvRegisterEvent", {.numbers = {{1, 12580}}}},
    {"KrvUnregisterEvent", {.numbers = {{1, 12580}}}},
    // The writes of one sample take a channel for each of the usual array's two elements, or a line.
    {"KrvWrite1Chan1Samp1LineBool", {.digitalOutputs = {"Dev1/port2/line0"}}},
    {"KrvWrite1Chan1SampNLine1DBool", {.digitalOutputs = {"Dev1/port2/line0:1"}}},
    {"KrvWriteNChan1Samp1DF64", {.analogOutputs = "Dev1/out0:1"}},
    {"KrvWriteNChan1Samp1DU16Port", {.digitalOutputs = {"Dev1/port0", "Dev1/port2"}}},
    {"KrvWriteNChan1Samp1DU32Port", {.digitalOutputs = {"Dev1/port0", "Dev1/port2"}}},
    {"KrvWriteNChan1Samp1DU8Port", {.digitalOutputs = {"Dev1/port0", "Dev1/port2"}}},
    {"KrvWriteNChan1Samp1Line1DBool", {.digitalOutputs = {"Dev1/port2/line0", "Dev1/port2/line1"}}},
    {"KrvWriteNChan1SampNLine2DBool", {.digitalOutputs = {"Dev1/port2/line0:1"}}},
    // The usual text names no scale, so there is nothing to save or delete.
    {"KrvDeleteScaleConfig", {.code = -290010}},
    {"KrvSaveScale", {.code = -290010}},
    {"KrvSaveScale130", {.code = -290010}},
    {"KrvSaveScale140", {.code = -290010}},
    {"KrvSaveScaleConfig", {.code = -290010}},
    // A channel is saved from the task's own, and deleted from the saved task or as a global channel of the default
    // store, which the empty target machine names.
    {"KrvSaveChannel", {.texts = {{1, "Dev1/in4"}}}},
    {"KrvSaveChannelConfig", {.texts = {{1, "Dev1/in4"}}}},
    {"KrvDeleteChannelConfig", {.texts = {{1, "Copied"}}}},
    {"KrvDeleteChannelConfig120", {.texts = {{0, ""}, {2, ""}}}},
    {"KrvDeleteTaskConfig120", {.texts = {{1, ""}}}},
    // Nor is a scale saved or a timing source made in the usual scene, so the getters of a saved scale and of a
    // timing source find nothing of the name.
    {"get22D4", {.numbers = {{2, 0x22D4}}, .code = -290010}},
    {"get22D5", {.numbers = {{2, 0x22D5}}, .code = -290010}},
    {"get22D6", {.numbers = {{2, 0x22D6}}, .code = -290010}},
    {"get2269", {.numbers = {{2, 0x2269}}, .code = -290010}},
    {"get2554", {.numbers = {{2, 0x2554}}, .code = -290010}},
    {"get226A", {.numbers = {{2, 0x226A}}, .code = -290010}},
    {"get224A", {.numbers = {{2, 0x224A}}, .code = -290010}},
    {"get226F", {.numbers = {{2, 0x226F}}, .code = -290010}},
    {"get2270", {.numbers = {{2, 0x2270}}, .code = -290010}},
    {"get226C", {.numbers = {{2, 0x226C}}, .code = -290010}},
    {"get224C", {.numbers = {{2, 0x224C}}, .code = -290010}},
    {"get224D", {.numbers = {{2, 0x224D}}, .code = -290010}},
    {"get224E", {.numbers = {{2, 0x224E}}, .code = -290010}},
    {"get224F", {.numbers = {{2, 0x224F}}, .code = -290010}},
    // A custom attribute goes to channels that the task has.
    {"KrvSetCustomChannelAttributeBool", {.texts = {{1, "Dev1/in4"}}}},
    {"KrvSetCustomChannelAttributeF64", {.texts = {{1, "Dev1/in4"}}}},
    {"KrvSetCustomChannelAttributeI32", {.texts = {{1, "Dev1/in4"}}}},
    {"KrvSetCustomChannelAttributeString", {.texts = {{1, "Dev1/in4"}}}},
    {"SetWBRTTLSIndex", {.numbers = {{0, 0xFFFFFFFF}}}},
    // The attributes of one channel name a channel that the task has; the physical channel's setter keeps it on its
    // own input.
    {"get18F5", {.texts = {{1, "Dev1/in4"}}, .numbers = {{2, 0x18F5}}}},
    {"set18F5", {.texts = {{1, "Dev1/in4"}, {3, "Dev1/in4"}}, .numbers = {{2, 0x18F5}}}},
    {"get21E0", {.texts = {{1, "Dev1/in4"}}, .numbers = {{2, 0x21E0}}}},
    // The channels of the scene differ in their physical channels.
    {"getChannelWstringObservableChanAP", {.texts = {{1, "Dev1/in4"}}, .numbers = {{2, 0x18F5}}}},

    // The accessors written by hand. The calibration dates and the channels' flag are read from all channels, and the
    // flags of a named object and the enumerated capability from Dev1.
    {"get229A", {.texts = {{1, ""}}, .numbers = {{2, 0x229A}}}},
    {"reset229A", {.texts = {{1, ""}}, .numbers = {{2, 0x229A}}}},
    {"set229A", {.texts = {{1, ""}}, .numbers = {{2, 0x229A}}}},
    {"get229B", {.texts = {{1, ""}}, .numbers = {{2, 0x229B}}}},
    {"reset229B", {.texts = {{1, ""}}, .numbers = {{2, 0x229B}}}},
    {"set229B", {.texts = {{1, ""}}, .numbers = {{2, 0x229B}}}},
    {"get2304", {.texts = {{1, ""}}, .numbers = {{2, 0x2304}}}},
    {"get2307", {.texts = {{1, "Dev1"}}, .numbers = {{2, 0x2307}}}},
    {"get2308", {.texts = {{1, "Dev1"}}, .numbers = {{2, 0x2308}}}},
    {"get304E", {.texts = {{1, "Dev1"}}, .numbers = {{2, 0x304E}}}},

    // The attributes of reads and writes: the usual value pointer points at 0, which is no waveform-attribute mode,
    // and the usual task has no writer.
    {"set1225", {.numbers = {{2, 0x1225}}, .code = -200077}},
    {"get217D", {.numbers = {{2, 0x217D}}, .code = -200092}},
    {"get217E", {.numbers = {{2, 0x217E}}, .code = -200092}},
    {"get217F", {.numbers = {{2, 0x217F}}, .code = -200092}},

    // Project deployment and the filters of the next-generation edition. A buffer is asked for its size, and a
    // definition holds one task. An application's runtime whose release failed goes with its next use.
    {"ngProject_DeployTask", {.texts = {{2, "14796 T2"}}, .cleanup = forgetDeployments}},
    {"ngProject_UndeployTask", {.cleanup = forgetDeployments}},
    {"ngProject_HaveTaskResourcesChanged", {.cleanup = forgetDeployments}},
    {"ngProject_RegisterTask1", {.cleanup = forgetDeployments}},
    {"ngProject_RegisterTask2", {.cleanup = forgetDeployments}},
    {"ngProject_DeployTask1", {.cleanup = forgetDeployments}},
    {"ngProject_SearchTaskResources", {.numbers = {{3, 0}}, .code = 3, .cleanup = forgetDeployments}},
    {"ngGetFilteredAttributeIDs", {.numbers = {{2, 0}}, .code = 3}},
    {"ngGetFilteredKorvoIOControlNames", {.numbers = {{5, 0}}, .code = 19}},
};

/// The attribute of each value type that the generic accessors of a class reach in the usual scene: class and value
/// type, then the ID.
inline const std::map<std::string, uint32_t> kGenericAttributes = {
    // The channels: the scene's text names all of them.
    {"ChannelBool", 0x0793},
    {"ChannelF64", 0x1DDD},
    {"ChannelF64Vtr", 0x2A6D},
    {"ChannelI32", 0x2A6C},
    {"ChannelI32Enum", 0x1097},
    {"ChannelI32EnumObservable", 0x0695},
    {"ChannelI32EnumVtr", 0x2A6E},
    {"ChannelTerminal", 0x2A6F},
    {"ChannelTerminalVtr", 0x2A70},
    {"ChannelU32", 0x2A6A},
    {"ChannelUnits", 0x1094},
    {"ChannelWstring", 0x1826},
    {"ChannelWstringObservableChan", 0x18F5},
    {"ChannelWstringScale", 0x17E0},
    {"ChannelWstringVtr", 0x2A70},

    // The devices: the scene's channels use Dev1, and its text names all devices.
    {"DeviceBool", 0x2A80},
    {"DeviceF64", 0x2A81},
    {"DeviceI32Enum", 0x2A82},
    {"DeviceU32", 0x2A83},
    {"DeviceWstringVtr", 0x2A85},
    {"DeviceMultiF64", 0x2A81},
    {"DeviceMultiI32Enum", 0x2A82},

    // The reader and the writer.
    {"ReaderBool", 0x2A80},
    {"ReaderF64U64", 0x2A86},
    {"ReaderI32", 0x2A81},
    {"ReaderI32Enum", 0x2A83},
    {"ReaderPathString", 0x2A88},
    {"ReaderU32", 0x2A84},
    {"ReaderU64", 0x2A86},
    {"ReaderWstring", 0x2A87},
    {"WriterF64U64", 0x2A94},
    {"WriterI32", 0x2A90},
    {"WriterI32Enum", 0x2A92},
    {"WriterU32", 0x2A93},

    // The task.
    {"TaskBool", 0x7A01},
    {"TaskI32", 0x7A02},
    {"TaskI32Enum", 0x7A04},
    {"TaskWstring", 0x7A05},
    {"TaskWstringVtr", 0x7A06},

    // The timing: the task's one timing object, which is its own clock master.
    {"TimingBool", 0x1301},
    {"TimingF64", 0x1344},
    {"TimingF64Observable", 0x1303},
    {"TimingF64U64", 0x1310},
    {"TimingF64Vtr", 0x130A},
    {"TimingI32Enum", 0x1300},
    {"TimingI32EnumObservable", 0x1309},
    {"TimingI32EnumVtr", 0x130B},
    {"TimingPhysChanVtr", 0x1306},
    {"TimingTerminal", 0x1304},
    {"TimingTerminalObservable", 0x1305},
    {"TimingTerminalVtr", 0x1306},
    {"TimingU32", 0x1307},
    {"TimingU32U64", 0x1310},
    {"TimingWstring", 0x130C},
    {"TimingWstringObservable", 0x1305},
    {"TimingWstringObservableChan", 0x130D},

    // The capabilities of the device that the class's text names.
    {"CapabilitiesBool", 0x7B01},
    {"CapabilitiesBoolVtr", 0x7B09},
    {"CapabilitiesF64", 0x7B02},
    {"CapabilitiesF64Vtr", 0x7B0A},
    {"CapabilitiesI32", 0x7B03},
    {"CapabilitiesI32Enum", 0x7B05},
    {"CapabilitiesI32EnumVtr", 0x304E},
    {"CapabilitiesI32Vtr", 0x7B0B},
    {"CapabilitiesU32", 0x7B06},
    {"CapabilitiesU32Vtr", 0x7B0C},
    {"CapabilitiesWstring", 0x7B08},
    {"CapabilitiesWstringVtr", 0x7B0D},

    // The desired values of the channels and the timing.
    {"ChannelF64Desired", 0x1DDD},
    {"ChannelI32Desired", 0x1097},
    {"ChannelU32Desired", 0x2A6A},
    {"TimingF64Desired", 0x1344},
    {"TimingU32Desired", 0x1307},
};

/// The attributes of one attribute's exports that a device of the catalogue has, and that name it, Dev1: what it knows
/// of its calibration, and what it is, offers and where it sits.
inline const std::set<uint32_t> kCatalogueDeviceAttributes = {
    0x1860, 0x1861, 0x1864, 0x1867, 0x1868, 0x191C, 0x223B, 0x2FEB, 0x2FEC, 0x22CA, 0x29A9, 0x0631, 0x231D,
    0x0632, 0x2F6D, 0x2F6E, 0x2F6F, 0x2A8A, 0x3171, 0x3178, 0x29B6, 0x231E, 0x2FD2, 0x2337, 0x231F, 0x2FD3,
    0x2320, 0x2321, 0x2322, 0x2323, 0x2324, 0x2FD4, 0x2325, 0x2FD5, 0x2FD6, 0x2326, 0x2327, 0x2328, 0x2520,
    0x2521, 0x2329, 0x232A, 0x29B7, 0x29B8, 0x3161, 0x3162, 0x2A8B, 0x2A8C, 0x2A8D, 0x2A40, 0x2ECF};

/// The text for `activeProperty` of the classes that take one, where "", which names all channels, will not do.
inline const std::map<std::string, std::string> kActiveProperties = {
    {"Capabilities", "Dev1"},
};

/// A generic accessor gets an attribute of its class and value type, and its class's text for `activeProperty`.
inline Recipe recipeFor(const std::string& exportName)
{
    if (const auto found = kRecipes.find(exportName); found != kRecipes.end()) {
        return found->second;
    }
    if (const auto found = kStorageRecipes.find(exportName); found != kStorageRecipes.end()) {
        return found->second;
    }
    if (const auto found = kCapabilitiesRecipes.find(exportName); found != kCapabilitiesRecipes.end()) {
        return found->second;
    }
    if (const auto found = kDeviceRecipes.find(exportName); found != kDeviceRecipes.end()) {
        return found->second;
    }
    if (std::optional calibration = calibrationRecipe(exportName)) {
        return *calibration;
    }
    // Storage: the token is a writer's of the default store, and an object is Dev1.
    if (exportName.starts_with("KrvStorage_")) {
        if (std::optional reader = storageReaderRecipe(exportName)) {
            return *reader;
        }
        Recipe recipe{.madeNumbers = {{0, SweptStorage::writer}}, .cleanup = SweptStorage::release};
        if (exportName.find("Attribute") != std::string::npos) {
            recipe.madeTexts[1] = SweptStorage::dev1;
            recipe.code = exportName.starts_with("KrvStorage_get") ? -200452 : 0; // Dev1 has none to read
        }
        return recipe;
    }
    // Nothing is cached: these refuse every call.
    if (exportName.starts_with("KrvGetCachedSamples")) {
        return {.code = -223842};
    }
    // An export of one attribute is asked for its own ID, which follows the task or the owner's text.
    static const std::regex kOneAttribute("(?:get|set|reset)([0-9A-F]+)");
    std::smatch match;
    if (std::regex_match(exportName, match, kOneAttribute)) {
        const auto id = static_cast<uint32_t>(std::stoul(match[1], nullptr, 16));
        Recipe recipe{.numbers = {{1, static_cast<double>(id)}, {2, static_cast<double>(id)}}};
        if (kCatalogueDeviceAttributes.contains(id)) {
            recipe.texts[1] = "Dev1";
        }
        return recipe;
    }
    static const std::regex kGeneric("(?:get|set|reset)([A-Za-z0-9]+?)(AP)?");
    if (!std::regex_match(exportName, match, kGeneric) || !kGenericAttributes.contains(match[1])) {
        return {};
    }
    const bool hasActiveProperty = match[2].matched;
    Recipe recipe{.numbers = {{hasActiveProperty ? 2 : 1, kGenericAttributes.at(match[1])}}};
    if (hasActiveProperty) {
        recipe.texts[1] = "";
        for (const auto& [kind, text] : kActiveProperties) {
            if (match[1].str().starts_with(kind)) {
                recipe.texts[1] = text;
            }
        }
    }
    return recipe;
}

} // namespace nTest
