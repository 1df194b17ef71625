// The tokens by which Wirebench holds storage sessions and their writers. They are kept under the locks of the
// framework's two token managers, and live until they are released or the process ends.
#pragma once

#include "frame/tTokenMap.h"

#include <korvo/storage.h>

namespace nVDWBAI100 {

/// Holds a token manager's lock while it lives. An error in the status, before or from the lock, leaves it unheld.
class [[nodiscard]] tTokenManagerLock {
public:
    tTokenManagerLock(nVDMS100::tStorageTokenManager& manager, tStatus2& status);
    tTokenManagerLock(const tTokenManagerLock&) = delete;
    tTokenManagerLock& operator=(const tTokenManagerLock&) = delete;
    ~tTokenManagerLock();

    explicit operator bool() const { return _lock != nullptr; }

private:
    nVDMS100::iTokenManagerLock* _lock;
};

/// The tokens of one manager. Each operation takes the manager's lock and first takes in the code that the making of
/// the manager left; `find` is for a caller that holds the lock already.
template <class Object, uint32_t First, uint32_t Last, tTokenRange Reserved = tTokenRange{}>
class tStorageTokens {
public:
    using tManagerGetter = nVDMS100::tStorageTokenManager& (*)();
    static constexpr uint32_t kInvalidToken = Last + 1;

    explicit constexpr tStorageTokens(tManagerGetter getter) : _manager(getter) {}

    nVDMS100::tStorageTokenManager& manager() const { return _manager(); }

    uint32_t issueToken(Object* object, tStatus2& status)
    {
        return locked(status, kInvalidToken, [&] { return _map.issueToken(object, status); });
    }
    Object* lookupToken(uint32_t token, tStatus2& status)
    {
        return locked(status, static_cast<Object*>(nullptr), [&] { return _map.lookupToken(token, status); });
    }
    Object* releaseToken(uint32_t token, tStatus2& status)
    {
        return locked(status, static_cast<Object*>(nullptr), [&] { return _map.releaseToken(token, status); });
    }

    /// NULL when the token is not live.
    Object* find(uint32_t token) { return _map.find(token); }

private:
    template <class Result, class Operation>
    Result locked(tStatus2& status, Result failed, Operation operation)
    {
        setBareCode(status, manager().constructionStatus);
        const tTokenManagerLock lock(manager(), status);
        return lock ? operation() : failed;
    }

    tManagerGetter _manager;
    tTokenMap<Object, First, Last, Reserved> _map;
};

/// A session token is never one that a writer could have, so that no token can stand for both.
using tSessionTokens =
    tStorageTokens<nVDMS100::iStorageSession, 0xCC000000, 0xCCFFFFFE, tTokenRange{0xCCCC0000, 0xCCCCFFFF}>;
using tWriterTokens = tStorageTokens<nVDMS100::tStorageSessionWriterWithLock, 0xCCCC0000, 0xCCCCFFFE>;

tSessionTokens& sessionTokens();
tWriterTokens& writerTokens();

} // namespace nVDWBAI100
