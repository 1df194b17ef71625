/*
 * Tests the functions that set, reset, commit, compare and cast attribute values, below the level
 * of a task. A new value goes through a coercer that adds 1, and then, depending on the function,
 * through an observer and a commit, which can be told to fail; the tests check what is left of the
 * change. fieldsOf sums up an attribute as text, with the state first and the desired and actual
 * values last, so "1 0 7 8" means that 7 was asked for and 8 is in force.
 */
#include "attributes/doubles.h"
#include "frame/status/report.h"

#include <cmath>

namespace nTest {
namespace {

/// Adds 1 to a value, or fails.
struct Coercer final : nVDMEL200::iCoercer<int32_t> {
    // A wrong ID or context adds 100 instead, which shows in the actual value: 5 would give 105
    // and not 6. The value is altered even when the code is a failure, so the caller must not
    // store it before looking at the status.
    void coerce(int32_t& value, tAttributeID id, void* context, tStatus2& status) override
    {
        value += id == 0x1234 && context == this ? 1 : 100;
        setStatus(status, code);
    }

    int32_t code = 0;
};

class AttributeValues : public LibraryTest {
protected:
    // The coercer is also its own context, which coerce compares with this.
    AttributeValues() { attribute.coercionContext = attribute.coercer = &coercer; }

    TestAttribute<tObservableOf<int32_t>> attribute{5};
    Coercer coercer;
    Step commit;
    Step observer;
    tStatus2 status;
};

TEST_F(AttributeValues, ChangeWhenTheValueOrItsStateDoes)
{
    // Setting 5 over a default of 5 is a change, because the state goes from 0 to 1.
    EXPECT_TRUE(setAttributeValue(attribute, 5, status));
    EXPECT_EQ(fieldsOf(attribute), "1 0 5 6");
    EXPECT_FALSE(setAttributeValue(attribute, 5, status));
    EXPECT_TRUE(setAttributeValue(attribute, 5, status, tValueState::kDerived));

    coercer.code = -1;
    EXPECT_FALSE(setAttributeValue(attribute, 7, status));
    // The status still holds the failure of the set. Once it is cleared below, the reset goes
    // through although the coercer would still fail.
    EXPECT_FALSE(resetAttributeValue(attribute, status));
    EXPECT_EQ(fieldsOf(attribute), "2 0 5 6");

    attribute.validator.blocks = true;
    EXPECT_TRUE(resetAttributeValue(attribute, clearStatus(status)));
    // A reset returns true even when the default is already in force.
    EXPECT_TRUE(resetAttributeValue(attribute, status));
    EXPECT_EQ(fieldsOf(attribute), "0 0 5 5");
}

TEST_F(AttributeValues, AreEqualByTheirKind)
{
    EXPECT_FALSE(isSameValue(std::nan(""), std::nan("")));
    EXPECT_TRUE(isSameValue(0.0, -0.0));
    EXPECT_FALSE(isSameValue(tSSTimeAbsolute{1, 2}, tSSTimeAbsolute{0, 2}));
    // Case is ignored and ß equals SS, so texts of different lengths can be the same. The number
    // of texts still counts, even if the extra one is empty.
    EXPECT_TRUE(isSameValue(textsOf({u"Maß", u""}), textsOf({u"MASS", u""})));
    EXPECT_FALSE(isSameValue(textsOf({u"a", u""}), textsOf({u"a"})));

    TestAttribute<tAttributeOf<tWideString>> text;
    EXPECT_TRUE(setAttributeValue(text, tWideString(u"First"), status));
    // A text that differs only in case is no change, so the spelling stored first stays.
    EXPECT_FALSE(setAttributeValue(text, tWideString(u"FIRST"), status));
    EXPECT_EQ(fieldsOf(text), R"(1 0 "First" "First")");
}

TEST_F(AttributeValues, ThatAreBlockedChangeOnlyThroughACommit)
{
    attribute.validator.blocks = true;
    EXPECT_FALSE(setAttributeValueCommitted(attribute, 7, status));
    EXPECT_THAT(reportOf(status), AllOf(StartsWith("Error -200557"), HasSubstr("Attribute: 0x1234")));
    EXPECT_EQ(fieldsOf(attribute), "0 9 5 5");

    // The validator still blocks, but with a commit strategy the same call now succeeds.
    attribute.committalStrategy = &commit;
    EXPECT_TRUE(setAttributeValueCommitted(attribute, 7, clearStatus(status)));
    EXPECT_EQ(fieldsOf(attribute), "1 0 7 8");
}

TEST_F(AttributeValues, AreTakenBackWhenTheirCommitFails)
{
    attribute.committalStrategy = &commit;
    commit.code = -1;
    EXPECT_FALSE(setAttributeValueCommitted(attribute, 7, status));
    EXPECT_EQ(fieldsOf(attribute), "0 9 5 5");

    commit.code = 0;
    commit.answer = 0;
    // An answer of 0 makes the function return false although the commit reports no error code.
    EXPECT_FALSE(setAttributeValueCommitted(attribute, 7, clearStatus(status)));
    commit.answer = 2;
    EXPECT_TRUE(setAttributeValueUnlessHeld(attribute, 7, status)) << "the commit answers even for an unchanged value";
}

TEST_F(AttributeValues, AreTakenBackByTheirObserverButNotByTheCommitAfterIt)
{
    attribute.observer = &observer;
    attribute.committalStrategy = &commit;
    observer.inspect = [&](const iAttribute& before) {
        const auto& copy = *nVDORB100::classCast<const tObservableOf<int32_t>>(&before);
        // The observer runs when the new value is already in place. It gets the old one as a copy,
        // which comes without the coercer.
        EXPECT_EQ(fieldsOf(copy) + ", " + fieldsOf(attribute), "0 9 5 5, 1 0 7 8");
        EXPECT_EQ(copy.coercer, nullptr);
    };
    observer.code = -1;
    EXPECT_FALSE(setAttributeValueObservable(attribute, 7, status));
    EXPECT_EQ(fieldsOf(attribute), "0 9 5 5");

    observer.code = 0;
    commit.code = -2;
    setAttributeValueObservable(attribute, 7, clearStatus(status));
    EXPECT_EQ(status.getCode(), -2);
    // The observer has accepted by then, so the failed commit leaves the new value in force,
    // unlike in setAttributeValueCommitted.
    EXPECT_EQ(fieldsOf(attribute), "1 0 7 8");

    observer = {};
    attribute.committalStrategy = nullptr;
    // Returns false because 7 is already held, yet the observer is called. The reset brings its
    // count to 2.
    EXPECT_FALSE(setAttributeValueObservable(attribute, 7, clearStatus(status)));
    EXPECT_TRUE(resetAttributeValueObservable(attribute, status));
    EXPECT_EQ(observer.calls, 2);
    EXPECT_EQ(fieldsOf(attribute), "0 0 5 5");
}

TEST_F(AttributeValues, AreNeverLeftHalfWrittenByALackOfMemory)
{
    using Attribute = TestAttribute<tObservableOf<tVector<tWideString>>>;
    const tVector<tWideString> value = textsOf({u"new", u"texts"});
    const std::function<void(Attribute&)> changes[] = {
        [&](Attribute& texts) { setAttributeValueCommitted(texts, value, status); },
        [&](Attribute& texts) { setAttributeValueObservable(texts, value, status); },
        [&](Attribute& texts) { resetAttributeValueObservable(texts, status); },
    };
    for (const auto& change : changes) {
        Attribute texts(textsOf({u"old"}));
        texts.committalStrategy = &commit;
        failEachAllocation(
            korvo::allocations(), [&] { change(texts); },
            [&] {
                EXPECT_THAT(reportOf(status), AllOf(StartsWith("Error -50352"), HasSubstr("tAttribute")));
                EXPECT_EQ(fieldsOf(texts), R"(0 9 ["old"] ["old"])");
                // A failure left in the status would stop the next attempt before it reached an
                // allocation.
                clearStatus(status);
            });
        // The flag has gone from 9 to 0, so the change went through once no allocation failed.
        EXPECT_EQ(texts.flag, 0U);
    }
}

TEST_F(AttributeValues, AreCastByValueTypeAndStrategy)
{
    using namespace nVDMEL200;
    TestAttribute<tAttribute<tWideString, tScaleNameAttributeSerializationStrategy>> scale;
    EXPECT_EQ(castToAttribute<tAttributeOf<int32_t>>(&attribute, status), &attribute);

    // The scale attribute also holds a tWideString, but its other serialization strategy makes it
    // a different type.
    for (iAttribute* other : std::initializer_list<iAttribute*>{&attribute, &scale, nullptr}) {
        // The cast has to replace a code that is already there with its own.
        clearStatus(status).setCode(5);
        EXPECT_EQ(castToAttribute<tAttributeOf<tWideString>>(other, status), nullptr);
        EXPECT_EQ(std::pair(status.getCode(), status.getLine()), std::pair(-89000, 0U));
    }
}

struct OlderDescription final : nVDMSTS100::tGenericStatusDescription {
    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override
    {
        return nVDORB100::castAmong<tGenericStatusDescription>(this, id);
    }
    const nVDORB100::tClass* getClass(tStatus2& /*status*/) const override { return nullptr; }
    tObject* clone(tStatus2& /*status*/) const override { return nullptr; }
    const tVector<tUsageAndDataType>& getUsageAndDataTypeVector() const override { return entries; }
    void set(uint32_t usageType, const tWideString& text) override
    {
        // The usage type is recorded with the text, so a later call can see that a context is
        // already present.
        entries.push_back({usageType, 0});
        texts += describe(usageType) + toUtf8(text);
    }

    tVector<tUsageAndDataType> entries;
    std::string texts;
};

TEST_F(AttributeValues, KeepTheFirstContextOfTheirFailure)
{
    setStatusWithPropertyID(tAttributeID{0x1234}, -1, status);
    OlderDescription older;
    // An entry under another usage type must not pass for a context.
    older.entries.push_back({43, 0});
    for (const char16_t* context : {u"first", u"second"}) {
        addContextToStatusDescription(*status.getDescription(), tWideString(context));
        addContextToStatusDescription(older, tWideString(context));
    }
    EXPECT_THAT(reportOf(status), HasSubstr("\nAttribute: 0x1234\nContext: first\nSource"));
    // The context goes in under usage type 0. Had the second one been added, the text would go on
    // with "0second".
    EXPECT_EQ(older.texts, "0first");
}

} // namespace
} // namespace nTest
