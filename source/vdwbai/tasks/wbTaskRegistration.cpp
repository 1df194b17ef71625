/*
 * Ties a task to a Wirebench session under a reference, finds the task again from a refnum, and
 * ends the session. Registering converts the task's name to a host string, builds the remaining
 * texts as handles and passes them with the task pointer to one of three host calls. The callback
 * object fixes reference and cleanup mode when it is constructed, so registering and unregistering
 * use the same reference.
 */
#include "tasks/wbTaskRegistration.h"

#include "frame/host/nWBConvert/strings.h"

namespace nVDWBAI100 {
namespace {

using nWirebench::kSessionClassConstant;

constexpr uint32_t kWithAutoCleanup = 2;
constexpr uint32_t kWithoutAutoCleanup = 3;
constexpr int32_t kCallbackVersion = 1;

/// Uses the richest form of registration that this Wirebench offers.
void registerHostSession(uint64_t reference, HostStringInput taskName, tTask* task, uint32_t mode,
                         tPlainStatusRecord& record)
{
    // Once the record is fatal no further handle is made, and an empty handle is reported as
    // kErrorSystemResource, so one check after the last text covers them all.
    const auto text = [&record](std::string_view bytes) {
        tOwnedHostString handle = record.isFatal() ? tOwnedHostString() : makeHostString(bytes);
        require(static_cast<bool>(handle), kErrorSystemResource, record);
        return handle;
    };
    const tOwnedHostString kind = text(kTaskSessionKind);
    const tOwnedHostString classLibrary = text(kTaskClassLibrary);
    const tOwnedHostString className = text(kTaskSessionClass);
    const tOwnedHostString create = text("KrvAutoCreateTask");
    const tOwnedHostString destroy = text("KrvAutoDestroyTask");
    const tOwnedHostString library = text("vdwbaiu.*"); // where Wirebench finds the exports named here
    const tOwnedHostString name = text(hostStringData(taskName));
    const tOwnedHostString createWithContext = text("KrvAutoCreateSessionWithWBContext");
    const tOwnedHostString registerEvent = text("KrvRegisterEvent");
    const tOwnedHostString unregisterEvent = text("KrvUnregisterEvent");
    if (record.isFatal()) {
        return;
    }

    HostError result = kHostNoError;
    if (const auto registerKind4 = OPTIONAL_HOST_SYMBOL(UDRegisterSesnKind4)) {
        const auto isRegistered = OPTIONAL_HOST_SYMBOL(OMIsUdrClassRegistered);
        // A Wirebench without OMIsUdrClassRegistered counts as not having the class, and the
        // session kind is then passed in place of the class library.
        const bool hasClass = isRegistered && isRegistered(classLibrary.get(), className.get(), kSessionClassConstant);
        result = registerKind4(name.get(), task, hasClass ? classLibrary.get() : kind.get(), className.get(),
                               kSessionClassConstant, reference, mode, library.get(), kCallbackVersion, create.get(),
                               createWithContext.get(), destroy.get(), registerEvent.get(), unregisterEvent.get(), 0);
    } else if (const auto registerKind = OPTIONAL_HOST_SYMBOL(UDRegisterSesnKind)) {
        // This form takes neither the create export with context nor the two event exports, so
        // Wirebench is not told of them here.
        result = registerKind(name.get(), task, kind.get(), className.get(), kSessionClassConstant, reference, mode,
                              library.get(), kCallbackVersion, create.get(), destroy.get());
    } else {
        result = UDRegisterSesn(name.get(), task, kind.get(), className.get(), reference, mode, library.get(),
                                kCallbackVersion, create.get(), destroy.get());
    }
    // Only a negative result is a failure; a positive one passes like zero.
    require(result >= 0, kErrorCannotRegisterSession, record);
}

void registerTaskSession(uint64_t reference, const tWideString& name, tTask* task, uint32_t mode, tStatus2& status)
{
    tOwnedHostString hostName;
    convertWideToHostStringWithStatus(name, hostName.variable(), status);
    registerHostSession(reference, hostName.get(), task, mode, tStatusScope(status));
}

void unregisterHostSession(uint64_t reference, tPlainStatusRecord& record)
{
    if (record.isNotFatal() && reference != 0) {
        require(UDUnregisterSesn(reference, record.code) >= 0, kErrorUnknownSession, record);
    }
}

} // namespace

tTask* findSessionTask(HostRefnum refnum)
{
    // Starts as null, so a refnum for which the call stores nothing yields no task. The cast below
    // relies on the session pointer being the tTask* given at registration.
    void* session = nullptr;
    UDCookieToSesn(refnum, &session);
    return static_cast<tTask*>(session);
}

// The reference is the address of the refnum here, but the refnum's own value in the other
// constructor.
tTaskRegistrationCallback::tTaskRegistrationCallback(HostRefnum* refnum, bool autoCleanup)
    : _refObjPtr(reinterpret_cast<uintptr_t>(refnum)),
      _registrationMode(autoCleanup ? kWithAutoCleanup : kWithoutAutoCleanup)
{}

tTaskRegistrationCallback::tTaskRegistrationCallback(HostRefnum refnum)
    : _refObjPtr(refnum), _registrationMode(kWithAutoCleanup)
{}

void tTaskRegistrationCallback::registerTask(const tWideString& name, tTask* task, tStatus2& status)
{
    registerTaskSession(_refObjPtr, name, task, _registrationMode, status);
}

void tTaskRegistrationCallback::unregisterTask(tStatus2& status)
{
    // A fresh record lets the session be unregistered even when the caller's status already holds
    // an error; the outcome is merged in afterwards.
    tPlainStatusRecord own;
    unregisterHostSession(_refObjPtr, own);
    mergeStatusIntoStatus2(own, status);
}

} // namespace nVDWBAI100
