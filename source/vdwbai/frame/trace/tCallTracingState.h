// Whether calls are traced, and the tool that takes the trace.
#pragma once

#include "frame/status/status.h"

#include <peek/log.h>

namespace nVDWBAI100 {

struct tPeekFunctions {
    decltype(nPeek::VdPeekGetCookie)* getCookie;
    decltype(nPeek::VdPeekSetParamElementSize_generic)* setParam;
    decltype(nPeek::VdPeekEndParams)* endParams;
    decltype(nPeek::VdPeekSetReturnElementSize_generic)* setReturn;
    decltype(nPeek::VdPeekSetFuncReturnElementSize_generic)* setFuncReturn;
    decltype(nPeek::VdPeekEndReturns)* endReturns;
};

// The words that stand in for the tool's while it has not been looked for, and once it is found unusable.
inline constinit const PeekModeWord kTracingAlwaysOff = 0;
inline constinit const PeekModeWord kTracingAlwaysOn = 1;

/// Points to a constant 1 until the tool has been looked for, so that the first traced call looks for it. It is
/// defined in this header so that every export reads it directly, not through an address cell of the linker's: the
/// test of the tracing word is then two loads.
inline constinit std::atomic<const PeekModeWord*> callTracingMode = &kTracingAlwaysOn;

inline bool isCallTracingOn()
{
    return callTracingMode.load(std::memory_order_acquire)->load(std::memory_order_relaxed) != 0;
}

/// Looks for the tool, once per process. Without a usable one, tracing stays off for good; that is no failure.
void initializeCallTracing(tPlainStatusRecord& record);

/// The tool, looked for first if need be; NULL while tracing is off.
const tPeekFunctions* getTracingTool();

} // namespace nVDWBAI100
