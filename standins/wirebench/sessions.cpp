// Sessions, their events, and the abort button.
#include "standins/wirebench/host.h"

#include <windows.h>

using namespace nStandIn;

namespace {

/// Refnums are odd, which tells them from the address of a variable that is to receive one.
bool isRefnum(uint64_t reference)
{
    return reference % 2 == 1;
}

tWord describeReference(uint64_t reference)
{
    return {isRefnum(reference) ? "refnum" : "&refnum"};
}

/// A scripted warning does not keep the session from being registered.
HostError registerSession(HostError scripted, HostStringInput name, void* session, uint64_t reference)
{
    if (scripted < 0) {
        return scripted;
    }
    if (reference == 0) {
        return kHostUnknownSession;
    }
    if (!isRefnum(reference)) {
        auto* variable = std::bit_cast<HostRefnum*>(reference);
        reference = *variable = host.newRefnum("");
    }
    const std::lock_guard guard(host.mutex);
    const auto found = host.sessions.find(reference);
    if (found == host.sessions.end()) {
        return kHostUnknownSession;
    }
    found->second = {std::string(textOf(name)), session};
    return scripted;
}

std::optional<tSession> findSession(HostRefnum refnum)
{
    const std::lock_guard guard(host.mutex);
    const auto found = host.sessions.find(refnum);
    return found == host.sessions.end() ? std::nullopt : std::optional(found->second);
}

/// The cleanup procedure of one thread. It lies on the path of every long read, so it takes no lock.
struct tCleanup {
    std::atomic<DWORD> thread = 0;
    std::atomic<void*> argument = nullptr;
    std::atomic<nWirebench::CleanupProc> procedure = nullptr;
};

tCleanup cleanups[64];

} // namespace

HostRefnum tHost::newRefnum(const std::string& name)
{
    const std::lock_guard guard(mutex);
    const HostRefnum refnum{0x1001 + 2 * refnumsMade++};
    sessions[refnum].name = name;
    return refnum;
}

HostError nWirebench::UDRegisterSesn(HostStringInput name, void* session, HostStringInput kind,
                                     HostStringInput className, uint64_t reference, uint32_t mode,
                                     HostStringInput library, int32_t callbackVersion, HostStringInput create,
                                     HostStringInput destroy)
{
    const HostError scripted =
        host.calls.record(__func__, textOf(name), textOf(kind), textOf(className), describeReference(reference), mode,
                          textOf(library), callbackVersion, textOf(create), textOf(destroy));
    return registerSession(scripted, name, session, reference);
}

HostError nWirebench::UDRegisterSesnKind(HostStringInput name, void* session, HostStringInput kind,
                                         HostStringInput className, int32_t classConstant, uint64_t reference,
                                         uint32_t mode, HostStringInput library, int32_t callbackVersion,
                                         HostStringInput create, HostStringInput destroy)
{
    const HostError scripted = host.calls.record(__func__, textOf(name), textOf(kind), textOf(className), classConstant,
                                                 describeReference(reference), mode, textOf(library), callbackVersion,
                                                 textOf(create), textOf(destroy));
    return registerSession(scripted, name, session, reference);
}

HostError nWirebench::UDRegisterSesnKind4(HostStringInput name, void* session, HostStringInput kind,
                                          HostStringInput className, int32_t classConstant, uint64_t reference,
                                          uint32_t mode, HostStringInput library, int32_t callbackVersion,
                                          HostStringInput create, HostStringInput createWithContext,
                                          HostStringInput destroy, HostStringInput registerEvent,
                                          HostStringInput unregisterEvent, uint64_t reserved)
{
    const HostError scripted = host.calls.record(__func__, textOf(name), textOf(kind), textOf(className), classConstant,
                                                 describeReference(reference), mode, textOf(library), callbackVersion,
                                                 textOf(create), textOf(createWithContext), textOf(destroy),
                                                 textOf(registerEvent), textOf(unregisterEvent), reserved);
    return registerSession(scripted, name, session, reference);
}

HostError nWirebench::UDUnregisterSesn(uint64_t reference, int32_t code)
{
    if (const HostError scripted = host.calls.record(__func__, describeReference(reference), code)) {
        return scripted;
    }
    const std::lock_guard guard(host.mutex);
    return host.sessions.erase(reference) ? kHostNoError : kHostUnknownSession;
}

HostError nWirebench::UDCookieToSesn(HostRefnum refnum, void** session)
{
    const std::optional found = findSession(refnum);
    *session = found ? found->value : nullptr;
    return found ? kHostNoError : kHostUnknownSession;
}

HostError nWirebench::UDCookieToName(HostStringHandle* name, HostRefnum refnum)
{
    const std::optional found = findSession(refnum);
    return found ? writeText(found->name, name) : kHostUnknownSession;
}

int32_t nWirebench::OMIsUdrClassRegistered(HostStringInput classLibrary, HostStringInput className,
                                           int32_t classConstant)
{
    return host.hasClassLibrary && textOf(classLibrary) == "Types.udr" && textOf(className) == "Task" &&
           classConstant == 21;
}

HostError nWirebench::OMFlushPendingEvents(void* session, int32_t classConstant, HostStringInput kind,
                                           HostStringInput className)
{
    return host.calls.record(__func__, tWord{session ? "session" : "NULL"}, classConstant, textOf(kind),
                             textOf(className));
}

int32_t nWirebench::OMEventFired(void* session, HostStringInput classLibrary, HostStringInput className, int32_t code,
                                 void* data)
{
    constexpr int32_t kDoneStatus = 12576;
    constexpr int32_t kSignal = 12575;
    void* carried = data ? *static_cast<void**>(data) : nullptr;
    if (carried && code == kDoneStatus && host.leavesErrorSources) {
        writeText("source", &static_cast<HostErrorCluster*>(carried)->source);
    }
    if (!host.calls.isOn()) {
        return kHostNoError;
    }
    std::string shown = data ? "data" : "NULL";
    if (carried && code == kDoneStatus) {
        const auto* cluster = static_cast<const HostErrorCluster*>(carried);
        shown = "error(" + describe(cluster->status) + ", " + describe(cluster->code) + ", " +
                (cluster->source ? "source" : "NULL") + ")";
    } else if (carried && code != kSignal) {
        shown = "samples(" + describe(*static_cast<const uint32_t*>(carried)) + ")";
    } else if (data) {
        shown = carried ? "data" : "none";
    }
    return host.calls.record(__func__, reinterpret_cast<uintptr_t>(session), textOf(classLibrary), textOf(className),
                             code, tWord{shown});
}

HostError nWirebench::RTSetCleanupProc(CleanupProc procedure, void* argument, int32_t mode)
{
    if (host.calls.isOn()) {
        if (const HostError scripted = host.calls.record(__func__, tWord{procedure ? "procedure" : "NULL"}, mode)) {
            return scripted;
        }
    }
    const DWORD thread = GetCurrentThreadId();
    for (tCleanup& cleanup : cleanups) {
        DWORD owner = cleanup.thread.load(std::memory_order_relaxed);
        if (procedure && owner == 0 && cleanup.thread.compare_exchange_strong(owner, thread)) {
            cleanup.argument.store(argument, std::memory_order_release);
            cleanup.procedure.store(procedure, std::memory_order_release);
            return kHostNoError;
        }
        if (!procedure && owner == thread) {
            cleanup.procedure.store(nullptr, std::memory_order_release);
            cleanup.thread.store(0, std::memory_order_release);
            return kHostNoError;
        }
    }
    host.addFault(procedure ? "too many cleanup procedures" : "removal of a cleanup procedure that is not there");
    return kHostBadArgument;
}

int tHost::pressAbortButton()
{
    int pressed = 0;
    for (const tCleanup& cleanup : cleanups) {
        if (const nWirebench::CleanupProc procedure = cleanup.procedure) {
            procedure(cleanup.argument);
            ++pressed;
        }
    }
    return pressed;
}
