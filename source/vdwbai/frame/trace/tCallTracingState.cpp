#include "frame/trace/tCallTracingState.h"

#include "frame/system/library.h"
#include "frame/system/loadOrder.h"
#include "frame/system/synchronization.h"

namespace nVDWBAI100 {
namespace {

struct tCallTracingState {
    tCallTracingState() { initializeTracingState(); }

    void initializeTracingState() const
    {
        callTracingMode = lockStatus.isFatal() ? &kTracingAlwaysOff : &kTracingAlwaysOn;
    }

    tPlainStatusRecord lockStatus;
    tCriticalSection lock{lockStatus};
    std::atomic<bool> initialised = false;
    tPeekFunctions tool{};
};

[[gnu::init_priority(kLoadCallTracingState)]] tCallTracingState state;

template <class Function>
bool bind(Function*& function, HMODULE library, const char* name)
{
    function = findExport<Function>(library, name);
    return function != nullptr;
}

/// The word that switches tracing on and off; NULL when the tool is not usable.
const PeekModeWord* bindTool(HMODULE library, tPeekFunctions& tool)
{
    decltype(nPeek::VdPeekGetVersion)* getVersion = nullptr;
    if (!bind(getVersion, library, "VdPeekGetVersion") || !bind(tool.getCookie, library, "VdPeekGetCookie") ||
        !bind(tool.setParam, library, "VdPeekSetParamElementSize_generic") ||
        !bind(tool.endParams, library, "VdPeekEndParams") ||
        !bind(tool.setReturn, library, "VdPeekSetReturnElementSize_generic") ||
        !bind(tool.setFuncReturn, library, "VdPeekSetFuncReturnElementSize_generic") ||
        !bind(tool.endReturns, library, "VdPeekEndReturns")) {
        return nullptr;
    }

    int32_t major = 0;
    int32_t minor = 0;
    getVersion(&major, &minor);
    if (std::pair(major, minor) < std::pair(2, 7)) {
        return &kTracingAlwaysOn; // such a tool declines calls one by one, with a cookie of 0
    }
    decltype(nPeek::VdPeekModeLocation)* getModeLocation = nullptr;
    return bind(getModeLocation, library, "VdPeekModeLocation") ? getModeLocation() : nullptr;
}

} // namespace

void initializeCallTracing(tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return;
    }
    const tGuard guard(state.lock);
    if (state.initialised.load(std::memory_order_relaxed)) {
        return;
    }

    tPlainStatusRecord dropped;
    tLibrary library = loadLibrary("VdPeekLog", dropped);
    const PeekModeWord* mode = bindTool(library.get(), state.tool);
    if (mode) {
        library.detach(); // its functions and its word are in use until the process ends
    }
    callTracingMode.store(mode ? mode : &kTracingAlwaysOff, std::memory_order_release);
    state.initialised.store(true, std::memory_order_release);
}

const tPeekFunctions* getTracingTool()
{
    if (!state.initialised.load(std::memory_order_acquire)) {
        tPlainStatusRecord dropped;
        initializeCallTracing(dropped);
    }
    return isCallTracingOn() ? &state.tool : nullptr;
}

} // namespace nVDWBAI100
