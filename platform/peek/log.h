// The functions of the VD-Peek call-tracing tool, "VdPeekLog.dll". The library binds them by name.
#pragma once

#include <atomic>
#include <cstdint>

/// The handle of one traced call; 0 means that the call is not traced.
using PeekCookie = uint64_t;

/// Tracing is on while the word is not 0. The tool changes it at any time.
using PeekModeWord = std::atomic<uint32_t>;
static_assert(sizeof(PeekModeWord) == 4);

enum class PeekTypeCode : uint32_t {
    kU32 = 1,
    kU32Array = 2,
    kI32 = 3,
    kI32Array = 4,
    kU16 = 5,
    kU16Array = 6,
    kI16Array = 8,
    kU8 = 9,
    kU8Array = 10,
    kI8Array = 12,
    kAddress = 15,
    kF64 = 19,
    kF64Array = 20,
    kBoolean = 21,
    kBooleanArray = 22,
    kReturnCode = 23,
    kCountAddress = 65,
    kF64Quantity = 81,
    kU64 = 95,
    kWrittenAttributeID = 99,
    kReadAttributeID = 100,
    kEnum = 101,
    kEnumArray = 102,
    kEnumRecord = 103,
    kText = 110,
};

/// An enumerated value with the attribute from which the tool takes its name.
struct tPeekEnumRecord {
    uint32_t attributeID;
    int32_t value;
};
static_assert(sizeof(tPeekEnumRecord) == 8);

namespace nPeek {
extern "C" {

void VdPeekGetVersion(int32_t* major, int32_t* minor);
/// Since version 2.7.
const PeekModeWord* VdPeekModeLocation();

PeekCookie VdPeekGetCookie(uint32_t product, uint32_t api, uint32_t version, const char* apiName);
void VdPeekSetParamElementSize_generic(PeekCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                       uint64_t bytes, const char* name, PeekTypeCode type);
void VdPeekEndParams(PeekCookie cookie, uint32_t count);
void VdPeekSetReturnElementSize_generic(PeekCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                        uint64_t bytes, const char* name, PeekTypeCode type);
void VdPeekSetFuncReturnElementSize_generic(PeekCookie cookie, uint32_t index, const int32_t* code,
                                            uint32_t elementSize, uint64_t bytes, const char* name, PeekTypeCode type,
                                            uint32_t succeeded);
void VdPeekEndReturns(PeekCookie* cookie, uint32_t count);
}
} // namespace nPeek
