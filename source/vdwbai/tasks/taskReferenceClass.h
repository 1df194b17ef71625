// The class under which Wirebench knows a task reference, and whether it delivers the events of one.
#pragma once

#include <wirebench/types.h>

#include <algorithm>
#include <string_view>

namespace nVDWBAI100 {

// The kind and class of a task reference, and the class library that may hold that class.
constexpr std::string_view kTaskSessionKind = "VDKRV";
constexpr std::string_view kTaskClassLibrary = "Types.udr";
constexpr std::string_view kTaskSessionClass = "Task";

/// A short text in the library's own memory, as a handle that Wirebench may read but never resizes.
struct tFixedHostString {
    constexpr explicit tFixedHostString(std::string_view text) : block{static_cast<int32_t>(text.size())}
    {
        std::ranges::copy(text, bytes);
    }

    HostStringInput handle() const { return &master; }

    HostString block;
    char bytes[12] = {};
    const HostString* master = &block;
};
static_assert(offsetof(tFixedHostString, bytes) == sizeof(HostString));

inline constexpr tFixedHostString kTaskKindText(kTaskSessionKind);
inline constexpr tFixedHostString kTaskClassLibraryText(kTaskClassLibrary);
inline constexpr tFixedHostString kTaskClassText(kTaskSessionClass);

/// Whether this Wirebench delivers the events of task references: it offers both UDRegisterSesnKind and
/// OMFlushPendingEvents.
bool hostDeliversTaskEvents();

} // namespace nVDWBAI100
