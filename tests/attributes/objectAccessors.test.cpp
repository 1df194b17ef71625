#include "support/taskTest.h"

#include <vdwbai/vdwbai.h>

namespace nTest {
namespace {

constexpr int32_t kUnknownObject = korvo::kErrorUnknownObject;
constexpr int32_t kSampleClock = 12487;

/// A getter called with a fresh output of its value type; what it delivers is read from its trace.
using Getter = std::function<int32_t(tConfigSession, const HostStringInput*, tAttributeID, HostStringHandle*)>;

template <class T>
T* outputOf(T& value)
{
    return &value;
}
inline HostStringHandle* outputOf(HostText& value)
{
    return value.variable();
}
template <class T>
HostArrayHandle<T>* outputOf(HostNumbers<T>& value)
{
    return value.variable();
}

template <class Value, class Export>
Getter getter(Export get)
{
    return [get](tConfigSession session, const HostStringInput* name, tAttributeID id, HostStringHandle* errorText) {
        Value value{};
        return get(session, name, id, outputOf(value), errorText);
    };
}

/// A getter with its ID, the object that it is asked about, its cookie and selector entry, and the output entries
/// that it traces for that object.
struct Member {
    Getter get;
    uint32_t id;
    std::string object, cookie, selector, outputs;
};

/// As an export's name shows an ID.
std::string hex(uint32_t id)
{
    char digits[8];
    std::string text(digits, std::to_chars(digits, std::end(digits), id, 16).ptr);
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// The store "lab.ini" with a saved channel, scale and task, and a timing source of each kind.
class ObjectAccessors : public TaskTest {
protected:
    ObjectAccessors()
    {
        korvo::addToStore("lab.ini", "1 Probe;Dev1/in0\n3 Gauge\n14796 Bench");
        korvo::markSaved("lab.ini", 1, "Probe", "Ann", true, false);
        korvo::markSaved("lab.ini", 3, "Gauge", "Bo", false, true);
        korvo::markSaved("lab.ini", 14796, "Bench", "Cy", true, true);

        HostText out("");
        EXPECT_EQ(KrvCreateTimingSourceFrequency(nullptr, host().newRefnum("R1"), "Dev1/counter1"_h, 100, "Pace"_h,
                                                 out, error),
                  0);
        EXPECT_EQ(KrvCreateTimingSourceDigitalEdgeUsingCounter(nullptr, host().newRefnum("R2"), "Dev1/counter2"_h,
                                                               "PFI1"_h, tEdge{10171}, 4, "Edges"_h, out, error),
                  0);
        EXPECT_EQ(KrvCreateTimingSourceDigitalChangeDetection(nullptr, host().newRefnum("R3"), "Dev1/port0/line0:1"_h,
                                                              "Dev1/port1/line2"_h, "Lines"_h, out, error),
                  0);
        addAnalogInputs(refnum, "Dev1/in0");
        EXPECT_EQ(KrvCfgSampClkTiming(task, nullptr, 5, {}, kFinite, 10, nullptr), 0);
        EXPECT_EQ(KrvCreateTimingSourceControlLoopFromTask(nullptr, refnum, 0.125, "Loop"_h, out, error), 0);
    }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
};

TEST_F(ObjectAccessors, EachGetterTracesItselfAndReadsItsOwnAttributeOfTheNamedObject)
{
    const Member members[] = {
        {getter<HostText>(get22D0), 0x22D0, "Probe", "getAuthor", "activeChannel",
         R"(PersistedChanAuthorValue:110="Ann")"},
        {getter<HostBoolean>(get22D1), 0x22D1, "Probe", "getAllowInteractiveEditing", "activeChannel",
         "*PersistedChanAllowInteractiveEditingValue:21/1=1"},
        {getter<HostBoolean>(get22D2), 0x22D2, "Probe", "getAllowInteractiveDeletion", "activeChannel",
         "*PersistedChanAllowInteractiveDeletionValue:21/1=0"},
        {getter<HostText>(get22D4), 0x22D4, "Gauge", "getAuthor", "activeScale",
         R"(PersistedScaleAuthorValue:110="Bo")"},
        {getter<HostBoolean>(get22D5), 0x22D5, "Gauge", "getAllowInteractiveEditing", "activeScale",
         "*PersistedScaleAllowInteractiveEditingValue:21/1=0"},
        {getter<HostBoolean>(get22D6), 0x22D6, "Gauge", "getAllowInteractiveDeletion", "activeScale",
         "*PersistedScaleAllowInteractiveDeletionValue:21/1=1"},
        {getter<HostText>(get22CC), 0x22CC, "Bench", "getAuthor", "activeTask",
         R"(PersistedTaskAuthorValue:110="Cy")"},
        {getter<HostBoolean>(get22CD), 0x22CD, "Bench", "getAllowInteractiveEditing", "activeTask",
         "*PersistedTaskAllowInteractiveEditingValue:21/1=1"},
        {getter<HostBoolean>(get22CE), 0x22CE, "Bench", "getAllowInteractiveDeletion", "activeTask",
         "*PersistedTaskAllowInteractiveDeletionValue:21/1=1"},

        {getter<HostNumbers<int32_t>>(get2FD7), 0x2FD7, "Dev1/in3", "getAI.MeasTypes", "activePhysicalChannels",
         "PhysicalChanAISupportedMeasTypesValue:102=[10322, 10134, 10303], "
         "PhysicalChanAISupportedMeasTypesValue.size:3=3"},
        {getter<HostNumbers<int32_t>>(get2FD9), 0x2FD9, "Dev1/out1", "getAO.OutputTypes", "activePhysicalChannels",
         "PhysicalChanAOSupportedOutputTypesValue:102=[10322, 10134, 14750], "
         "PhysicalChanAOSupportedOutputTypesValue.size:3=3"},
        {getter<HostNumbers<int32_t>>(get2FDA), 0x2FDA, "Dev1/counter2", "getCI.MeasTypes", "activePhysicalChannels",
         "PhysicalChanCISupportedMeasTypesValue:102=[10125, 10179, 10256], "
         "PhysicalChanCISupportedMeasTypesValue.size:3=3"},
        {getter<HostNumbers<int32_t>>(get2FDB), 0x2FDB, "Dev1/counter2", "getCO.OutputTypes", "activePhysicalChannels",
         "PhysicalChanCOSupportedOutputTypesValue:102=[10269, 10119], PhysicalChanCOSupportedOutputTypesValue.size:3=2"},
        {getter<uint32_t>(get21DA), 0x21DA, "Dev1/in3", "getTEDS.MfgID", "activePhysicalChannels",
         "*PhysicalChanTEDSMfgIDValue:1=17"},
        {getter<uint32_t>(get21DB), 0x21DB, "Dev1/in3", "getTEDS.ModelNum", "activePhysicalChannels",
         "*PhysicalChanTEDSModelNumValue:1=3003"},
        {getter<uint32_t>(get21DC), 0x21DC, "Dev1/in3", "getTEDS.SerialNum", "activePhysicalChannels",
         "*PhysicalChanTEDSSerialNumValue:1=100003"},
        {getter<uint32_t>(get21DD), 0x21DD, "Dev1/in3", "getTEDS.VersionNum", "activePhysicalChannels",
         "*PhysicalChanTEDSVersionNumValue:1=2"},
        {getter<HostText>(get21DE), 0x21DE, "Dev1/in3", "getTEDS.VersionLetter", "activePhysicalChannels",
         R"(PhysicalChanTEDSVersionLetterValue:110="D")"},
        {getter<HostNumbers<uint8_t>>(get21DF), 0x21DF, "Dev1/in3", "getTEDS.BitStream", "activePhysicalChannels",
         "PhysicalChanTEDSBitStreamValue.size:3=32, PhysicalChanTEDSBitStreamValue:10=[96, 97, 98, 99, 100, 101, 102, "
         "103]"},
        {getter<HostNumbers<uint32_t>>(get228F), 0x228F, "Dev1/in3", "getTEDS.TemplateIDs", "activePhysicalChannels",
         "PhysicalChanTEDSTemplateIDsValue.size:3=2, PhysicalChanTEDSTemplateIDsValue:2=[25, 33]"},

        {getter<int32_t>(get2269), 0x2269, "Pace", "getTimingSrcType", "activeTimingSource",
         "*TimingSrcTypeValue:101=16500"},
        {getter<double>(get2554), 0x2554, "Loop", "getControlLoopFromTask.SleepTime", "activeTimingSource",
         "*TimingSrcSleepTimeValue:19=0.125"},
        {getter<HostText>(get226A), 0x226A, "Pace", "getFreq.Counter", "activeTimingSource",
         R"(TimingSrcFreqCtrValue:110="Dev1/counter1")"},
        {getter<double>(get224A), 0x224A, "Pace", "getFreq.Freq", "activeTimingSource", "*TimingSrcFreqValue:19=0"},
        {getter<HostText>(get226F), 0x226F, "Lines", "getDigChangeDetect.RisingEdgePhysicalChans",
         "activeTimingSource", R"(DigChangeDetectRisingEdgePhysicalChansValue:110="Dev1/port1/line2")"},
        {getter<HostText>(get2270), 0x2270, "Lines", "getDigChangeDetect.FallingEdgePhysicalChans",
         "activeTimingSource", R"(DigChangeDetectFallingEdgePhysicalChansValue:110="Dev1/port0/line0, Dev1/port0/line1")"},
        {getter<HostText>(get226C), 0x226C, "Edges", "getDigitalEdgeCtr.Counter", "activeTimingSource",
         R"(TimingSrcDigitalEdgeCtrCtrValue:110="Dev1/counter2")"},
        {getter<int32_t>(get224C), 0x224C, "Edges", "getDigitalEdgeCtr.Edge", "activeTimingSource",
         "*TimingSrcDigitalEdgeCtrEdgeValue:101=10171"},
        {getter<uint32_t>(get224D), 0x224D, "Edges", "getDigitalEdgeCtr.EdgeCount", "activeTimingSource",
         "*TimingSrcDigitalEdgeCtrEdgeCntValue:1=4"},
        {getter<HostText>(get224E), 0x224E, "Edges", "getDigitalEdgeCtr.Term", "activeTimingSource",
         R"(TimingSrcDigitalEdgeCtrTermValue:110="")"},
        {getter<int32_t>(get224F), 0x224F, "Loop", "getSignalFromTask.Signal", "activeTimingSource",
         "*TimingSrcSignalValue:101=" + describe(kSampleClock)},
    };
    for (const auto& [get, id, object, cookie, selector, outputs] : members) {
        SCOPED_TRACE(hex(id));
        const HostText name(object);
        watch();
        EXPECT_EQ(get(session, name.variable(), tAttributeID{id}, error.variable()), 0);
        EXPECT_THAT(korvo::journal().take("get" + hex(id)),
                    ElementsAre("get" + hex(id) + "(\"" + object + "::||::URL=lab.ini\")"));
        EXPECT_EQ(tracedCall(), cookie + "(" + selector + ":110=\"" + object + "\", attributeID:100=" + describe(id) +
                                    ") -> (" + outputs + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

} // namespace
} // namespace nTest
