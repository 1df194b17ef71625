#pragma once

#include "storage/tokenManagers.h"

namespace nVDWBAI100 {

using nVDMS100::tStorageSessionReaderWithLock;

/// A reader for a storage token, for the length of one call: a writer's token reads through the writer itself, a
/// session's through a read operation that ends with this object. Both managers' locks are held meanwhile, the
/// writers' first.
class [[nodiscard]] tStorageSessionReaderAccessor {
public:
    /// A token that gives no reader puts -50020 into the status.
    tStorageSessionReaderAccessor(uint32_t token, tStatus2& status);
    tStorageSessionReaderAccessor(const tStorageSessionReaderAccessor&) = delete;
    tStorageSessionReaderAccessor& operator=(const tStorageSessionReaderAccessor&) = delete;
    ~tStorageSessionReaderAccessor();

    /// NULL when there is none.
    const tStorageSessionReaderWithLock* get() const { return _valid ? _reader : nullptr; }

private:
    bool _valid = false;
    bool _mustEndRead = false;
    tStorageSessionReaderWithLock* _reader = nullptr;
    tTokenManagerLock _writerManagerLock;
    tTokenManagerLock _sessionManagerLock;
};

} // namespace nVDWBAI100
