/*
 * Calls the entry points that export signals and route terminals, and compares the framework call,
 * the trace and the error text of each. Exports work on a locked task, while connecting,
 * disconnecting and tristating take terminal names alone, which changes the framework name, the
 * start of the trace and whether an error names a task. Failures on the way, of the lock or of a
 * conversion, are handed to the framework in its status instead of ending the call early.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

class Signals : public TaskTest {};

/// How the trace shows a text: all of its bytes.
std::string traced(const std::string& name, const std::string& bytes)
{
    // The text is appended by length, so zero bytes inside it stay in the expected trace.
    return name + ":110=\"" + bytes + '"';
}

TEST_F(Signals, EachPassesAndTracesItsOwn)
{
    // Blanks are trimmed from both ends, and one trailing zero byte is dropped; the trace shows what was given.
    const std::string blanks = " \t/Dev1/PFI0 \r\n", zeros = "PFI1\0\0"s, context = "ctx\0"s, breaks = "\v\fRTSI0 ";
    // The s suffix keeps the zero bytes of the literals. "PFI1" with two zeros therefore reaches
    // the framework with one left, "ctx" with one zero reaches it with none, and "\v\fRTSI0 "
    // becomes "RTSI0".
    const HostText blanksText(blanks), zerosText(zeros), contextText(context), breaksText(breaks);

    const struct {
        std::string name;
        std::function<int32_t()> call;
        std::string passed;
        std::vector<std::string> inputs;
    } cases[] = {
        {"KrvExportHWSignalMostSignals",
         [&] { return KrvExportHWSignalMostSignals(task, tExportableSignal{12487}, blanksText, error); },
         R"(locked task, 12487, "/Dev1/PFI0")",
         {traced("signal", "SignalSampleClock"), traced("outputTerminal", blanks)}},
        {"KrvExportHWSignalMostSignals",
         [&] { return KrvExportHWSignalMostSignals(task, tExportableSignal{12485}, nullptr, error); },
         R"(locked task, 12485, "")",
         {traced("signal", ""), traced("outputTerminal", "")}},
        {"KrvExportHWSignalWithContext",
         [&] { return KrvExportHWSignalWithContext(task, tExportableSignal{14833}, contextText, zerosText, error); },
         "locked task, 14833, \"ctx\", \"PFI1\0\""s,
         {traced("signal", "SignalStopTrigger"), traced("signalContext", context), traced("outputTerminal", zeros)}},
        {"KrvConnectTerminals",
         [&] { return KrvConnectTerminals(blanksText, nullptr, tSignalModifiers::kInvertPolarity, error); },
         R"("/Dev1/PFI0", "", 1)",
         {traced("sourceTerminal", blanks), traced("destinationTerminal", ""),
          traced("modifySignal", "InvertPolarityYes")}},
        {"KrvConnectTerminals",
         [&] { return KrvConnectTerminals(zerosText, breaksText, tSignalModifiers{2}, error); },
         "\"PFI1\0\", \"RTSI0\", 2"s,
         {traced("sourceTerminal", zeros), traced("destinationTerminal", breaks), traced("modifySignal", "")}},
        {"KrvConnectTerminals",
         [&] { return KrvConnectTerminals(breaksText, contextText, tSignalModifiers::kNone, error); },
         R"("RTSI0", "ctx", 0)",
         {traced("sourceTerminal", breaks), traced("destinationTerminal", context),
          traced("modifySignal", "InvertPolarityNo")}},
        {"KrvDisconnectTerminals",
         [&] { return KrvDisconnectTerminals(nullptr, breaksText, error); },
         R"("", "RTSI0")",
         {traced("sourceTerminal", ""), traced("destinationTerminal", breaks)}},
        {"KrvTristateOutputTerminal",
         [&] { return KrvTristateOutputTerminal(contextText, error); },
         R"("ctx")",
         {traced("outputTerminal", context)}},
    };
    watch();
    for (const auto& [name, call, passed, inputs] : cases) {
        // Several rows share an entry point, so the arguments are needed to tell which one failed.
        SCOPED_TRACE(name + "(" + passed + ")");
        EXPECT_EQ(call(), 0);
        // For exports the prefix is replaced, giving KAPIExportHWSignalMostSignals. The others
        // keep theirs behind the new one, as in KAPIKrvConnectTerminals.
        const std::string frameworkName = name.starts_with("KrvExport") ? "KAPI" + name.substr(3) : "KAPI" + name;
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(frameworkName + '(' + passed + ')'));

        std::string expected = name.starts_with("KrvExport") ? tracedOnTask(name) + ", " : name + "(";
        for (size_t i = 0; i < inputs.size(); ++i) {
            expected += (i == 0 ? "" : ", ") + inputs[i];
        }
        EXPECT_EQ(tracedCall(), expected + ")" + kTracedSuccess);
    }
    // Success leaves the caller's error text as it was, over all the rows.
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Signals, ExportCallsTheFrameworkEvenWhenTheTaskCannotBeLocked)
{
    KrvDestroyTask(task, nullptr);
    watch();
    // The null needs its cast, since a braced list of a tTask* and a plain nullptr has no single
    // element type to deduce.
    for (tTask* const gone : {task, static_cast<tTask*>(nullptr)}) {
        EXPECT_EQ(KrvExportHWSignalWithContext(gone, tExportableSignal{12491}, "c"_h, "PFI0"_h, error), -200604);
        // Nothing is converted once the lock has failed.
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre(R"(KAPIExportHWSignalWithContext(after -200604, task, 12491, "", ""))"));
        EXPECT_THAT(error.text(), StartsWith("Error -200604"));
        EXPECT_THAT(tracedCall(), HasSubstr(R"(signal:110="SignalStartTrigger", signalContext:110="c")"));
    }
}

TEST_F(Signals, RoutingCallsTheFrameworkAfterAFailedConversion)
{
    korvo::journal().start();
    // Fails the first allocation, which belongs to the first name. The second is then not
    // converted either, so the framework sees two empty names and the status -50352.
    korvo::allocations().fail(1);
    EXPECT_EQ(KrvConnectTerminals("PFI0"_h, "PFI1"_h, tSignalModifiers::kNone, error), -50352);
    // Switched off before the checks, which allocate too.
    korvo::allocations().fail(0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIKrvConnectTerminals(after -50352, "", "", 0))"));
    EXPECT_THAT(error.text(), StartsWith("Error -50352"));
}

TEST_F(Signals, ErrorTextNamesTheTaskOnlyForAnExport)
{
    watch();
    korvo::journal().script("KAPIExportHWSignalMostSignals", -7);
    EXPECT_EQ(KrvExportHWSignalMostSignals(task, tExportableSignal{12487}, "PFI0"_h, error), -7);
    // An export has a task to name, so the text carries its line. The tristate below fails in the
    // same way but has no task, and its text must not mention one.
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -7"), HasSubstr("\nTask: T\n")));
    EXPECT_THAT(tracedCall(), HasSubstr("extendedErrorInfoForPeek:110=\"" + error.text() + "\") = -7"));

    korvo::journal().script("KAPIKrvTristateOutputTerminal", -8);
    EXPECT_EQ(KrvTristateOutputTerminal("PFI0"_h, error), -8);
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -8"), Not(HasSubstr("Task:"))));
    EXPECT_THAT(tracedCall(), HasSubstr("extendedErrorInfoForPeek:110=\"" + error.text() + "\") = -8"));

    // A warning is returned without a text.
    HostText untouched("old");
    korvo::journal().script("KAPIKrvDisconnectTerminals", 9);
    EXPECT_EQ(KrvDisconnectTerminals("PFI0"_h, "PFI1"_h, untouched), 9);
    EXPECT_EQ(untouched.text(), "old");
    EXPECT_THAT(tracedCall(), EndsWith(R"( -> (extendedErrorInfoForPeek:110="") = 9)"));
}

} // namespace
} // namespace nTest
