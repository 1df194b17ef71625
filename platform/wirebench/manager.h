// The functions that a Wirebench module exports by name. The library never links against them: it takes their types
// from here and their addresses from the module at run time.
#pragma once

#include <wirebench/types.h>

namespace nWirebench {

/// One length byte, then the characters.
using PString = const uint8_t*;

using CleanupProc = int32_t (*)(void* argument);
constexpr int32_t kCleanupOnAbort = 6;

constexpr uint32_t kTextSetting = 0x7274534C; ///< "LStr" in memory order
constexpr HostError kSettingNotFound = 20;
constexpr HostError kNoSuchApplication = 1424;

/// Passed with a session class wherever one is registered or asked about.
constexpr int32_t kSessionClassConstant = 21;

extern "C" {

// Memory. A `handle` is any host handle, a `handleVariable` the address of one.
void* DSNewHandle(size_t size);
HostError DSSetHandleSize(void* handle, size_t size);
HostError DSDisposeHandle(void* handle);
void* DSNewPClr(size_t size);
HostError DSDisposePtr(void* block);
HostError NumericArrayResize(HostNumericTypeCode type, int32_t dimensions, void* handleVariable, size_t count);
void MoveBlock(const void* source, void* destination, size_t count);

// Strings.
int32_t StrLen(const char* text);
int32_t PStrCmp(PString first, PString second);
void GetLangStr(uint8_t* buffer);

// Paths.
HostError FStringToPath(HostStringInput text, HostPath* path);
HostError FPathToFileSystemDSString(HostPath path, HostStringHandle* text);
HostError FPathToDSString(HostPath path, HostStringHandle* text);
HostPath FNotAPath(HostPath path);
HostError FAppPath(HostPath path);
HostError FDestroyPath(HostPath path);

// Sessions. `reference` is an existing refnum, or the address of the variable that receives a new one.
HostError UDRegisterSesn(HostStringInput name, void* session, HostStringInput kind, HostStringInput className,
                         uint64_t reference, uint32_t mode, HostStringInput library, int32_t callbackVersion,
                         HostStringInput create, HostStringInput destroy);
HostError UDUnregisterSesn(uint64_t reference, int32_t code);
HostError UDCookieToSesn(HostRefnum refnum, void** session);
HostError UDCookieToName(HostStringHandle* name, HostRefnum refnum);

HostError RTSetCleanupProc(CleanupProc procedure, void* argument, int32_t mode);

// Application settings. A read that succeeds hands over a new handle.
HostError TargetAppGetConfigSettings(HostApplicationRef application, uint32_t type, PString key,
                                     HostStringHandle* value);
HostError TargetAppSetConfigSettings(HostApplicationRef application, uint32_t type, PString key, HostStringInput value,
                                     int32_t count);

// What follows is optional: not every Wirebench has it.
HostError UDRegisterSesnKind(HostStringInput name, void* session, HostStringInput kind, HostStringInput className,
                             int32_t classConstant, uint64_t reference, uint32_t mode, HostStringInput library,
                             int32_t callbackVersion, HostStringInput create, HostStringInput destroy);
HostError UDRegisterSesnKind4(HostStringInput name, void* session, HostStringInput kind, HostStringInput className,
                              int32_t classConstant, uint64_t reference, uint32_t mode, HostStringInput library,
                              int32_t callbackVersion, HostStringInput create, HostStringInput createWithContext,
                              HostStringInput destroy, HostStringInput registerEvent, HostStringInput unregisterEvent,
                              uint64_t reserved);
int32_t OMIsUdrClassRegistered(HostStringInput classLibrary, HostStringInput className, int32_t classConstant);
HostError OMFlushPendingEvents(void* session, int32_t classConstant, HostStringInput kind, HostStringInput className);
/// Delivers an event of a session's class. `data` is the address of a pointer to what the event carries. Any result
/// but 0 is a failure.
int32_t OMEventFired(void* session, HostStringInput classLibrary, HostStringInput className, int32_t code, void* data);
extern const char* gWBRTVersion;
/// Whether this Wirebench runs a built application rather than the development environment: non-zero when it does.
int32_t IsFluxBuiltBinary();
}

} // namespace nWirebench
