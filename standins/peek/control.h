// The stand-in for the tracing tool, as tests and examples see it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nStandIn {

class iPeekControl {
public:
    virtual void setTracing(bool isOn) = 0;
    /// Answers every request for a cookie with 0.
    virtual void declineCalls(bool declines) = 0;
    /// Called on the traced thread whenever a call ends its outputs.
    virtual void onEndOfCall(std::function<void()> observer) = 0;

    // These matter only before the library's first traced call.
    virtual void setVersion(int32_t major, int32_t minor) = 0;
    virtual void withholdModeWord() = 0;

    /// The calls since the last `take`, each as `Name(inputs) -> (outputs) = code` or as much of that as has come.
    ///
    /// An entry reads `name:type=value`. A boolean's type is followed by its size, and so is any type whose size is
    /// unusual: `autoCleanup:21/1=1`. Whatever breaks the protocol shows as a remark that starts with "!!".
    virtual std::vector<std::string> take() = 0;

protected:
    ~iPeekControl() = default;
};

extern "C" iPeekControl* getPeekControl();

} // namespace nStandIn
