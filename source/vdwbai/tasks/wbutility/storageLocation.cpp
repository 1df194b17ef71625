#include "tasks/wbutility/storageLocation.h"

#include "frame/host/nWBConvert/strings.h"
#include "frame/host/tWBApplication.h"
#include "frame/system/loadOrder.h"
#include "frame/tEntryCall.h"

#include <vdwbai/utilities.h>

namespace nVDWBAI100 {
namespace {

struct tLocalStore {
    tPlainStatusRecord outcome; ///< of making the lock, and then of finding the location
    tCriticalSection lock{outcome};
    bool computed = false;
    tWideString location; ///< empty when there is no local store
};

[[gnu::init_priority(kLoadStorageLocation)]] tLocalStore localStore;

/// Answers whether the setting exists; that it does not is no failure.
bool readOptionalSetting(HostApplicationRef application, const tPString& key, tWideString& value,
                         tPlainStatusRecord& record)
{
    tOwnedHostString text;
    const bool isPresent = readOptionalApplicationSetting(application, key, text, record);
    hostStringToWide(isPresent ? text.get() : nullptr, value, record);
    return isPresent;
}

/// A forward slash makes no path absolute.
bool isAbsolute(std::u16string_view path)
{
    return (path.size() >= 2 && path[1] == u':') || path.starts_with(u'\\');
}

void getApplicationPath(tWideString& folder, tPlainStatusRecord& record)
{
    const tOwnedHostPath path(FNotAPath(nullptr));
    tOwnedHostString text;
    if (require(static_cast<bool>(path), kErrorMemoryFull, record) &&
        require(FAppPath(path.get()) == kHostNoError, kErrorSoftwareFault, record) &&
        require(FPathToDSString(path.get(), text.variable()) == kHostNoError, kErrorSoftwareFault, record)) {
        hostStringToWide(text.get(), folder, record);
    }
}

tWideString findLocalStore(HostApplicationRef application, tPlainStatusRecord& record)
{
    tWideString file;
    if (!readOptionalSetting(application, kApplicationStorageFileSetting, file, record) || record.isFatal()) {
        return {};
    }
    tWideString location(u"127.0.0.1:INIFILESTORAGE=");
    if (!isAbsolute(file)) {
        tWideString folder;
        getApplicationPath(folder, record);
        location.append(folder);
        location.append(u"\\");
    }
    location.append(file);
    return checkAllocation(location, record) ? std::move(location) : tWideString();
}

} // namespace

bool getApplicationStorageLocation(HostApplicationRef application, tWideString& location, tPlainStatusRecord& record)
{
    if (record.isFatal()) {
        return false;
    }
    const tGuard guard(localStore.lock);
    if (localStore.outcome.isNotFatal() && !std::exchange(localStore.computed, true)) {
        localStore.location = findLocalStore(application, localStore.outcome);
    }
    mergeStatus(record, localStore.outcome);
    require(location.assign(localStore.location), kErrorMemoryFull, record);
    return !localStore.location.empty();
}

bool getOfflineStorageURL(HostApplicationRef application, tWideString& location, tPlainStatusRecord& record)
{
    return readOptionalSetting(application, kOfflineStorageSetting, location, record);
}

void getStorageLocation(const HostApplicationRef* application, tWideString& location, tPlainStatusRecord& record)
{
    if (!getApplicationStorageLocation(applicationOrDefault(application), location, record)) {
        getOfflineStorageURL(applicationOrDefault(application), location, record);
    }
}

void getStorageLocationWithStatus(const HostApplicationRef* application, tWideString& location, tStatus2& status)
{
    getStorageLocation(application, location, tStatusScope(status));
}

int32_t KrvGetProjectURLFromWB(const HostApplicationRef* application, HostStringHandle location)
{
    tEntryCall call(kUntraced);
    tWideString text;
    getStorageLocationWithStatus(application, text, call.status());
    tStringOutput(location).write(text, call.status());
    return call.finish();
}

} // namespace nVDWBAI100
