// One call of a calibration procedure, for the table that checks them all: distinct values, the framework's call
// that they make and the trace that they leave. In the texts, "{h}" stands for the session's handle.
#pragma once

#include "support/fixture.h"

#include <vdwbai/calibration.h>

#include <functional>

namespace nTest {

struct ProcedureCase {
    std::function<int32_t(uint32_t calHandle, HostStringHandle errorText)> call;
    std::string journaled;
    std::string traced;
};

/// How the trace shows a text: all of its bytes.
inline std::string tracedText(const std::string& name, const std::string& bytes)
{
    return name + ":110=\"" + bytes + '"';
}

} // namespace nTest
