#include "channels/creatorTable.h"

namespace nTest {
namespace {

// Every creator of channels, each given distinct values.
const Creator kCreators[] = {
    {KrvCreateAIAccel4WireDCVoltageChannel, "KrvCreateAIAccel4WireDCVoltageChannel",
     "KAPICreateAIAccel4WireDCVoltageChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0673 sensitivity sensitivityUnits:0x219C voltageExcitSource:0x17F4 "
     "voltageExcitVal useExcitForScaling:flag customScale:text",
     true},
    {KrvCreateAIAccelChargeChannel, "KrvCreateAIAccelChargeChannel", "KAPICreateAIAccelChargeChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0673 sensitivity sensitivityUnits:0x3114 customScale:text", true},
    {KrvCreateAIChargeChannel, "KrvCreateAIChargeChannel", "KAPICreateAIChargeChan",
     "terminalConfig:0x1097 minVal maxVal units:0x3112 customScale:text", true},
    {KrvCreateAIVoltageChan, "KrvCreateAIVoltageChan", "KAPICreateAIVoltageChan",
     "terminalConfig:0x1097 minVal maxVal units:0x1094 customScaleName:trimmed"},
    {KrvCreateAICurrentChan, "KrvCreateAICurrentChan", "KAPICreateAICurrentChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0701 shuntResistorLoc:0x17F2 extShuntResistorVal:81 "
     "customScaleName:trimmed"},
    {KrvCreateAIVoltageRMSChan, "KrvCreateAIVoltageRMSChan", "KAPICreateAIVoltageRMSChan",
     "terminalConfig:0x1097 minVal maxVal units:0x17E2 customScaleName:trimmed"},
    {KrvCreateAICurrentRMSChan, "KrvCreateAICurrentRMSChan", "KAPICreateAICurrentRMSChan",
     "terminalConfig:0x1097 minVal maxVal units:0x17E3 shuntResistorLoc:0x17F2 extShuntResistorVal:81 "
     "customScaleName:trimmed"},
    {KrvCreateAIThrmcplChan, "KrvCreateThrmcplChan", "KAPICreateAIThrmcplChan",
     "minVal maxVal units:0x1033 thermocoupleType:0x1050 cjcSource:0x1035 cjcVal cjcChannel:trimmed"},
    {KrvCreateAIRTDChan, "KrvCreateAIRTDChan", "KAPICreateAIRTDChan",
     "minVal maxVal units:0x1033 rtdType:0x1032 resistanceConfig:0x1881 currentExcitSource:0x17F4 currentExcitVal r0"},
    {KrvCreateAIThrmstrChanIex, "KrvCreateAIThrmstrChanIex", "KAPICreateAIThrmstrChanIex",
     "minVal maxVal units:0x1033 resistanceConfig:0x1881 currentExcitSource:0x17F4 currentExcitVal a b c"},
    {KrvCreateAIThrmstrChanVex, "KrvCreateAIThrmstrChanVex", "KAPICreateAIThrmstrChanVex",
     "minVal maxVal units:0x1033 resistanceConfig:0x1881 voltageExcitSource:0x17F4 voltageExcitVal a b c r1"},
    {KrvCreateAIFreqVoltageChan, "KrvCreateAIFreqVoltageChan", "KAPICreateAIFreqVoltageChan",
     "minVal maxVal units:0x0806 level hysteresis customScaleName:trimmed"},
    {KrvCreateAIResistanceChan, "KrvCreateAIResistanceChan", "KAPICreateAIResistanceChan",
     "minVal maxVal units:0x0955 resistanceConfig:0x1881 currentExcitSrc:0x17F4 extCurrentExcitVal "
     "customScaleName:trimmed"},
    {KrvCreateAIStrainGageChan, "KrvCreateAIStrainGageChan", "KAPICreateAIStrainGageChan",
     "minVal maxVal units:0x0981 strainConfig:0x0982 leadWireResist initialBridgeVoltage excitSource:0x17F4 excitValue "
     "gageFactor nominalGageResist poissonRatio customScaleName:trimmed"},
    {KrvCreateTEDSAIVoltageChan, "KrvCreateTEDSAIVoltageChan", "KAPICreateTEDSAIVoltageChan",
     "terminalConfig:0x1097 minVal maxVal units:0x1094 customScaleName:trimmed"},
    {KrvCreateTEDSAICurrentChan, "KrvCreateTEDSAICurrentChan", "KAPICreateTEDSAICurrentChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0701 shuntResistorLoc:0x17F2 extShuntResistorVal:81 "
     "customScaleName:trimmed"},
    {KrvCreateTEDSAIThrmcplChan, "KrvCreateTEDSThrmcplChan", "KAPICreateTEDSAIThrmcplChan",
     "minVal maxVal units:0x1033 cjcSource:0x1035 cjcVal cjcChannel:trimmed"},
    {KrvCreateTEDSAIRTDChan, "KrvCreateTEDSAIRTDChan", "KAPICreateTEDSAIRTDChan",
     "minVal maxVal units:0x1033 resistanceConfig:0x1881 currentExcitSource:0x17F4 currentExcitVal"},
    {KrvCreateTEDSAIThrmstrChanIex, "KrvCreateTEDSAIThrmstrChanIex", "KAPICreateTEDSAIThrmstrChanIex",
     "minVal maxVal units:0x1033 resistanceConfig:0x1881 currentExcitSource:0x17F4 currentExcitVal"},
    {KrvCreateTEDSAIThrmstrChanVex, "KrvCreateTEDSAIThrmstrChanVex", "KAPICreateTEDSAIThrmstrChanVex",
     "minVal maxVal units:0x1033 resistanceConfig:0x1881 voltageExcitSource:0x17F4 voltageExcitVal r1"},
    {KrvCreateTEDSAIResistanceChan, "KrvCreateTEDSAIResistanceChan", "KAPICreateTEDSAIResistanceChan",
     "minVal maxVal units:0x0955 resistanceConfig:0x1881 currentExcitSrc:0x17F4 extCurrentExcitVal "
     "customScaleName:trimmed"},
    {KrvCreateTEDSAIStrainGageChan, "KrvCreateTEDSAIStrainGageChan", "KAPICreateTEDSAIStrainGageChan",
     "minVal maxVal units:0x0981 leadWireResist initialBridgeVoltage excitSource:0x17F4 excitValue "
     "customScaleName:trimmed"},
    {KrvCreateTEDSAIForceBridgeChan, "KrvCreateTEDSAIForceBridgeChan", "KAPICreateTEDSAIForceBridgeChan",
     "minVal maxVal units:0x2F75 voltageExcitSource:0x17F4 voltageExcitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIPressureBridgeChan, "KrvCreateTEDSAIPressureBridgeChan", "KAPICreateTEDSAIPressureBridgeChan",
     "minVal maxVal units:0x2F76 voltageExcitSource:0x17F4 voltageExcitVal customScaleName:trimmed"},
    {KrvCreateTEDSAITorqueBridgeChan, "KrvCreateTEDSAITorqueBridgeChan", "KAPICreateTEDSAITorqueBridgeChan",
     "minVal maxVal units:0x2F77 voltageExcitSource:0x17F4 voltageExcitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIBridgeChan, "KrvCreateTEDSAIBridgeChan", "KAPICreateTEDSAIBridgeChan",
     "minVal maxVal units:0x2F92 voltageExcitSource:0x17F4 voltageExcitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIVoltageChanWithExcit, "KrvCreateTEDSAIVoltageChanWithExcit", "KAPICreateTEDSAIVoltageChanWithExcit",
     "terminalConfig:0x1097 minVal maxVal units:0x1094 excitSource:0x17F4 excitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIPosLVDTChan, "KrvCreateTEDSAIPosLVDTChan", "KAPICreateTEDSAIPosLVDTChan",
     "minVal maxVal units:0x0910 voltageExcitSource:0x17F4 excitVal excitFreq ACExcitWireMode:0x18CD "
     "customScaleName:trimmed"},
    {KrvCreateTEDSAIPosRVDTChan, "KrvCreateTEDSAIPosRVDTChan", "KAPICreateTEDSAIPosRVDTChan",
     "minVal maxVal units:0x0877 voltageExcitSource:0x17F4 excitVal excitFreq ACExcitWireMode:0x18CD "
     "customScaleName:trimmed"},
    {KrvCreateTEDSAIAccelChan, "KrvCreateTEDSAIAccelChan", "KAPICreateTEDSAIAccelChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0673 currentExcitSrc:0x17F4 excitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIForceIEPEChan, "KrvCreateTEDSAIForceIEPEChan", "KAPICreateTEDSAIForceIEPEChan",
     "terminalConfig:0x1097 minVal maxVal units:0x2F75 currentExcitSrc:0x17F4 excitVal customScaleName:trimmed"},
    {KrvCreateTEDSAIMicrophoneChan, "KrvCreateTEDSAIMicrophoneChan", "KAPICreateTEDSAIMicrophoneChan",
     "terminalConfig:0x1097 units:0x1528 maxSndPressLevel currExcSrc:0x17F4 currExcVal customScaleName:trimmed"},
    {KrvCreateAIForceBridgeTwoPointLinChan, "KrvCreateAIForceBridgeTwoPointLinChan",
     "KAPICreateAIForceBridgeTwoPointLinChan",
     "minVal maxVal units:0x2F75 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "firstElectricalValue secondElectricalValue electricalUnits:0x2F87 firstPhysicalValue secondPhysicalValue "
     "physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAIForceBridgeTableChan, "KrvCreateAIForceBridgeTableChan", "KAPICreateAIForceBridgeTableChan",
     "minVal maxVal units:0x2F75 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "electricalValues:values electricalUnits:0x2F87 physicalValues:values physicalUnits:0x2F88 "
     "customScaleName:trimmed"},
    {KrvCreateAIForceBridgePolynomialChan, "KrvCreateAIForceBridgePolynomialChan",
     "KAPICreateAIForceBridgePolynomialChan",
     "minVal maxVal units:0x2F75 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "forwardCoeffs:values reverseCoeffs:values electricalUnits:0x2F87 physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAIPressureBridgeTwoPointLinChan, "KrvCreateAIPressureBridgeTwoPointLinChan",
     "KAPICreateAIPressureBridgeTwoPointLinChan",
     "minVal maxVal units:0x2F76 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "firstElectricalValue secondElectricalValue electricalUnits:0x2F87 firstPhysicalValue secondPhysicalValue "
     "physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAIPressureBridgeTableChan, "KrvCreateAIPressureBridgeTableChan", "KAPICreateAIPressureBridgeTableChan",
     "minVal maxVal units:0x2F76 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "electricalValues:values electricalUnits:0x2F87 physicalValues:values physicalUnits:0x2F88 "
     "customScaleName:trimmed"},
    {KrvCreateAIPressureBridgePolynomialChan, "KrvCreateAIPressureBridgePolynomialChan",
     "KAPICreateAIPressureBridgePolynomialChan",
     "minVal maxVal units:0x2F76 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "forwardCoeffs:values reverseCoeffs:values electricalUnits:0x2F87 physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAITorqueBridgeTwoPointLinChan, "KrvCreateAITorqueBridgeTwoPointLinChan",
     "KAPICreateAITorqueBridgeTwoPointLinChan",
     "minVal maxVal units:0x2F77 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "firstElectricalValue secondElectricalValue electricalUnits:0x2F87 firstPhysicalValue secondPhysicalValue "
     "physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAITorqueBridgeTableChan, "KrvCreateAITorqueBridgeTableChan", "KAPICreateAITorqueBridgeTableChan",
     "minVal maxVal units:0x2F77 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "electricalValues:values electricalUnits:0x2F87 physicalValues:values physicalUnits:0x2F88 "
     "customScaleName:trimmed"},
    {KrvCreateAITorqueBridgePolynomialChan, "KrvCreateAITorqueBridgePolynomialChan",
     "KAPICreateAITorqueBridgePolynomialChan",
     "minVal maxVal units:0x2F77 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "forwardCoeffs:values reverseCoeffs:values electricalUnits:0x2F87 physicalUnits:0x2F88 customScaleName:trimmed"},
    {KrvCreateAIVoltageChanWithExcit, "KrvCreateAIVoltageChanWithExcit", "KAPICreateAIVoltageChanWithExcit",
     "terminalConfig:0x1097 minVal maxVal units:0x1094 bridgeConfig:0x0087 excitSource:0x17F4 excitVal "
     "useExcitForScaling:flag customScaleName:trimmed"},
    {KrvCreateAIBridgeChan, "KrvCreateAIBridgeChan", "KAPICreateAIBridgeChan",
     "minVal maxVal units:0x2F92 bridgeConfig:0x0087 voltageExcitSource:0x17F4 voltageExcitVal nominalBridgeResistance "
     "customScaleName:trimmed"},
    {KrvCreateAITempBuiltInSensorChan, "KrvCreateAITempBuiltInSensorChan", "KAPICreateAITempBuiltInSensorChan",
     "units:0x1033"},
    {KrvCreateAIPosLVDTChan, "KrvCreateAIPosLVDTChan", "KAPICreateAIPosLVDTChan",
     "minVal maxVal units:0x0910 sensitivity sensitivityUnits:0x219A voltageExcitSource:0x17F4 excitVal excitFreq "
     "ACExcitWireMode:0x18CD customScaleName:trimmed"},
    {KrvCreateAIPosRVDTChan, "KrvCreateAIPosRVDTChan", "KAPICreateAIPosRVDTChan",
     "minVal maxVal units:0x0877 sensitivity sensitivityUnits:0x219B voltageExcitSource:0x17F4 excitVal excitFreq "
     "ACExcitWireMode:0x18CD customScaleName:trimmed"},
    {KrvCreateAIPosEddyCurrProxProbeChan, "KrvCreateAIPosEddyCurrProxProbeChan", "KAPICreateAIPosEddyCurrProxProbeChan",
     "minVal maxVal units:0x2AC0 sensitivity sensitivityUnits:0x2ABF customScaleName:trimmed"},
    {KrvCreateAIAccelChan, "KrvCreateAIAccelChan", "KAPICreateAIAccelChan",
     "terminalConfig:0x1097 minVal maxVal units:0x0673 sensitivity sensitivityUnits:0x219C currentExcitSrc:0x17F4 "
     "excitVal customScaleName:trimmed"},
    {KrvCreateAIVelocityIEPEChan, "KrvCreateAIVelocityIEPEChan", "KAPICreateAIVelocityIEPEChan",
     "terminalConfig:0x1097 minVal maxVal units:0x2FF4 sensitivity sensitivityUnits:0x2FF7 excitSrc:0x17F4 excitVal "
     "customScaleName:trimmed"},
    {KrvCreateAIForceIEPEChan, "KrvCreateAIForceIEPEChan", "KAPICreateAIForceIEPEChan",
     "terminalConfig:0x1097 minVal maxVal units:0x2F75 sensitivity sensitivityUnits:0x2F81 currentExcitSrc:0x17F4 "
     "excitVal customScaleName:trimmed"},
    {KrvCreateAIMicrophoneChan, "KrvCreateAIMicrophoneChan", "KAPICreateAIMicrophoneChan",
     "terminalConfig:0x1097 units:0x1528 micSensitivity maxSndPressLevel currExcSrc:0x17F4 currExcVal "
     "customScaleName:trimmed"},

    // Outputs and digital lines.
    {KrvCreateAOVoltageChan, "KrvCreateAOVoltageChan", "KAPICreateAOVoltageChan",
     "terminalConfig:0x1097 minVal maxVal units:0x1184 customScaleName:trimmed", false, " Dev1/out0 "},
    {KrvCreateAOCurrentChan, "KrvCreateAOCurrentChan", "KAPICreateAOCurrentChan",
     "minVal maxVal units:0x1109 customScaleName:trimmed", false, " Dev1/out0 "},
    {KrvCreateAOFuncGenChan, "KrvCreateAOFuncGenChan", "KAPICreateAOFuncGenChan",
     "type:0x2A18 frequency amplitude offset", false, " Dev1/out0 "},
    {KrvCreateDIChan, "KrvCreateDIChan", "KAPICreateDIPortChan", "lineGroupingType:grouping", false, " Dev1/port0 ",
     "lines"},
    {KrvCreateDOChan, "KrvCreateDOChan", "KAPICreateDOPortChan", "lineGroupingType:grouping", false, " Dev1/port0 ",
     "lines"},

    // Counters. The source terminal of ticks is a single name.
    {KrvCreateCIFreqChan, "KrvCreateCIFreqChan", "KAPICreateCIFreqChan",
     "minVal maxVal units:0x18A1 startingEdge:0x0799 measMethod:0x0144 measTime divisor:count customScaleName:trimmed",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIPeriodChan, "KrvCreateCIPeriodChan", "KAPICreateCIPeriodChan",
     "minVal maxVal units:0x18A3 startingEdge:0x0852 measMethod:0x192C measTime divisor:count customScaleName:trimmed",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCICountEdgesChan, "KrvCreateCICountEdgesChan", "KAPICreateCICountEdgesChan",
     "edge:0x0697 initialCount:count countDirection:0x0696", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIDutyCycleChan, "KrvCreateCIDutyCycleChan", "KAPICreateCIDutyCycleChan",
     "minFreq maxFreq startingEdge:0x3092 customScaleName:trimmed", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIPulseWidthChan, "KrvCreateCIPulseWidthChan", "KAPICreateCIPulseWidthChan",
     "minVal maxVal units:0x0823 startingEdge:0x0825 customScaleName:trimmed", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCISemiPeriodChan, "KrvCreateCISemiPeriodChan", "KAPICreateCISemiPeriodChan",
     "minVal maxVal units:0x18AF customScaleName:trimmed", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCITwoEdgeSepChan, "KrvCreateCITwoEdgeSepChan", "KAPICreateCITwoEdgeSepChan",
     "minVal maxVal units:0x18AC firstEdge:0x0833 secondEdge:0x0834 customScaleName:trimmed", false, " Dev1/counter0 ",
     "counter"},
    {KrvCreateCILinEncoderChan, "KrvCreateCILinEncoderChan", "KAPICreateCILinEncoderChan",
     "decodingType:0x21E6 ZidxEnable:flag ZidxVal ZidxPhase:0x0889 units:0x18A9 distPerPulse initialPos "
     "customScaleName:trimmed",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIAngEncoderChan, "KrvCreateCIAngEncoderChan", "KAPICreateCIAngEncoderChan",
     "decodingType:0x21E6 ZidxEnable:flag ZidxVal ZidxPhase:0x0889 units:0x18A6 pulsesPerRev:count initialAngle "
     "customScaleName:trimmed",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCILinVelocityChan, "KrvCreateCILinVelocityChan", "KAPICreateCILinVelocityChan",
     "minVal maxVal decodingType:0x21E6 units:0x30DA distPerPulse customScaleName:trimmed", false, " Dev1/counter0 ",
     "counter"},
    {KrvCreateCIAngVelocityChan, "KrvCreateCIAngVelocityChan", "KAPICreateCIAngVelocityChan",
     "minVal maxVal decodingType:0x21E6 units:0x30D8 pulsesPerRev:count customScaleName:trimmed", false,
     " Dev1/counter0 ", "counter"},
    {KrvCreateCIGPSTimestampChan, "KrvCreateCIGPSTimestampChan", "KAPICreateCIGPSTimestampChan",
     "units:0x22B3 syncMethod:0x1092 customScaleName:trimmed", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIPulseChanFreq, "KrvCreateCIPulseChanFreq", "KAPICreateCIPulseChanFreq", "minVal maxVal units:0x2F0B",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIPulseChanTime, "KrvCreateCIPulseChanTime", "KAPICreateCIPulseChanTime", "minVal maxVal units:0x2F13",
     false, " Dev1/counter0 ", "counter"},
    {KrvCreateCIPulseChanTicks, "KrvCreateCIPulseChanTicks", "KAPICreateCIPulseChanTicks",
     "sourceTerminal:trimmed minVal maxVal", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCOPulseChanFreq, "KrvCreateCOPulseChanFreq", "KAPICreateCOPulseChanFreq",
     "units:0x18D5 idleState:0x1170 initialDelay freq dutyCycle", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCOPulseChanTime, "KrvCreateCOPulseChanTime", "KAPICreateCOPulseChanTime",
     "units:0x18D6 idleState:0x1170 initialDelay lowTime highTime", false, " Dev1/counter0 ", "counter"},
    {KrvCreateCOPulseChanTicks, "KrvCreateCOPulseChanTicks", "KAPICreateCOPulseChanTicks",
     "sourceTerminal:trimmed idleState:0x1170 initialDelay:count lowTicks:count highTicks:count", false,
     " Dev1/counter0 ", "counter"},
};

using ChannelCreators = LibraryTest;

TEST_F(ChannelCreators, PassAndTraceEachArgumentInItsPlace)
{
    for (const Creator& creator : kCreators) {
        const HostRefnum task = newTask("T");
        watch();
        creator.check(task);
        KrvDestroyTask110(task, nullptr);
    }
}

class Channels : public TaskTest {
protected:
    Channels() { watch(); }

    int32_t createVoltage(HostRefnum target, const std::string& inputs, const HostApplicationRef* application = nullptr)
    {
        return KrvCreateAIVoltageChan(application, target, HostText(inputs), nullptr, {}, 0, 1, {}, nullptr, names,
                                      error);
    }

    int32_t createRosette(HostArrayInput<tStrainGageRosetteMeasurementType> types, HostStringHandle calculated)
    {
        return KrvCreateAIRosetteStrainGageChan(nullptr, refnum, "Dev1/in0:2"_h, "G"_h, 1.5, 2.5,
                                                tStrainGageRosetteType{3}, 4.5, types, tStrainGageBridgeType{6}, 7.5,
                                                tExcitationSource{8}, 9.5, 10.5, 11.5, 12.5, names, calculated, error);
    }

    HostText names{"stale"};
};

TEST_F(Channels, ComeBackByNameAndAreTracedUnderTheLock)
{
    peek().onEndOfCall([&] { EXPECT_TRUE(korvo::isLocked(task)); });
    EXPECT_EQ(createVoltage(refnum, "Dev1/in1:0"), 0);
    EXPECT_EQ(names.text(), "Dev1/in1, Dev1/in0");
    EXPECT_THAT(korvo::journal().take("init"), ElementsAre(R"(initializeChannelString("Dev1/in1, Dev1/in0"))"));

    peek().take();
    EXPECT_EQ(KrvCreateAIVoltageChan(nullptr, refnum, "Dev1/in2"_h, nullptr, {}, 0, 1, {}, nullptr, nullptr, nullptr),
              0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(channelNamesOut:110="Dev1/in2")"));
}

TEST_F(Channels, ThatFailStillWriteTheNames)
{
    EXPECT_EQ(createVoltage(refnum, "Dev1/in16"), korvo::kErrorUnknownPhysicalChannel);
    EXPECT_EQ(names.text(), "");
    EXPECT_THAT(error.text(), HasSubstr("\nTask: T\nName: Dev1/in16\n"));

    EXPECT_EQ(createVoltage(refnum, "Dev1/in0"), 0);
    korvo::journal().script("KAPICreateAIVoltageChan", 5);
    korvo::journal().script("cpListToStringW", -1);
    EXPECT_EQ(createVoltage(refnum, "Dev1/in1"), -1);
    EXPECT_EQ(names.text(), "");
}

TEST_F(Channels, MakeTheTaskOfANamedReferenceOnFirstUse)
{
    const HostApplicationRef application{7};
    host().setSetting(application, "VD-Korvo.OfflineStorage", "here");
    const HostRefnum named = host().newRefnum("  Task A\t\0"s);

    EXPECT_EQ(createVoltage(named, "Dev1/in0", &application), 0);
    EXPECT_EQ(createVoltage(named, "Dev1/in1", &application), 0);
    EXPECT_THAT(korvo::journal().take("KAPIAuto"),
                ElementsAre(R"(KAPIAutoCreateTask("Task A", 1, 0, registrar, "here"))"));
    EXPECT_THAT(host().journal().take("UD"), ElementsAre(HasSubstr(R"("Task", 21, refnum, 2, )")));
    EXPECT_THAT(peek().take(), Each(HasSubstr(R"((taskName:110="Task A", )")));
}

TEST_F(Channels, ReportAMissingTaskAndTryAgainNextTime)
{
    const HostRefnum unnamed = host().newRefnum("");
    korvo::journal().script("KAPIAutoCreateTask", -1);
    EXPECT_EQ(createVoltage(unnamed, "Dev1/in0"), -200604);
    EXPECT_EQ(names.text(), "stale");
    EXPECT_THAT(tracedCall(), HasSubstr(R"((taskName:110="_invalidTask", )"));
    EXPECT_THAT(host().journal().take("TargetApp"), Each(Not(HasSubstr("ProjectStorage"))));

    korvo::journal().script("KAPIAutoCreateTask", 0);
    korvo::journal().script("getTaskName", -1);
    EXPECT_EQ(createVoltage(unnamed, "Dev1/in0"), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"((taskName:110="", )"));
}

TEST_F(Channels, LeaveNoTaskWithoutItsReferenceWhenMemoryRunsOutOnFirstUse)
{
    peek().setTracing(false);
    const HostText inputs("Dev1/in0");
    for (nStandIn::tAllocations* allocations : {&korvo::allocations(), &host().allocations()}) {
        HostRefnum target = host().newRefnum("A");
        const auto destroyAndRenew = [&] {
            EXPECT_EQ(KrvDestroyTask110(std::exchange(target, host().newRefnum("A")), nullptr), 0);
            EXPECT_EQ(korvo::liveTasks(), 1);
        };
        failEachAllocation(
            *allocations,
            [&] { KrvCreateAIVoltageChan(nullptr, target, inputs, nullptr, {}, 0, 1, {}, nullptr, names, nullptr); },
            destroyAndRenew);
        destroyAndRenew();
    }
}

TEST_F(Channels, ShareOneTaskWhenThreadsUseAReferenceFirstTogether)
{
    peek().setTracing(false);
    for (int round = 1; round <= 30; ++round) {
        const HostRefnum unnamed = host().newRefnum("");
        onThreads(4, [&](int input) { addAnalogInputs(unnamed, "Dev1/in" + describe(input)); });
        ASSERT_EQ(korvo::liveTasks(), 1 + round);
    }
}

TEST_F(Channels, OfAnyTypeTraceTheirUsageIfTheyHaveOne)
{
    const struct {
        int32_t type;
        std::string physical, usage;
        uint32_t grouping;
        std::string groupingName;
    } cases[] = {
        {10100, "Dev1/in0", "0x0695", 0, "SingleLinePerChannel"},
        {10102, "Dev1/out0", "0x1108", 1, "MultipleLinesPerChannel"},
        {10131, "Dev1/counter0", "0x18A0", 2, ""},
        {10132, "Dev1/counter1", "0x18B5", 2, ""},
        {15985, "Dev1/in1", "0x303D", 2, ""},
        {10151, "Dev1/port0", "", 2, ""},
        {10153, "Dev1/port1", "", 2, ""},
        {5, "Dev1/in2", "", 2, ""},
    };
    for (const auto& [type, physical, usage, grouping, groupingName] : cases) {
        const std::string name = "N" + describe(type);
        EXPECT_EQ(KrvCreateChannel(refnum, HostText(physical), HostText(name), -9, tChannelType{type},
                                   tLineGrouping{grouping}, " s "_h, names, error),
                  type == 5 ? korvo::kErrorUnknownPhysicalChannel : 0);
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre("KAPICreateChannel(locked task, " + describe(physical) + ", " + describe(name) +
                                ", -9, " + describe(type) + ", " + describe(grouping) + ", \"s\")"));
        EXPECT_THAT(tracedCall(),
                    StartsWith(tracedOnTask("KrvCreateChannel140") + ", channelNameIn:110=" + describe(physical) +
                               ", physicalChannelName:110=" + describe(name) +
                               (usage.empty() ? "" : ", usageType:103={" + usage + ", -9}") +
                               ", channelType:103={0x187F, " + describe(type) +
                               "}, lineGroupingType:110=" + describe(groupingName) + ", customScale:110=\" s \") -> "));
    }
}

TEST_F(Channels, OfDigitalLinesAreOnePerLineOnlyForTheFirstGrouping)
{
    const struct {
        decltype(&KrvCreateDIChan) create;
        std::string traceName, functions;
    } creators[] = {{KrvCreateDIChan, "KrvCreateDIChan", "KAPICreateDI"},
                    {KrvCreateDOChan, "KrvCreateDOChan", "KAPICreateDO"}};
    const struct {
        uint32_t grouping;
        std::string function, traced, names;
    } cases[] = {
        {0, "LineChan", "SingleLinePerChannel", "L0, L1"},
        {1, "PortChan", "MultipleLinesPerChannel", "L"},
        {2, "PortChan", "", "L"},
    };
    for (const auto& [create, traceName, functions] : creators) {
        for (const auto& [grouping, function, traced, channelNames] : cases) {
            const HostRefnum lines = newTask("U");
            watch();
            EXPECT_EQ(create(nullptr, lines, "Dev1/port0/line0:1"_h, "L"_h, tLineGrouping{grouping}, names, error), 0);
            EXPECT_EQ(names.text(), channelNames);
            EXPECT_THAT(korvo::journal().take("KAPI"),
                        ElementsAre(functions + function + R"((locked task, "Dev1/port0/line0:1", "L"))"));
            EXPECT_EQ(tracedCall(),
                      traceName + R"((taskName:110="U")" +
                          R"(, channelNameIn:110="L", lines:110="Dev1/port0/line0:1", lineGroupingType:110=)" +
                          describe(traced) + R"() -> (channelNamesOut:110=)" + describe(channelNames) +
                          R"(, extendedErrorInfoForPeek:110="") = 0)");
            KrvDestroyTask110(lines, nullptr);
        }
    }
}

TEST_F(Channels, OfCountedTicksTakeASingleSourceTerminal)
{
    using Create = std::function<int32_t(HostRefnum, HostStringInput, HostStringHandle)>;
    const Create ticksIn = [&](HostRefnum target, HostStringInput source, HostStringHandle failure) {
        return KrvCreateCIPulseChanTicks(nullptr, target, "Dev1/counter0"_h, nullptr, source, 1.5, 2.5, names, failure);
    };
    const Create ticksOut = [&](HostRefnum target, HostStringInput source, HostStringHandle failure) {
        return KrvCreateCOPulseChanTicks(nullptr, target, "Dev1/counter0"_h, nullptr, source, tLevel{3}, 4, 5, 6, names,
                                         failure);
    };
    const struct {
        Create create;
        std::string function, attribute;
    } creators[] = {{ticksIn, "KAPICreateCIPulseChanTicks", "0x0143"},
                    {ticksOut, "KAPICreateCOPulseChanTicks", "0x0339"}};
    const struct {
        std::string given;
        int32_t code;
        std::string passed;
    } cases[] = {
        {"PFI0, PFI1", -200098, ""},
        {" /Dev1/PFI0\t", 0, "/Dev1/PFI0"},
        {"", 0, ""},
    };
    for (const auto& [create, function, attribute] : creators) {
        for (const auto& [given, code, passed] : cases) {
            const HostRefnum target = newTask("U");
            watch();
            const HostText failure("old");
            EXPECT_EQ(create(target, HostText(given), failure), code);
            EXPECT_EQ(names.text(), code ? "" : "Dev1/counter0");
            EXPECT_THAT(failure.text(),
                        code ? HasSubstr("Attribute: " + attribute + "\nNumber of names: 2\n") : HasSubstr("old"));
            const auto calls = korvo::journal().take("KAPI");
            EXPECT_EQ(calls.size(), code ? 0U : 1U);
            EXPECT_THAT(calls,
                        Each(StartsWith(function + R"((locked task, "Dev1/counter0", "", )" + describe(passed))));
            EXPECT_THAT(tracedCall(),
                        HasSubstr(R"(, counter:110="Dev1/counter0", sourceTerminal:110=)" + describe(given) + ", "));
            KrvDestroyTask110(target, nullptr);
        }
    }
}

TEST_F(Channels, OfARosetteComeInTwoListsWithLocalizedNames)
{
    using Type = tStrainGageRosetteMeasurementType;
    const HostText calculated("stale");
    host().setLanguage("German");

    EXPECT_EQ(createRosette(HostNumbers<Type>({Type{1}, Type{3}}), calculated), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPICreateAIRosetteStrainGageChan(locked task, "Dev1/in0:2", "G", 1.5, 2.5, 3, 4.5, )"
                            "[1, 3], 6, 7.5, 8, 9.5, 10.5, 11.5, 12.5)"));
    EXPECT_EQ(
        tracedCall(),
        tracedOnTask("KrvCreateAIRosetteStrainGageChan") +
            R"(, channelNameIn:110="G", physicalChannelName:110="Dev1/in0:2", minVal:19=1.5, maxVal:19=2.5, )"
            "rosetteType:103={0x2FFE, 3}, gageOrientation:19=4.5, rosetteMeasurementTypes.size:3=2, "
            "rosetteMeasurementTypes:4=[1, 3], strainConfig:103={0x0982, 6}, leadWireResist:19=7.5, "
            "excitSource:103={0x17F4, 8}, excitValue:19=9.5, gageFactor:19=10.5, nominalGageResist:19=11.5, "
            R"(poissonRatio:19=12.5) -> (rawStrainChannelsOut:110="G0, G1, G2", )"
            R"(calculatedRosetteChannelsOut:110="German 5.81, German 5.82", extendedErrorInfoForPeek:110="") = 0)");

    korvo::journal().script("cpListToStringW", -1, 2);
    EXPECT_EQ(createRosette(nullptr, calculated), korvo::kErrorChannelNameInUse);
    EXPECT_THAT(tracedCall(), HasSubstr("gageOrientation:19=4.5, strainConfig"));
    EXPECT_EQ(names.text() + calculated.text(), "");
}

TEST_F(Channels, OfARosetteAloneTraceTheirMeasurementsBetweenTheirTextsAndPassTheTextsInTheirOrder)
{
    using Type = tStrainGageRosetteMeasurementType;
    const HostText calculated("stale");
    const auto create = [&](HostArrayInput<Type> types) {
        return KrvCreateAIStrainRosetteChannels(nullptr, refnum, " Dev1/in0:2 "_h, " G "_h, tStrainGageRosetteType{3},
                                                4.5, types, names, calculated, error);
    };
    std::vector<Type> ten;
    for (int32_t i = 1; i <= 10; ++i) {
        ten.push_back(Type{i});
    }

    EXPECT_EQ(create(HostNumbers<Type>({Type{1}, Type{3}})), 0);
    const std::vector calls = korvo::journal().take();
    EXPECT_THAT(calls,
                Contains(R"(KAPICreateStrainRosetteChannels(locked task, " Dev1/in0:2 ", " G ", 3, 4.5, [1, 3]))"));
    EXPECT_THAT(calls, Contains(StartsWith("initializeChannelString(")).Times(1));
    EXPECT_THAT(calls, Contains(R"(initializeChannelString("G0, G1, G2"))"));
    EXPECT_EQ(
        tracedCall(),
        tracedOnTask("KrvCreateAIStrainRosetteChannels") +
            R"(, channelNameIn:110=" Dev1/in0:2 ", )"
            "rosetteMeasurements:102=[1, 3], rosetteMeasurements.size:3=2, "
            R"(physicalChannelName:110=" G ", rosetteType:103={0x2FFE, 3}) -> )"
            R"((rawChannelNamesOut:110="G0, G1, G2", calculatedChannelNamesOut:110="English 5.81, English 5.82", )"
            R"(extendedErrorInfoForPeek:110="") = 0)");

    // The trace shows the first eight measurements and the count of all; the framework gets all of them.
    EXPECT_EQ(create(HostNumbers<Type>(ten)), korvo::kErrorChannelNameInUse);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(HasSubstr("4.5, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])")));
    EXPECT_THAT(tracedCall(), HasSubstr("rosetteMeasurements:102=[1, 2, 3, 4, 5, 6, 7, 8], "
                                        "rosetteMeasurements.size:3=10, physicalChannelName"));

    korvo::journal().script("cpListToStringW", -1, 2);
    EXPECT_EQ(create(nullptr), korvo::kErrorChannelNameInUse);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(channelNameIn:110=" Dev1/in0:2 ", physicalChannelName:110=" G ", )"
                                        "rosetteType:103={0x2FFE, 3}) -> "));
    EXPECT_EQ(names.text() + calculated.text(), "");
}

TEST_F(Channels, OfABridgeTableTakeTheirValuesWholeAndTraceAtMostEight)
{
    std::vector<double> twenty;
    for (double value = 1; value <= 20; ++value) {
        twenty.push_back(value);
    }
    const HostNumbers<double> many(twenty);
    const HostNumbers<double> none;
    const HostNumbers<double> absent(nullptr);
    const struct {
        const HostNumbers<double>& electrical;
        const HostNumbers<double>& physical;
        std::string passed, traced;
    } cases[] = {
        {absent, none, "[], 8, []", "electricalUnits:103={0x2F87, 8}, physicalValues.size:3=0, physicalValues:20=[], "},
        {many, absent, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20], 8, []",
         "electricalValues.size:3=20, electricalValues:20=[1, 2, 3, 4, 5, 6, 7, 8], electricalUnits:103={0x2F87, 8}, "},
    };
    int input = 0;
    for (const auto& [electrical, physical, passed, traced] : cases) {
        const std::string channel = "Dev1/in" + describe(input++);
        EXPECT_EQ(KrvCreateAIForceBridgeTableChan(nullptr, refnum, HostText(channel), HostText(channel), 1.5, 2.5,
                                                  tForceUnits{3}, tBridgeConfiguration{4}, tExcitationSource{5}, 6.5,
                                                  7.5, electrical, tBridgeElectricalUnits{8}, physical,
                                                  tBridgePhysicalUnits{9}, nullptr, names, error),
                  0);
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre("KAPICreateAIForceBridgeTableChan(locked task, " + describe(channel) + ", " +
                                describe(channel) + ", 1.5, 2.5, 3, 4, 5, 6.5, 7.5, " + passed + R"(, 9, ""))"));
        EXPECT_EQ(tracedCall(),
                  tracedOnTask("KrvCreateAIForceBridgeTableChan") + ", channelNameIn:110=" + describe(channel) +
                      ", physicalChannelName:110=" + describe(channel) +
                      ", minVal:19=1.5, maxVal:19=2.5, units:103={0x2F75, 3}, bridgeConfig:103={0x0087, 4}, "
                      "voltageExcitSource:103={0x17F4, 5}, "
                      "voltageExcitVal:19=6.5, nominalBridgeResistance:19=7.5, " +
                      traced + R"(physicalUnits:103={0x2F88, 9}, customScaleName:110="") -> (channelNamesOut:110=)" +
                      describe(channel) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
}

} // namespace
} // namespace nTest
