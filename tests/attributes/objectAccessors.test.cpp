/*
 * Checks the getters that read one attribute of an object known by name: a saved channel, scale or
 * task, a physical channel or a timing source. The fixture fills a store and creates the timing
 * sources; a table then drives each getter through one common signature and compares its trace and
 * the name it hands to the framework. Further tests cover refusals, framework failures, the forms
 * a name may take, and null outputs. The order of a getter's checks shows in what is left behind:
 * a refusal leaves the journal empty, while a framework failure comes after the name was prepared
 * and the attribute asked for.
 */
#include "support/accessorTest.h"
#include "support/taskTest.h"

#include <vdwbai/vdwbai.h>

namespace nTest {
namespace {

constexpr int32_t kUnknownObject = korvo::kErrorUnknownObject;
// The signal that the timing source "Loop" is expected to report, although its creation names
// none.
constexpr int32_t kSampleClock = 12487;

/// A getter called with a fresh output of its value type; what it delivers is read from its trace.
using Getter = std::function<int32_t(tConfigSession, const HostStringInput*, tAttributeID, HostStringHandle*)>;

// The general case, for numbers and flags: the getter takes the plain address of the variable.
template <class T>
T* outputOf(T& value)
{
    return &value;
}
// An exact match for HostText, preferred to the template above, which would otherwise yield a
// HostText* that the getters do not take.
inline HostStringHandle* outputOf(HostText& value)
{
    return value.variable();
}
// More specialised than the general template, so overload resolution picks it for arrays and
// passes the address of the array's handle.
template <class T>
HostArrayHandle<T>* outputOf(HostNumbers<T>& value)
{
    return value.variable();
}

// Value must be named at the call, as in getter<HostText>(get22D0), because the argument does not
// reveal it; Export is deduced. The output is created anew in each call and is gone when the call
// returns, which gives getters of different value types the one signature that the table needs.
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
    // object is the caller's name without a location. cookie is the function name shown in the
    // trace, selector the entry that holds the object's name, and outputs the text between the
    // arrow and the error entry, with a size where the value is an array.
    std::string object, cookie, selector, outputs;
};

/// The store "lab.ini" with a saved channel, scale and task, and a timing source of each kind.
class ObjectAccessors : public TaskTest {
protected:
    ObjectAccessors()
    {
        korvo::addToStore("lab.ini", "1 Probe;Dev1/in0\n3 Gauge\n14796 Bench");
        // The last two arguments come back as the editing and deletion flags. Probe gives 1 and 0,
        // Gauge 0 and 1, so for these two a getter that read the other flag would be caught. The
        // number in front of the name repeats the one on the object's line in the store.
        korvo::markSaved("lab.ini", 1, "Probe", "Ann", true, false);
        korvo::markSaved("lab.ini", 3, "Gauge", "Bo", false, true);
        korvo::markSaved("lab.ini", 14796, "Bench", "Cy", true, true);

        HostText out("");
        EXPECT_EQ(KrvCreateTimingSourceFrequency(nullptr, host().newRefnum("R1"), "Dev1/counter1"_h, 100, "Pace"_h, out,
                                                 error),
                  0);
        // The edge 10171 and the count 4 are read back by the rows for 0x224C and 0x224D.
        EXPECT_EQ(KrvCreateTimingSourceDigitalEdgeUsingCounter(nullptr, host().newRefnum("R2"), "Dev1/counter2"_h,
                                                               "PFI1"_h, tEdge{10171}, 4, "Edges"_h, out, error),
                  0);
        // The range in the first list is read back written out, as "Dev1/port0/line0,
        // Dev1/port0/line1".
        EXPECT_EQ(KrvCreateTimingSourceDigitalChangeDetection(nullptr, host().newRefnum("R3"), "Dev1/port0/line0:1"_h,
                                                              "Dev1/port1/line2"_h, "Lines"_h, out, error),
                  0);
        // "Loop" is made from the fixture's task, so the task gets its input and its sample clock
        // timing first. The sleep time 0.125 is read back by the row for 0x2554.
        addAnalogInputs(refnum, "Dev1/in0");
        EXPECT_EQ(KrvCfgSampClkTiming(task, nullptr, 5, {}, kFinite, 10, nullptr), 0);
        EXPECT_EQ(KrvCreateTimingSourceControlLoopFromTask(nullptr, refnum, 0.125, "Loop"_h, out, error), 0);
    }

    const tConfigSession session{korvo::openConfigSession("lab.ini")};
};

TEST_F(ObjectAccessors, EachGetterTracesItselfAndReadsItsOwnAttributeOfTheNamedObject)
{
    // The cookie alone does not identify a getter: get22D0, get22D4 and get22CC are all traced as
    // getAuthor. The selector and the name of the output entry tell channel, scale and task apart,
    // so a new row needs all three.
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
        {getter<HostText>(get22CC), 0x22CC, "Bench", "getAuthor", "activeTask", R"(PersistedTaskAuthorValue:110="Cy")"},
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
         "PhysicalChanCOSupportedOutputTypesValue:102=[10269, 10119], "
         "PhysicalChanCOSupportedOutputTypesValue.size:3=2"},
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
        {getter<HostText>(get226F), 0x226F, "Lines", "getDigChangeDetect.RisingEdgePhysicalChans", "activeTimingSource",
         R"(DigChangeDetectRisingEdgePhysicalChansValue:110="Dev1/port1/line2")"},
        {getter<HostText>(get2270), 0x2270, "Lines", "getDigChangeDetect.FallingEdgePhysicalChans",
         "activeTimingSource",
         R"(DigChangeDetectFallingEdgePhysicalChansValue:110="Dev1/port0/line0, Dev1/port0/line1")"},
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
        // Exactly one framework call is allowed, and its name follows from the ID: 0x22D0 must
        // give get22D0("Probe::||::URL=lab.ini"), with the session's location added.
        EXPECT_THAT(korvo::journal().take("get" + hex(id)),
                    ElementsAre("get" + hex(id) + "(\"" + object + "::||::URL=lab.ini\")"));
        // The trace keeps the name as the caller wrote it, without the location. For 0x22D0 it
        // reads getAuthor(activeChannel:110="Probe", attributeID:100=8912) ->
        // (PersistedChanAuthorValue:110="Ann", extendedErrorInfoForPeek:110="") = 0.
        EXPECT_EQ(tracedCall(), cookie + "(" + selector + ":110=\"" + object + "\", attributeID:100=" + describe(id) +
                                    ") -> (" + outputs + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ObjectAccessors, AnotherIDOrAMissingOutputIsRefusedBeforeTheNameIsPrepared)
{
    HostText text("mine");
    HostNumbers<int32_t> types({5, 6});
    // The numbers start at 7 because a refused getter still presets them: the flag and the
    // frequency become 0, the kind -1. The text and the array are not preset and keep "mine" and
    // [5, 6].
    HostBoolean flag = 7;
    int32_t kind = 7;
    double frequency = 7;
    const HostText scale("Gauge"), bench("Bench"), probe("Probe"), input("Dev1/in3"), analogOutput("Dev1/out1");
    const HostText pace("Pace"), edges("Edges");
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string valueEntry;
        // A function and not a string, because the variable has to be read after the call; a
        // string would be fixed while the table is being built.
        std::function<std::string()> output;
    } cases[] = {
        // Each serves only its own class's ID.
        {[&] { return get22D4(session, scale.variable(), tAttributeID{0x22D0}, text.variable(), error.variable()); },
         -200233, R"(PersistedScaleAuthorValue:110="mine")", [&] { return text.text(); }},
        {[&] { return get22CD(session, bench.variable(), tAttributeID{0x22D5}, &flag, error.variable()); }, -200233,
         "*PersistedTaskAllowInteractiveEditingValue:21/1=0", [&] { return describe(flag); }},
        {[&] {
             return get2FD9(session, analogOutput.variable(), tAttributeID{0x2FD7}, types.variable(), error.variable());
         },
         -200233, "PhysicalChanAOSupportedOutputTypesValue:102=[5, 6]", [&] { return describe(types.values()); }},
        {[&] { return get2269(session, pace.variable(), tAttributeID{0x224C}, &kind, error.variable()); }, -200233,
         "*TimingSrcTypeValue:101=-1", [&] { return describe(kind); }},
        {[&] { return get224A(session, pace.variable(), tAttributeID{0x224B}, &frequency, error.variable()); }, -200233,
         "*TimingSrcFreqValue:19=0", [&] { return describe(frequency); }},
        // A missing number wins over a wrong ID.
        {[&] { return get22D1(session, probe.variable(), tAttributeID{0x22D1}, nullptr, error.variable()); }, -200604,
         "", [] { return ""s; }},
        {[&] { return get21DC(session, input.variable(), tAttributeID{0x21DD}, nullptr, error.variable()); }, -200604,
         "", [] { return ""s; }},
        {[&] { return get224D(session, edges.variable(), tAttributeID{0x224D}, nullptr, error.variable()); }, -200604,
         "", [] { return ""s; }},
    };
    // Entry i belongs to row i of the table above, so both lists must keep the same length and
    // order. The last three are empty because those calls have no output to look at.
    const std::string expected[] = {"mine", "0", "[5, 6]", "-1", "0", "", "", ""};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [call, code, valueEntry, output] = cases[i];
        SCOPED_TRACE(i);
        watch();
        EXPECT_EQ(call(), code);
        // Looking up the session's location would be journalled as getURLForSession, so an empty
        // journal shows that the ID and the pointer are checked before the name is touched.
        EXPECT_THAT(korvo::journal().take(), IsEmpty()) << "neither the name nor the framework was asked";
        EXPECT_EQ(output(), expected[i]);
        EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), HasSubstr("wbgeneratedAttributes")));
        const std::string traced = tracedCall();
        EXPECT_THAT(traced, EndsWith(") = " + describe(code)));
        // With a null output there is nothing to show, and the trace leaves the value's entry out
        // altogether.
        if (valueEntry.empty()) {
            EXPECT_THAT(traced, Not(HasSubstr("Value")));
        } else {
            EXPECT_THAT(traced, HasSubstr(" -> (" + valueEntry + ", "));
        }
    }
}

TEST_F(ObjectAccessors, AnUnknownObjectOrAFailureOfTheFrameworksEmptiesTheOutputAndReachesTheCaller)
{
    HostText text("mine");
    HostNumbers<uint32_t> templates({1, 2, 3});
    uint32_t number = 7;
    int32_t kind = 7;
    const HostText unknownScale("Nope"), unknownInput("Dev1/in99"), analogOutput("Dev1/out0"), input("Dev1/in3");
    const HostText lines("Lines"), nowhere("Nowhere");
    // traced is the output part of the trace after a failure, and expected is what the caller's
    // variable then holds. Each type has its own empty value: "" for a text, 0 for the unsigned
    // number, -1 for the timing source's type and [] for an array.
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::string traced;
        std::function<std::string()> output;
        std::string expected;
    } cases[] = {
        {[&] {
             return get22D4(session, unknownScale.variable(), tAttributeID{0x22D4}, text.variable(), error.variable());
         },
         kUnknownObject, R"(PersistedScaleAuthorValue:110="")", [&] { return text.text(); }, ""},
        {[&] {
             return get21DE(session, unknownInput.variable(), tAttributeID{0x21DE}, text.variable(), error.variable());
         },
         -200170, R"(PhysicalChanTEDSVersionLetterValue:110="")", [&] { return text.text(); }, ""},
        // Only an analog input has a sensor description.
        {[&] { return get21DA(session, analogOutput.variable(), tAttributeID{0x21DA}, &number, error.variable()); },
         -200452, "*PhysicalChanTEDSMfgIDValue:1=0", [&] { return describe(number); }, "0"},
        {[&] { return get2269(session, nowhere.variable(), tAttributeID{0x2269}, &kind, error.variable()); },
         kUnknownObject, "*TimingSrcTypeValue:101=-1", [&] { return describe(kind); }, "-1"},
        // The caller's array keeps its storage, without elements.
        {[&] {
             // Injected when the case runs and not when the table is built. The name is valid
             // here, so the failure comes from the framework's read alone.
             korvo::inject(0x228F, {.code = -200300});
             return get228F(session, input.variable(), tAttributeID{0x228F}, templates.variable(), error.variable());
         },
         -200300, "PhysicalChanTEDSTemplateIDsValue.size:3=0, PhysicalChanTEDSTemplateIDsValue:2=[]",
         [&] { return describe(templates.values()); }, "[]"},
        {[&] {
             korvo::inject(0x226F, {.code = -200300});
             return get226F(session, lines.variable(), tAttributeID{0x226F}, text.variable(), error.variable());
         },
         -200300, R"(DigChangeDetectRisingEdgePhysicalChansValue:110="")", [&] { return text.text(); }, ""},
    };
    for (const auto& [call, code, traced, output, expected] : cases) {
        SCOPED_TRACE(traced);
        // Earlier cases empty the text, and without a new "mine" the next text case would pass
        // even if its getter wrote nothing. The old handle is released before it is replaced, and
        // the object stays the same because the lambdas refer to it.
        text.dispose();
        text.handle = newText("mine");
        watch();
        EXPECT_EQ(call(), code);
        EXPECT_EQ(output(), expected);
        EXPECT_THAT(error.text(), HasSubstr(describe(code)));
        // Here the failure arises behind the accessor, so its own component is not named as it is
        // for a refused ID or pointer, and no task is mentioned.
        EXPECT_THAT(error.text(), Not(AnyOf(HasSubstr("wbgeneratedAttributes"), HasSubstr("Task"))));
        // Unlike a success, a failure must show a non-empty error text in the trace, next to the
        // emptied output.
        EXPECT_THAT(tracedCall(),
                    AllOf(HasSubstr(" -> (" + traced + ", extendedErrorInfoForPeek:110=\""),
                          Not(HasSubstr(R"(extendedErrorInfoForPeek:110="")")), EndsWith(") = " + describe(code))));
    }
    EXPECT_THAT(error.text(), HasSubstr("-200300"));
    // The variable still holds the text about -200300; that must not keep the next failure's text
    // from being delivered.
    EXPECT_EQ(get21DE(session, unknownInput.variable(), tAttributeID{0x21DE}, text.variable(), error.variable()),
              -200170);
    EXPECT_THAT(error.text(), HasSubstr("physical channel does not exist"));

    // A warning stops nothing, and leaves the caller's error text alone.
    korvo::inject(0x22D0, {.code = 5});
    const HostText probe("Probe");
    // At this point the variable holds the text of the -200170 failure, which the warning must
    // neither clear nor replace.
    const std::string before = error.text();
    // The injection sets a code but no value, so the stored author is still read: the caller gets
    // 5 as the result and "Ann" as the text.
    EXPECT_EQ(get22D0(session, probe.variable(), tAttributeID{0x22D0}, text.variable(), error.variable()), 5);
    EXPECT_EQ(text.text(), "Ann");
    EXPECT_EQ(error.text(), before);
}

TEST_F(ObjectAccessors, NameTheObjectInTheSessionsStoreUnlessTheNameSaysWhere)
{
    const struct {
        // An empty optional stands for a null handle, which must be treated like an empty text:
        // both end up as the bare location "::||::URL=lab.ini".
        std::optional<std::string> text;
        tConfigSession session;
        std::string named;
    } cases[] = {
        {" Bench\t", session, "Bench::||::URL=lab.ini"},
        {"Bench::||::URL=lab.ini", tConfigSession{}, "Bench::||::URL=lab.ini"},
        {"Bench"s + '\0', session, "Bench::||::URL=lab.ini"},
        {"", session, "::||::URL=lab.ini"},
        {std::nullopt, session, "::||::URL=lab.ini"},
    };
    for (const auto& [text, owner, named] : cases) {
        SCOPED_TRACE(text.value_or("<NULL>"));
        const HostText name = text ? HostText(*text) : HostText(nullptr);
        HostBoolean flag = 0;
        uint32_t number = 0;
        watch();
        // The five names reduce to two outcomes. Surrounding white space and a trailing NUL are
        // dropped, so three of them find the task "Bench", while the two without a name find
        // nothing.
        EXPECT_EQ(get22CE(owner, name.variable(), tAttributeID{0x22CE}, &flag, error.variable()),
                  named.starts_with("Bench") ? 0 : kUnknownObject);
        // Neither a physical channel nor a timing source is called so: what counts is the name that they are given.
        EXPECT_EQ(get21DD(owner, name.variable(), tAttributeID{0x21DD}, &number, error.variable()), -200170);
        EXPECT_EQ(get224D(owner, name.variable(), tAttributeID{0x224D}, &number, error.variable()), kUnknownObject);
        // Taken once and filtered twice below, so that both checks look at the same calls.
        const std::vector calls = korvo::journal().take();
        const auto callsOf = [&](const std::string& function) {
            std::vector<std::string> found;
            std::ranges::copy_if(calls, std::back_inserter(found),
                                 [&](const std::string& call) { return call.starts_with(function); });
            return found;
        };
        // The prefix "get2" picks out the three getters' framework calls and passes over lookups
        // such as getURLForSession. All three must receive the same prepared name, whatever kind
        // of object they serve.
        EXPECT_THAT(callsOf("get2"), ElementsAre("get22CE(\"" + named + "\")", "get21DD(\"" + named + "\")",
                                                 "get224D(\"" + named + "\")"));
        // One lookup for each of the three getters, or none when the name already contains
        // "::||::". That is why the second case works with a default session.
        EXPECT_THAT(callsOf("getURLForSession"), SizeIs(text && text->find("::||::") != std::string::npos ? 0 : 3));
    }
}

TEST_F(ObjectAccessors, MissingOutputsOfTextsAreLeftOutAndOfArraysAreRefusedOnceRead)
{
    const HostText input("Dev1/in3"), lines("Lines");
    watch();
    // A null text variable is no error: the value is still read, and the trace shows the entry as
    // empty.
    EXPECT_EQ(get21DE(session, input.variable(), tAttributeID{0x21DE}, nullptr, error.variable()), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (PhysicalChanTEDSVersionLetterValue:110="", )"));
    EXPECT_EQ(get226F(session, lines.variable(), tAttributeID{0x226F}, nullptr, error.variable()), 0);
    peek().take();
    // A null array gives -50352, not the -200604 that a null number gets, and its entry is left
    // out of the trace.
    EXPECT_EQ(get2FD7(session, input.variable(), tAttributeID{0x2FD7}, nullptr, error.variable()), -50352);
    EXPECT_THAT(tracedCall(), AllOf(Not(HasSubstr("Value")), EndsWith(") = -50352")));
    // Shows the order for arrays: the framework's failure is returned instead of -50352, so the
    // attribute is read before the null output is noticed.
    korvo::inject(0x21DF, {.code = -200300});
    EXPECT_EQ(get21DF(session, input.variable(), tAttributeID{0x21DF}, nullptr, error.variable()), -200300);
}

TEST_F(ObjectAccessors, AScaleSavedThroughTheLibraryShowsItsAuthorAndPermissions)
{
    // The getters below depend on the scale being there, so a failure of either step ends the test
    // at once.
    ASSERT_EQ(KrvCreateScaleLinear("Span"_h, 1.5, 2.5, error), 0);
    // Saved with "Dee" as the author and 2 as the last number; the getters then have to report
    // that editing is not allowed and deletion is.
    ASSERT_EQ(KrvSaveScale("Span"_h, nullptr, "Dee"_h, 0, 0, 2, error), 0);
    const HostText name("Span");
    HostText author("");
    // 7 is neither 0 nor 1, so a flag that was left unwritten cannot match the expected pair.
    HostBoolean editing = 7, deletion = 7;
    EXPECT_EQ(get22D4(tConfigSession{}, name.variable(), tAttributeID{0x22D4}, author.variable(), error.variable()), 0);
    EXPECT_EQ(get22D5(tConfigSession{}, name.variable(), tAttributeID{0x22D5}, &editing, error.variable()), 0);
    EXPECT_EQ(get22D6(tConfigSession{}, name.variable(), tAttributeID{0x22D6}, &deletion, error.variable()), 0);
    EXPECT_EQ(std::tuple(author.text(), editing, deletion), std::tuple("Dee"s, HostBoolean{0}, HostBoolean{1}));
}

} // namespace
} // namespace nTest
