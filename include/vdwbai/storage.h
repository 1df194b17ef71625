// The persisted configuration: storage sessions and their writers, held by tokens, and what is read and written
// through them.
//
// None of these is traced. A token is a session's (from `KrvStorage_getSession`) or a writer's (from
// `KrvStorage_getSessionWriter`); a writer's token also reads, through the writer. An object is named by the
// 36-character text of its GUID, in lower case. Texts and arrays arrive as the handle itself unless they are given
// as the address of the caller's variable; an output text or GUID text is written into the caller's handle itself.
// `errorText` receives the text of an error.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Sessions and writers. A token stays live until it is released.

/// Opens a session on the store at `location` (empty for the default store) and writes its token.
int32_t KrvStorage_getSession(HostStringInput location, uint32_t* session, HostStringHandle errorText);
int32_t KrvStorage_releaseSession(uint32_t session, HostStringHandle errorText);
/// Opens the session's one writer; writes 0xCCCCFFFF for its token when it cannot.
int32_t KrvStorage_getSessionWriter(uint32_t session, uint32_t* writer, HostStringHandle errorText);
/// Ends the writer; what it did not save is lost.
int32_t KrvStorage_releaseSessionWriter(uint32_t writer, HostStringHandle errorText);

// Reading an object's attributes, by type.

int32_t KrvStorage_getAttributeI32(uint32_t token, HostStringInput object, uint32_t attribute, int32_t* value,
                                   HostStringHandle errorText);

// Writing through a writer's token.

int32_t KrvStorage_setAttributeI32(uint32_t writer, HostStringInput object, uint32_t attribute, int32_t value,
                                   HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
