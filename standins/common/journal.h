#pragma once

#include "standins/common/text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <ranges>
#include <utility>
#include <vector>

namespace nStandIn {

/// A text that the journal shows without quotes.
struct tWord {
    std::string text;
};

template <class T>
std::string describe(const T& value)
{
    if constexpr (std::is_same_v<T, tWord>) {
        return value.text;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return '"' + std::string(std::string_view(value)) + '"';
    } else if constexpr (std::is_convertible_v<T, std::u16string_view>) {
        return describe(toUtf8(value));
    } else if constexpr (std::is_enum_v<T>) {
        return describe(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (requires { value.data1, value.data2, value.data3, value.data4; }) {
        char text[40];
        const auto& bytes = value.data4;
        std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", value.data1, value.data2,
                      value.data3, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
        return text;
    } else if constexpr (requires { value.seconds, value.fraction; }) {
        return describe(value.seconds) + '+' + describe(value.fraction) + "/2^64";
    } else if constexpr (std::ranges::range<T>) {
        std::string text;
        for (const auto& element : value) {
            text += (text.empty() ? "" : ", ") + describe(element);
        }
        return '[' + text + ']';
    } else {
        char digits[32];
        return {digits, std::to_chars(digits, std::end(digits), +value).ptr};
    }
}

/// The calls that a stand-in received, each as `name(argument, ...)`, and the answers that a test has scripted for
/// them. It is off, and costs one load, until a test starts it or scripts an answer.
///
/// The operations are virtual so that they run in the stand-in's own module.
class tJournal {
public:
    virtual ~tJournal() = default;

    bool isOn() const { return _isOn.load(std::memory_order_relaxed); }

    /// Forgets the calls so far.
    virtual void start()
    {
        take();
        _isOn = true;
    }

    virtual void reset()
    {
        const std::lock_guard guard(_mutex);
        _isOn = false;
        _lines.clear();
        _scripts.clear();
    }

    /// From now on `function` answers `code`: every time, or only on its `nth` call.
    virtual void script(const std::string& function, int32_t code, int nth = 0)
    {
        const std::lock_guard guard(_mutex);
        _scripts[function] = {code, nth};
        _isOn = true;
    }

    /// The calls since the last `take` whose line starts with `prefix`. The others are forgotten too.
    virtual std::vector<std::string> take(const std::string& prefix = "")
    {
        const std::lock_guard guard(_mutex);
        std::erase_if(_lines, [&](const std::string& line) { return !line.starts_with(prefix); });
        return std::exchange(_lines, {});
    }

    /// Answers the scripted code, or 0.
    template <class... Arguments>
    int32_t record(const char* function, const Arguments&... arguments)
    {
        return isOn() ? add(function, {describe(arguments)...}) : 0;
    }

private:
    struct tScript {
        int32_t code = 0;
        int nth = 0;
        int calls = 0;
    };

    int32_t add(const std::string& function, const std::vector<std::string>& arguments)
    {
        std::string list;
        for (const std::string& argument : arguments) {
            list += (list.empty() ? "" : ", ") + argument;
        }
        const std::lock_guard guard(_mutex);
        _lines.push_back(function + '(' + list + ')');
        tScript& script = _scripts[function];
        return ++script.calls == script.nth || script.nth == 0 ? script.code : 0;
    }

    std::atomic<bool> _isOn = false;
    std::mutex _mutex;
    std::vector<std::string> _lines;
    std::map<std::string, tScript> _scripts;
};

} // namespace nStandIn
