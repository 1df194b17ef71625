/*
 * Checks saving a task or channel into a store or a text, and deleting, cloning and asking about
 * what is stored. A test calls a Krv function on the fixture's task and compares up to three views
 * of it: the KAPI calls the journal recorded, the trace read by tracedCall(), and the store as
 * describeStore() prints it. The journal shows names as they were passed on, the trace as the
 * caller gave them. Journal and trace are drained by taking from them, so leftovers are taken off
 * before a check that expects one particular call or none.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

using nVDMS100::tURL;

// Has to differ from 0, the application that a null reference stands for, so that the two can be
// given different stores.
constexpr HostApplicationRef kApplication{7};
constexpr int32_t kUnknownObject = korvo::kErrorUnknownObject;

/// The task "T" with the channels ai0 on Dev1/in0 and ai1 on Dev1/in1.
class Saving : public TaskTest {
protected:
    Saving()
    {
        // The range 0:1 makes two channels and numbers the base name "ai" into ai0 and ai1. They
        // are made before watch() is called, so the traces compared in the tests are those of the
        // tests' own calls.
        EXPECT_EQ(
            KrvCreateAIVoltageChan(nullptr, refnum, "Dev1/in0:1"_h, "ai"_h, {}, -10, 10, {}, nullptr, nullptr, nullptr),
            0);
        watch();
    }

    /// The physical channel of a channel of the task behind the refnum; "none" when it has no such channel.
    static std::string physicalChannelOf(HostRefnum owner, const std::string& channel)
    {
        const auto* attribute = nVDORB100::classCast<
            nVDMEL200::tAttribute<tWideString, nVDMEL200::tChannelNameAttributeSerializationStrategy>>(
            korvo::findChannelAttribute(taskOf(owner), channel, 0x18F5));
        // The check guards the dereference: a lookup without a result shows up as a mismatch with
        // "none" in the calling test instead of a crash.
        return attribute ? toUtf8(attribute->actualValue.view()) : "none";
    }

    // The leading space puts a channel under the task line above it. A channel line without the
    // space is a global channel, as "1 G;Dev1/in1" is, and outlives the deletion of a task.
    const std::string kSavedChannels = " 1 ai0;Dev1/in0\n 1 ai1;Dev1/in1\n";
};

TEST_F(Saving, EachSaveIntoTheStoreTracesPassesAndKeepsWhatItSaved)
{
    // The cases run in order against one store, so the second finds "A" already saved and needs
    // its overwrite mode 3 to succeed. Names lose their outer spaces on the way to the framework,
    // " A " becoming "A", while the author " me " keeps them. The Config functions have no author
    // or permissions to pass and send "", 1, 1 and 0 instead.
    const struct {
        std::function<int32_t()> save;
        std::string traceName, frameworkCall, trace;
    } cases[] = {
        {[&] { return KrvSaveTaskConfig(task, " A "_h, 1, 0, error); }, "KrvSaveTaskConfig",
         R"(KAPISaveTask(locked task, "A", "", 0, 1, 1, 0))",
         R"(, saveAs:110=" A ", saveGlobalChannels:21/4=1, overwriteMode:21/4=0)"},
        // The flag of global channels changes nothing.
        {[&] { return KrvSaveTaskConfig(task, "A"_h, 0, 3, error); }, "KrvSaveTaskConfig",
         R"(KAPISaveTask(locked task, "A", "", 3, 1, 1, 0))",
         R"(, saveAs:110="A", saveGlobalChannels:21/4=0, overwriteMode:21/4=3)"},
        {[&] { return KrvSaveChannelConfig(task, " ai1 "_h, " G "_h, 1, 0, error); }, "KrvSaveChannelConfig",
         R"(KAPISaveChannel(locked task, "ai1", "G", "", 0, 1, 1, 0))",
         R"(, channel:110=" ai1 ", saveAs:110=" G ", saveAsLocalChannel:21/4=1, overwriteMode:21/4=0)"},
        {[&] { return KrvSaveTask(task, " B "_h, " me "_h, 0, 0, 1, 7, error); }, "KrvSaveTask",
         R"(KAPISaveTask(locked task, "B", " me ", 0, 0, 1, 7))",
         R"(, saveAs:110=" B ", author:110=" me ", overwriteMode:21/4=0, allowInteractiveEditing:21/4=0, )"
         R"(allowInteractiveDeletion:21/4=1, isSavedFromAPI:21/4=7)"},
        // An empty name keeps that of the channel.
        {[&] { return KrvSaveChannel(task, "ai0"_h, nullptr, "you"_h, 0, 1, 0, 1, error); }, "KrvSaveChannel",
         R"(KAPISaveChannel(locked task, "ai0", "", "you", 0, 1, 0, 1))",
         R"(, channel:110="ai0", saveAs:110="", author:110="you", overwriteMode:21/4=0, )"
         R"(allowInteractiveEditing:21/4=1, allowInteractiveDeletion:21/4=0, isSavedFromAPI:21/4=1)"},
    };
    // Each save is checked before the next one runs, since taking the journal and the trace leaves
    // them ready for the following case.
    for (const auto& [save, traceName, frameworkCall, trace] : cases) {
        SCOPED_TRACE(frameworkCall);
        EXPECT_EQ(save(), 0);
        // ElementsAre with a single element also rules out a second framework call.
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(frameworkCall));
        EXPECT_EQ(tracedCall(), tracedOnTask(traceName) + trace + ")" + kTracedSuccess);
    }
    // Success leaves the caller's error text as it was.
    EXPECT_EQ(error.text(), "old");
    // "A" stands here once although it was saved twice. G is listed outside a task even though
    // saveAsLocalChannel was 1, and the channel saved with a null name appears under its own name,
    // ai0.
    EXPECT_EQ(korvo::describeStore(""),
              "2 Dev1\n14796 A\n" + kSavedChannels + "1 G;Dev1/in1\n14796 B\n" + kSavedChannels + "1 ai0;Dev1/in0\n");

    // What was saved is found by the saved-object accessors and by task creation.
    const tConfigSession store{korvo::openConfigSession("")};
    const HostText saved("B");
    HostText author;
    // The 9 is neither of the expected answers, so an accessor that returned 0 without writing its
    // output would be noticed.
    HostBoolean editing = 9, deletion = 9;
    EXPECT_EQ(get22CC(store, saved.variable(), tAttributeID{0x22CC}, author.variable(), nullptr), 0);
    EXPECT_EQ(get22CD(store, saved.variable(), tAttributeID{0x22CD}, &editing, nullptr), 0);
    EXPECT_EQ(get22CE(store, saved.variable(), tAttributeID{0x22CE}, &deletion, nullptr), 0);
    // These are the values of the fourth save: author " me " with its spaces, editing 0 and
    // deletion 1.
    EXPECT_EQ(std::tuple(author.text(), editing, deletion), std::tuple(" me ", 0, 1));

    HostRefnum copy{};
    // Task C is built from two sources: the saved task B brings ai0 and ai1, and the global
    // channel G is added by name. G was saved from ai1, so both lead to Dev1/in1.
    EXPECT_EQ(KrvCreateTask140(nullptr, &copy, "C"_h, "B"_h, true, "G"_h, error), 0);
    EXPECT_EQ(physicalChannelOf(copy, "ai1"), "Dev1/in1");
    EXPECT_EQ(physicalChannelOf(copy, "G"), "Dev1/in1");
}

TEST_F(Saving, ThatFailsExplainsItWithTheTaskOrWithout)
{
    // An assertion that ends the test, because the failures below depend on "A" being in the
    // store.
    ASSERT_EQ(KrvSaveTask(task, "A"_h, "me"_h, 0, 1, 1, 0, error), 0);
    // Takes off the trace of the successful save, so that the next tracedCall() reads the failing
    // one.
    peek().take();

    // A saved name gives way only to an overwrite.
    EXPECT_EQ(KrvSaveTask(task, "A"_h, "me"_h, 0, 1, 1, 0, error), -200077);
    EXPECT_THAT(error.text(), AllOf(StartsWith("Error -200077"), Not(HasSubstr("Task:"))));
    EXPECT_THAT(tracedCall(),
                AllOf(HasSubstr("extendedErrorInfoForPeek:110=\"Error -200077"), Not(HasSubstr("Task:"))));
    // The same collision through the older function gives the same code, but here the explanation
    // names the task.
    EXPECT_EQ(KrvSaveTaskConfig(task, "A"_h, 0, 0, error), -200077);
    EXPECT_THAT(error.text(), HasSubstr("Task: T"));
    // Overwrite mode 1 lets the name that was refused twice be saved again.
    EXPECT_EQ(KrvSaveTask(task, "A"_h, "you"_h, 1, 1, 1, 0, error), 0);

    EXPECT_EQ(KrvSaveChannel(task, "ai7"_h, "X"_h, "me"_h, 0, 1, 1, 0, error), korvo::kErrorUnknownChannel);
    EXPECT_THAT(error.text(), HasSubstr("Task: T"));

    // Empties the journal, so that its being empty afterwards shows that a null task is refused
    // with -200604 before the framework is called.
    korvo::journal().take();
    EXPECT_EQ(KrvSaveChannelConfig(nullptr, "ai0"_h, "X"_h, 0, 0, error), -200604);
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

TEST_F(Saving, ATaskSavedToATextIsMadeAgainFromIt)
{
    const tURL::tFileFormat format{2};
    HostText text("old");
    // The format 2 arrives at the framework unchanged and " Copy " arrives trimmed. The INI
    // variant has no format argument and passes 0; its null name becomes "", for which the text
    // carries the task's own name T.
    EXPECT_EQ(KrvSaveTaskToString(nullptr, task, " Copy "_h, format, text, error), 0);
    EXPECT_EQ(text.text(), "14796 Copy\n" + kSavedChannels);
    const HostText iniText("old");
    EXPECT_EQ(KrvSaveTaskToIniString(nullptr, task, nullptr, iniText, error), 0);
    EXPECT_EQ(iniText.text(), "14796 T\n" + kSavedChannels);
    // With a null application, the store handed to the framework is expected to be the location
    // this call reports.
    const HostText location;
    EXPECT_EQ(KrvGetProjectURLFromWB(nullptr, location), 0);
    // The journal prints texts in quotes, so the location needs them to be compared.
    const std::string store = '"' + location.text() + '"';
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre("KAPISaveTaskToString(locked task, " + store + R"(, "Copy", 2))",
                            "KAPISaveTaskToUTF8INIString(locked task, " + store + R"(, "", 0))"));
    EXPECT_THAT(peek().take(), IsEmpty());

    HostRefnum copy{};
    // The text is read with the format it was written in. The new task is called N, not Copy, and
    // has the saved channels.
    EXPECT_EQ(KrvCreateTaskFromString(&copy, "N"_h, format, text, true, error), 0);
    EXPECT_EQ(physicalChannelOf(copy, "ai1"), "Dev1/in1");
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Saving, ToATextTakesTheStoreOfTheApplicationOrOfApplication0)
{
    // Two applications with different settings make it visible which one was consulted:
    // kApplication must give "seven", and a null reference must give the "zero" of application 0.
    host().setSetting(kApplication, "VD-Korvo.OfflineStorage", "seven");
    host().setSetting(HostApplicationRef{0}, "VD-Korvo.OfflineStorage", "zero");
    HostText text;
    EXPECT_EQ(KrvSaveTaskToString(&kApplication, task, "a"_h, {}, text, error), 0);
    EXPECT_EQ(KrvSaveTaskToString(nullptr, task, "b"_h, {}, text, error), 0);
    EXPECT_EQ(KrvSaveTaskToIniString(&kApplication, task, "c"_h, text, error), 0);
    EXPECT_EQ(KrvSaveTaskToIniString(nullptr, task, "d"_h, text, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPISaveTaskToString(locked task, "seven", "a", 0))",
                            R"(KAPISaveTaskToString(locked task, "zero", "b", 0))",
                            R"(KAPISaveTaskToUTF8INIString(locked task, "seven", "c", 0))",
                            R"(KAPISaveTaskToUTF8INIString(locked task, "zero", "d", 0))"));
}

TEST_F(Saving, ToATextThatFailsEmptiesTheTextOfOneAndLeavesTheOther)
{
    const std::string saved = "14796 S\n" + kSavedChannels;
    // The first two cases make one framework call fail while the other succeeds; "none" scripts no
    // call used here and relies on the null task. A failing KrvSaveTaskToString empties its text,
    // whereas a failing KrvSaveTaskToIniString leaves "old" in place.
    const struct {
        std::string failure;
        tTask* task;
        int32_t stringCode, iniCode;
        std::string text, iniText;
    } cases[] = {
        {"KAPISaveTaskToString", task, -5, 0, "", saved},
        {"KAPISaveTaskToUTF8INIString", task, 0, -5, saved, "old"},
        {"none", nullptr, -200604, -200604, "", "old"},
    };
    for (const auto& [failure, target, stringCode, iniCode, text, iniText] : cases) {
        SCOPED_TRACE(failure);
        korvo::journal().script(failure, -5);
        const HostText stringOut("old"), iniOut("old");
        HostText stringError("old"), iniError("old");
        EXPECT_EQ(KrvSaveTaskToString(nullptr, target, "S"_h, {}, stringOut, stringError), stringCode);
        EXPECT_EQ(KrvSaveTaskToIniString(nullptr, target, "S"_h, iniOut, iniError), iniCode);
        EXPECT_EQ(stringOut.text(), text);
        EXPECT_EQ(iniOut.text(), iniText);
        // Pairs each code with its own error text: 0 must leave "old", while -5 must give a text
        // starting with "Error -5" that names no task.
        for (const auto& [code, errorText] : {std::pair(stringCode, &stringError), std::pair(iniCode, &iniError)}) {
            // The two branches are matchers of different types, so one is spelled out as a
            // Matcher<std::string> to give the conditional a common type.
            EXPECT_THAT(errorText->text(), code == 0
                                               ? testing::Matcher<std::string>("old")
                                               : AllOf(StartsWith("Error " + describe(code)), Not(HasSubstr("Task:"))));
        }
        // Takes the scripted failure back. Otherwise KrvSaveTaskToString would still return -5 in
        // the second case, which expects 0.
        korvo::journal().script(failure, 0);
    }
}

TEST_F(Saving, DeletesTakeOutATaskOrAChannelHereOrOnATarget)
{
    // Both stores hold a task S and a global channel G, so a delete that reached the wrong store
    // would show in the listings below.
    korvo::addToStore("", "14796 S\n 1 c;Dev1/in0\n 1 d;Dev1/in1\n1 G;Dev1/in2");
    korvo::addToStore("lab", "14796 S\n1 G;Dev1/in3");
    korvo::journal().take();

    EXPECT_EQ(KrvDeleteChannelConfig(" S "_h, " c "_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvDeleteChannelConfig(taskName:110=" S ", channelName:110=" c "))" + kTracedSuccess);
    // A null task name reaches the framework as "" and selects the global channel. The target "
    // lab" is trimmed, and only the G of that store goes.
    EXPECT_EQ(KrvDeleteChannelConfig120(nullptr, "G"_h, " lab"_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvDeleteChannelConfig120(taskName:110="", channelName:110="G", )"
                            R"(targetMachine:110=" lab"))" +
                                kTracedSuccess);
    EXPECT_EQ(KrvDeleteTaskConfig120("S"_h, "lab"_h, error), 0);
    EXPECT_EQ(tracedCall(), R"(KrvDeleteTaskConfig120(taskName:110="S", targetMachine:110="lab"))" + kTracedSuccess);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPIDeleteChannelConfig("S", "c"))", R"(KAPIDeleteChannelConfig("", "G", "lab"))",
                            R"(KAPIDeleteTaskConfig("S", "lab"))"));
    EXPECT_EQ(korvo::describeStore(""), "2 Dev1\n14796 S\n 1 d;Dev1/in1\n1 G;Dev1/in2\n");
    EXPECT_EQ(korvo::describeStore("lab"), "");
    EXPECT_EQ(error.text(), "old");

    // The trailing space is trimmed, so S is found. Its remaining channel d goes with it, and the
    // global G stays.
    EXPECT_EQ(KrvDeleteTaskConfig("S "_h, error), 0);
    EXPECT_EQ(korvo::describeStore(""), "2 Dev1\n1 G;Dev1/in2\n");
    peek().take();

    EXPECT_EQ(KrvDeleteTaskConfig("S"_h, error), kUnknownObject);
    EXPECT_THAT(error.text(), StartsWith("Error " + describe(kUnknownObject)));
    EXPECT_THAT(tracedCall(),
                StartsWith(R"(KrvDeleteTaskConfig(taskName:110="S") -> (extendedErrorInfoForPeek:110="Error)"));
    // Channel d went with its task, and it is not found among the global channels either.
    EXPECT_EQ(KrvDeleteChannelConfig("S"_h, "d"_h, error), kUnknownObject);
    EXPECT_EQ(KrvDeleteChannelConfig(""_h, "d"_h, error), kUnknownObject);
}

TEST_F(Saving, CloneAndTheQuestionsOfSavedObjectsAreUntraced)
{
    // The four names are trimmed like those of the saves, and the null one is passed as "".
    EXPECT_EQ(KrvCloneGlobalChannel(" a "_h, "b"_h, nullptr, "d "_h, error), 0);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPICloneGlobalChannel("a", "b", "", "d"))"));

    korvo::addToStore("", "14796 S\n1 G;Dev1/in2\n1 H;Dev1/in3");
    korvo::markAssistantData("", 14796, "S");
    korvo::markAssistantData("", 1, "G");
    korvo::journal().take();
    // H exists but was not marked, so it answers 0 with code 0. That differs from an unknown
    // object, which also answers 0 but returns an error, as for the task S asked about as a
    // channel.
    const struct {
        int32_t (*ask)(HostStringInput, uint32_t*, HostStringHandle);
        std::string name;
        int32_t code;
        uint32_t present;
    } cases[] = {
        {KrvPersistedTaskAssistantBLObPresent, "S", 0, 1},
        {KrvPersistedChannelBLObPresent, "G", 0, 1},
        {KrvPersistedChannelBLObPresent, "H", 0, 0},
        // The name is taken as it is, and a failure answers 0.
        {KrvPersistedTaskAssistantBLObPresent, " S", kUnknownObject, 0},
        {KrvPersistedChannelBLObPresent, "S", kUnknownObject, 0},
    };
    for (const auto& [ask, name, code, present] : cases) {
        SCOPED_TRACE(name);
        uint32_t answer = 9;
        EXPECT_EQ(ask(HostText(name), &answer, error), code);
        EXPECT_EQ(answer, present);
        // The answer may be null: the code is the same, and the count of two calls shows that the
        // framework is still asked.
        EXPECT_EQ(ask(HostText(name), nullptr, error), code);
        EXPECT_THAT(korvo::journal().take("persisted"), SizeIs(2));
    }
    EXPECT_THAT(peek().take(), IsEmpty());
}

} // namespace
} // namespace nTest
