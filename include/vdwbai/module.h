// The library as a module: its version, and the glue by which Wirebench names itself.
#pragma once

#include <vdwbai/types.h>

#include <korvo/platformLayer.h>

namespace nVDWBAI100 {

// These three are exported under their decorated names.
/// Answers the version of the library.
tSSVersion getCurrentVersion(long& status);
/// Answers the oldest version with which the library is compatible.
tSSVersion getOldestCompatibleVersion(long& status);
/// Merges an error into `status` unless the library serves some version from `oldest` to `newest`. `component` names
/// the caller and may be NULL.
void compareVersion(const tSSVersion& newest, const tSSVersion& oldest, long& status, const char* component);

/// The caller's receiver of one text, which it takes in its second virtual operation.
class iTextSink {
public:
    virtual void reserved() = 0;
    /// `*text` is zero-terminated and lives for this call only.
    virtual void assign(const char16_t* const* text, tStatus2& status) = 0;

protected:
    ~iTextSink() = default;
};

/// The handle of a loaded Windows module.
using HostModule = struct HostModuleImage*;

extern "C" {

/// Names the module that holds Wirebench's manager functions.
void SetWBRTModule(HostModule module);
/// Names the thread-local slot in which a thread may hold a module of its own; 0xFFFFFFFF for none.
void SetWBRTTLSIndex(uint32_t index);

// These ignore any arguments.
/// Does nothing.
void SetWBRTModuleHook();
/// Does nothing.
void SetWBRTTLSIndexHook();
/// Does nothing and answers 0.
int32_t clearCaches();
/// Does nothing and answers 0.
int32_t KrvGetTaskID();

/// Hands `sink` the auxiliary term `id` in Wirebench's language.
void getAuxiliaryTermStringFromLexi(uint32_t id, iTextSink* sink, tStatus2& status);
}

} // namespace nVDWBAI100
