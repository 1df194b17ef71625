#include "support/taskTest.h"

namespace nTest {
namespace {

class Triggers : public TaskTest {
protected:
    /// The calls of the framework's trigger functions since the last look.
    static std::vector<std::string> framework() { return korvo::journal().take("KAPI"); }
};

TEST_F(Triggers, EachPassesAndTracesItsOwn)
{
    const HostText source(" Dev1/PFI0 ");
    const HostText lines(" Dev1/port0/line0:1\t");
    const HostText pattern(" 10X ");
    const HostText context(" \r\n go \t");
    // 5 s and a fraction whose two words differ, so that their order shows.
    const HostTimeStamp when{0x00000002'00000001, 5};
    const std::string tracedSource = R"(, triggerSource:110=" Dev1/PFI0 ")";
    const std::string tracedLines = ", triggerSource:110=\" Dev1/port0/line0:1\t\"";

    const struct {
        std::string name;
        std::function<int32_t()> configure;
        std::string passed, traced;
    } cases[] = {
        {"DisableStartTrig", [&] { return KrvDisableStartTrig(task, error); }, "", ""},
        {"DisableRefTrig", [&] { return KrvDisableRefTrig(task, error); }, "", ""},
        {"CfgDigEdgeStartTrig", [&] { return KrvCfgDigEdgeStartTrig(task, source, tEdge{3}, error); },
         R"(, "Dev1/PFI0", 3)", tracedSource + ", triggerEdge:3=3"},
        {"CfgDigEdgeRefTrig", [&] { return KrvCfgDigEdgeRefTrig(task, source, tEdge{3}, 4000000000, error); },
         R"(, "Dev1/PFI0", 3, 4000000000)", tracedSource + ", triggerEdge:3=3, pretriggerSamples:1=4000000000"},
        {"CfgAnlgEdgeStartTrig", [&] { return KrvCfgAnlgEdgeStartTrig(task, source, tSlope{4}, -1.5, error); },
         R"(, "Dev1/PFI0", 4, -1.5)", tracedSource + ", triggerSlope:3=4, triggerLevel:19=-1.5"},
        {"CfgAnlgEdgeRefTrig", [&] { return KrvCfgAnlgEdgeRefTrig(task, source, tSlope{4}, -1.5, 6, error); },
         R"(, "Dev1/PFI0", 4, -1.5, 6)",
         tracedSource + ", triggerSlope:3=4, triggerLevel:19=-1.5, pretriggerSamples:1=6"},
        {"CfgAnlgWindowStartTrig",
         [&] { return KrvCfgAnlgWindowStartTrig(task, source, tWindowTriggerCondition1{7}, 2.5, -2.5, error); },
         R"(, "Dev1/PFI0", 7, 2.5, -2.5)", tracedSource + ", triggerWhen:3=7, windowTop:19=2.5, windowBottom:19=-2.5"},
        {"CfgAnlgWindowRefTrig",
         [&] { return KrvCfgAnlgWindowRefTrig(task, source, tWindowTriggerCondition1{7}, 2.5, -2.5, 6, error); },
         R"(, "Dev1/PFI0", 7, 2.5, -2.5, 6)",
         tracedSource + ", triggerWhen:3=7, windowTop:19=2.5, windowBottom:19=-2.5, pretriggerSamples:1=6"},
        {"CfgDigPatternStartTrig", [&] { return KrvCfgDigPatternStartTrig(task, lines, pattern, 8, error); },
         R"(, ["Dev1/port0/line0", "Dev1/port0/line1"], "10X", 8)",
         tracedLines + R"(, triggerPattern:110=" 10X ", triggerWhen:3=8)"},
        {"CfgDigPatternRefTrig", [&] { return KrvCfgDigPatternRefTrig(task, lines, pattern, 8, 6, error); },
         R"(, ["Dev1/port0/line0", "Dev1/port0/line1"], "10X", 8, 6)",
         tracedLines + R"(, triggerPattern:110=" 10X ", triggerWhen:3=8, pretriggerSamples:1=6)"},
        {"CfgTimeStartTrig", [&] { return KrvCfgTimeStartTrig(task, &when, tTimescale{9}, error); },
         ", [1, 2, 5, 0], 9",
         ", absoluteTime.t1:3=1, absoluteTime.t2:3=2, absoluteTime.t3:3=5, absoluteTime.t4:3=0, "
         "timescale:103={0x3036, 9}"},
        {"SendSoftwareTrigger", [&] { return KrvSendSoftwareTrigger(task, tSoftwareTrigger{12491}, error); }, ", 12491",
         R"(, softwareTrigger:110="SoftwareTriggerStartTrigger")"},
        {"SendSoftwareTriggerWithContext",
         [&] { return KrvSendSoftwareTriggerWithContext(task, tSoftwareTrigger{14834}, context, error); },
         R"(, 14834, "go")",
         ", softwareTrigger:110=\"SoftwareTriggerStopTrigger\", triggerContext:110=\" \r\n go \t\""},
    };
    watch();
    for (const auto& [name, configure, passed, traced] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(configure(), 0);
        const std::string function = name.starts_with("Send") ? "KAPISendSoftwareTrigger" : "KAPI" + name;
        EXPECT_THAT(framework(), ElementsAre(function + "(locked task" + passed + ")"));
        EXPECT_EQ(tracedCall(), tracedOnTask("Krv" + name) + traced + ")" + kTracedSuccess);
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Triggers, RefuseATaskThatIsNotThereAndReportTheFrameworksErrors)
{
    const HostText source("Dev1/PFI0");
    const HostTexts sources({"Dev1/in0"});
    const HostNumbers<tSlope> slopes({tSlope{1}});
    const HostNumbers<double> levels({1});
    const HostTimeStamp when{};
    const std::function<int32_t(tTask*)> calls[] = {
        [&](tTask* target) { return KrvDisableStartTrig(target, error); },
        [&](tTask* target) { return KrvCfgDigEdgeRefTrig(target, source, {}, 1, error); },
        [&](tTask* target) { return KrvCfgAnlgMultiEdgeStartTrig(target, sources.variable(), slopes, levels, error); },
        [&](tTask* target) { return KrvCfgAnlgMultiEdgeRefTrig(target, sources.variable(), slopes, levels, 1, error); },
        [&](tTask* target) { return KrvCfgDigPatternStartTrig(target, source, source, 1, error); },
        [&](tTask* target) { return KrvCfgTimeStartTrig(target, &when, {}, error); },
        [&](tTask* target) { return KrvSendSoftwareTriggerWithContext(target, {}, source, error); },
    };
    const HostRefnum destroyed = newTask("Gone");
    tTask* const gone = taskOf(destroyed);
    EXPECT_EQ(KrvDestroyTask(gone, nullptr), 0);

    watch();
    for (const char* function : {"KAPIDisableStartTrig", "KAPICfgDigEdgeRefTrig", "KAPICfgAnlgMultiEdgeStartTrig",
                                 "KAPICfgAnlgMultiEdgeRefTrig", "KAPICfgDigPatternStartTrig", "KAPICfgTimeStartTrig",
                                 "KAPISendSoftwareTrigger"}) {
        korvo::journal().script(function, -7);
    }
    for (const auto& call : calls) {
        EXPECT_EQ(call(nullptr), -200604);
        EXPECT_EQ(call(gone), -200604);
        EXPECT_THAT(framework(), IsEmpty());
        EXPECT_EQ(call(task), -7);
        EXPECT_THAT(error.text(), HasSubstr("-7"));
        EXPECT_THAT(framework(), SizeIs(1));
        EXPECT_FALSE(korvo::isLocked(task));
    }
}

TEST_F(Triggers, ADigitalEdgeComesFromOneTerminal)
{
    const HostText two("Dev1/PFI0, Dev1/PFI1");
    watch();
    EXPECT_EQ(KrvCfgDigEdgeStartTrig(task, two, tEdge{1}, error), -200098);
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1407\nNumber of names: 2\n"));
    EXPECT_EQ(KrvCfgDigEdgeRefTrig(task, two, tEdge{1}, 5, error), -200098);
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1434\nNumber of names: 2\n"));
    EXPECT_THAT(framework(), IsEmpty());
}

/// The two multi-edge triggers, the reference trigger with 6 samples before it.
using MultiEdge = std::function<int32_t(const HostStringArrayInput*, HostArrayInput<tSlope>, HostArrayInput<double>)>;

class MultiEdgeTriggers : public Triggers {
protected:
    const struct {
        std::string name;
        MultiEdge configure;
        std::string passed, traced;
    } kinds[2] = {
        {"CfgAnlgMultiEdgeStartTrig",
         [this](auto sources, auto slopes, auto levels) {
             return KrvCfgAnlgMultiEdgeStartTrig(task, sources, slopes, levels, error);
         },
         "", ""},
        {"CfgAnlgMultiEdgeRefTrig",
         [this](auto sources, auto slopes, auto levels) {
             return KrvCfgAnlgMultiEdgeRefTrig(task, sources, slopes, levels, 6, error);
         },
         ", 6", ", pretriggerSamples:1=6"},
    };
};

TEST_F(MultiEdgeTriggers, GiveEachChannelTheSlopeAndLevelOfItsSource)
{
    const HostTexts two({"Dev1/in0:2", "Dev1/in5"});
    const HostTexts seven({"Dev1/in0", "a", "b", "c", "d", "e", "f"});
    const HostTexts none;
    const HostNumbers<tSlope> slopes(
        {tSlope{1}, tSlope{0}, tSlope{2}, tSlope{3}, tSlope{4}, tSlope{5}, tSlope{6}, tSlope{7}, tSlope{8}, tSlope{9}});
    const HostNumbers<double> levels({0.5, -1.5, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::string tracedArrays = ", triggerSlopeArray.size:3=10, triggerSlopeArray:4=[1, 0, 2, 3, 4, 5, 6, 7], "
                                     "triggerLevelArray.size:3=10, triggerLevelArray:20=[0.5, -1.5, 2, 3, 4, 5, 6, 7]";
    const struct {
        const HostStringArrayInput* sources;
        std::string passed, traced;
    } cases[] = {
        // The range names three channels, so the first slope and level go three times; the extra ones go nowhere.
        {two.variable(), R"("Dev1/in0:2, Dev1/in5", [1, 1, 1, 0], [0.5, 0.5, 0.5, -1.5])",
         R"(triggerSources.size:3=2, triggerSources[0]:110="Dev1/in0:2", triggerSources[1]:110="Dev1/in5")"},
        // Only the first five sources are traced.
        {seven.variable(), R"("Dev1/in0, a, b, c, d, e, f", [1, 0, 2, 3, 4, 5, 6], [0.5, -1.5, 2, 3, 4, 5, 6])",
         R"(triggerSources.size:3=7, triggerSources[0]:110="Dev1/in0", triggerSources[1]:110="a", )"
         R"(triggerSources[2]:110="b", triggerSources[3]:110="c", triggerSources[4]:110="d")"},
        {none.variable(), R"("", [], [])", "triggerSources.size:3=0"},
        {nullptr, R"("", [], [])", ""},
    };
    watch();
    for (const auto& [name, configure, passedLast, tracedLast] : kinds) {
        for (const auto& [sources, passed, traced] : cases) {
            SCOPED_TRACE(name + " with " + passed);
            EXPECT_EQ(configure(sources, slopes, levels), 0);
            EXPECT_THAT(framework(), ElementsAre("KAPI" + name + "(locked task, " + passed + passedLast + ")"));
            EXPECT_EQ(tracedCall(), tracedOnTask("Krv" + name) + (traced.empty() ? "" : ", ") + traced + tracedArrays +
                                        tracedLast + ")" + kTracedSuccess);
        }
    }
}

TEST_F(MultiEdgeTriggers, NeedASlopeAndALevelForEachSource)
{
    const HostTexts sources({"Dev1/in0", "Dev1/in1"});
    const HostNumbers<tSlope> twoSlopes({tSlope{1}, tSlope{2}}), oneSlope({tSlope{1}});
    const HostNumbers<double> twoLevels({1, 2}), oneLevel({1});
    const HostArray<double>* noBlock = nullptr;
    const struct {
        HostArrayInput<tSlope> slopes;
        HostArrayInput<double> levels;
    } cases[] = {
        {oneSlope, twoLevels},
        {twoSlopes, oneLevel},
        {nullptr, twoLevels},
        {twoSlopes, &noBlock},
    };
    watch();
    for (const auto& [name, configure, passedLast, tracedLast] : kinds) {
        for (const auto& [slopes, levels] : cases) {
            EXPECT_EQ(configure(sources.variable(), slopes, levels), -200103);
            EXPECT_THAT(error.text(), HasSubstr("wbtrigger"));
            EXPECT_THAT(framework(), IsEmpty());
        }
    }
}

TEST_F(MultiEdgeTriggers, ReportTheListsThatCannotGrow)
{
    // The framework leaves a list of names that it cannot fill short and marked, and says nothing.
    korvo::behaviour().leavesMemoryMarks = true;
    const HostTexts sources({"Dev1/in0:3", "Dev1/in5"});
    const HostNumbers<tSlope> slopes({tSlope{1}, tSlope{2}});
    const HostNumbers<double> levels({1, 2});
    int32_t code = 0;
    for (const auto& [name, configure, passedLast, tracedLast] : kinds) {
        korvo::journal().start();
        failEachAllocation(
            korvo::allocations(), [&] { code = configure(sources.variable(), slopes, levels); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_THAT(framework(), IsEmpty());
            });
        EXPECT_EQ(code, 0);
        EXPECT_THAT(framework(), ElementsAre(HasSubstr("[1, 1, 1, 1, 2], [1, 1, 1, 1, 2]")));
    }
}

TEST_F(Triggers, AtAMomentThatIsNotThereAreRefused)
{
    watch();
    EXPECT_EQ(KrvCfgTimeStartTrig(task, nullptr, tTimescale{9}, error), -200604);
    EXPECT_THAT(framework(), IsEmpty());
    EXPECT_EQ(tracedCall(), tracedOnTask("KrvCfgTimeStartTrig") +
                                ", timescale:103={0x3036, 9}) -> (extendedErrorInfoForPeek:110=\"" + error.text() +
                                "\") = -200604");
}

TEST_F(Triggers, FromSoftwareAreTracedByName)
{
    const std::pair<int32_t, std::string> cases[] = {
        {12488, "SoftwareTriggerAdvanceTrigger"},
        {12489, "SoftwareTriggerPauseTrigger"},
        {12490, "SoftwareTriggerReferenceTrigger"},
        {12491, "SoftwareTriggerStartTrigger"},
        {12493, ""},
        {12496, "SoftwareTriggerArmReferenceTrigger"},
        {12497, "SoftwareTriggerScriptTrigger"},
        {14651, "SoftwareLevelTriggerScriptTrigger"},
        {14652, ""},
        {14653, "SoftwareLevelTriggerAdvanceTrigger"},
        {14654, "SoftwareLevelTriggerPauseTrigger"},
        {14655, "SoftwareLevelTriggerReferenceTrigger"},
        {14656, "SoftwareLevelTriggerStartTrigger"},
        {14657, "SoftwareLevelTriggerArmReferenceTrigger"},
        {14834, "SoftwareTriggerStopTrigger"},
        {-1, ""},
    };
    watch();
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(KrvSendSoftwareTrigger(task, tSoftwareTrigger{value}, error), 0);
        EXPECT_THAT(framework(), ElementsAre("KAPISendSoftwareTrigger(locked task, " + describe(value) + ")"));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvSendSoftwareTrigger") + R"(, softwareTrigger:110=")" + name + "\")" +
                                    kTracedSuccess);
    }
}

TEST_F(Triggers, FromSoftwareTakeTheirContextTrimmed)
{
    const HostString* const noBlock = nullptr;
    const struct {
        HostText context;
        std::string passed, traced;
    } cases[] = {
        {"text\0"_h, "text", "text\0"s},
        {HostText(" \t\v\f "), "", " \t\v\f "},
        {HostText(nullptr), "", ""},
    };
    watch();
    for (const auto& [context, passed, traced] : cases) {
        EXPECT_EQ(KrvSendSoftwareTriggerWithContext(task, tSoftwareTrigger{12491}, context, error), 0);
        EXPECT_THAT(framework(), ElementsAre("KAPISendSoftwareTrigger(locked task, 12491, \"" + passed + "\")"));
        EXPECT_THAT(tracedCall(), HasSubstr("triggerContext:110=\"" + traced + "\")"));
    }
    EXPECT_EQ(KrvSendSoftwareTriggerWithContext(task, tSoftwareTrigger{12491}, &noBlock, error), 0);
    EXPECT_THAT(framework(), ElementsAre(EndsWith(", 12491, \"\")")));
}

} // namespace
} // namespace nTest
