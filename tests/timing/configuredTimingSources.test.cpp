/*
 * Configures timing sources of four kinds on a task and follows each one to three places: the
 * framework's journal, the trace, and the settings the framework then finds under the name. The
 * failures show that nothing is kept when the framework refuses, and that a call without a live
 * task ends before the framework.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

class ConfiguredTimingSources : public TaskTest {
protected:
    // Gives, for example, "Frequency of T: 12487, 0", where the 0 is the edge count of a kind that
    // takes none, or "none" when no source has the name.
    static std::string describeSource(const std::string& name)
    {
        const auto settings = korvo::findTimingSource(name);
        return settings ? settings->kind + " of " + settings->task + ": " + describe(settings->signal) + ", " +
                              describe(settings->edgeCount)
                        : "none";
    }
};

TEST_F(ConfiguredTimingSources, EachKindArrivesUnderItsName)
{
    const struct {
        std::string kind;
        // Captures by reference and runs only in the loop below, after watch() has begun
        // recording.
        std::function<int32_t()> configure;
        // Passed and traced differ for a name with a zero at its end: the framework gets it
        // trimmed, the trace shows it as the caller gave it. The edge count 4000000000 exceeds
        // INT32_MAX, so a signed conversion on the way would show.
        std::string name, passed, traced;
    } cases[] = {
        {"Frequency", [&] { return KrvConfigureTimingSourceFrequency(task, "Loop clock"_h, 12487, error); },
         "Loop clock", R"(locked task, "Loop clock", 12487)",
         R"(timingSourceName:110="Loop clock", signal:103={0x224F, 12487})"},
        // One trailing zero byte is dropped, and blanks are kept.
        {"DigitalChangeDetection",
         [&] { return KrvConfigureTimingSourceDigitalChangeDetection(task, " lines \0"_h, -3, error); }, " lines ",
         R"(locked task, " lines ", -3)", "timingSourceName:110=\" lines \0\", signal:103={0x224F, -3}"s},
        {"DigitalEdgeUsingCounter",
         [&] { return KrvConfigureTimingSourceDigitalEdgeUsingCounter(task, "edges"_h, 12491, 4000000000, error); },
         "edges", R"(locked task, "edges", 12491, 4000000000)",
         R"(timingSourceName:110="edges", signal:103={0x224F, 12491}, edgeCount:1=4000000000)"},
        // An empty name stays empty.
        {"SignalFromTask", [&] { return KrvConfigureTimingSourceSignalFromTask(task, nullptr, 12521, error); }, "",
         R"(locked task, "", 12521)", R"(timingSourceName:110="", signal:103={0x224F, 12521})"},
    };
    watch();
    for (const auto& [kind, configure, name, passed, traced] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(configure(), 0);
        const std::string function = "configureTimingSource" + kind;
        EXPECT_THAT(korvo::journal().take("configure"), ElementsAre(function + '(' + passed + ')'));
        EXPECT_EQ(tracedCall(), tracedOnTask("KrvConfigureTimingSource" + kind) + ", " + traced + ")" + kTracedSuccess);
    }
    // Names are found without regard to case, and the four sources exist side by side on one task.
    EXPECT_EQ(describeSource("loop CLOCK"), "Frequency of T: 12487, 0");
    EXPECT_EQ(describeSource(" lines "), "DigitalChangeDetection of T: -3, 0");
    EXPECT_EQ(describeSource("edges"), "DigitalEdgeUsingCounter of T: 12491, 4000000000");
    EXPECT_EQ(describeSource(""), "SignalFromTask of T: 12521, 0");
}

TEST_F(ConfiguredTimingSources, AFailureConfiguresNothing)
{
    korvo::journal().script("configureTimingSourceFrequency", -5);
    EXPECT_EQ(KrvConfigureTimingSourceFrequency(task, "clock"_h, 12487, error), -5);
    // The text names the task as well as the code, and no source is left under the name.
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -5"), HasSubstr("\nTask: T\n")));
    EXPECT_EQ(describeSource("clock"), "none");

    // Without a task, the framework is not called.
    for (tTask* const gone : {static_cast<tTask*>(nullptr), taskOf(newTask("gone"))}) {
        // In the second round this leaves a pointer whose task is gone; it must be refused just
        // like null.
        KrvDestroyTask(gone, nullptr);
        EXPECT_EQ(KrvConfigureTimingSourceSignalFromTask(gone, "gone"_h, 12487, error), -200604);
    }
    EXPECT_THAT(korvo::journal().take("configure"),
                ElementsAre(R"(configureTimingSourceFrequency(locked task, "clock", 12487))"));
    EXPECT_EQ(describeSource("gone"), "none");
}

} // namespace
} // namespace nTest
