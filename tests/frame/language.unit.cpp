#include "frame/language/tLocalizedStringResourceCallback.h"
#include "frame/language/tStatusWatcher.h"
#include "support/fixture.h"

#include <korvo/taskCreation.h>

namespace nTest {
namespace {

class ErrorText : public LibraryTest {
protected:
    ErrorText() { status.setCode(-200092); }

    std::string report(tTask* task, HostStringInput name)
    {
        reportStatusToHost(status, task, name, text.variable());
        return text.text();
    }

    tStatus2 status;
    HostText text{"old"};
    const std::string explanation = "Error -200092: The task has nothing to read.";
};

TEST_F(ErrorText, NamesTheTaskOrElseTheGivenName)
{
    tTask* task = newFrameworkTask("Prüfstand");
    EXPECT_EQ(report(task, "other"_h), explanation + "\nTask: Prüfstand");
    EXPECT_EQ(report(nullptr, "other\0"_h), explanation + "\nTask: other");
    EXPECT_EQ(report(nullptr, ""_h), explanation + "\nTask: ");
    EXPECT_EQ(report(nullptr, nullptr), explanation);

    tStatus2 destroyed;
    KAPIDestroyTask(task, nullptr, destroyed);
    text.handle[0]->count = 0;
    EXPECT_EQ(report(task, nullptr), explanation);
}

TEST_F(ErrorText, IsInWirebenchsLanguage)
{
    host().setLanguage("Japanese");
    EXPECT_THAT(report(nullptr, nullptr), StartsWith("エラー -200092"));
}

TEST_F(ErrorText, IsWholeOrNotWrittenAtAll)
{
    const HostText name("name");
    for (nStandIn::tAllocations* allocations : {&korvo::allocations(), &host().allocations()}) {
        failEachAllocation(
            *allocations, [&] { report(nullptr, name); },
            [&] { EXPECT_THAT(text.text(), AnyOf("old", explanation + "\nTask: name")); });
    }
    EXPECT_EQ(status.getCode(), -200092);
}

class LocalizedStrings : public LibraryTest {
protected:
    static std::pair<std::string, int32_t> ask(uint32_t id)
    {
        tLocalizedStringResourceCallback callback;
        tWideString text(u"old");
        tStatus2 status;
        callback.getLocalizedString(id, text, status);
        return {toUtf8(text), status.getCode()};
    }
};

TEST_F(LocalizedStrings, ComeFromThePackOfWirebenchsLanguage)
{
    host().setLanguage("French");
    for (const auto& [id, resource] : {std::pair(1, 81), {2, 80}, {3, 82}, {7, 86}, {10, 89}}) {
        EXPECT_EQ(ask(id), std::pair("French 5." + describe(resource), 0));
    }
}

TEST_F(LocalizedStrings, LeaveTheTextAloneWhenThereIsNone)
{
    EXPECT_EQ(ask(0), std::pair("old"s, -50150));
    EXPECT_EQ(ask(11), std::pair("old"s, -50150));
    korvo::journal().script("getString", -1);
    EXPECT_EQ(ask(1), std::pair("old"s, 0));
    korvo::behaviour().hasBrokenStringPacks = true;
    EXPECT_EQ(ask(1), std::pair("old"s, -50004));
}

} // namespace
} // namespace nTest
