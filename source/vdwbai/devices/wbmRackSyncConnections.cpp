// The synchronization connections between chassis. Adding and removing hand the framework one joined list. The two
// searches each run one blocking operation in a session of their own, which Wirebench's abort button can end, and
// which is closed whatever happened. Nothing is locked.
#include "frame/host/manager.h"
#include "frame/outputs.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/chassisSynchronization.h>

#include <korvo/chassisSynchronization.h>
#include <korvo/nameLists.h>

namespace nVDWBAI100 {
namespace {

constexpr int32_t kErrorSyncAbortButtonRefused = -201452;

/// A list of connections, joined into one text as the framework takes it. Its texts are passed as they are.
struct Connections {
    HostStringArrayHandle* variable;

    void trace(tCallTrace& trace) const { TextArray{"connections", handleIn(variable)}.trace(trace); }
    tWideString toFramework(tStatus2& status) const
    {
        tWideString joined;
        cpVectorToStringWc(TextArray{"connections", handleIn(variable)}.toFramework(status), joined, status);
        checkAllocation(joined, status);
        return joined;
    }
};

/// Makes a blocked operation of the session return. Wirebench calls it, on another thread, when the user presses
/// the abort button while an operation runs; `session` is the address of the handle of its session.
int32_t KrvAbortMRackSyncOperation(void* session)
{
    tEntryCall call("KrvAbortMRackSyncOperation");
    call.traceInputs();
    abortMRackSyncSessionOperation(*static_cast<const uint32_t*>(session), call.status());
    return call.finish();
}

/// While it lives, Wirebench's abort button aborts the operation of the session. It registers whatever the status
/// holds; a refusal is -201452, and the operation then runs without the button.
class [[nodiscard]] tSyncAbortButton {
public:
    tSyncAbortButton(uint32_t& session, tStatus2& status)
        : _isRegistered(RTSetCleanupProc(KrvAbortMRackSyncOperation, &session, nWirebench::kCleanupOnAbort) ==
                        kHostNoError)
    {
        if (!_isRegistered) {
            setStatus(status, kErrorSyncAbortButtonRefused);
        }
    }
    tSyncAbortButton(const tSyncAbortButton&) = delete;
    tSyncAbortButton& operator=(const tSyncAbortButton&) = delete;

    ~tSyncAbortButton()
    {
        if (_isRegistered) {
            RTSetCleanupProc(nullptr, nullptr, nWirebench::kCleanupOnAbort);
        }
    }

private:
    const bool _isRegistered;
};

using tOperation = void(const uint32_t& session, double timeout, tWideString& result, tStatus2& status);

/// Runs the operation in a session on the chassis devices and ports, and answers the entries of its result. Each
/// step is taken whatever the status holds, and the framework is relied on to do nothing after an error but close the
/// session. A result that the framework could not make whole is a lack of memory, never a short list.
tVector<tWideString> runInSession(const tWideString& chassisDevicesPorts, double timeout, tOperation& operation,
                                  tStatus2& status)
{
    const nVDMS100::tURL location;
    uint32_t session = 0;
    tWideString result;
    openMRackSyncSession(location, chassisDevicesPorts, session, status);
    {
        const tSyncAbortButton abortButton(session, status);
        operation(session, timeout, result, status);
    }
    closeMRackSyncSession(session, status);
    checkAllocation(result, status);

    tVector<tWideString> entries;
    cpStringWcToVector(result, entries, status);
    checkAllocation(entries, status);
    return entries;
}

/// A search in a session. The list reaches the caller only while the status holds no error; whether it has entries
/// reaches `anyOut`, if there is one, whatever the status holds.
int32_t search(const char* traceName, HostStringInput chassisDevicesPorts, double timeout, tOperation& operation,
               HostBoolean* anyOut, TextArrayOut listOut, HostStringHandle* errorText)
{
    const Text ports{"chassisDevicesPorts", chassisDevicesPorts, kTrimmed};
    tEntryCall call(traceName, errorText);
    call.traceInputs(ports, Value{"timeout", timeout});

    listOut.values = runInSession(ports.toFramework(call.status()), timeout, operation, call.status());
    if (anyOut) {
        *anyOut = !listOut.values.empty();
    }
    listOut.writeBack(call.status());
    return call.finish(Pointee{"*disconnectedPortsExistOut", anyOut, PeekTypeCode::kBoolean},
                       TextArray{listOut.name, handleIn(listOut.variable)});
}

} // namespace

int32_t KrvAddMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText)
{
    return callWithoutTask(__func__, errorText, addMRackSyncConnections, Given{nVDMS100::tURL()},
                           Connections{connections});
}

int32_t KrvRemoveMRackSyncConnections(HostStringArrayHandle* connections, HostStringHandle* errorText)
{
    return callWithoutTask(__func__, errorText, removeMRackSyncConnections, Given{nVDMS100::tURL()},
                           Connections{connections});
}

int32_t KrvAutoConfigureMRackSyncConnections(HostStringInput chassisDevicesPorts, double timeout,
                                             HostStringArrayHandle* configuredConnectionsOut,
                                             HostStringHandle* errorText)
{
    return search(__func__, chassisDevicesPorts, timeout, doMRackSyncAutoConfig, nullptr,
                  {"configuredConnectionsOut", configuredConnectionsOut}, errorText);
}

int32_t KrvAreConfiguredMRackSyncConnectionsDisconnected(HostStringInput chassisDevicesPorts, double timeout,
                                                         HostBoolean* disconnectedPortsExistOut,
                                                         HostStringArrayHandle* disconnectedPortsOut,
                                                         HostStringHandle* errorText)
{
    return search("KrvVerifyMRackSyncConnections", chassisDevicesPorts, timeout, doMRackSyncFindDisconnected,
                  disconnectedPortsExistOut, {"disconnectedPortsOut", disconnectedPortsOut}, errorText);
}

} // namespace nVDWBAI100
