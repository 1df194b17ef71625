#include "storage/road.h"

#include <vdwbai/storage.h>

namespace nVDWBAI100 {

int32_t KrvStorage_getSessionWriter(uint32_t session, uint32_t* writer, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    if (requirePointer(writer, status)) {
        nVDMS100::iStorageSession* opened = sessionTokens().lookupToken(session, status);
        tStorageSessionWriterWithLock* begun = nVDDPAI100::beginWriteOperation(opened, status);
        *writer = require(begun != nullptr || status.isFatal(), kErrorUnknownToken, status)
                      ? writerTokens().issueToken(begun, status)
                      : tWriterTokens::kInvalidToken;
        if (begun && status.isFatal()) {
            // Nobody could ever end it, and the session would take no other writer.
            tStatus2 dropped;
            nVDDPAI100::endWriteOperation(begun, dropped);
        }
    }
    return call.finish();
}

int32_t KrvStorage_releaseSessionWriter(uint32_t writer, HostStringHandle errorText)
{
    tEntryCall call(kUntraced, errorText);
    nVDDPAI100::endWriteOperation(writerTokens().releaseToken(writer, call.status()), call.status());
    return call.finish();
}

} // namespace nVDWBAI100
