// What the parts of the framework stand-in share.
#pragma once

#include "standins/korvo/control.h"

#include <source_location>

namespace nStandIn::korvo {

using namespace nVDKVXA100;
using namespace nVDMDBG100;
using namespace nVDMSAI100;

// The codes that callers know from the real framework.
constexpr int32_t kErrorMemoryFull = -50352;
constexpr int32_t kErrorWrongClass = -89000;
constexpr int32_t kErrorInvalidValue = -200077;
constexpr int32_t kErrorTaskNameInUse = -200089;
constexpr int32_t kErrorNoSuchAttribute = -200452;
constexpr int32_t kErrorNoTask = -200604;

// What the control interface hands out, for the hot paths to reach without a call.
extern tJournal theJournal;
extern tBehaviour theBehaviour;

/// Takes `code` unless the status already holds something at least as bad.
void report(tStatus2& status, int32_t code, const iStatusDescription* description = nullptr,
            std::source_location where = std::source_location::current());

/// Reports `code` unless `condition` holds. Answers whether the status is free of errors afterwards.
inline bool expect(bool condition, int32_t code, tStatus2& status,
                   std::source_location where = std::source_location::current())
{
    if (!condition) [[unlikely]] {
        report(status, code, nullptr, where);
        return false;
    }
    return status.isNotFatal();
}

/// Reports `code` together with the attribute that it concerns.
void reportAttribute(tStatus2& status, int32_t code, tAttributeID id,
                     std::source_location where = std::source_location::current());

/// Reports `code` together with the name that caused it.
void reportName(tStatus2& status, int32_t code, std::u16string_view name,
                std::source_location where = std::source_location::current());

/// A status and the function that it was given to.
struct tCall {
    tCall(tStatus2& callStatus, const char* name = __builtin_FUNCTION()) : status(callStatus), function(name) {}

    tStatus2& status;
    const char* function;
};

/// The first step of a framework function: `if (enter(status, arguments...))`. It journals the call, applies what is
/// scripted, and answers whether there is work to do.
template <class... Arguments>
bool enter(tCall call, const Arguments&... arguments)
{
    if (theJournal.isOn() && call.status.isNotFatal()) [[unlikely]] {
        report(call.status, theJournal.record(call.function, arguments...));
    }
    return call.status.isNotFatal();
}

/// Callers hand some functions a status that already holds an error, and rely on them to do nothing then. Such a call
/// is journaled all the same, with "after" and the code first, so that a test sees that it came. Answers whether the
/// status holds an error.
template <class... Arguments>
bool arrivesFailed(tCall call, const Arguments&... arguments)
{
    if (call.status.isNotFatal()) {
        return false;
    }
    theJournal.record(call.function, tWord{"after " + describe(call.status.getCode())}, arguments...);
    return true;
}

/// Reports a lack of memory, unless the framework is to leave only the container's mark. Answers whether the
/// status is free of errors afterwards.
inline bool expectMemory(bool delivered, tStatus2& status, std::source_location where = std::source_location::current())
{
    return expect(delivered || theBehaviour.leavesMemoryMarks.load(std::memory_order_relaxed), kErrorMemoryFull, status,
                  where);
}

/// The samples per channel that a read or a write reports, when it moved `moved`.
inline uint64_t reportedSamples(uint64_t moved)
{
    const uint64_t reported = theBehaviour.reportedSamples.load(std::memory_order_relaxed);
    return reported != 0 ? reported : moved;
}

/// These write to a caller's container and report a lack of memory.
void deliver(std::u16string_view text, tWideString& output, tStatus2& status);
void deliver(const std::vector<std::u16string>& texts, tVector<tWideString>& output, tStatus2& status);

/// Names differ only in the case of ASCII letters here.
std::u16string lowerCase(std::u16string_view name);
inline bool isSameName(std::u16string_view first, std::u16string_view second)
{
    return lowerCase(first) == lowerCase(second);
}

/// A name as the library hands it over: the object's own name, then "::||::" and where the object is configured.
struct tDecoratedName {
    std::u16string object;
    /// The store that "::||::URL=" names; empty for the default store.
    std::u16string location;
};
tDecoratedName splitDecoratedName(std::u16string_view name);
/// The object's own name alone.
std::u16string_view objectNameOf(std::u16string_view decorated);

/// The single names of a list, with its ranges expanded.
std::vector<std::u16string> expandNames(std::u16string_view list, tStatus2& status);

/// The switch device with its channels, as the exports of one attribute have changed it.
void resetSwitches();
void resetTasks();
void resetStores();
void resetConfigSessions();
void resetCapabilities();
void resetTimingSources();
void resetLibraries();
void resetInjections();
void resetCatalogue();
void resetFilters();
void resetCalibrations();
void resetNetworkDevices();
void resetPowerUpStates();
void resetSensorDescriptions();
void resetRelays();
void resetChassisSync();

} // namespace nStandIn::korvo
