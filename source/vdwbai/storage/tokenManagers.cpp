/*
 * Takes and releases the locks of the framework's token managers, and keeps the two token tables
 * that the whole process shares. A writer is looked up only once its manager's lock is held, and
 * the lock goes when the object that found the writer goes.
 */
#include "storage/tokenManagers.h"

#include "storage/findSessionWriter.h"

namespace nVDWBAI100 {

tTokenManagerLock::tTokenManagerLock(nVDMS100::tStorageTokenManager& manager, tStatus2& status) : _lock(nullptr)
{
    // The lock is asked even when the status holds an error, and relied on to leave itself alone then.
    int32_t code = status.getCode();
    manager.lock->acquire(nVDMS100::iTokenManagerLock::kForever, &code);
    setBareCode(status, code);
    if (status.isNotFatal()) {
        _lock = manager.lock;
    }
}

tTokenManagerLock::~tTokenManagerLock()
{
    if (_lock) {
        _lock->release();
    }
}

tFoundSessionWriter::tFoundSessionWriter(uint32_t token, tStatus2& status) : _lock(writerTokens().manager(), status)
{
    // Without the lock the status already holds an error, so the table is left alone and that
    // error is kept.
    if (_lock) {
        _writer = writerTokens().find(token);
        if (!_writer) {
            setBareCode(status, kErrorUnknownToken);
        }
    }
}

tSessionTokens& sessionTokens()
{
    // Only the getter is stored here; the manager itself is first asked for when the tokens are
    // used.
    static constinit tSessionTokens tokens(nVDMS100::nStorageTokenManagers::getSessionTokenManager);
    return tokens;
}

tWriterTokens& writerTokens()
{
    static constinit tWriterTokens tokens(nVDMS100::nStorageTokenManagers::getSessionWriterTokenManager);
    return tokens;
}

} // namespace nVDWBAI100
