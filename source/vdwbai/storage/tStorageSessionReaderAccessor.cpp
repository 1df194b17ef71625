/*
 * Looks a token up among the writers first and then among the sessions, and begins a read
 * operation only for a session's token.
 */
#include "storage/tStorageSessionReaderAccessor.h"

namespace nVDWBAI100 {

tStorageSessionReaderAccessor::tStorageSessionReaderAccessor(uint32_t token, tStatus2& status)
    : _writerManagerLock(writerTokens().manager(), status), _sessionManagerLock(sessionTokens().manager(), status)
{
    if (status.isFatal()) {
        return;
    }
    _reader = writerTokens().find(token);
    if (!_reader) {
        nVDMS100::iStorageSession* session = sessionTokens().find(token);
        if (!session) {
            setBareCode(status, kErrorUnknownToken);
            return;
        }
        _reader = nVDDPAI100::beginReadOperation(session, status);
        _mustEndRead = status.isNotFatal();
    }
    _valid = require(_reader != nullptr, kErrorUnknownToken, status);
}

// This body runs before the two lock members are destroyed, so a read operation ends while both
// managers are still locked.
tStorageSessionReaderAccessor::~tStorageSessionReaderAccessor()
{
    if (_valid && _mustEndRead) {
        // Ending the read reports into a status of its own, so the outcome of the call itself
        // stays as it was.
        tStatus2 dropped;
        nVDDPAI100::endReadOperation(_reader, dropped);
    }
}

} // namespace nVDWBAI100
