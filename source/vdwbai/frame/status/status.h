// The two forms of a status, and the one rule by which either takes a new code.
//
// An operation that is given a status does nothing when the status already holds an error, unless its comment says so.
#pragma once

#include "frame/status/codes.h"

#include <vdwbai/types.h>

#include <cstddef>

namespace nVDWBAI100 {

constexpr const char* kComponentName = "vdwbai_nr_utf8";

/// The check that detected a failure: its file, relative to the repository, and line. Shared code takes it from its
/// caller, as a default argument `tWhere where = tWhere::current()`. It carries no function name, so that no check
/// leaves one among the library's data.
class tWhere {
public:
    static constexpr tWhere current(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE())
    {
        return tWhere(file, line);
    }

    /// Nowhere, until one is assigned.
    constexpr tWhere() = default;

    constexpr const char* file_name() const { return _file; }
    constexpr uint32_t line() const { return _line; }

private:
    constexpr tWhere(const char* file, uint32_t line) : _file(file), _line(line) {}

    const char* _file = "";
    uint32_t _line = 0;
};

/// The merge rule: the first error wins, and failing that the first warning.
constexpr bool mergeRuleAccepts(int32_t held, int32_t incoming)
{
    return held == 0 ? incoming != 0 : held > 0 && incoming < 0;
}

/// The status of the inner helpers. It never allocates, so it can report a lack of memory.
struct [[nodiscard]] tPlainStatusRecord {
    static constexpr uint32_t kFullSize = 208;

    tPlainStatusRecord() { component[0] = file[0] = '\0', extra[0] = 0; }

    bool isFatal() const { return code < 0; }
    bool isNotFatal() const { return code >= 0; }
    /// A shorter record carries only its code.
    bool isFull() const { return structSize >= kFullSize; }

    uint32_t structSize = kFullSize;
    int32_t code = 0;
    char component[10];
    char file[101];
    uint32_t line = 0;
    uint64_t extra[10]; ///< ends at the first zero
};
static_assert(sizeof(tPlainStatusRecord) == tPlainStatusRecord::kFullSize);
static_assert(offsetof(tPlainStatusRecord, line) == 120 && offsetof(tPlainStatusRecord, extra) == 128);

// These apply the merge rule; those with a result answer whether the code was taken.
bool setStatus(tPlainStatusRecord& record, int32_t code, const char* component, const char* file, uint32_t line);
bool setStatus(tPlainStatusRecord& record, int32_t code, tWhere where = tWhere::current());
bool setStatus(tStatus2& status, int32_t code, tWhere where = tWhere::current());
bool setStatus(tStatus2& status, int32_t code, const iStatusDescription* description, tWhere where);
/// Takes the code alone: no component, file, line or description, and nothing of a warning that it replaces.
void setBareCode(tStatus2& status, int32_t code);
bool mergeStatus(tPlainStatusRecord& destination, const tPlainStatusRecord& source);
void mergeStatus(tStatus2& destination, const tStatus2& source);
void initLocalStatusFromStatus2(const tStatus2& source, tPlainStatusRecord& destination);
void mergeStatusIntoStatus2(const tPlainStatusRecord& source, tStatus2& destination);

tStatus2& clearStatus(tStatus2& status);

/// Records `code` unless `condition` holds. Answers whether the status is free of errors afterwards.
template <class Status>
bool require(bool condition, int32_t code, Status& status, tWhere where = tWhere::current())
{
    if (!condition) [[unlikely]] {
        setStatus(status, code, where);
        return false;
    }
    return status.isNotFatal();
}

template <class Status>
bool requirePointer(const void* pointer, Status& status, tWhere where = tWhere::current())
{
    return require(pointer != nullptr, kErrorNullPointer, status, where);
}

/// Reports the mark that a failed allocation left on a container.
template <class Container, class Status>
bool checkAllocation(const Container& container, Status& status, tWhere where = tWhere::current())
{
    return require(!container.allocationFailed(), kErrorMemoryFull, status, where);
}

/// Lends a status object to helpers that work on a record, and merges the outcome back when it ends. As a temporary it
/// spans one call: `utf8ToWide(bytes, text, tStatusScope(status))`.
class [[nodiscard]] tStatusScope {
public:
    explicit tStatusScope(tStatus2& parent);
    tStatusScope(const tStatusScope&) = delete;
    tStatusScope& operator=(const tStatusScope&) = delete;
    ~tStatusScope() { mergeLocalStatusIntoStatus2(); }

    operator tPlainStatusRecord&() { return _record; }

private:
    void mergeLocalStatusIntoStatus2() { mergeStatusIntoStatus2(_record, _parent); }

    tStatus2& _parent;
    tPlainStatusRecord _record;
};

} // namespace nVDWBAI100
