// Wirebench's manager functions under their own names, and the owners of what they hand out.
#pragma once

#include "frame/host/binding.h"
#include "frame/owned.h"

#include <wirebench/manager.h>

#include <algorithm>

namespace nVDWBAI100 {

#define HOST_FUNCTION(name) inline constinit tHostFunction<decltype(nWirebench::name)> name(#name)

HOST_FUNCTION(DSNewHandle);
HOST_FUNCTION(DSSetHandleSize);
HOST_FUNCTION(DSDisposeHandle);
HOST_FUNCTION(DSNewPClr);
HOST_FUNCTION(DSDisposePtr);
HOST_FUNCTION(NumericArrayResize);
HOST_FUNCTION(MoveBlock);
HOST_FUNCTION(StrLen);
HOST_FUNCTION(PStrCmp);
HOST_FUNCTION(GetLangStr);
HOST_FUNCTION(FStringToPath);
HOST_FUNCTION(FPathToFileSystemDSString);
HOST_FUNCTION(FPathToDSString);
HOST_FUNCTION(FNotAPath);
HOST_FUNCTION(FAppPath);
HOST_FUNCTION(FDestroyPath);
HOST_FUNCTION(UDRegisterSesn);
HOST_FUNCTION(UDUnregisterSesn);
HOST_FUNCTION(UDCookieToSesn);
HOST_FUNCTION(UDCookieToName);
HOST_FUNCTION(RTSetCleanupProc);
HOST_FUNCTION(TargetAppGetConfigSettings);
HOST_FUNCTION(TargetAppSetConfigSettings);

#undef HOST_FUNCTION

/// The address of a function or variable that not every Wirebench has, or NULL.
#define OPTIONAL_HOST_SYMBOL(name) lookupHostSymbol<decltype(nWirebench::name)>(#name)

inline decltype(nWirebench::OMEventFired)* lookupOMEventFired(const tStatus2& status)
{
    return status.isFatal() ? nullptr : OPTIONAL_HOST_SYMBOL(OMEventFired);
}

inline decltype(nWirebench::OMIsUdrClassRegistered)* lookupOMIsUdrClassRegistered(const tStatus2& status)
{
    return status.isFatal() ? nullptr : OPTIONAL_HOST_SYMBOL(OMIsUdrClassRegistered);
}

inline void disposeHandle(void* handle)
{
    DSDisposeHandle(handle);
}

inline void disposeBlock(void* block)
{
    DSDisposePtr(block);
}

inline void destroyPath(HostPath path)
{
    FDestroyPath(path);
}

using tOwnedHostString = tOwned<HostStringHandle, disposeHandle>;
using tOwnedHostPath = tOwned<HostPath, destroyPath>;
template <class T>
using tOwnedHostBlock = tOwned<T*, disposeBlock>;

/// An output that arrived as the handle itself. The caller cannot receive a handle that is made in place of a NULL
/// one, so that one lives only as long as this object.
template <class Handle>
class [[nodiscard]] tOutputHandle {
public:
    explicit tOutputHandle(Handle callers) : _callers(callers) {}

    Handle* variable() { return _callers ? &_callers : _substitute.variable(); }
    Handle get() const { return _callers ? _callers : _substitute.get(); }

private:
    Handle _callers;
    tOwned<Handle, disposeHandle> _substitute;
};

/// A constant text in the form that the host's settings and language names take.
class tPString {
public:
    template <size_t Size>
    consteval tPString(const char (&text)[Size]) : _bytes{Size - 1}
    {
        std::copy_n(text, Size - 1, _bytes + 1);
    }

    operator nWirebench::PString() const { return _bytes; }

private:
    uint8_t _bytes[32];
};

} // namespace nVDWBAI100
