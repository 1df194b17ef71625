#include "nextGen/tDeploymentRuntimeManager.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/host/tWBApplication.h"
#include "frame/system/loadOrder.h"
#include "frame/tTokenMap.h"
#include "frame/text/nParseUtilities.h"

namespace nVDWBAI100 {
namespace {

using tDeploymentRuntimeTokenMap = tTokenMap<tDeploymentRuntime, 0xC0000000, 0xCFFFFFFE>;
constexpr uint32_t kInvalidToken = tDeploymentRuntimeTokenMap::kInvalidToken;

/// Runtimes that are still there when the library is unloaded are left to the end of the process.
struct tDeploymentRuntimeManager {
    tPlainStatusRecord constructionStatus;
    tCriticalSection lock{constructionStatus};
    tDeploymentRuntimeTokenMap runtimes;
};

[[gnu::init_priority(kLoadDeploymentRuntimeManager)]] tDeploymentRuntimeManager manager;

/// The location outlives the runtimes of an application, so each of them finds the same store.
tWideString findOrMakeStoreLocation(HostApplicationRef application, tStatus2& status)
{
    tWideString location;
    tOwnedHostString text;
    readOptionalApplicationSetting(application, kOfflineStorageSetting, text, tStatusScope(status));
    hostStringToWide(text.get(), location, tStatusScope(status));

    if (location.empty() && status.isNotFatal()) {
        tSSGUID id{};
        setStatus(status, id.generateGUID());
        location = nVDMS100::tInMemoryStorageURL(id, u"127.0.0.1", status).getAsString();
        checkAllocation(location, status);
        setApplicationSettingWideString(application, kOfflineStorageSetting, location, tStatusScope(status));
    }
    return location;
}

void destroyRuntime(uint32_t token, tDeploymentRuntime* runtime)
{
    tStatus2 dropped;
    manager.runtimes.releaseToken(token, dropped);
    delete runtime;
}

tDeploymentRuntime* createRuntime(HostApplicationRef application, uint32_t& token, tStatus2& status)
{
    auto* runtime = new tDeploymentRuntime(findOrMakeStoreLocation(application, status), status);
    require(runtime != nullptr, kErrorMemoryFull, status);
    token = manager.runtimes.issueToken(runtime, status);
    setApplicationSettingU32(application, kProjectStorageSetting, token, tStatusScope(status));
    if (status.isFatal()) {
        destroyRuntime(token, runtime);
        return nullptr;
    }
    return runtime;
}

tDeploymentRuntime* acquireDeploymentRuntime(HostApplicationRef application, uint32_t& token, tStatus2& status)
{
    mergeStatusIntoStatus2(manager.constructionStatus, status);
    if (status.isFatal()) {
        return nullptr;
    }
    // A setting that Wirebench has and does not deliver may well hold a token, and must not be overwritten.
    token = kInvalidToken;
    tOwnedHostString text;
    if (readOptionalApplicationSetting(application, kProjectStorageSetting, text, tStatusScope(status))) {
        tString digits;
        convertHostStringToStdString(text.get(), digits, tStatusScope(status));
        token = status.isNotFatal() ? parseUnsigned(digits.c_str()) : kInvalidToken;
    }

    if (token == kInvalidToken && status.isNotFatal()) {
        return createRuntime(application, token, status);
    }
    return manager.runtimes.lookupToken(token, status);
}

/// The runtime goes only once the setting no longer leads to it; until then the next access finds it and tries again.
void releaseDeploymentRuntime(HostApplicationRef application, uint32_t token, tDeploymentRuntime* runtime,
                              tPlainStatusRecord& record)
{
    if (!runtime || runtime->hasCompiledNames()) {
        return;
    }
    uint32_t storedToken = kInvalidToken;
    getApplicationSettingU32(application, kProjectStorageSetting, storedToken, record);
    require(storedToken == token || storedToken == kInvalidToken, kErrorUnknownToken, record);
    setApplicationSettingU32(application, kProjectStorageSetting, kInvalidToken, record);
    if (record.isNotFatal()) {
        destroyRuntime(token, runtime);
    }
}

} // namespace

tDeploymentAccess::tDeploymentAccess(const HostApplicationRef* application, tStatus2& status)
    : _guard(manager.lock), _application(applicationOrDefault(application)), _status(status),
      _runtime(acquireDeploymentRuntime(_application, _token, status))
{}

tDeploymentAccess::~tDeploymentAccess()
{
    tPlainStatusRecord releaseStatus;
    releaseDeploymentRuntime(_application, _token, _runtime, releaseStatus);
    mergeStatusIntoStatus2(releaseStatus, _status);
}

} // namespace nVDWBAI100
