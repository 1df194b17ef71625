#include "support/taskTest.h"

namespace nTest {
namespace {

// The attributes of the system as a whole.
constexpr uint32_t kGlobalChannels = 0x1265;
constexpr uint32_t kScales = 0x1266;
constexpr uint32_t kTasks = 0x1267;
constexpr uint32_t kDevices = 0x193B;
constexpr uint32_t kMajorVersion = 0x1272;
constexpr uint32_t kMinorVersion = 0x1923;
constexpr uint32_t kUpdateVersion = 0x2F22;

tAttributeID id(uint32_t value)
{
    return tAttributeID{value};
}

using TextsGetter = int32_t (*)(void*, tAttributeID, HostStringArrayHandle*, HostStringHandle*);
using NumberGetter = int32_t (*)(void*, tAttributeID, uint32_t*, HostStringHandle*);

/// A store with a saved task, a global channel and two scales.
class SystemAccessors : public LibraryTest {
protected:
    SystemAccessors() { korvo::addToStore("", "14796 Saved\n1 Left;Dev1/in0\n3 Volts\n3 Amps"); }

    HostText error{"old"};
    HostStringHandle* const errorText = error.variable();
};

TEST_F(SystemAccessors, ReadTheListsOfTheConfigurationAndTheDevicesUnderTheirOwnNames)
{
    const struct {
        TextsGetter get;
        uint32_t attribute;
        std::string function, cookie, entry;
        std::vector<std::string> names;
    } cases[] = {
        {get1265, kGlobalChannels, "get1265", "getGlobalChans", "SysGlobalChansValue", {"Left"}},
        {get1266, kScales, "get1266", "getScales", "SysScalesValue", {"Volts", "Amps"}},
        {get1267, kTasks, "get1267", "getTasks", "SysTasksValue", {"Saved"}},
        {get193B, kDevices, "get193B", "getDevNames", "SysDevNamesValue", {"Dev1", "SwDev1"}},
    };
    // The first argument is never read.
    int anything = 0;
    for (void* const first : {static_cast<void*>(nullptr), static_cast<void*>(&anything)}) {
        for (const auto& [get, attribute, function, cookie, entry, names] : cases) {
            SCOPED_TRACE(cookie);
            HostTexts texts({"old", "older"});
            watch();
            EXPECT_EQ(get(first, id(attribute), texts.variable(), errorText), 0);
            EXPECT_EQ(texts.texts(), names);
            EXPECT_THAT(korvo::journal().take("get"), ElementsAre(function + "()"));
            std::string outputs = entry + ".size:3=" + describe(names.size());
            for (size_t i = 0; i < names.size(); ++i) {
                outputs += ", " + entry + "[" + describe(i) + "]:110=\"" + names[i] + '"';
            }
            EXPECT_EQ(tracedCall(), cookie + "(attributeID:100=" + describe(attribute) + ") -> (" + outputs +
                                        R"(, extendedErrorInfoForPeek:110="") = 0)");
        }
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(SystemAccessors, ReadTheFrameworksVersionUnderTheirOwnNames)
{
    const struct {
        NumberGetter get;
        uint32_t attribute;
        std::string function, cookie, entry;
        uint32_t number;
    } cases[] = {
        {get1272, kMajorVersion, "get1272", "getMajorVersion", "*SysVDKRVMajorVersionValue",
         korvo::kFrameworkMajorVersion},
        {get1923, kMinorVersion, "get1923", "getMinorVersion", "*SysVDKRVMinorVersionValue",
         korvo::kFrameworkMinorVersion},
        {get2F22, kUpdateVersion, "get2F22", "getUpdateVersion", "*SysVDKRVUpdateVersionValue",
         korvo::kFrameworkUpdateVersion},
    };
    for (const auto& [get, attribute, function, cookie, entry, number] : cases) {
        SCOPED_TRACE(cookie);
        uint32_t value = 0;
        watch();
        EXPECT_EQ(get(&value, id(attribute), &value, errorText), 0);
        EXPECT_EQ(value, number);
        EXPECT_THAT(korvo::journal().take("get"), ElementsAre(function + "()"));
        EXPECT_EQ(tracedCall(), cookie + "(attributeID:100=" + describe(attribute) + ") -> (" + entry +
                                    ":1=" + describe(number) + R"(, extendedErrorInfoForPeek:110="") = 0)");
    }
}

TEST_F(SystemAccessors, RefuseAnotherIDOrAMissingOutputAndReportWithoutATask)
{
    HostTexts texts({"kept"});
    uint32_t version = 9;
    const struct {
        std::function<int32_t()> call;
        int32_t code;
        std::vector<std::string> framework;
    } cases[] = {
        {[&] { return get1266(nullptr, id(kTasks), texts.variable(), errorText); }, -200233, {}},
        {[&] { return get1272(nullptr, id(kMajorVersion), nullptr, errorText); }, -200604, {}},
        {[&] { return get2F22(nullptr, id(kMajorVersion), &version, errorText); }, -200233, {}},
        // A list that was read but cannot be delivered.
        {[&] { return get1265(nullptr, id(kGlobalChannels), nullptr, errorText); }, -50352, {"get1265()"}},
        {[&] { return get193B(nullptr, id(kDevices), nullptr, errorText); }, -50352, {"get193B()"}},
    };
    watch();
    for (const auto& [call, code, framework] : cases) {
        EXPECT_EQ(call(), code);
        EXPECT_EQ(korvo::journal().take("get"), framework);
        EXPECT_THAT(error.text(), AllOf(HasSubstr(describe(code)), Not(HasSubstr("Task:"))));
        EXPECT_THAT(tracedCall(), EndsWith(") = " + describe(code)));
    }
    EXPECT_THAT(texts.texts(), ElementsAre("kept"));
    EXPECT_EQ(version, 0);
}

TEST_F(SystemAccessors, LeaveAnEmptyListAfterAFailureOfTheFrameworks)
{
    korvo::inject(kScales, {.code = -200452});
    korvo::journal().script("get1267", -7);
    for (const TextsGetter get : {get1266, get1267}) {
        HostTexts texts({"a", "b"});
        HostText text("old");
        EXPECT_LT(get(nullptr, get == get1266 ? id(kScales) : id(kTasks), texts.variable(), text.variable()), 0);
        EXPECT_THAT(texts.texts(), IsEmpty());
        EXPECT_THAT(text.text(), StartsWith("Error -"));
    }
}

} // namespace
} // namespace nTest
