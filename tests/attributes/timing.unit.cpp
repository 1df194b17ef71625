#include "attributes/genericAttributes/timing.h"
#include "attributes/doubles.h"

#include <cmath>

namespace nTest {
namespace {

constexpr tAttributeID kID{0x1234};
using F64 = tAttributeOf<double>;

class TimingAttributes : public LibraryTest {
protected:
    void answerWith(std::vector<iAttribute*> attributes)
    {
        korvo::setTimingAttributes(&task, kID, std::move(attributes));
        korvo::journal().start();
        clearStatus(status);
    }

    static size_t changesMarked() { return korvo::journal().take("setAttributeStateNotVerified").size(); }

    tTask& task = *newFrameworkTask("T");
    const tList<tWideString> names = textsOf({u"Dev1"});
    TestAttribute<F64> first{1}, second{1}, third{1};
    tStatus2 status;
    double value = -1;
};

TEST_F(TimingAttributes, OfTriggersAreReadFromTheTriggerMasters)
{
    int members = 0;
    for (uint32_t id = 0; id < 0x20000; ++id) {
        members += isTriggerAttribute(tAttributeID{id});
    }
    EXPECT_EQ(members, 228);

    for (const auto& [id, masters] : {std::pair(0x584U, "Trigger"),
                                      {0x1393, "Trigger"},
                                      {0x1394, "Clock"},
                                      {0x314A, "Trigger"},
                                      {0x314B, "Clock"},
                                      {0x80001393, "Clock"}}) {
        answerWith({});
        getTimingAttributeF64(task, names, tAttributeID{id}, &value, status);
        EXPECT_THAT(
            korvo::journal().take(),
            ElementsAre("verifyAttributes(task)",
                        "get"s + masters + "MasterTimingAttributePtrList(task, [\"Dev1\"], " + describe(id) + ")"));
    }
}

TEST_F(TimingAttributes, MustAgree)
{
    Step retrieval;
    first.retrievalStrategy = second.retrievalStrategy = third.retrievalStrategy = &retrieval;
    answerWith({&first, &second, &third});
    second.actualValue = 2;
    getTimingAttributeF64(task, names, kID, &value, status);
    EXPECT_THAT(reportOf(status),
                AllOf(StartsWith("Error -200708"), HasSubstr("0x1234"), HasSubstr("genericAttributes")));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(retrieval.calls, 2);

    clearStatus(status).setCode(5);
    getTimingAttributeDesired<F64>(task, names, kID, &value, status);
    EXPECT_EQ(std::tuple(value, status.getCode(), retrieval.calls), std::tuple(1, 5, 2));

    first.actualValue = std::nan("");
    answerWith({&first});
    getTimingAttributeF64(task, names, kID, &value, status);
    EXPECT_TRUE(std::isnan(value));
}

TEST_F(TimingAttributes, ThatAreMissingOrOfAnotherClassAreNotRead)
{
    TestAttribute<tAttributeOf<int32_t>> whole;
    const std::pair<std::vector<iAttribute*>, std::string> cases[] = {
        {{}, "-200452: The object has no such attribute.\nAttribute: 0x1234"},
        {{&whole}, "-89000"},
        {{&first, nullptr}, "-89000"}};
    for (const auto& [attributes, report] : cases) {
        answerWith(attributes);
        getTimingAttributeF64(task, names, kID, &value, status);
        EXPECT_THAT(reportOf(status), HasSubstr(report));
        EXPECT_EQ(value, -1);
    }
}

TEST_F(TimingAttributes, ThatCannotBeCopiedAreNotReadAsEmpty)
{
    using Texts = tAttributeOf<tVector<tWideString>>;
    TestAttribute<Texts> lower(textsOf({u"a", u"b"}));
    TestAttribute<Texts> upper(textsOf({u"A", u"B"}));
    tVector<tWideString> texts = textsOf({u"old"});
    answerWith({&lower, &upper});
    failEachAllocation(
        korvo::allocations(), [&] { getTimingAttribute<Texts>(task, names, kID, &texts, clearStatus(status)); },
        [&] { EXPECT_EQ(describe(status.getCode()) + describe(texts), R"(-50352["old"])"); });
    EXPECT_EQ(describe(texts), R"(["a", "b"])");
}

TEST_F(TimingAttributes, AreSetOneByOneUntilOneFails)
{
    Step commit;
    commit.code = -1;
    second.committalStrategy = &commit;
    answerWith({&first, &second, &third});
    setTimingAttributeF64(task, names, kID, 7, status);
    EXPECT_EQ(status.getCode(), -1);
    EXPECT_EQ(fieldsOf(first) + ", " + fieldsOf(second) + ", " + fieldsOf(third), "1 0 7 7, 0 9 1 1, 0 9 1 1");
    EXPECT_EQ(changesMarked(), 1U);

    // The user's own value again is no change, and no error even while changes are blocked.
    first.validator.blocks = true;
    answerWith({&first});
    setTimingAttributeF64(task, names, kID, 7, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(changesMarked(), 0U);
}

TEST_F(TimingAttributes, CountAResetAsAChangeUnlessItsCommitSaysOtherwise)
{
    Step commit;
    commit.answer = 0;
    second.committalStrategy = &commit;
    second.actualValue = 7;
    answerWith({&first, &second, &third});
    resetTimingAttribute<F64>(task, names, kID, status);
    EXPECT_EQ(fieldsOf(second), "0 0 1 1");
    EXPECT_EQ(changesMarked(), 2U);
}

TEST_F(TimingAttributes, OfTimesAgreeOnlyInBothWords)
{
    using Time = tAttributeOf<tSSTimeAbsolute>;
    TestAttribute<Time> early({1, 5}), late({2, 5});
    tSSTimeAbsolute time{9, 9};
    answerWith({&early, &late});
    getTimingAttributeTime(task, names, kID, &time, status);
    EXPECT_EQ(std::tuple(status.getCode(), time), std::tuple(-200708, tSSTimeAbsolute{9, 9}));

    setTimingAttributeTime(task, names, kID, {3, 7}, clearStatus(status));
    getTimingAttributeTime(task, names, kID, &time, status);
    EXPECT_EQ(std::tuple(status.getCode(), time), std::tuple(0, tSSTimeAbsolute{3, 7}));
    resetTimingAttributeTime(task, names, kID, status);
    EXPECT_EQ(std::tuple(early.actualValue, late.actualValue, early.state),
              std::tuple(tSSTimeAbsolute{1, 5}, tSSTimeAbsolute{2, 5}, tValueState::kDefault));
    EXPECT_EQ(changesMarked(), 4U);
}

TEST_F(TimingAttributes, AskedForAsObservableMayBePlainOnlyToTheSetter)
{
    using Observed = tObservableOf<double>;
    Step observer;
    TestAttribute<Observed> observed(1);
    observed.observer = &observer;

    answerWith({&observed, &first});
    setTimingAttribute<Observed>(task, names, kID, 7, status);
    EXPECT_EQ(std::tuple(status.getCode(), observer.calls, first.actualValue, changesMarked()), std::tuple(0, 1, 7, 2));

    getTimingAttribute<Observed>(task, names, kID, &value, status);
    EXPECT_EQ(status.getCode(), -89000);
    resetTimingAttribute<Observed>(task, names, kID, clearStatus(status));
    EXPECT_EQ(std::tuple(status.getCode(), observed.actualValue, first.actualValue), std::tuple(-89000, 1, 7));
}

} // namespace
} // namespace nTest
