// The platform layer under the Korvo framework: memory, printing, the event log and a few value types.
#pragma once

#include <cstddef>
#include <cstdint>

/// Answers NULL when there is no memory.
void* plxMalloc(size_t size);
void plxFree(void* block);

int32_t plxSPrintf(char* buffer, const char* format, ...);
/// Cuts the text to fit and always terminates it.
int32_t plxSNPrintf(char* buffer, size_t size, const char* format, ...);

void pkgModulePackageEventLog(uint32_t phase, const char* fileName, const char* buildDescription, const char* entryName,
                              int32_t (*entry)(uint32_t));
void _plxLogEvent(const char* source, const char* location, uint32_t level, const char* category, const char* format,
                  ...);

/// The base of classes that live in the platform's memory. `new` answers NULL when there is none.
struct tPlatformAllocated {
    static void* operator new(size_t size) noexcept { return plxMalloc(size); }
    static void operator delete(void* block) { plxFree(block); }
};

/// Major in bits 31-24, minor in 23-20, update in 19-16, phase in 15-12, build in 11-0.
struct tSSVersion {
    static constexpr size_t kTextSize = 24;

    uint32_t value;

    void toString(char (&text)[kTextSize]) const;
};
static_assert(sizeof(tSSVersion) == 4);

struct tSSGUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];

    /// Answers a status code.
    int32_t generateGUID();
    /// Reads the 36-character text form, in either case. It does nothing when `*code` holds an error, and otherwise
    /// puts its own failure there.
    void _fromString(const char* text, int32_t* code);

    bool operator==(const tSSGUID&) const = default;
};
static_assert(sizeof(tSSGUID) == 16);

/// A moment or a span in 128-bit fixed-point seconds.
struct tSSTimeAbsolute {
    uint64_t fraction; ///< in units of 2^-64 s
    int64_t seconds;

    bool operator==(const tSSTimeAbsolute&) const = default;
};
static_assert(sizeof(tSSTimeAbsolute) == 16);
