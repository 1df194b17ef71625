#include "frame/language/tLocalizedStringResourceCallback.h"

namespace nVDWBAI100 {
namespace {

/// The pack's numbers for the framework's IDs from 1 on. The first two are crossed over.
constexpr uint32_t kResourceIDs[] = {81, 80, 82, 83, 84, 85, 86, 87, 88, 89};

} // namespace

tLocalizedStringResourceCallback::tLocalizedStringResourceCallback()
{
    tStatus2 dropped;
    _pack = createStringResource(dropped);
}

void tLocalizedStringResourceCallback::getLocalizedString(uint32_t id, tWideString& text, tStatus2& status)
{
    if (!require(static_cast<bool>(_pack), kErrorBadPointer, status) ||
        !require(id >= 1 && id <= std::size(kResourceIDs), kErrorSoftwareFault, status)) {
        return;
    }
    tStatus2 packStatus(status);
    tWideString localized;
    _pack->getString(kAuxiliaryTermTable, kResourceIDs[id - 1], packStatus, localized);
    if (checkAllocation(localized, status) && packStatus.isNotFatal()) {
        text = std::move(localized);
    }
}

} // namespace nVDWBAI100
