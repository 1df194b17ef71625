// How a trace names the calibration routine of a module model.
#pragma once

#include "frame/arguments.h"

#include <korvo/calibration.h>

namespace nVDWBAI100 {

/// The name of the routine, "CalFunction2601"; the empty text for a value that has none.
const char* getCalFunctionNameForTrace(tCalFunction function);

/// A routine, traced as "calFunction" with its name.
struct CalFunction {
    tCalFunction function;

    void trace(tCallTrace& trace) const { trace.logText("calFunction", getCalFunctionNameForTrace(function)); }
    tCalFunction toFramework(tStatus2& /*status*/) const { return function; }
};

} // namespace nVDWBAI100
