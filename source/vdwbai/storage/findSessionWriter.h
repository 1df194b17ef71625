#pragma once

#include "storage/tokenManagers.h"

namespace nVDWBAI100 {

using nVDMS100::tStorageSessionWriterWithLock;

/// The writer that a token stands for, under the writer manager's lock for as long as this lives.
class [[nodiscard]] tFoundSessionWriter {
public:
    /// A token that is not a writer's puts a bare -50020 into the status.
    tFoundSessionWriter(uint32_t token, tStatus2& status);

    /// NULL when there is none.
    tStorageSessionWriterWithLock* get() const { return _writer; }

private:
    tTokenManagerLock _lock;
    tStorageSessionWriterWithLock* _writer = nullptr;
};

inline tFoundSessionWriter findSessionWriter(uint32_t token, tStatus2& status)
{
    return {token, status};
}

} // namespace nVDWBAI100
