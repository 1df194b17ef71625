#include "frame/host/nWBConvert/strings.h"

#include "frame/host/nWBInternalUtils.h"
#include "frame/text/nString.h"

namespace nVDWBAI100 {

void hostStringToWide(HostStringInput handle, tWideString& text, tPlainStatusRecord& record)
{
    utf8ToWide(hostStringText(handle), text, record);
}

void convertHostStringToWideWithStatus(HostStringInput handle, tWideString& text, tStatus2& status)
{
    hostStringToWide(handle, text, tStatusScope(status));
}

void convertHostStringToStdString(HostStringInput handle, tString& text, tPlainStatusRecord& record)
{
    if (record.isNotFatal()) {
        require(text.assign(hostStringText(handle)), kErrorMemoryFull, record);
    }
}

void wideToHostString(std::u16string_view text, HostStringHandle* variable, tPlainStatusRecord& record)
{
    if (!variable) {
        return;
    }
    // Measured first and then converted in place, so the text needs no memory but the handle's.
    const size_t count = wideToMultiByte(text, nullptr, 0, CP_UTF8, record);
    if (!checkHostCount(count, record)) {
        return;
    }
    const HostError result = resizeHostStringHandle(variable, static_cast<int32_t>(count));
    if (require(result == kHostNoError, kErrorMemoryFull, record)) {
        wideToMultiByte(text, (**variable)->bytes(), count, CP_UTF8, record);
    }
}

void wideToHostString(const tWideString& text, HostStringHandle* variable, tPlainStatusRecord& record)
{
    if (checkAllocation(text, record)) {
        wideToHostString(text.view(), variable, record);
    }
}

void convertWideToHostStringWithStatus(std::u16string_view text, HostStringHandle* variable, tStatus2& status)
{
    wideToHostString(text, variable, tStatusScope(status));
}

void convertWideToHostStringWithStatus(const tWideString& text, HostStringHandle* variable, tStatus2& status)
{
    wideToHostString(text, variable, tStatusScope(status));
}

HostError copyBytesToHostString(std::string_view bytes, HostStringHandle* variable, tPlainStatusRecord& record)
{
    if (!variable || !checkHostCount(bytes.size(), record)) {
        return kHostNoError;
    }
    bytes = withoutTrailingZero(bytes);
    const HostError result = setHostStringHandleFromBytes(variable, bytes.data(), static_cast<int32_t>(bytes.size()));
    require(result == kHostNoError, kErrorMemoryFull, record);
    return result;
}

HostError resizeHostStringHandle(HostStringHandle* variable, int32_t count)
{
    const size_t size = sizeof(HostString) + static_cast<size_t>(count);
    if (!*variable) {
        *variable = static_cast<HostStringHandle>(DSNewHandle(size));
    } else if (const HostError result = DSSetHandleSize(*variable, size); result != kHostNoError) {
        return result;
    }
    if (!hasBlock(*variable)) {
        return kHostOutOfMemory;
    }
    (**variable)->count = count;
    return kHostNoError;
}

HostError setHostStringHandleFromBytes(HostStringHandle* variable, const char* bytes, int32_t count)
{
    const HostError result = resizeHostStringHandle(variable, count);
    if (result == kHostNoError && count > 0) {
        MoveBlock(bytes, (**variable)->bytes(), static_cast<size_t>(count));
    }
    return result;
}

void clearHostString(HostStringHandle* variable)
{
    if (variable) {
        setHostStringHandleFromBytes(variable, "", 0);
    }
}

tOwnedHostString makeHostString(std::string_view bytes)
{
    tOwnedHostString handle;
    const bool made = setHostStringHandleFromBytes(handle.variable(), bytes.data(),
                                                   static_cast<int32_t>(bytes.size())) == kHostNoError;
    return made ? std::move(handle) : tOwnedHostString();
}

} // namespace nVDWBAI100
