// The framework's status object. Every framework function takes one last, and does nothing when it holds an error.
#pragma once

#include <cstdint>

namespace nVDORB100 {
class iObjectReader;
}

namespace nVDMDBG100 {

class iStatusDescription;

/// A code (0 success, negative error, positive warning) and, unless the code is bare, where and why it arose.
class [[nodiscard]] tStatus2 {
public:
    constexpr tStatus2() = default;
    tStatus2(const tStatus2& other) { _assign(other); }
    tStatus2& operator=(const tStatus2&) = delete;
    ~tStatus2() { _releaseImplementationObject(); }

    int32_t getCode() const { return _code; }
    bool isFatal() const { return _code < 0; }
    bool isNotFatal() const { return _code >= 0; }

    /// Overwrites the code and nothing else.
    void setCode(int32_t code) { _code = code; }

    // Empty, 0 or NULL for a bare code.
    const char* getComponent() const;
    const char* getFile() const;
    uint32_t getLine() const;
    iStatusDescription* getDescription() const;

    /// Overwrites the status. It keeps a copy of `description`, and the bare code when there is no memory.
    void _allocateImplementationObject(int32_t code, const char* component, const char* file, uint32_t line,
                                       const iStatusDescription* description);
    /// Overwrites the status with a copy of `other`.
    void _assign(const tStatus2& other);
    void setDescription(const iStatusDescription& description);

    /// Overwrites the status with one in its externalised form, unless `*status` holds an error or comes to hold one.
    void readExternal(nVDORB100::iObjectReader& reader, int32_t* status);

    void _releaseImplementationObject()
    {
        if (_implementation) [[unlikely]] {
            release();
        }
    }

private:
    struct tImplementation;

    void release();

    tImplementation* _implementation = nullptr;
    int32_t _code = 0;
};
static_assert(sizeof(tStatus2) == 16);

/// A check whose failure the status library can announce to a developer.
struct tCheck {
    enum tLevel : uint32_t { kWarning = 1 };

    tLevel level;
    const char* expression;
    const char* component;
    const char* file;
    uint32_t line;
};

/// Whether the failure of the check is to be announced.
bool evalCheck(const tCheck& check);
void notificationAction(const tCheck& check);
void continuationAction(const tCheck& check);

/// One line of the status library's trace.
struct tTrace {
    static void putPrefix(const tCheck& check);
    static void putf(const char* format, ...);
    static void endl();
};

} // namespace nVDMDBG100

namespace nVDMSAI100 {
using nVDMDBG100::tStatus2;
}
