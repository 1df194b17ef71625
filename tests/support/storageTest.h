// Tests that go through storage sessions and their writers.
#pragma once

#include "support/fixture.h"

#include <vdwbai/vdwbai.h>

namespace nTest {

/// The tokens that a test opened, released when it ends: writers first.
class StorageTokens {
public:
    StorageTokens() = default;
    StorageTokens(const StorageTokens&) = delete;
    StorageTokens& operator=(const StorageTokens&) = delete;
    ~StorageTokens() { releaseAll(); }

    /// A session on the store at `location`, the default store for the empty text.
    uint32_t session(const std::string& location = "")
    {
        uint32_t token = 0;
        EXPECT_EQ(KrvStorage_getSession(HostText(location), &token, nullptr), 0);
        _sessions.push_back(token);
        return token;
    }

    /// The writer of a new session on the store at `location`.
    uint32_t writer(const std::string& location = "")
    {
        uint32_t token = 0;
        EXPECT_EQ(KrvStorage_getSessionWriter(session(location), &token, nullptr), 0);
        _writers.push_back(token);
        return token;
    }

    void releaseAll()
    {
        for (const uint32_t writer : std::exchange(_writers, {})) {
            EXPECT_EQ(KrvStorage_releaseSessionWriter(writer, nullptr), 0);
        }
        for (const uint32_t session : std::exchange(_sessions, {})) {
            EXPECT_EQ(KrvStorage_releaseSession(session, nullptr), 0);
        }
    }

private:
    std::vector<uint32_t> _sessions;
    std::vector<uint32_t> _writers;
};

/// The text of the GUID of the first stored object of that name, as a handle.
inline HostText guidOf(const std::string& name, const std::string& location = "")
{
    return HostText(korvo::storedGuid(location, name));
}

} // namespace nTest
