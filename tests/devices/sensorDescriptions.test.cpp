/*
 * Configures, clears, saves, reverts, queries and writes Teds descriptions through the exports,
 * and creates channels from them. The results are compared with the traced line, the journal of
 * framework calls and the lists that korvo keeps of configured channels. These lists and the
 * journal outlive a single call, so tests with several steps reset or take them in between. The
 * second fixture derives from TaskTest, because creating a channel needs a task.
 */
#include "support/taskTest.h"

#include <numeric>
#include <set>

#include <vdwbai/deviceConfiguration.h>

namespace nTest {
namespace {

namespace descriptions = korvo::nSensorDescriptions;

// Watching starts in the constructor, so preparing calls are recorded too and a test must drop
// them before it checks its own. After korvo::reset() a test calls watch() again.
class SensorDescriptions : public LibraryTest {
protected:
    SensorDescriptions() { watch(); }

    HostText error{"old"};
};

// Fixes the configuration, so that the remote export has the signature of KrvConfigureTeds and
// both fit into one table.
int32_t configureRemotely(HostStringInput channel, HostStringInput path, HostStringHandle errorText)
{
    return KrvConfigureRemoteTeds(descriptions::kMHWConfiguration, channel, path, errorText);
}

// The path is filtered on its way to the framework, and a path of just a slash becomes empty. With
// an empty path the channel takes its description from its sensor.
TEST_F(SensorDescriptions, AreConfiguredFromFilteredPathsWhereASlashMeansTheSensor)
{
    using Configure = int32_t (*)(HostStringInput, HostStringInput, HostStringHandle);
    // Each form is checked against a different list, so a local call that ended up on the
    // configuration, or the reverse, would fail.
    const struct {
        Configure configure;
        std::string function, journalPrefix;
        std::vector<std::string> (*configured)();
    } forms[] = {{KrvConfigureTeds, "KrvConfigureTeds", "KAPIConfigureTeds(", descriptions::configured},
                 {configureRemotely, "KrvConfigureRemoteTeds", "KAPIConfigureTeds(configuration, ",
                  descriptions::configuredOnConfiguration}};
    // Filtering removes blanks inside the text too, so "my accel.ted" turns into "myaccel.ted". A
    // slash means the sensor only when it is all that is left: " / " does, "//" does not. The last
    // row ends in a zero character, which the s suffix keeps in the string and the filter drops,
    // while the two bytes above 0x7F stay.
    const struct {
        std::optional<std::string> path;
        std::string passed, source;
    } paths[] = {
        {" C:\\Sensors\\my accel.ted\r\n", "C:\\Sensors\\myaccel.ted", "C:\\Sensors\\myaccel.ted"},
        {"/", "", "its sensor"},
        {" / ", "", "its sensor"},
        {std::nullopt, "", "its sensor"},
        {"//", "//", "//"},
        {"D:/\xC3\xBC.ted\0"s, "D:/\xC3\xBC.ted", "D:/\xC3\xBC.ted"},
    };
    for (const auto& [configure, function, journalPrefix, configured] : forms) {
        for (const auto& [path, passed, source] : paths) {
            // Each case starts with nothing configured, so the single entry found below must come
            // from its own call.
            korvo::reset();
            watch();
            const HostText pathText = path ? HostText(*path) : HostText(nullptr);
            EXPECT_EQ(configure(" Dev1/In3\t"_h, pathText, error), 0);
            EXPECT_THAT(korvo::journal().take("KAPI"),
                        ElementsAre(journalPrefix + R"("Dev1/In3", )" + describe(passed) + ")"));
            // The channel is listed in lower case, though it was passed on as Dev1/In3.
            EXPECT_THAT(configured(), ElementsAre("dev1/in3 from " + source));
            // The path is traced as the caller gave it, before the filter, and a null path as an
            // empty text. Only the remote form has an entry for the configuration.
            EXPECT_EQ(tracedCall(),
                      function + "(" + (function == "KrvConfigureTeds" ? "" : "mhwConfiguration:3=1296564225, ") +
                          "physicalChannel:110=\" Dev1/In3\t\", filePath:110=" + describe(path.value_or("")) + ")" +
                          kTracedSuccess);
        }
    }
    // Two forms with six paths make twelve successes, none of which changed the text.
    EXPECT_EQ(error.text(), "old");
}

// The journal has both calls, so an unknown channel or configuration is passed on and it is the
// framework that rejects it.
TEST_F(SensorDescriptions, ConfiguredOnlyOnKnownChannelsAndConfigurations)
{
    EXPECT_EQ(KrvConfigureTeds("Dev1/in99"_h, "a.ted"_h, error), korvo::kErrorUnknownPhysicalChannel);
    EXPECT_THAT(error.text(), StartsWith("Error -290004"));
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (extendedErrorInfoForPeek:110="Error -290004)"));

    EXPECT_EQ(KrvConfigureRemoteTeds(7, "Dev1/in0"_h, "a.ted"_h, error), korvo::kErrorUnknownObject);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIConfigureTeds("Dev1/in99", "a.ted"))",
                            R"(KAPIConfigureTeds(unknown configuration, "Dev1/in0", "a.ted"))"));
    EXPECT_THAT(descriptions::configured(), IsEmpty());
    EXPECT_THAT(descriptions::configuredOnConfiguration(), IsEmpty());
}

// Takes two channels through the whole cycle: in0 is saved and in1 is not, which decides what the
// revert brings back.
TEST_F(SensorDescriptions, AreClearedSavedAndRevertedAndAnsweredAsTheFrameworkGivesThem)
{
    // Both outputs start at 7, so the zeros for an unconfigured channel must have been written by
    // the export.
    const auto isConfigured = [&](const std::string& channel) {
        uint32_t answer = 7, templateID = 7;
        EXPECT_EQ(KrvIsTedsConfigured(" host "_h, HostText(channel), &answer, &templateID, error), 0);
        return std::pair{answer, templateID};
    };
    ASSERT_EQ(KrvConfigureTeds("Dev1/in0"_h, "a.ted"_h, nullptr), 0);
    ASSERT_EQ(KrvConfigureTeds("Dev1/in1"_h, nullptr, nullptr), 0);
    (void)peek().take();
    (void)korvo::journal().take();

    // The answer for a configured channel is 256, not 1, and reaches the caller unchanged. Cut to
    // one byte it would be 0 and read as not configured.
    EXPECT_EQ(isConfigured("Dev1/in0\n"), std::pair(descriptions::kConfiguredAnswer, korvo::nTopology::kTedsTemplate));
    EXPECT_EQ(tracedCall(), "KrvIsTedsConfigured(hostname:110=\" host \", physicalChannel:110=\"Dev1/in0\n\") -> "
                            "(*isTedsConfigured:21/4=256, *templateID:1=38, extendedErrorInfoForPeek:110=\"\") = 0");
    EXPECT_EQ(isConfigured("Dev1/in2"), std::pair(0U, 0U));
    (void)peek().take();

    EXPECT_EQ(KrvSaveTeds("host"_h, " Dev1/in0"_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvSaveTeds(hostname:110="host", physicalChannel:110=" Dev1/in0"))" + kTracedSuccess);
    // Case does not matter for the channel: "dev1/IN0" clears what "Dev1/in0" configured.
    EXPECT_EQ(KrvClearTeds(" dev1/IN0 "_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvClearTeds(physicalChannel:110=" dev1/IN0 "))" + kTracedSuccess);
    EXPECT_THAT(descriptions::configured(), ElementsAre("dev1/in1 from its sensor"));

    // What was not saved goes, and the clear of the saved channel is undone.
    EXPECT_EQ(KrvRevertTedsChanges(" host\t"_h, error), 0);
    EXPECT_THAT(descriptions::configured(), ElementsAre("dev1/in0 from a.ted"));
    EXPECT_EQ(KrvClearRemoteTeds(" host"_h, "Dev1/in0 "_h, error), 0);
    EXPECT_THAT(descriptions::configured(), IsEmpty());
    EXPECT_EQ(isConfigured("Dev1/in0").first, 0U);
    (void)peek().take();

    // Both clears go to the same framework function, the remote one with the host in front. The
    // two configure calls are absent because the journal was emptied after them.
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIIsTedsConfigured("host", "Dev1/in0"))",
                            R"(KAPIIsTedsConfigured("host", "Dev1/in2"))", R"(KAPISaveTeds("host", "Dev1/in0"))",
                            R"(KAPIClearTeds("dev1/IN0"))", R"(KAPIRevertTedsChanges("host"))",
                            R"(KAPIClearTeds("host", "Dev1/in0"))", R"(KAPIIsTedsConfigured("host", "Dev1/in0"))"));
    EXPECT_EQ(error.text(), "old");
}

// If either output is missing, the export refuses before it asks the framework, and the output
// that was given stays at 7.
TEST_F(SensorDescriptions, AreNotAskedAboutWithoutBothOutputs)
{
    uint32_t answer = 7, templateID = 7;
    // The traced part covers the pointers that were given: a null output has no entry, and with
    // two nulls only the error text remains.
    const struct {
        uint32_t *answer, *templateID;
        std::string traced;
    } cases[] = {
        {nullptr, &templateID, "*templateID:1=7, "},
        {&answer, nullptr, "*isTedsConfigured:21/4=7, "},
        {nullptr, nullptr, ""},
    };
    for (const auto& [answerOut, templateOut, traced] : cases) {
        EXPECT_EQ(KrvIsTedsConfigured(nullptr, "Dev1/in0"_h, answerOut, templateOut, error), -200604);
        EXPECT_THAT(tracedCall(), HasSubstr(R"(physicalChannel:110="Dev1/in0") -> ()" + traced +
                                            R"(extendedErrorInfoForPeek:110="Error -200604)"));
        EXPECT_EQ(answer, 7U);
        EXPECT_EQ(templateID, 7U);
    }
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
    EXPECT_THAT(error.text(), StartsWith("Error -200604"));
}

// Both exports end in one framework function that takes a path and bytes; the one that an export
// does not use is passed empty.
TEST_F(SensorDescriptions, AreWrittenFromAFileAsItIsOrFromBytes)
{
    // Here "/" stays a slash, unlike in the configure calls. The options are 2147483649 as an
    // unsigned number, which the journal shows; the trace shows the same bits as signed,
    // 2147483649 - 4294967296 = -2147483647.
    EXPECT_EQ(KrvWriteToTedsFromFile(" Dev1/in0 "_h, "/"_h, 0x80000001, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvWriteToTedsFromFile(physicalChannel:110=" Dev1/in0 ", filePath:110="/", )"
                            R"(basicTEDSOptions:3=-2147483647))" +
                                kTracedSuccess);

    std::vector<uint8_t> twenty(20);
    // Fills in 1 to 20. The trace stops after the first eight, while the journal must have all
    // twenty.
    std::iota(twenty.begin(), twenty.end(), uint8_t{1});
    const HostNumbers<uint8_t> bytes(twenty);
    EXPECT_EQ(KrvWriteToTedsFromArray("Dev1/in1"_h, bytes, 3, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvWriteToTedsFromArray(physicalChannel:110="Dev1/in1", bitstream.size:3=20, )"
                            R"(bitstream:10=[1, 2, 3, 4, 5, 6, 7, 8], basicTEDSOptions:3=3))" +
                                kTracedSuccess);
    // A null array is passed on as no bytes and has no bitstream entry in the trace.
    EXPECT_EQ(KrvWriteToTedsFromArray("Dev1/in2"_h, nullptr, 4, error), 0);
    EXPECT_EQ(tracedCall(),
              R"(KrvWriteToTedsFromArray(physicalChannel:110="Dev1/in2", basicTEDSOptions:3=4))" + kTracedSuccess);

    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIWriteToTeds("Dev1/in0", "/", [], 2147483649))",
                            R"(KAPIWriteToTeds("Dev1/in1", "", )" + describe(twenty) + ", 3)",
                            R"(KAPIWriteToTeds("Dev1/in2", "", [], 4))"));
    EXPECT_EQ(KrvWriteToTedsFromFile("Dev1/in99"_h, "a.ted"_h, 0, error), korvo::kErrorUnknownPhysicalChannel);
    // Writing a description, even with success, does not configure the channel.
    EXPECT_THAT(descriptions::configured(), IsEmpty());
}

// Each export is called once to succeed and once with a scripted failure. Neither outcome may be
// traced, but the failure must fill the error text.
TEST_F(SensorDescriptions, OfThreeExportsAreNotTracedButExplainTheirFailures)
{
    const struct {
        std::function<int32_t()> call;
        std::string function, passed;
    } untraced[] = {
        {[&] { return KrvScanForHardwareTeds(" h "_h, "\tDev1 "_h, error); }, "KAPIScanForHardwareTeds",
         R"("h", "Dev1")"},
        {[&] { return KrvClearRemoteTeds("h"_h, " Dev1/in0"_h, error); }, "KAPIClearTeds", R"("h", "Dev1/in0")"},
        {[&] { return KrvRevertTedsChanges(" h\n"_h, error); }, "KAPIRevertTedsChanges", R"("h")"},
    };
    for (const auto& [call, function, passed] : untraced) {
        // The round before left its message here, so the text is made "old" again and the new
        // message can be told from the last one.
        error.dispose();
        error.handle = newText("old");
        EXPECT_EQ(call(), 0);
        korvo::journal().script(function, -290099);
        EXPECT_EQ(call(), -290099);
        EXPECT_THAT(error.text(), StartsWith("Error -290099"));
        // The two entries are equal: a scripted failure does not keep the call from being
        // recorded.
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre(function + "(" + passed + ")", function + "(" + passed + ")"));
        korvo::journal().reset();
        korvo::journal().start();
    }
    EXPECT_THAT(peek().take(), IsEmpty());
}

// Adds to TaskTest a place for the created names. The text "before" shows whether an export wrote
// to it.
class SensorDescriptionChannels : public TaskTest {
protected:
    SensorDescriptionChannels() { watch(); }

    HostText names{"before"};
};

TEST_F(SensorDescriptionChannels, AreCreatedByEitherSignatureWithTheirTextsAsTheyAre)
{
    using Create = std::function<int32_t(HostRefnum, HostStringInput, HostStringInput, uint32_t, HostStringInput)>;
    // The two signatures differ in one leading argument, null here. Wrapped alike, they must give
    // the same journal and the same trace, which names the function without its 140.
    const Create forms[] = {
        [&](HostRefnum target, HostStringInput name, HostStringInput physical, uint32_t grouping,
            HostStringInput scale) {
            return KrvCreateChannelAITeds140(nullptr, target, name, physical, -9, tChannelType::kAnalogInput,
                                             tLineGrouping{grouping}, scale, names, error);
        },
        [&](HostRefnum target, HostStringInput name, HostStringInput physical, uint32_t grouping,
            HostStringInput scale) {
            return KrvCreateChannelAITeds(target, name, physical, -9, tChannelType::kAnalogInput,
                                          tLineGrouping{grouping}, scale, names, error);
        },
    };
    // The grouping's name matters only to the trace: 2 has none and is traced as an empty text,
    // but the framework still gets the 2. The scale is trimmed on its way, from " s\t" to "s".
    const struct {
        uint32_t grouping;
        std::string groupingName, scale, passedScale;
    } cases[] = {{0, "SingleLinePerChannel", " s\t", "s"}, {1, "MultipleLinesPerChannel", "", ""}, {2, "", "s", "s"}};
    for (const Create& create : forms) {
        for (const auto& [grouping, groupingName, scale, passedScale] : cases) {
            const HostRefnum target = newTask("U");
            (void)korvo::journal().take();
            (void)peek().take();
            EXPECT_EQ(create(target, " A, B "_h, "Dev1/in0:1"_h, grouping, HostText(scale)), 0);
            EXPECT_EQ(names.text(), "A, B");
            // The channel names go in with their outer blanks, unlike the scale, and the caller
            // gets them back as "A, B".
            EXPECT_THAT(korvo::journal().take("KAPI"),
                        ElementsAre(R"(KAPICreateChannel(locked task, " A, B ", "Dev1/in0:1", -9, 10100, )" +
                                    describe(grouping) + ", " + describe(passedScale) + ", 1)"));
            EXPECT_EQ(tracedCall(), R"(KrvCreateChannelAITeds(taskName:110="U")"s +
                                        R"(, channelNameIn:110=" A, B ", physicalChannelName:110="Dev1/in0:1", )"
                                        R"(usageType:103={0x0695, -9}, channelType:103={0x187F, 10100}, )"
                                        "lineGroupingType:110=" +
                                        describe(groupingName) + ", customScale:110=" + describe(scale) +
                                        R"() -> (channelNamesOut:110="A, B", extendedErrorInfoForPeek:110="") = 0)");
            EXPECT_EQ(KrvDestroyTask110(target, nullptr), 0);
            (void)peek().take();
        }
    }
    EXPECT_EQ(error.text(), "old");
}

// Covers a task that cannot be made, one that is made but cannot tell its name, and one that
// exists while the channel is unknown.
TEST_F(SensorDescriptionChannels, AreMadeInTheTaskThatTheTraceFoundAndNameItInTheirFailures)
{
    const auto create = [&](HostRefnum target, HostStringInput physical) {
        return KrvCreateChannelAITeds(target, nullptr, physical, 0, tChannelType::kAnalogInput, {}, nullptr, names,
                                      error);
    };
    // Without a task nothing is converted or created, and the names stay as they were.
    const HostRefnum unnamed = host().newRefnum("");
    korvo::journal().script("KAPIAutoCreateTask", -1);
    // The caller gets -200604 and not the scripted -1, and the trace names the task
    // "_invalidTask".
    EXPECT_EQ(create(unnamed, "Dev1/in0"_h), -200604);
    EXPECT_EQ(names.text(), "before");
    EXPECT_THAT(tracedCall(), AllOf(StartsWith(R"(KrvCreateChannelAITeds(taskName:110="_invalidTask", )"),
                                    HasSubstr(R"( -> (channelNamesOut:110="before", )")));
    EXPECT_THAT(korvo::journal().take("KAPICreate"), IsEmpty());

    // The trace's lookup makes the task, whose name it keeps even when it has none, and the work uses it.
    korvo::journal().script("KAPIAutoCreateTask", 0);
    korvo::journal().script("getTaskName", -1);
    EXPECT_EQ(create(unnamed, "Dev1/in0"_h), 0);
    // These are the fixture's task and the one just made. A second automatic creation would make
    // three.
    EXPECT_EQ(korvo::liveTasks(), 2);
    EXPECT_THAT(tracedCall(), StartsWith(R"(KrvCreateChannelAITeds(taskName:110="", channelNameIn:110="", )"));
    EXPECT_THAT(korvo::journal().take("KAPICreate"), SizeIs(1));

    korvo::journal().script("getTaskName", 0);
    EXPECT_EQ(create(refnum, "Dev1/in99"_h), korvo::kErrorUnknownPhysicalChannel);
    // Unlike the case without a task, a creation that fails in the framework empties the names.
    EXPECT_EQ(names.text(), "");
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -290004"), HasSubstr("\nTask: T\n")));
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (channelNamesOut:110="", extendedErrorInfoForPeek:110="Error -290004)"));
    EXPECT_EQ(KrvDestroyTask110(unnamed, nullptr), 0);
}

TEST_F(SensorDescriptionChannels, FailWhereTheFrameworkLeftAPathOrTheirNamesShort)
{
    // The framework leaves a text or list that it cannot fill short and marked, and says nothing. The trace would
    // drop the failures of its own, and a filtered path is never longer, so only the copy of a path can fail.
    korvo::behaviour().leavesMemoryMarks = true;
    peek().setTracing(false);
    std::set<std::string> sources;
    int32_t code = 0;
    const auto check = [&] {
        const std::string text = error.text();
        // Keeps the message from "Source: " on, with the 1 skipping the newline. If the marker is
        // missing, npos + 1 wraps to 0 and the whole message is kept.
        sources.insert(text.substr(text.find("\nSource: ") + 1));
    };
    failEachAllocation(
        korvo::allocations(), [&] { code = KrvConfigureTeds("Dev1/in0"_h, " a b.ted"_h, error); },
        [&] {
            EXPECT_EQ(code, -50352);
            check();
        });
    // The last run has no failing allocation, so it must succeed and configure the filtered path.
    EXPECT_EQ(code, 0);
    EXPECT_THAT(descriptions::configured(), ElementsAre("dev1/in0 from ab.ted"));

    HostRefnum target = newTask("U");
    failEachAllocation(
        korvo::allocations(),
        [&] {
            code = KrvCreateChannelAITeds(target, "A"_h, "Dev1/in0"_h, 0, tChannelType::kAnalogInput, {}, nullptr,
                                          names, error);
        },
        [&] {
            // Some of the framework's own allocations may fail without harm, but a success has all the names.
            if (code == 0) {
                EXPECT_EQ(names.text(), "A");
            } else {
                EXPECT_EQ(code, -50352);
                check();
            }
            // Whatever this run left in its task goes with it, and the next run can create "A"
            // afresh.
            EXPECT_EQ(KrvDestroyTask110(target, nullptr), 0);
            target = newTask("U");
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(names.text(), "A");
    // The list of names that the framework left short is the creator's own failure.
    EXPECT_THAT(sources, Contains(StartsWith("Source: vdwbai_nr_utf8, source/vdwbai/devices/wbteds/channels.cpp")));
    // The task of the last, successful run is still there, because only the check after a failed
    // allocation destroys one.
    EXPECT_EQ(KrvDestroyTask110(target, nullptr), 0);
}

} // namespace
} // namespace nTest
