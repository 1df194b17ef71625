// Shows that a creator hands distinct values to the right framework function in the right order, and traces them under
// the right names.
#pragma once

#include "support/taskTest.h"

#include <deque>
#include <sstream>

namespace nTest {

/// Makes a creator's own parameters one after the other: 11, 12 and so on for whole numbers, 1.5, 2.5 for doubles,
/// [1.25, 1.75], [2.25, 2.75] for arrays of doubles, and " s1 ", " s2 " for texts.
class CreatorArguments {
public:
    template <class T>
    T make()
    {
        const size_t position = ++_made;
        if constexpr (std::is_same_v<T, HostStringInput>) {
            return _texts.emplace_back(" s" + describe(position) + ' ');
        } else if constexpr (std::is_same_v<T, HostStringHandle>) {
            return _texts.emplace_back();
        } else if constexpr (std::is_same_v<T, HostArrayInput<double>>) {
            return _arrays.emplace_back(std::vector{position + 0.25, position + 0.75});
        } else if constexpr (std::is_same_v<T, double>) {
            return position + 0.5;
        } else {
            return static_cast<T>(10 + position);
        }
    }

private:
    size_t _made = 0;
    std::deque<HostText> _texts;
    std::deque<HostNumbers<double>> _arrays;
};

struct Creator {
    /// `parameters` lists the creator's own by their trace names. A name alone is a double; otherwise a colon and one
    /// of these follow: the attribute ID of an enumerated value, a double's other type code, "flag", "values" (an
    /// array of doubles), "count" (a 32-bit unsigned number), "text", "trimmed", or "grouping" (a line grouping that is
    /// traced, as empty text for the value made here, and not passed). `physical` is a physical channel that the
    /// creator accepts, traced as `physicalLabel`.
    template <class... Rest>
    Creator(int32_t (*function)(const HostApplicationRef*, HostRefnum, HostStringInput, HostStringInput, Rest...),
            std::string tracedAs, std::string calls, std::string parameters, bool isPhysicalChannelFirst = false,
            std::string physical = " Dev1/in0 ", std::string physicalLabel = "physicalChannelName")
        : traceName(tracedAs), frameworkFunction(calls), ownParameters(parameters),
          tracesPhysicalChannelFirst(isPhysicalChannelFirst), physicalChannel(physical),
          physicalChannelLabel(physicalLabel), call([function, physical](HostRefnum task) {
              CreatorArguments arguments;
              const std::tuple<Rest...> rest{arguments.make<Rest>()...};
              return std::apply(
                  [&](auto... each) { return function(nullptr, task, HostText(physical), " N "_h, each...); }, rest);
          })
    {}

    /// Calls the creator on the empty task "T" while calls are watched.
    void check(HostRefnum task) const
    {
        const std::string physical = ", " + physicalChannelLabel + ":110=" + describe(physicalChannel);
        const std::string name = R"(, channelNameIn:110=" N ")";
        std::string trace = tracedOnTask(traceName) + (tracesPhysicalChannelFirst ? physical + name : name + physical);
        std::string passed = frameworkFunction + "(locked task, " + describe(physicalChannel) + R"(, " N ")";

        std::istringstream list(ownParameters);
        size_t position = 0;
        for (std::string parameter; list >> parameter;) {
            const auto [traced, value] = expectationsFor(parameter, ++position);
            trace += ", " + parameter.substr(0, parameter.find(':')) + traced;
            passed += value.empty() ? "" : ", " + value;
        }

        EXPECT_EQ(call(task), 0);
        EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(passed + ')'));
        EXPECT_EQ(tracedCall(), trace + R"() -> (channelNamesOut:110="N", extendedErrorInfoForPeek:110="") = 0)");
    }

    static std::pair<std::string, std::string> expectationsFor(const std::string& parameter, size_t position)
    {
        const std::string kind =
            parameter.find(':') == std::string::npos ? "19" : parameter.substr(parameter.find(':') + 1);
        const std::string whole = describe(10 + position);
        const std::string text = " s" + describe(position) + ' ';
        if (kind.starts_with("0x")) {
            return {":103={" + kind + ", " + whole + '}', whole};
        }
        if (kind == "values") {
            const std::string values = '[' + describe(position + 0.25) + ", " + describe(position + 0.75) + ']';
            return {".size:3=2, " + parameter.substr(0, parameter.find(':')) + ":20=" + values, values};
        }
        if (kind == "flag") {
            return {":21/4=" + whole, whole};
        }
        if (kind == "count") {
            return {":1=" + whole, whole};
        }
        if (kind == "grouping") {
            return {R"(:110="")", ""};
        }
        if (kind == "text" || kind == "trimmed") {
            return {":110=" + describe(text), describe(kind == "text" ? text : text.substr(1, text.size() - 2))};
        }
        return {':' + kind + '=' + describe(position + 0.5), describe(position + 0.5)};
    }

    std::string traceName;
    std::string frameworkFunction;
    std::string ownParameters;
    bool tracesPhysicalChannelFirst;
    std::string physicalChannel;
    std::string physicalChannelLabel;
    std::function<int32_t(HostRefnum)> call;
};

} // namespace nTest
