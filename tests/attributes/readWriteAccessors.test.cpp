#include "support/accessorTest.h"
#include "support/taskTest.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

using FlagGetter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostBoolean*, HostStringHandle*);
using NamesGetter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, HostStringArrayHandle*,
                                HostStringHandle*);
using NumberGetter = int32_t (*)(tTask*, const HostStringInput*, tAttributeID, uint32_t*, HostStringHandle*);

/// A fault condition: whether channels show it, and which.
struct FaultCase {
    FlagGetter exists;
    uint32_t existsID;
    std::string existsCookie, existsEntry;
    NamesGetter names;
    uint32_t namesID;
    std::string namesCookie, sizeEntry, elementEntry;
};
const FaultCase kFaults[] = {
    {get2A98, 0x2A98, "getCommonModeRangeErrorChansExist", "*ReadCommonModeRangeErrorChansExistValue", get2A99, 0x2A99,
     "getCommonModeRangeErrorChans", "ReadCommonModeRangeErrorChansValue.size", "ReadCommonModeRangeErrorChansVa"},
    {get3088, 0x3088, "getExcitFaultChansExist", "*ReadExcitFaultChansExistValue", get3089, 0x3089,
     "getExcitFaultChans", "ReadExcitFaultChansValue.size", "ReadExcitFaultChansValue[0]"},
    {get29E6, 0x29E6, "getOvercurrentChansExist", "*ReadOvercurrentChansExistValue", get29E7, 0x29E7,
     "getOvercurrentChans", "ReadOvercurrentChansValue.size", "ReadOvercurrentChansValue[0]"},
    {get3081, 0x3081, "getOvertemperatureChansExist", "*ReadOvertemperatureChansExistValue", get3082, 0x3082,
     "getOvertemperatureChans", "ReadOvertemperatureChansValue.size", "ReadOvertemperatureChansValue[0"},
    {get3100, 0x3100, "getOpenChansExist", "*ReadOpenChansExistValue", get3101, 0x3101, "getOpenChans",
     "ReadOpenChansValue.size", "ReadOpenChansValue[0]"},
    {get2A09, 0x2A09, "getOpenCurrentLoopChansExist", "*ReadOpenCurrentLoopChansExistValue", get2A0A, 0x2A0A,
     "getOpenCurrentLoopChans", "ReadOpenCurrentLoopChansValue.size", "ReadOpenCurrentLoopChansValue[0"},
    {get2A96, 0x2A96, "getOpenThrmcplChansExist", "*ReadOpenThrmcplChansExistValue", get2A97, 0x2A97,
     "getOpenThrmcplChans", "ReadOpenThrmcplChansValue.size", "ReadOpenThrmcplChansValue[0]"},
    {get2174, 0x2174, "getOverloadedChansExist", "*ReadOverloadedChansExistValue", get2175, 0x2175,
     "getOverloadedChans", "ReadOverloadedChansValue.size", "ReadOverloadedChansValue[0]"},
    {get318F, 0x318F, "getInputLimitsFaultChansExist", "*ReadInputLimitsFaultChansExistValue", get3190, 0x3190,
     "getInputLimitsFaultChans", "ReadInputLimitsFaultChansValue.size", "ReadInputLimitsFaultChansValue["},
    {get3118, 0x3118, "getPLL.UnlockedChansExist", "*ReadPLLUnlockedChansExistValue", get3119, 0x3119,
     "getPLL.UnlockedChans", "ReadPLLUnlockedChansValue.size", "ReadPLLUnlockedChansValue[0]"},
    {get3192, 0x3192, "getPowerSupplyFaultChansExist", "*ReadPowerSupplyFaultChansExistValue", get3193, 0x3193,
     "getPowerSupplyFaultChans", "ReadPowerSupplyFaultChansValue.size", "ReadPowerSupplyFaultChansValue["},
    {get313D, 0x313D, "getSync.UnlockedChansExist", "*ReadSyncUnlockedChansExistValue", get313E, 0x313E,
     "getSync.UnlockedChans", "ReadSyncUnlockedChansValue.size", "ReadSyncUnlockedChansValue[0]"},
    {get2F70, 0x2F70, "getAccessoryInsertionOrRemovalDetected", "*ReadAccessoryInsertionOrRemovalDetectedValue",
     get2F71, 0x2F71, "getDevsWithInsertedOrRemovedAccessories", "ReadDevsWithInsertedOrRemovedAccessoriesValue.size",
     "ReadDevsWithInsertedOrRemovedAc"},
    {get29E8, 0x29E8, "getOvercurrentChansExist", "*WriteOvercurrentChansExistValue", get29E9, 0x29E9,
     "getOvercurrentChans", "WriteOvercurrentChansValue.size", "WriteOvercurrentChansValue[0]"},
    {get2A84, 0x2A84, "getOvertemperatureChansExist", "*WriteOvertemperatureChansExistValue", get3083, 0x3083,
     "getOvertemperatureChans", "WriteOvertemperatureChansValue.size", "WriteOvertemperatureChansValue["},
    {get30BB, 0x30BB, "getExternalOvervoltageChansExist", "*WriteExternalOvervoltageChansExistValue", get30BC, 0x30BC,
     "getExternalOvervoltageChans", "WriteExternalOvervoltageChansValue.size", "WriteExternalOvervoltageChansVa"},
    {get3084, 0x3084, "getOverloadedChansExist", "*WriteOverloadedChansExistValue", get3085, 0x3085,
     "getOverloadedChans", "WriteOverloadedChansValue.size", "WriteOverloadedChansValue[0]"},
    {get29EA, 0x29EA, "getOpenCurrentLoopChansExist", "*WriteOpenCurrentLoopChansExistValue", get29EB, 0x29EB,
     "getOpenCurrentLoopChans", "WriteOpenCurrentLoopChansValue.size", "WriteOpenCurrentLoopChansValue["},
    {get29EC, 0x29EC, "getPowerSupplyFaultChansExist", "*WritePowerSupplyFaultChansExistValue", get29ED, 0x29ED,
     "getPowerSupplyFaultChans", "WritePowerSupplyFaultChansValue.size", "WritePowerSupplyFaultChansValue"},
    {get313F, 0x313F, "getSync.UnlockedChansExist", "*WriteSyncUnlockedChansExistValue", get3140, 0x3140,
     "getSync.UnlockedChans", "WriteSyncUnlockedChansValue.size", "WriteSyncUnlockedChansValue[0]"},
};

/// A getter of the layout of a task's samples.
struct LayoutCase {
    NumberGetter get;
    uint32_t id;
    std::string cookie, entry;
};
const LayoutCase kReaderLayout[] = {
    {get217A, 0x217A, "getRawDataWidth", "*ReadRawDataWidthValue"},
    {get217B, 0x217B, "getNumChans", "*ReadNumChansValue"},
    {get217C, 0x217C, "getDI.NumBooleansPerChan", "*ReadDigitalLinesBytesPerChanValue"},
};
const LayoutCase kWriterLayout[] = {
    {get217D, 0x217D, "getRawDataWidth", "*WriteRawDataWidthValue"},
    {get217E, 0x217E, "getNumChans", "*WriteNumChansValue"},
    {get217F, 0x217F, "getDO.NumBooleansPerChan", "*WriteDigitalLinesBytesPerChanValue"},
};

constexpr uint32_t kMode = 0x1225;
constexpr uint32_t kReadAll = 0x1215;
constexpr int32_t kSamplesOnly = 10287;
constexpr int32_t kTiming = 10140;
constexpr int32_t kTimingAndAttributes = 10141;

/// A committal strategy that answers what it is told.
struct Commit final : nVDMEL200::iAttributeStrategy {
    uint32_t invoke(nVDMEL200::iAttribute& /*attribute*/, tStatus2& status) override
    {
        ++calls;
        if (status.isNotFatal() && code != 0) {
            status.setCode(code);
        }
        return answer;
    }

    int calls = 0;
    int32_t code = 0;
    uint32_t answer = 1;
};

struct Coercer final : nVDMEL200::iCoercer<int32_t> {
    void coerce(int32_t& value, tAttributeID /*id*/, void* /*context*/, tStatus2& /*status*/) override
    {
        value = value == kTiming ? kSamplesOnly : value;
    }
};

class ReadWriteAccessors : public TaskTest {
protected:
    /// What the framework was asked, beyond the name of the task for the trace.
    static std::vector<std::string> frameworkCalls()
    {
        std::vector<std::string> calls = korvo::journal().take();
        std::erase(calls, "getTaskName()");
        return calls;
    }

    static tAttributeID id(uint32_t value) { return tAttributeID{value}; }

    nVDMEL200::tAttributeOf<int32_t>& modeAttribute() const { return attributeOf<int32_t>(task, kMode); }

    /// The state, desired and actual value of the reader's attribute, and the task's mode.
    std::string modeFields() const
    {
        const auto& held = modeAttribute();
        return describe(held.state) + ' ' + describe(held.desiredValue) + ' ' + describe(held.actualValue) + ' ' +
               describe(task->waveformAttributeMode);
    }

    /// A trace's start on the task "T" for a getter of the ID.
    static std::string tracedGet(const std::string& cookie, uint32_t id)
    {
        return cookie + R"((taskName:110="T", activeProperty:110="any", attributeID:100=)" + describe(id) + ") -> (";
    }

    HostText selectorText{"any"};
    /// Only traced.
    const HostStringInput* const selector = selectorText.variable();
    HostStringHandle* const errorText = error.variable();
};

TEST_F(ReadWriteAccessors, FaultGettersAnswerTheirOwnConditionUnderTheirOwnNames)
{
    for (const FaultCase& fault : kFaults) {
        SCOPED_TRACE(fault.namesCookie + " " + describe(fault.namesID));
        ASSERT_TRUE(korvo::raiseFault(task, fault.namesID, {"Dev1/in0"}));
        HostBoolean exists = 0;
        HostTexts names({"old"});
        watch();

        EXPECT_EQ(fault.exists(task, selector, id(fault.existsID), &exists, errorText), 0);
        EXPECT_EQ(exists, 1);
        EXPECT_THAT(frameworkCalls(), ElementsAre("get" + hex(fault.existsID) + "(locked task)"));
        EXPECT_EQ(tracedCall(), tracedGet(fault.existsCookie, fault.existsID) + fault.existsEntry +
                                    R"(:21/1=1, extendedErrorInfoForPeek:110="") = 0)");

        EXPECT_EQ(fault.names(task, selector, id(fault.namesID), names.variable(), errorText), 0);
        EXPECT_THAT(names.texts(), ElementsAre("Dev1/in0"));
        EXPECT_THAT(frameworkCalls(), ElementsAre("get" + hex(fault.namesID) + "(locked task)"));
        EXPECT_EQ(tracedCall(), tracedGet(fault.namesCookie, fault.namesID) + fault.sizeEntry + ":3=1, " +
                                    fault.elementEntry + R"(:110="Dev1/in0", extendedErrorInfoForPeek:110="") = 0)");

        ASSERT_TRUE(korvo::raiseFault(task, fault.namesID, {}));
        EXPECT_EQ(fault.exists(task, selector, id(fault.existsID), &exists, errorText), 0);
        EXPECT_EQ(exists, 0);
        peek().take();
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ReadWriteAccessors, AFaultsChannelsReachTheCallerWholeAndTheTraceOnlyTheFirstFive)
{
    const std::vector<std::string> seven = {"a", "b", "c", "d", "e", "f", "g"};
    korvo::raiseFault(task, 0x3085, seven);
    HostTexts names;
    watch();
    EXPECT_EQ(get3085(task, selector, id(0x3085), names.variable(), errorText), 0);
    EXPECT_EQ(names.texts(), seven);
    EXPECT_EQ(tracedCall(), tracedGet("getOverloadedChans", 0x3085) +
                                R"(WriteOverloadedChansValue.size:3=7, WriteOverloadedChansValue[0]:110="a", )"
                                R"(WriteOverloadedChansValue[1]:110="b", WriteOverloadedChansValue[2]:110="c", )"
                                R"(WriteOverloadedChansValue[3]:110="d", WriteOverloadedChansValue[4]:110="e", )"
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    // A framework value other than 0 is true.
    korvo::inject(0x29E8, {uint64_t{2}});
    HostBoolean exists = 0;
    EXPECT_EQ(get29E8(task, selector, id(0x29E8), &exists, errorText), 0);
    EXPECT_EQ(exists, 1);
}

TEST_F(ReadWriteAccessors, FaultGettersRefuseAnotherIDOrAMissingOutputAndEmptyTheListOnAnError)
{
    korvo::raiseFault(task, 0x2A99, {"Dev1/in0"});
    korvo::inject(0x3101, {.code = -200452});
    korvo::inject(0x3085, {.code = -200452});
    HostBoolean exists = 1;
    HostTexts names({"kept", "too"});
    const std::vector<std::string> kept = {"kept", "too"};
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::vector<std::string> names;
        bool asksFramework;
        std::string valueEntry;
    } cases[] = {
        {[&] { return get2A99(task, selector, id(0x2A98), names.variable(), errorText); }, -200233, kept, false,
         R"(ReadCommonModeRangeErrorChansValue.size:3=2, ReadCommonModeRangeErrorChansVa:110="kept", )"
         R"(ReadCommonModeRangeErrorChansVa:110="too")"},
        {[&] { return get3083(task, selector, id(0x2A84), names.variable(), errorText); }, -200233, kept, false,
         R"(WriteOvertemperatureChansValue.size:3=2, WriteOvertemperatureChansValue[:110="kept", )"
         R"(WriteOvertemperatureChansValue[:110="too")"},
        {[&] { return get29E8(task, selector, id(0x29E9), &exists, errorText); }, -200233, kept, false,
         "*WriteOvercurrentChansExistValue:21/1=0"},
        {[&] { return get3100(task, selector, id(0x3100), nullptr, errorText); }, -200604, kept, false, ""},
        {[&] { return get2A84(task, selector, id(0x2A84), nullptr, errorText); }, -200604, kept, false, ""},
        // Names that were read and have nowhere to go.
        {[&] { return get2A99(task, selector, id(0x2A99), nullptr, errorText); }, -50352, kept, true, ""},
        {[&] { return get3101(task, selector, id(0x3101), names.variable(), errorText); },
         -200452,
         {},
         true,
         "ReadOpenChansValue.size:3=0"},
        {[&] { return get3085(task, selector, id(0x3085), names.variable(), errorText); },
         -200452,
         {},
         true,
         "WriteOverloadedChansValue.size:3=0"},
    };
    for (const auto& [call, code, left, asksFramework, valueEntry] : cases) {
        SCOPED_TRACE(code);
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_EQ(names.texts(), left);
        EXPECT_EQ(frameworkCalls().size(), asksFramework ? 1 : 0);
        EXPECT_THAT(error.text(), HasSubstr(describe(code)));
        error.dispose();
        const std::string traced = tracedCall();
        EXPECT_THAT(traced, EndsWith(") = " + describe(code)));
        if (valueEntry.empty()) {
            EXPECT_THAT(traced, Not(HasSubstr("Value")));
        } else {
            EXPECT_THAT(traced, HasSubstr(" -> (" + valueEntry + ", extendedErrorInfoForPeek"));
        }
    }
    EXPECT_EQ(exists, 0);
}

TEST_F(ReadWriteAccessors, TheLayoutComesFromTheReaderOrTheWriterAndATaskWithoutOneIsRefused)
{
    addAnalogInputs(refnum, "Dev1/in0:1");
    addDigitalInput(refnum, "Dev1/port0/line0:2");
    addCounterInputs(refnum, "Dev1/counter0");
    const HostRefnum writing = newTask("W");
    addAnalogOutputs(writing, "Dev1/out0");
    addDigitalOutput(writing, "Dev1/port2/line0:3");
    addCounterOutputs(writing, "Dev1/counter2:3");

    const struct {
        tTask* owner;
        const LayoutCase& layout;
        uint32_t value;
        std::vector<std::string> calls;
    } cases[] = {
        {task, kReaderLayout[0], 16, {"getRawDataWidth()"}},
        {task,
         kReaderLayout[1],
         4,
         {"getNumberOfChannels(1)", "getNumberOfChannels(2)", "getNumberOfChannels(3)", "getNumberOfChannels(4)"}},
        {task, kReaderLayout[2], 3, {"getBytesPerChannel(2, 17)"}},
        {taskOf(writing), kWriterLayout[0], 16, {"getRawDataWidth()"}},
        {taskOf(writing),
         kWriterLayout[1],
         4,
         {"getNumberOfChannels(1)", "getNumberOfChannels(2)", "getNumberOfChannels(3)"}},
        {taskOf(writing), kWriterLayout[2], 4, {"getBytesPerChannel(2, 17)"}},
    };
    for (const auto& [owner, layout, expected, calls] : cases) {
        SCOPED_TRACE(layout.entry);
        uint32_t value = 9;
        watch();
        EXPECT_EQ(layout.get(owner, selector, id(layout.id), &value, errorText), 0);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(frameworkCalls(), calls);
        EXPECT_EQ(tracedCall(), layout.cookie + R"((taskName:110=")" + (owner == task ? "T" : "W") +
                                    R"(", activeProperty:110="any", attributeID:100=)" + describe(layout.id) +
                                    ") -> (" + layout.entry + ":1=" + describe(expected) +
                                    R"(, extendedErrorInfoForPeek:110="") = 0)");

        // The task of the other case has none of this side.
        tTask* const other = owner == task ? taskOf(writing) : task;
        EXPECT_EQ(layout.get(other, selector, id(layout.id), &value, errorText), -200092);
        EXPECT_EQ(value, 0);
        EXPECT_THAT(frameworkCalls(), IsEmpty());
        EXPECT_THAT(error.text(), AllOf(StartsWith("Error -200092"), HasSubstr("/tTask.h")));
        peek().take();
    }
}

TEST_F(ReadWriteAccessors, AChannelCountStopsAtTheFirstKindThatFails)
{
    addAnalogInputs(refnum, "Dev1/in0:1");
    addDigitalInput(refnum, "Dev1/port0/line0");
    korvo::journal().script("getNumberOfChannels", -7, 2);
    uint32_t value = 9;
    watch();
    EXPECT_EQ(get217B(task, selector, id(0x217B), &value, errorText), -7);
    EXPECT_EQ(value, 2);
    EXPECT_THAT(frameworkCalls(), ElementsAre("getNumberOfChannels(1)", "getNumberOfChannels(2)"));
}

TEST_F(ReadWriteAccessors, NoTaskAnotherIDOrNoOutputIsRefusedBeforeTheTaskIsAsked)
{
    addAnalogInputs(refnum, "Dev1/in0");
    uint32_t value = 9;
    int32_t mode = 7;
    const int32_t refused = 10142;
    const struct {
        std::function<int32_t()> call;
        int32_t code;
    } cases[] = {
        {[&] { return get217C(task, selector, id(0x217F), &value, errorText); }, -200233},
        {[&] { return get217A(task, selector, id(0x217A), nullptr, errorText); }, -200604},
        {[&] { return get217A(nullptr, selector, id(0x217A), &value, errorText); }, -200604},
        {[&] { return get217E(nullptr, selector, id(0x217E), &value, errorText); }, -200604},
        {[&] { return get1225(task, selector, id(kMode), nullptr, errorText); }, -200604},
        {[&] { return get1225(nullptr, selector, id(kMode), &mode, errorText); }, -200604},
        // The mode is not looked at for another ID.
        {[&] { return set1225(task, selector, id(kReadAll), &refused, errorText); }, -200233},
        {[&] { return set1225(task, selector, id(kMode), nullptr, errorText); }, -200604},
        {[&] { return set1225(nullptr, selector, id(kMode), &refused, errorText); }, -200604},
        {[&] { return reset1215(nullptr, selector, id(kReadAll), errorText); }, -200604},
        {[&] { return reset1215(task, selector, id(kMode), errorText); }, -200233},
    };
    for (const auto& [call, code] : cases) {
        SCOPED_TRACE(code);
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_THAT(frameworkCalls(), Each(Not(AnyOf(StartsWith("get"), StartsWith("set")))));
        EXPECT_THAT(error.text(), HasSubstr(describe(code)));
        error.dispose();
        peek().take();
    }
    EXPECT_EQ(value, 0);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(task->waveformAttributeMode, tWaveformAttributeMode{kTimingAndAttributes});
}

TEST_F(ReadWriteAccessors, TheModeAndTheFlagAreReadFromTheTaskAndSetThroughTheReadersAttribute)
{
    int32_t mode = 0;
    HostBoolean readsAll = 7;
    watch();
    EXPECT_EQ(get1225(task, selector, id(kMode), &mode, errorText), 0);
    EXPECT_EQ(mode, kTimingAndAttributes);
    EXPECT_EQ(tracedCall(),
              tracedGet("getWfmAttr", kMode) + R"(*ReadWfmAttrValue:101=10141, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(get1215(task, selector, id(kReadAll), &readsAll, errorText), 0);
    EXPECT_EQ(readsAll, 0);
    EXPECT_EQ(tracedCall(), tracedGet("getReadAllAvailSamp", kReadAll) +
                                R"(*ReadReadAllAvailSampValue:21/1=0, extendedErrorInfoForPeek:110="") = 0)");
    // The getters ask the framework nothing.
    EXPECT_THAT(frameworkCalls(), IsEmpty());

    EXPECT_EQ(set1225(task, selector, id(kMode), &kSamplesOnly, errorText), 0);
    EXPECT_EQ(task->waveformAttributeMode, tWaveformAttributeMode{kSamplesOnly});
    EXPECT_EQ(attributeOf<int32_t>(task, kMode).desiredValue, kSamplesOnly);
    EXPECT_THAT(frameworkCalls(),
                ElementsAre("getReadAttributePtr(locked task, 4645)", "setAttributeStateNotVerified()"));
    EXPECT_EQ(tracedCall(), R"(setWfmAttr(taskName:110="T", activeProperty:110="any", attributeID:99=4645, )"
                            "*ReadWfmAttrValue:101=10287)" +
                                kTracedSuccess);

    const HostBoolean high = 0x80;
    EXPECT_EQ(set1215(task, selector, id(kReadAll), &high, errorText), 0);
    EXPECT_EQ(task->readAllAvailableSamples, 1);
    EXPECT_EQ(attributeOf<uint32_t>(task, kReadAll).desiredValue, 1);
    EXPECT_THAT(frameworkCalls(),
                ElementsAre("getReadAttributePtr(locked task, 4629)", "setAttributeStateNotVerified()"));
    EXPECT_EQ(tracedCall(), R"(setReadAllAvailSamp(taskName:110="T", activeProperty:110="any", attributeID:99=4629, )"
                            "*ReadReadAllAvailSampValue:21/1=128)" +
                                kTracedSuccess);
    EXPECT_EQ(get1215(task, selector, id(kReadAll), &readsAll, errorText), 0);
    EXPECT_EQ(readsAll, 1);
    peek().take();

    // A reset marks the task even where the default is in force already.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reset1215(task, selector, id(kReadAll), errorText), 0);
        EXPECT_EQ(task->readAllAvailableSamples, 0);
        EXPECT_THAT(frameworkCalls(),
                    ElementsAre("getReadAttributePtr(locked task, 4629)", "setAttributeStateNotVerified()"));
        EXPECT_EQ(tracedCall(),
                  R"(resetReadAllAvailSamp(taskName:110="T", activeProperty:110="any", attributeID:99=4629))" +
                      kTracedSuccess);
    }
    EXPECT_EQ(reset1225(task, selector, id(kMode), errorText), 0);
    EXPECT_EQ(task->waveformAttributeMode, tWaveformAttributeMode{kTimingAndAttributes});
    EXPECT_EQ(attributeOf<int32_t>(task, kMode).state, nVDMEL200::tValueState::kDefault);
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ReadWriteAccessors, TheModeThatIsSetDecidesWhatAWaveformReadAsksFor)
{
    addAnalogInputs(refnum, "Dev1/in0");
    KrvCfgSampClkTiming(task, nullptr, 4, {}, kFinite, 12, nullptr);
    for (const auto& [mode, callback] : {std::pair(kSamplesOnly, 0), {kTiming, 1}}) {
        EXPECT_EQ(set1225(task, selector, id(kMode), &mode, errorText), 0);
        const HostWaveforms waveforms;
        watch();
        EXPECT_EQ(KrvReadNChanNSamp1DWfm(task, 3, 10, waveforms, error), 0);
        EXPECT_THAT(korvo::journal().take("read"), ElementsAre("readWaveform(1, 3, 2, " + describe(callback) + ")"));
    }
}

TEST_F(ReadWriteAccessors, AModeThatIsNotAllowedIsRefusedWithTheModesThatAre)
{
    EXPECT_EQ(set1225(task, selector, id(kMode), &kTiming, errorText), 0);
    const int32_t refused = 10142;
    watch();
    EXPECT_EQ(set1225(task, selector, id(kMode), &refused, errorText), -200077);
    EXPECT_THAT(frameworkCalls(), IsEmpty());
    EXPECT_EQ(modeFields(), "1 10140 10140 10140");
    EXPECT_THAT(error.text(),
                AllOf(StartsWith("Error -200077"), HasSubstr("Attribute: 0x1225"),
                      HasSubstr("Rejected value: [10142] of 0x1225"),
                      HasSubstr("Allowed values: [10287, 10140, 10141] of 0x1225"), HasSubstr("/readAttributes.")));

    // A report that cannot get all of its memory lacks items, and the refusal stays what it is.
    int32_t code = 0;
    failEachAllocation(
        korvo::allocations(), [&] { code = set1225(task, selector, id(kMode), &refused, errorText); },
        [&] {
            EXPECT_EQ(code, -200077);
            EXPECT_EQ(modeFields(), "1 10140 10140 10140");
        });
}

TEST_F(ReadWriteAccessors, ASetFollowsTheAttributesCommitAndTheTaskTakesTheValueAskedFor)
{
    auto& attribute = modeAttribute();
    const auto marks = [] { return korvo::journal().take("setAttributeStateNotVerified").size(); };
    EXPECT_EQ(set1225(task, selector, id(kMode), &kTimingAndAttributes, errorText), 0);
    watch();

    // The value that the user set already, without a commit, changes nothing and marks nothing.
    EXPECT_EQ(set1225(task, selector, id(kMode), &kTimingAndAttributes, errorText), 0);
    EXPECT_EQ(marks(), 0);

    // With a commit, that commit runs, and marks the task only when it reports a change.
    Commit commit;
    attribute.committalStrategy = &commit;
    for (const uint32_t answer : {0U, 1U}) {
        commit.answer = answer;
        EXPECT_EQ(set1225(task, selector, id(kMode), &kTimingAndAttributes, errorText), 0);
        EXPECT_EQ(marks(), answer);
    }
    EXPECT_EQ(commit.calls, 2);

    // The attribute holds the coerced value, the task the one asked for.
    Coercer coercer;
    attribute.coercer = &coercer;
    EXPECT_EQ(set1225(task, selector, id(kMode), &kTiming, errorText), 0);
    EXPECT_EQ(modeFields(), "1 10140 10287 10140");

    // A failed commit takes the set back, and the task keeps its value.
    commit.code = -7;
    EXPECT_EQ(set1225(task, selector, id(kMode), &kTimingAndAttributes, errorText), -7);
    EXPECT_EQ(modeFields(), "1 10140 10287 10140");
    // A failed commit of a reset is not taken back, but the task keeps its value.
    EXPECT_EQ(reset1225(task, selector, id(kMode), errorText), -7);
    EXPECT_EQ(modeFields(), "0 10141 10141 10140");
    attribute.committalStrategy = nullptr;
    attribute.coercer = nullptr;
}

TEST_F(ReadWriteAccessors, AMissingReadAttributeIsABareErrorThatChangesNothing)
{
    // A warning of the framework's that hides the attribute gives way.
    korvo::journal().script("getReadAttributePtr", 5);
    HostText text("old");
    EXPECT_EQ(set1225(task, selector, id(kMode), &kSamplesOnly, text.variable()), -89000);
    EXPECT_EQ(reset1215(task, selector, id(kReadAll), text.variable()), -89000);
    EXPECT_EQ(task->waveformAttributeMode, tWaveformAttributeMode{kTimingAndAttributes});
    // The library records no source of its own for it.
    EXPECT_THAT(text.text(), AllOf(StartsWith("Error -89000"), Not(HasSubstr("vdwbai_nr_utf8"))));
    EXPECT_THAT(korvo::journal().take("setAttributeStateNotVerified"), IsEmpty());
}

} // namespace
} // namespace nTest
