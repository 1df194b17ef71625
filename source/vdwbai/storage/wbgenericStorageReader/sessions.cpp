#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {

int32_t KrvStorage_getSession(HostStringInput location, uint32_t* session, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    if (requirePointer(session, status)) {
        const tWideString text = NameText{location}.toFramework(status);
        nVDMS100::iStorageSession* opened = nVDDPAI100::getSession(text.c_str(), status);
        if (status.isNotFatal()) {
            *session = require(opened != nullptr, kErrorUnknownToken, status)
                           ? sessionTokens().issueToken(opened, status)
                           : tSessionTokens::kInvalidToken;
        }
        if (opened && status.isFatal()) {
            // Nobody could ever release it.
            tStatus2 dropped;
            nVDDPAI100::releaseSession(opened, dropped);
        }
    }
    return call.finish();
}

int32_t KrvStorage_releaseSession(uint32_t session, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    nVDMS100::iStorageSession* released = sessionTokens().lookupToken(session, status);
    sessionTokens().releaseToken(session, status);
    nVDDPAI100::releaseSession(released, status);
    return call.finish();
}

} // namespace nVDWBAI100
