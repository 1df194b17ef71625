#include "frame/status/status.h"

#include <algorithm>
#include <string_view>

namespace nVDWBAI100 {
namespace {

void storeComponent(tPlainStatusRecord& record, std::string_view component)
{
    std::ranges::fill(record.component, '\0');
    std::copy_n(component.begin(), std::min(component.size(), sizeof record.component - 1), record.component);
}

/// A path that is too long loses its middle.
void storeFile(tPlainStatusRecord& record, std::string_view file)
{
    constexpr size_t kKeptAtEachEnd = 49;

    char* end = record.file;
    if (file.size() >= sizeof record.file) {
        end = std::copy_n(file.begin(), kKeptAtEachEnd, end);
        end = std::fill_n(end, 2, '.');
        file.remove_prefix(file.size() - kKeptAtEachEnd);
    }
    *std::copy(file.begin(), file.end(), end) = '\0';
}

} // namespace

bool setStatus(tPlainStatusRecord& record, int32_t code, const char* component, const char* file, uint32_t line)
{
    if (!mergeRuleAccepts(record.code, code)) {
        return false;
    }
    record.code = code;
    if (record.isFull()) {
        storeComponent(record, component);
        storeFile(record, file);
        record.line = line;
        record.extra[0] = 0;
    }
    return true;
}

bool setStatus(tPlainStatusRecord& record, int32_t code, tWhere where)
{
    return setStatus(record, code, kComponentName, where.file_name(), where.line());
}

bool setStatus(tStatus2& status, int32_t code, tWhere where)
{
    return setStatus(status, code, nullptr, where);
}

bool setStatus(tStatus2& status, int32_t code, const iStatusDescription* description, tWhere where)
{
    if (!mergeRuleAccepts(status.getCode(), code)) {
        return false;
    }
    status._allocateImplementationObject(code, kComponentName, where.file_name(), where.line(), description);
    return true;
}

void setBareCode(tStatus2& status, int32_t code)
{
    if (mergeRuleAccepts(status.getCode(), code)) {
        // A warning's record would otherwise name its source and its items for this code.
        clearStatus(status).setCode(code);
    }
}

bool mergeStatus(tPlainStatusRecord& destination, const tPlainStatusRecord& source)
{
    if (!source.isFull()) {
        return setStatus(destination, source.code, "", "", 0);
    }
    if (!setStatus(destination, source.code, source.component, source.file, source.line)) {
        return false;
    }
    for (size_t i = 0; destination.isFull() && i < std::size(source.extra); ++i) {
        destination.extra[i] = source.extra[i];
        if (source.extra[i] == 0) {
            break;
        }
    }
    return true;
}

void mergeStatus(tStatus2& destination, const tStatus2& source)
{
    if (mergeRuleAccepts(destination.getCode(), source.getCode())) {
        destination._assign(source);
    }
}

void initLocalStatusFromStatus2(const tStatus2& source, tPlainStatusRecord& destination)
{
    if (source.getCode() != 0) {
        setStatus(destination, source.getCode(), source.getComponent(), source.getFile(), source.getLine());
    }
}

void mergeStatusIntoStatus2(const tPlainStatusRecord& source, tStatus2& destination)
{
    if (!mergeRuleAccepts(destination.getCode(), source.code)) {
        return;
    }
    if (source.isFull()) {
        destination._allocateImplementationObject(source.code, source.component, source.file, source.line, nullptr);
    } else {
        destination._allocateImplementationObject(source.code, "", "", 0, nullptr);
    }
}

tStatus2& clearStatus(tStatus2& status)
{
    status._releaseImplementationObject();
    status.setCode(0);
    return status;
}

tStatusScope::tStatusScope(tStatus2& parent) : _parent(parent)
{
    initLocalStatusFromStatus2(parent, _record);
}

} // namespace nVDWBAI100
