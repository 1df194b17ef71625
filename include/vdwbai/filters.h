// What the next-generation edition's controls may offer.
//
// Neither export is traced. Texts are UTF-8, zero-terminated and required: a NULL one is error -50004. The results
// go to the caller's buffer: a NULL buffer or a capacity of 0 asks for the size needed, which is answered in place of
// the code (0 for an empty result), and too small a buffer receives nothing.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

/// The attribute IDs that the filter preferences let through for the configured devices; none when `skip` points at
/// a byte that is not 0. -50256 when the preferences have none to offer; too small a buffer is -200234. `capacity`
/// counts IDs.
int32_t ngGetFilteredAttributeIDs(const uint8_t* skip, uint32_t* buffer, uint32_t capacity);
/// The I/O names that a control of `selector` may offer, past the first two, joined by ", ". Too small a buffer is
/// -200228. `capacity` counts bytes, the terminator's among them.
int32_t ngGetFilteredKorvoIOControlNames(const char* selector, uint32_t bitfield, uint32_t showInvalidItems,
                                         const char* device, char* buffer, uint32_t capacity);
}
} // namespace nVDWBAI100
