// The arguments that the calibration exports share. Every one of them runs on `callWithoutTask` (or, for a task's
// channels, `callWithTaskLocked`): trace the inputs, convert, call the framework once, write the outputs back, trace
// them and the error entry, write the error text.
#pragma once

#include "frame/outputs.h"
#include "frame/tEntryCall.h"

#include <korvo/calibration.h>

namespace nVDWBAI100 {

/// The session that `KrvInitExtCal` opened. The framework judges it; the library passes it on as it is.
inline Value<uint32_t> CalHandle(uint32_t calHandle)
{
    return {"calHandle", calHandle};
}

/// A device, by a name that is trimmed.
inline Text Device(HostStringInput device, const char* name = "deviceID")
{
    return Trimmed(name, device);
}

/// The channels of a procedure, as one list text that is trimmed.
inline Text Channels(HostStringInput channels, const char* name = "physicalChannelNames")
{
    return Trimmed(name, channels);
}

/// A password: trimmed for the framework, and traced as a mask that shows nothing of it.
struct Password {
    const char* name;
    HostStringInput handle;

    void trace(tCallTrace& trace) const { trace.logText(name, "********"); }
    tWideString toFramework(tStatus2& status) const { return Trimmed(name, handle).toFramework(status); }
};

/// The adjustment points of a procedure, in the caller's array.
template <class T>
ArrayOut<T> Points(HostArrayHandle<T> data)
{
    return {"data", data};
}

} // namespace nVDWBAI100
