/*
 * Runs the accessors that get, set and reset attributes of a task's channels, on a task with five
 * analog inputs. An accessor takes a text of channel names, makes it the task's active channels
 * and works on those channels. A getter delivers a value only if the channels agree on it; a
 * setter takes them in order and stops at the first that fails. Tests plant values, strategies and
 * observers in the attributes that channelAttribute() finds, then compare results, fields, error
 * texts, journal and trace. watch() has to precede the calls whose records are compared.
 */
#include "support/taskTest.h"

#include <korvo/reportItems.h>

namespace nTest {
namespace {

// The journal and the trace print these IDs in decimal: kMinimum is 7645, kCoefficients is 10861
// and kPhysicalName is 6389.
constexpr uint32_t kDescription = 0x1826;
constexpr uint32_t kMinimum = 0x1DDD;
constexpr uint32_t kMaximum = 0x1DDE; // observable
constexpr uint32_t kInvert = 0x0793;  // u32
// Held as a u32, so the F64 reset is refused on it and the U32 reset works.
constexpr uint32_t kThreshold = 0x2A6A;
constexpr uint32_t kLimit = 0x2A6B;  // u64
constexpr uint32_t kOffset = 0x2A6C; // i64
constexpr uint32_t kCoefficients = 0x2A6D;
constexpr uint32_t kModes = 0x2A6E;
constexpr uint32_t kTerminal = 0x2A6F;
constexpr uint32_t kTerminals = 0x2A70;
constexpr uint32_t kUsage = 0x0695; // observable
constexpr uint32_t kPhysicalName = 0x18F5;

/// Fails with a description, as the framework does.
struct FailingStep final : nVDMEL200::iAttributeStrategy, nVDMEL200::iAttributeObserver {
    // Counts the call and raises the code on the status unless it is 0, so one class serves both
    // as a mere counter and as a failing step. The return value is 1 either way; only the status
    // tells of the failure.
    uint32_t invoke(nVDMEL200::iAttribute& /*attribute*/, tStatus2& status) override
    {
        ++calls;
        if (code != 0) {
            // The description is built under a status of its own, so that the caller's status
            // carries the failure raised below and nothing from the building.
            tStatus2 scratch;
            tStatus2Description description(scratch);
            // Comes out as "Name: 0x1500" in the error text, by which a test can tell that this
            // very description reached the caller.
            description.addReportItem(177, nVDMDBG100::tPropertyIDReportable(tAttributeID{0x1500}, scratch), scratch);
            status._allocateImplementationObject(code, "framework", "strategy", 7, &description);
        }
        return 1;
    }
    // Forwards to invoke(), so that one counter and one code serve both roles.
    void notify(const nVDMEL200::iAttribute& /*before*/, nVDMEL200::iAttribute& attribute, tStatus2& status) override
    {
        invoke(attribute, status);
    }

    int calls = 0;
    int32_t code = 0;
};

/// A task with the analog inputs Dev1/in0 to Dev1/in4.
class ChannelAccessors : public TaskTest {
protected:
    ChannelAccessors() { addAnalogInputs(refnum, "Dev1/in0:4"); }

    // Reaches the attribute of a single channel past the accessors. T has to be the type it is
    // held with and the channel has to exist, as the result of the cast is dereferenced unchecked.
    template <class T>
    nVDMEL200::tAttributeOf<T>& channelAttribute(const std::string& channel, uint32_t id)
    {
        return *nVDORB100::classCast<nVDMEL200::tAttributeOf<T>>(korvo::findChannelAttribute(task, channel, id));
    }

    // The channel names last accepted by an accessor. They show how far a refused call got.
    std::string activeChannels() const { return toUtf8(std::u16string(task->activeChannels.view())); }

    // Takes the value by reference, so it cannot pass a null pointer. Tests of a missing value
    // call the accessor itself.
    int32_t getF64(const std::string& channels, uint32_t id, double& value)
    {
        const HostText text(channels);
        return getChannelF64AP(task, text.variable(), tAttributeID{id}, &value, error.variable());
    }
    int32_t setF64(const std::string& channels, uint32_t id, double value)
    {
        const HostText text(channels);
        return setChannelF64AP(task, text.variable(), tAttributeID{id}, &value, error.variable());
    }

    // An empty text selects all channels of the task.
    const HostText all{""};
};

TEST_F(ChannelAccessors, SetGetAndResetEachValueTypeOfTheNamedChannels)
{
    // Two of the five channels, so that in0 can serve as the neighbour that must stay as it is.
    const HostText two("Dev1/in1:2");
    const auto* channels = two.variable();
    const tAttributeID id{kMinimum};

    const double wanted = 2.5;
    EXPECT_EQ(setChannelF64AP(task, channels, id, &wanted, error.variable()), 0);
    double value = 0;
    EXPECT_EQ(getChannelF64AP(task, channels, id, &value, error.variable()), 0);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(channelAttribute<double>("Dev1/in0", kMinimum).actualValue, -10);
    // The far end of the range has to be marked as well, not just the first channel named.
    EXPECT_EQ(channelAttribute<double>("Dev1/in2", kMinimum).state, nVDMEL200::tValueState::kSetByUser);
    EXPECT_EQ(activeChannels(), "Dev1/in1:2");
    EXPECT_EQ(resetChannelF64AP(task, channels, id, error.variable()), 0);
    EXPECT_EQ(getChannelF64AP(task, channels, id, &value, error.variable()), 0);
    EXPECT_EQ(value, -10);

    // True without its lowest bit being set, so a conversion that merely masked that bit would
    // store 0.
    const HostBoolean on = 0x80;
    HostBoolean isOn = 0;
    EXPECT_EQ(setChannelBoolAP(task, channels, tAttributeID{kInvert}, &on, error.variable()), 0);
    EXPECT_EQ(channelAttribute<uint32_t>("Dev1/in1", kInvert).actualValue, 1);
    // Both channels get the 2, as a change to only one of them would make them disagree. The
    // framework's 2 has to come out as the host's 1.
    channelAttribute<uint32_t>("Dev1/in1", kInvert).actualValue = 2;
    channelAttribute<uint32_t>("Dev1/in2", kInvert).actualValue = 2;
    EXPECT_EQ(getChannelBoolAP(task, channels, tAttributeID{kInvert}, &isOn, error.variable()), 0);
    EXPECT_EQ(isOn, 1);

    const HostNumbers<double> coefficients({1, 2, 3});
    HostNumbers<double> read;
    EXPECT_EQ(
        setChannelF64VtrAP(task, channels, tAttributeID{kCoefficients}, coefficients.variable(), error.variable()), 0);
    EXPECT_EQ(getChannelF64VtrAP(task, channels, tAttributeID{kCoefficients}, read.variable(), error.variable()), 0);
    EXPECT_EQ(read.values(), (std::vector<double>{1, 2, 3}));

    const HostText description("  a channel ");
    HostText readText("old");
    EXPECT_EQ(setChannelWstringAP(task, channels, tAttributeID{kDescription}, description.variable(), error.variable()),
              0);
    EXPECT_EQ(getChannelWstringAP(task, channels, tAttributeID{kDescription}, readText.variable(), error.variable()),
              0);
    EXPECT_EQ(readText.text(), "a channel");

    int32_t usage = 0;
    const int32_t current = 10134;
    // kUsage is held in an observable class, which these accessors are made for; the plain ones
    // serve the other attributes of this test.
    EXPECT_EQ(setChannelI32EnumObservableAP(task, channels, tAttributeID{kUsage}, &current, error.variable()), 0);
    EXPECT_EQ(getChannelI32EnumObservableAP(task, channels, tAttributeID{kUsage}, &usage, error.variable()), 0);
    EXPECT_EQ(usage, 10134);
    EXPECT_EQ(getChannelUnitsAP(task, channels, tAttributeID{0x1094}, &usage, error.variable()), 0);
    EXPECT_EQ(usage, 10348);
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ChannelAccessors, ListsComeOutAsOneTextOrAsAnArray)
{
    const tAttributeID id{kTerminals};
    // All five channels get the same list, because the getters below read all of them and deliver
    // nothing if the lists differ.
    for (const char* channel : {"Dev1/in0", "Dev1/in1", "Dev1/in2", "Dev1/in3", "Dev1/in4"}) {
        auto& names = nVDORB100::classCast<nVDMEL200::tAttributeOf<tVector<tWideString>>>(
                          korvo::findChannelAttribute(task, channel, id))
                          ->actualValue;
        EXPECT_TRUE(names.push_back(tWideString(u"PFI0")) && names.push_back(tWideString(u"pfi1")));
    }
    HostText joined;
    // The list comes out joined by a comma and a blank, and "pfi1" keeps its lower case. The next
    // getter delivers the same list element by element.
    EXPECT_EQ(getChannelTerminalVtrAP(task, all.variable(), id, joined.variable(), error.variable()), 0);
    EXPECT_EQ(joined.text(), "PFI0, pfi1");
    HostTexts texts({"old"});
    EXPECT_EQ(getChannelWstringVtrAP(task, all.variable(), id, texts.variable(), error.variable()), 0);
    EXPECT_EQ(texts.texts(), (std::vector<std::string>{"PFI0", "pfi1"}));

    // One number in in0 against empty lists in the other four is already a disagreement.
    channelAttribute<tVector<int32_t>>("Dev1/in0", kModes).actualValue.push_back(7);
    HostNumbers<int32_t> modes({1, 2, 3});
    EXPECT_EQ(getChannelI32EnumVtrAP(task, all.variable(), tAttributeID{kModes}, modes.variable(), error.variable()),
              -200658);
    EXPECT_EQ(modes.sizes(), std::vector{0}) << "emptied, not resized";
    // Numbers read as texts are a type mismatch, and the two names left from the good read above
    // have to go.
    EXPECT_EQ(getChannelWstringVtrAP(task, all.variable(), tAttributeID{kModes}, texts.variable(), error.variable()),
              -89000);
    EXPECT_THAT(texts.texts(), IsEmpty());
}

TEST_F(ChannelAccessors, ThatDisagreeDeliverNothingAndSayHowTheyWereNamed)
{
    // in3 now holds 1, the other four still -10.
    channelAttribute<double>("Dev1/in3", kMinimum).actualValue = 1;
    double value = 5;
    // Both named selections set the 1 of in3 against the -10 of in2, in either order, and give
    // -200657. The same conflict gives -200658 when the text is empty and all channels are meant.
    const std::pair<std::string, int32_t> cases[] = {
        {"", -200658}, {"Dev1/in2:3", -200657}, {"Dev1/in3, Dev1/in2", -200657}};
    for (const auto& [channels, code] : cases) {
        EXPECT_EQ(getF64(channels, kMinimum, value), code) << channels;
        EXPECT_EQ(value, 0);
        EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1DDD"));
    }
    EXPECT_EQ(getF64("Dev1/in3", kMinimum, value), 0);
    EXPECT_EQ(value, 1);

    // A single channel is compared with nothing, so its NaN is delivered. Once two channels are
    // read, NaN in both of them still counts as a difference.
    channelAttribute<double>("Dev1/in3", kMinimum).actualValue = std::nan("");
    EXPECT_EQ(getF64("Dev1/in3", kMinimum, value), 0);
    EXPECT_TRUE(std::isnan(value));
    channelAttribute<double>("Dev1/in4", kMinimum).actualValue = std::nan("");
    EXPECT_EQ(getF64("Dev1/in3:4", kMinimum, value), -200657) << "NaN equals nothing";

    // Texts are compared without regard to case, with ß equal to ss. The first channel's spelling
    // is the one delivered.
    channelAttribute<tWideString>("Dev1/in0", kDescription).actualValue.assign(u"Maß");
    channelAttribute<tWideString>("Dev1/in1", kDescription).actualValue.assign(u"MASS");
    const HostText two("Dev1/in0:1");
    HostText text;
    EXPECT_EQ(getChannelWstringAP(task, two.variable(), tAttributeID{kDescription}, text.variable(), error.variable()),
              0);
    EXPECT_EQ(text.text(), "Maß");
}

TEST_F(ChannelAccessors, ThatTheRetrievalStrategyRefreshesStopAtTheFirstDisagreement)
{
    // Its code stays 0, so it only counts how many channels were refreshed.
    FailingStep retrieval;
    for (const char* channel : {"Dev1/in0", "Dev1/in1", "Dev1/in2"}) {
        channelAttribute<double>(channel, kMinimum).retrievalStrategy = &retrieval;
    }
    channelAttribute<double>("Dev1/in1", kMinimum).actualValue = 3;
    double value = 0;
    EXPECT_EQ(getF64("Dev1/in0:2", kMinimum, value), -200657);
    // in0 and in1 are refreshed and differ, -10 against 3, so the strategy of in2 is not run any
    // more.
    EXPECT_EQ(retrieval.calls, 2);
}

TEST_F(ChannelAccessors, WithoutAnyChannelFindNothingToRead)
{
    // A task without channels has no value to offer, so reading is an error. Setting succeeds, as
    // there is no channel on which it could fail.
    const HostRefnum empty = newTask("Empty");
    double value = 5;
    EXPECT_EQ(getChannelF64AP(taskOf(empty), all.variable(), tAttributeID{kMinimum}, &value, error.variable()),
              -200452);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(error.text(), HasSubstr("Attribute: 0x1DDD"));
    const double wanted = 1;
    EXPECT_EQ(setChannelF64AP(taskOf(empty), all.variable(), tAttributeID{kMinimum}, &wanted, error.variable()), 0);
    KrvDestroyTask(taskOf(empty), nullptr);
}

TEST_F(ChannelAccessors, TryA64BitAttributeWhereThe32BitOneIsMissing)
{
    const HostText first("Dev1/in0");
    const auto* channel = first.variable();
    // References into the task: they show what the accessors wrote and let the loops plant values
    // too large for 32 bits.
    auto& offset = channelAttribute<int64_t>("Dev1/in0", kOffset);
    auto& limit = channelAttribute<uint64_t>("Dev1/in0", kLimit);

    int32_t signedValue = 0;
    // The accepted range is symmetric, as for the capabilities. -2147483648 is refused with -50175
    // and yet delivered unchanged; 1LL << 33 has none of its low 32 bits set and delivers 0.
    const std::pair<int64_t, int32_t> signedCases[] = {
        {-7, 0}, {2147483647, 0}, {-2147483647, 0}, {-2147483648, -50175}, {2147483648, -50175}, {1LL << 33, -50175}};
    for (const auto& [held, code] : signedCases) {
        offset.actualValue = held;
        EXPECT_EQ(getChannelI32AP(task, channel, tAttributeID{kOffset}, &signedValue, error.variable()), code) << held;
        EXPECT_EQ(signedValue, static_cast<int32_t>(held));
    }
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));

    uint32_t unsignedValue = 0;
    // The last value that fits, and the first two that do not: 4294967296 delivers 0 and
    // 4294967297 delivers 1, both with -50175.
    const std::pair<uint64_t, int32_t> unsignedCases[] = {{4294967295, 0}, {4294967296, -50175}, {4294967297, -50175}};
    for (const auto& [held, code] : unsignedCases) {
        limit.actualValue = held;
        EXPECT_EQ(getChannelU32AP(task, channel, tAttributeID{kLimit}, &unsignedValue, error.variable()), code);
        EXPECT_EQ(unsignedValue, static_cast<uint32_t>(held));
    }
    EXPECT_THAT(error.text(), Not(HasSubstr("Source:"))) << "the code alone";

    const int32_t minusOne = -1;
    const uint32_t largest = 4294967295;
    EXPECT_EQ(setChannelI32AP(task, channel, tAttributeID{kOffset}, &minusOne, error.variable()), 0);
    EXPECT_EQ(setChannelU32AP(task, channel, tAttributeID{kLimit}, &largest, error.variable()), 0);
    // Each number was widened by its own type: -1 stayed -1, and 4294967295 was not mistaken for
    // it.
    EXPECT_EQ(offset.desiredValue, -1);
    EXPECT_EQ(limit.desiredValue, 4294967295);
    EXPECT_EQ(resetChannelI32AP(task, channel, tAttributeID{kOffset}, error.variable()), 0);
    EXPECT_EQ(resetChannelU32AP(task, channel, tAttributeID{kLimit}, error.variable()), 0);
    EXPECT_EQ(offset.actualValue, -7);
    // The resets reach the 64-bit attributes too. This one returns to 4294967296, which the U32
    // getter would refuse; a reset delivers no value, so no range stands in its way.
    EXPECT_EQ(limit.actualValue, 1ULL << 32);

    // offset holds -7 again at this point, so the -1 below is what a failed read delivers and not
    // the attribute's value.
    int32_t enumerated = 0;
    EXPECT_EQ(getChannelI32EnumAP(task, channel, tAttributeID{kOffset}, &enumerated, error.variable()), -89000);
    EXPECT_EQ(enumerated, -1) << "no second try";
}

TEST_F(ChannelAccessors, TakeOneTerminalAndRefuseSeveral)
{
    const tAttributeID id{kTerminal};
    const HostText one("Dev1/in0");
    // The order matters: the reads at the end of the test expect what the last row leaves in in0,
    // which is PFI1.
    for (const auto& [text, written] :
         std::vector<std::pair<std::string, std::string>>{{" PFI0 ", "PFI0"}, {"", ""}, {"PFI1", "PFI1"}}) {
        const HostText terminal(text);
        EXPECT_EQ(setChannelTerminalAP(task, one.variable(), id, terminal.variable(), error.variable()), 0);
        EXPECT_EQ(toUtf8(std::u16string(channelAttribute<tWideString>("Dev1/in0", kTerminal).actualValue.view())),
                  written);
    }

    // The comma makes two names of this. The terminal setter counts them and refuses, while the
    // plain text setter further down takes the same text as it is.
    const HostText two("PFI0, PFI2");
    const HostText second("Dev1/in1");
    EXPECT_EQ(setChannelTerminalAP(task, second.variable(), id, two.variable(), error.variable()), -200098);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Attribute: 0x2A6F"), HasSubstr("Number of names: 2"),
                                    HasSubstr("wbgeneratedAttributes")));
    EXPECT_EQ(activeChannels(), "Dev1/in1") << "named before the value was looked at";
    // Still at its default, so the refusal came before the write although the channel had already
    // become active.
    EXPECT_EQ(channelAttribute<tWideString>("Dev1/in1", kTerminal).state, nVDMEL200::tValueState::kDefault);
    EXPECT_EQ(setChannelWstringAP(task, second.variable(), id, two.variable(), error.variable()), 0);

    HostText terminal;
    HostText text;
    EXPECT_EQ(getChannelTerminalAP(task, one.variable(), id, terminal.variable(), error.variable()), 0);
    EXPECT_EQ(getChannelWstringAP(task, one.variable(), id, text.variable(), error.variable()), 0);
    EXPECT_EQ(terminal.text(), "PFI1");
    EXPECT_EQ(text.text(), "PFI1");
}

TEST_F(ChannelAccessors, ThatChangeNothingMarkNothing)
{
    EXPECT_EQ(setF64("Dev1/in0:1", kMinimum, 3), 0);
    // Verifies the task, so that a later change would have to mark it as not verified again.
    // Setting 3 over 3 is no change and must not do so.
    EXPECT_EQ(KrvControl(task, TaskControlMode::kVerify, nullptr), 0);
    watch();
    EXPECT_EQ(setF64("Dev1/in0:1", kMinimum, 3), 0);
    EXPECT_THAT(korvo::journal().take("setAttributeStateNotVerified"), IsEmpty());

    const HostText one("Dev1/in0");
    FailingStep observer;
    auto& usage =
        *nVDORB100::classCast<nVDMEL200::tObservableOf<int32_t>>(korvo::findChannelAttribute(task, "Dev1/in0", kUsage));
    usage.observer = &observer;
    // The value that is already held, so that a call of the observer can only come from the set
    // and not from a change.
    const int32_t held = usage.actualValue;
    EXPECT_EQ(setChannelI32EnumObservableAP(task, one.variable(), tAttributeID{kUsage}, &held, error.variable()), 0);
    EXPECT_EQ(observer.calls, 1) << "told even of a value that is held already";
    EXPECT_EQ(setF64("Dev1/in0", kMaximum, 10), 0);
    EXPECT_EQ(observer.calls, 1) << "the plain class serves the plain accessor";

    // Fails because of the type and comes before watch(), which keeps its calls out of the count
    // taken below.
    EXPECT_EQ(resetChannelF64AP(task, one.variable(), tAttributeID{kThreshold}, error.variable()), -89000);
    watch();
    EXPECT_EQ(resetChannelU32AP(task, one.variable(), tAttributeID{kThreshold}, error.variable()), 0);
    EXPECT_THAT(korvo::journal().take("setAttributeStateNotVerified"), SizeIs(1)) << "a reset always changes";
}

TEST_F(ChannelAccessors, ThatFailKeepWhatChangedBeforeAndNameTheChannel)
{
    FailingStep commit;
    // Only in2 will fail, the third of five, so there are channels both before and after the
    // failure.
    commit.code = -201;
    channelAttribute<double>("Dev1/in2", kMinimum).committalStrategy = &commit;
    watch();
    EXPECT_EQ(setF64("", kMinimum, 4), -201);

    std::vector<double> values;
    for (const char* channel : {"Dev1/in0", "Dev1/in1", "Dev1/in2", "Dev1/in3", "Dev1/in4"}) {
        values.push_back(channelAttribute<double>(channel, kMinimum).desiredValue);
    }
    // in0 and in1 keep their new 4, in2 was taken back to -10, and in3 and in4 were not reached.
    EXPECT_EQ(values, (std::vector<double>{4, 4, -10, -10, -10}));
    EXPECT_EQ(channelAttribute<double>("Dev1/in2", kMinimum).state, nVDMEL200::tValueState::kDefault);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Context: Dev1/in2"), HasSubstr("Name: 0x1500")));
    // 7645 is kMinimum, and the 2 at the end is the position of in2, counted from 0. It is the
    // failed channel whose name the report gives as its context.
    EXPECT_THAT(korvo::journal().take(),
                AllOf(Contains("setAttributeStateNotVerified()"),
                      Contains(StartsWith("getChannelAttributeErrorContext(locked task, 7645, [], 2)")),
                      Contains("endAttributeTransaction(5, 7645, 0)")));

    // A reset whose commit fails is not taken back, and its error names no channel.
    EXPECT_EQ(resetChannelF64AP(task, all.variable(), tAttributeID{kMinimum}, error.variable()), -201);
    // in0 is back at its default although the reset as a whole is reported as failed.
    EXPECT_EQ(channelAttribute<double>("Dev1/in0", kMinimum).desiredValue, -10);
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Name: 0x1500"), Not(HasSubstr("Context:"))));
    EXPECT_THAT(korvo::journal().take(), AllOf(Not(Contains(StartsWith("getChannelAttributeErrorContext"))),
                                               Contains("endAttributeTransaction(5, 7645, 0)")));
}

TEST_F(ChannelAccessors, AreBlockedWhileTheTaskRuns)
{
    EXPECT_EQ(KrvControl(task, TaskControlMode::kStart, nullptr), 0);
    EXPECT_EQ(setF64("Dev1/in1", kMinimum, 4), -200557);
    // The report names the channel as well as the attribute, so a caller who named several can
    // tell which one was refused.
    EXPECT_THAT(error.text(), AllOf(HasSubstr("Attribute: 0x1DDD"), HasSubstr("Context: Dev1/in1")));
    EXPECT_EQ(KrvControl(task, TaskControlMode::kStop, nullptr), 0);
}

TEST_F(ChannelAccessors, RefuseAMissingValueAndNameNoChannelsForIt)
{
    const HostText one("Dev1/in0");
    // This read makes in1 the active channel, which the refused call for in0 must leave so. The
    // value goes into a temporary that lives to the end of the statement.
    EXPECT_EQ(getF64("Dev1/in1", kMinimum, *std::make_unique<double>()), 0);
    watch();
    EXPECT_EQ(getChannelF64AP(task, one.variable(), tAttributeID{kMinimum}, nullptr, error.variable()), -200604);
    EXPECT_THAT(error.text(), HasSubstr("wbgeneratedAttributes"));
    EXPECT_EQ(activeChannels(), "Dev1/in1");
    EXPECT_THAT(tracedCall(), StartsWith(tracedOnTask("getChannelF64AP") +
                                         R"(, activeProperty:110="Dev1/in0", attributeID:100=7645) -> )"
                                         R"((extendedErrorInfoForPeek:110="Error -200604: )"));
    EXPECT_THAT(korvo::journal().take("getChannel"), IsEmpty());

    EXPECT_EQ(setChannelWstringAP(task, one.variable(), tAttributeID{kDescription}, nullptr, nullptr), -200604);
    // A missing array of texts gives -50352, where the missing values above give -200604.
    EXPECT_EQ(getChannelWstringVtrAP(task, one.variable(), tAttributeID{kTerminals}, nullptr, nullptr), -50352);

    double value = 1;
    const HostText none(nullptr);
    // A null pointer and a null string both count as an empty text and so select all channels. The
    // read succeeds because all five still agree on -10.
    for (const HostStringInput* absent : {static_cast<const HostStringInput*>(nullptr), none.variable()}) {
        EXPECT_EQ(getChannelF64AP(task, absent, tAttributeID{kMinimum}, &value, error.variable()), 0);
        EXPECT_EQ(activeChannels(), "");
    }
}

TEST_F(ChannelAccessors, TraceTheirValues)
{
    const HostText one("Dev1/in0");
    const auto* channel = one.variable();
    watch();

    const double minimum = 1.5;
    EXPECT_EQ(setChannelF64AP(task, channel, tAttributeID{kMinimum}, &minimum, error.variable()), 0);
    const std::string onChannel = R"(, activeProperty:110="Dev1/in0", attributeID:)";
    EXPECT_EQ(tracedCall(),
              tracedOnTask("setChannelF64AP") + onChannel + "99=7645, *paramValue:19=1.5)" + kTracedSuccess);

    // Ten elements, of which the trace writes eight after the true size.
    HostNumbers<double> coefficients(std::vector<double>(10, 0.5));
    EXPECT_EQ(setChannelF64VtrAP(task, channel, tAttributeID{kCoefficients}, coefficients.variable(), error.variable()),
              0);
    EXPECT_EQ(tracedCall(), tracedOnTask("setChannelF64VtrAP") + onChannel +
                                "99=10861, paramValue.size:3=10, paramValue:20=[0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, "
                                "0.5])" +
                                kTracedSuccess);

    // Only in0 is read here, so the empty lists of the other channels do not matter.
    channelAttribute<tVector<int32_t>>("Dev1/in0", kModes).actualValue.push_back(7);
    HostNumbers<int32_t> modes;
    EXPECT_EQ(getChannelI32EnumVtrAP(task, channel, tAttributeID{kModes}, modes.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), tracedOnTask("getChannelI32EnumVtrAP") + onChannel +
                                "100=10862) -> (paramValue:102=[7], paramValue.size:3=1, "
                                R"(extendedErrorInfoForPeek:110="") = 0)");

    auto& names = channelAttribute<tVector<tWideString>>("Dev1/in0", kTerminals).actualValue;
    // Six names, one more than the trace lists; the size entry says 6 all the same.
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"f"}) {
        names.push_back(tWideString(name));
    }
    HostTexts texts;
    EXPECT_EQ(getChannelWstringVtrAP(task, channel, tAttributeID{kTerminals}, texts.variable(), error.variable()), 0);
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (paramValue.size:3=6, paramValue[0]:110="a", paramValue[1]:110="b", )"
                                        R"(paramValue[2]:110="c", paramValue[3]:110="d", paramValue[4]:110="e", )"
                                        R"(extendedErrorInfoForPeek:110="") = 0)"));

    uint32_t physical = 0;
    // The attribute fits neither the 32-bit nor the 64-bit type, so the second try ends in -89000
    // as well. The failed read is traced with 0 as its value.
    EXPECT_EQ(getChannelU32AP(task, channel, tAttributeID{kPhysicalName}, &physical, error.variable()), -89000);
    EXPECT_THAT(tracedCall(), HasSubstr(R"(100=6389) -> (*paramValue:1=0, extendedErrorInfoForPeek:110="Error)"));
}

TEST_F(ChannelAccessors, PassOnAWarningWithoutAText)
{
    // A positive code is a warning. The getter still delivers the -10, hands the 7 on and leaves
    // the error text alone.
    korvo::journal().script("getChannelAttributeList", 7);
    double value = 0;
    EXPECT_EQ(getF64("Dev1/in0", kMinimum, value), 7);
    EXPECT_EQ(value, -10);
    EXPECT_EQ(error.text(), "old");
}

TEST_F(ChannelAccessors, RefuseATaskThatIsGone)
{
    // From here on task points to a task that is destroyed. The getter has to refuse it and still
    // clear the caller's 3 to 0.
    KrvDestroyTask(task, nullptr);
    double value = 3;
    EXPECT_EQ(getF64("Dev1/in0", kMinimum, value), -200604);
    EXPECT_EQ(value, 0);
}

} // namespace
} // namespace nTest
