// The two token managers of storage sessions and their writers: a lock each, which the library's token maps live under.
#include "standins/korvo/framework.h"

#include <korvo/storage.h>

using namespace nStandIn::korvo;

namespace {

/// May be taken again by the thread that holds it.
class tManagerLock final : public nVDMS100::iTokenManagerLock {
public:
    void acquire(uint32_t /*timeout*/, int32_t* status) override
    {
        if (*status >= 0) {
            _mutex.lock();
        }
    }
    void release() override { _mutex.unlock(); }

private:
    std::recursive_mutex _mutex;
};

} // namespace

namespace nVDMS100::nStorageTokenManagers {

tStorageTokenManager& getSessionTokenManager()
{
    static tManagerLock lock;
    static tStorageTokenManager manager{0, &lock};
    return manager;
}

tStorageTokenManager& getSessionWriterTokenManager()
{
    static tManagerLock lock;
    static tStorageTokenManager manager{0, &lock};
    return manager;
}

} // namespace nVDMS100::nStorageTokenManagers
