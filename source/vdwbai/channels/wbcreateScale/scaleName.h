// The argument that every scale export takes first.
#pragma once

#include "channels/wbcreateScale/targetNames.h"
#include "frame/tEntryCall.h"

namespace nVDWBAI100 {

/// Where a scale's name goes when it names no store: nowhere else, or to the store of an application.
struct tScaleTarget {
    bool isDecorated;
    const HostApplicationRef* application = nullptr;

    void trace(tCallTrace& trace) const
    {
        if (isDecorated) {
            Value{"wbAppRef", application}.trace(trace);
        }
    }
};

inline constexpr tScaleTarget kDefaultStore{false};

/// A scale's name, trimmed, and decorated with the target's store unless it names a store of its own.
struct ScaleName {
    tScaleTarget target;
    HostStringInput handle;

    void trace(tCallTrace& trace) const
    {
        target.trace(trace);
        Text{"scaleName", handle}.trace(trace);
    }
    tWideString toFramework(tStatus2& status) const;
};

} // namespace nVDWBAI100
