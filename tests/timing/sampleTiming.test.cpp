/*
 * Calls the sample-timing entry points on a simulated framework and compares the return code, the
 * framework's journal and the trace. The forwarding calls share one table: they hand over trimmed
 * or expanded terminal names, while the trace keeps the text as given. The waveform calls take
 * another path, deriving rate and count from the waveform and writing them to timing attributes,
 * so those tests read the result back with timing().
 */
#include "support/taskTest.h"
#include "support/waveforms.h"

namespace nTest {
namespace {

class SampleTiming : public TaskTest {
protected:
    /// Type, rate, samples per channel and mode.
    std::tuple<int32_t, double, uint64_t, int32_t> timing() const
    {
        return {attributeOf<int32_t>(task, 0x1347).actualValue, attributeOf<double>(task, 0x1344).actualValue,
                attributeOf<uint64_t>(task, 0x1310).actualValue, attributeOf<int32_t>(task, 0x1300).actualValue};
    }
};

TEST_F(SampleTiming, EachKindPassesAndTracesItsOwn)
{
    // The blanks show where trimming happens: the framework gets "l0:1", or the list "l0", "l1"
    // where it takes lists, but the trace keeps both blanks.
    const HostText lines(" l0:1 ");
    const tAcquisitionType mode{4};
    // Larger than 32 bits can hold: cut to 32 bits it would arrive as 705032704, so both the
    // journal and the trace would reveal a narrowed count.
    const uint64_t count = 5000000000;
    const std::string modeAndCount = "sampleMode:3=4, samplesPerChannel:95=5000000000";
    const std::string clock = R"(source:110=" l0:1 ", rate:19=2.5, activeEdge:3=3, )" + modeAndCount;
    const std::string burst = ", pauseWhen:3=6, readyForTransferEventActiveLevel:3=7";

    const struct {
        std::string name;
        std::function<int32_t()> configure;
        std::string passed, traced;
    } cases[] = {
        {"CfgSampClkTiming", [&] { return KrvCfgSampClkTiming(task, lines, 2.5, tEdge{3}, mode, count, error); },
         R"("l0:1", 2.5, 3, 4, 5000000000)", clock},
        {"CfgPipelinedSampClkTiming",
         [&] { return KrvCfgPipelinedSampClkTiming(task, lines, 2.5, tEdge{3}, mode, count, error); },
         R"("l0:1", 2.5, 3, 4, 5000000000)", clock},
        {"CfgHandshakingTiming", [&] { return KrvCfgHandshakingTiming(task, mode, count, error); }, "4, 5000000000",
         modeAndCount},
        {"CfgImplicitTiming", [&] { return KrvCfgImplicitTiming(task, mode, count, error); }, "4, 5000000000",
         modeAndCount},
        {"CfgChangeDetectionTiming",
         [&] { return KrvCfgChangeDetectionTiming(task, lines, nullptr, mode, count, error); },
         R"(["l0", "l1"], [], 4, 5000000000)",
         R"(risingEdgeChan:110=" l0:1 ", fallingEdgeChan:110="", )" + modeAndCount},
        {"CfgBurstHandshakingTimingImportClock",
         [&] {
             return KrvCfgBurstHandshakingTimingImportClock(task, mode, count, 2.5, lines, tEdge{3}, tLevel{6},
                                                            tPolarity{7}, error);
         },
         R"(4, 5000000000, 2.5, "l0:1", 3, 6, 7)",
         modeAndCount + R"(, rate:19=2.5, source:110=" l0:1 ", activeEdge:3=3)" + burst},
        {"CfgBurstHandshakingTimingExportClock",
         [&] {
             // The same text that is a single source for the import clock is a list of terminals
             // here, so "l0:1" has to arrive expanded.
             return KrvCfgBurstHandshakingTimingExportClock(task, mode, count, 2.5, lines, tPolarity{3}, tLevel{6},
                                                            tPolarity{7}, error);
         },
         R"(4, 5000000000, 2.5, ["l0", "l1"], 3, 6, 7)",
         modeAndCount + R"(, rate:19=2.5, sampleClockOutputTerm:110=" l0:1 ", sampleClockPulsePolarity:3=3)" + burst},
    };
    watch();
    for (const auto& [name, configure, passed, traced] : cases) {
        EXPECT_EQ(configure(), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre("KAPI" + name + "(locked task, " + passed + ")"));
        EXPECT_EQ(tracedCall(), tracedOnTask("Krv" + name) + ", " + traced + ")" + kTracedSuccess);
    }
}

TEST_F(SampleTiming, IsNotSetFromNamesThatTheFrameworkLeftShort)
{
    // The framework leaves a text or list that it cannot fill short and marked, and says nothing.
    korvo::behaviour().leavesMemoryMarks = true;
    const HostText lines(" l0:1 ");
    const std::function<int32_t()> configures[] = {
        [&] { return KrvCfgSampClkTiming(task, lines, 2.5, tEdge{3}, tAcquisitionType{4}, 5, error); },
        [&] { return KrvCfgChangeDetectionTiming(task, lines, nullptr, tAcquisitionType{4}, 5, error); },
    };
    for (const auto& configure : configures) {
        int32_t code = 0;
        korvo::journal().start();
        // The check runs after the runs in which an allocation failed, and demands that the
        // framework was not called at all. The last run succeeds, which is why code is 0
        // afterwards.
        failEachAllocation(
            korvo::allocations(), [&] { code = configure(); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
            });
        EXPECT_EQ(code, 0);
    }
}

TEST_F(SampleTiming, IsTakenFromAWaveform)
{
    // The rate is the inverse of the sample distance, 1 / 0.002 = 500, and the count is the number
    // of samples, 1000.
    const HostWaveform waveform(1000, 0.002);
    watch();
    // The last mode has no name: it is still written to the task unchanged, and only its trace
    // text is empty.
    for (const auto& [mode, name] :
         {std::pair(10123, "Continuous"), {10178, "Finite"}, {12522, "HWTimedSinglePoint"}, {12345, ""}}) {
        EXPECT_EQ(KrvTimingUseWDT(task, tAcquisitionType{mode}, waveform, error), 0);
        EXPECT_EQ(timing(), std::tuple(10388, 500.0, 1000, mode));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvTimingUseWDT") + ", acquisitionMode:110=\"" + name +
                                    "\", hWaveform.Deltax:81=0.002, hWaveform.Samples:3=1000)" + kTracedSuccess);
    }
}

TEST_F(SampleTiming, FromAWaveformThatGivesNoneChangesNothing)
{
    const auto before = timing();
    // NaN is listed because it compares false with everything, so a test for dt <= 0 alone would
    // let it through.
    for (const double dt : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(KrvTimingUseWDT(task, kFinite, HostWaveform(5, dt), error), -200327);
    }
    EXPECT_THAT(error.text(), HasSubstr("wbtiming"));

    const HostWaveform waveform(5, 0.5);
    watch();
    host().journal().script("getView", -3);
    EXPECT_EQ(KrvTimingUseWDT(task, kFinite, waveform, error), -3);
    EXPECT_THAT(tracedCall(), HasSubstr(R"("Finite") -> )"));
    // A positive result from the host is not passed on as a warning: 2 becomes -50352, while the
    // -3 above is returned as it is.
    host().journal().script("getView", 2);
    EXPECT_EQ(KrvTimingUseWDT(task, kFinite, waveform, error), -50352);
    EXPECT_EQ(timing(), before);

    host().journal().reset();
    EXPECT_EQ(contentsOf(waveform).dt, 0.5);
}

TEST_F(SampleTiming, FromAWaveformStopsAtTheFirstSettingThatFails)
{
    // Full success would give rate 1 / 0.5 = 2, count 5 and mode 4. The old 1000.0, 1000 and 10178
    // show that nothing was written from the failing setting on.
    korvo::journal().script("getTimingAttributePtrList", -1, 2);
    EXPECT_EQ(KrvTimingUseWDT(task, tAcquisitionType{4}, HostWaveform(5, 0.5), error), -1);
    EXPECT_EQ(timing(), std::tuple(10388, 1000.0, 1000, 10178));
}

} // namespace
} // namespace nTest
