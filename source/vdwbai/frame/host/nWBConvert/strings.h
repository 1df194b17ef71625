// Strings between Wirebench and the framework. An output is the address of the caller's handle variable: a NULL
// handle there is replaced by a new one, and a NULL address means that nothing is written.
#pragma once

#include "frame/host/hostData.h"
#include "frame/host/manager.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

void hostStringToWide(HostStringInput handle, tWideString& text, tPlainStatusRecord& record);
void convertHostStringToWideWithStatus(HostStringInput handle, tWideString& text, tStatus2& status);
void convertHostStringToStdString(HostStringInput handle, tString& text, tPlainStatusRecord& record);

// A handle whose resize fails keeps its old text, and so does one given a text that the framework could not fill
// whole, which it marks without an error: that is a lack of memory.
void wideToHostString(std::u16string_view text, HostStringHandle* variable, tPlainStatusRecord& record);
void wideToHostString(const tWideString& text, HostStringHandle* variable, tPlainStatusRecord& record);
void convertWideToHostStringWithStatus(std::u16string_view text, HostStringHandle* variable, tStatus2& status);
void convertWideToHostStringWithStatus(const tWideString& text, HostStringHandle* variable, tStatus2& status);
/// Drops one trailing zero byte.
HostError copyBytesToHostString(std::string_view bytes, HostStringHandle* variable, tPlainStatusRecord& record);

HostError resizeHostStringHandle(HostStringHandle* variable, int32_t count);
HostError setHostStringHandleFromBytes(HostStringHandle* variable, const char* bytes, int32_t count);

/// Empties an output after a failure, which a second failure must not hide.
void clearHostString(HostStringHandle* variable);

/// A new handle with exactly these bytes; none when Wirebench has no memory.
tOwnedHostString makeHostString(std::string_view bytes);

/// An output string that arrived as the handle itself.
class tStringOutput : public tOutputHandle<HostStringHandle> {
public:
    using tOutputHandle::tOutputHandle;

    void write(std::u16string_view text, tStatus2& status)
    {
        convertWideToHostStringWithStatus(text, variable(), status);
    }
    void write(const tWideString& text, tStatus2& status)
    {
        convertWideToHostStringWithStatus(text, variable(), status);
    }
};

} // namespace nVDWBAI100
