// The little of Windows that this project uses, over POSIX, so that the sanitizer builds compile the same sources.
#pragma once

#include <pthread.h>

#include <cstdint>

#define WINAPI

using BOOL = int;
using WORD = uint16_t;
using DWORD = uint32_t;
using WCHAR = char16_t;
using HMODULE = struct HINSTANCE__*;
using HINSTANCE = HMODULE;
using FARPROC = intptr_t (*)();

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr DWORD MAX_PATH = 260;
constexpr DWORD CP_ACP = 0;
constexpr DWORD CP_UTF8 = 65001;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 8;
constexpr DWORD MB_ICONSTOP = 0x10;
constexpr DWORD MB_TASKMODAL = 0x2000;
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

struct IMAGE_DOS_HEADER {
    int32_t e_lfanew;
};

struct IMAGE_OPTIONAL_HEADER {
    uint8_t unused[44];
    WORD MajorImageVersion;
    WORD MinorImageVersion;
};

struct IMAGE_NT_HEADERS {
    IMAGE_OPTIONAL_HEADER OptionalHeader;
};

using CRITICAL_SECTION = pthread_mutex_t;
using SRWLOCK = pthread_mutex_t; ///< all zero when fresh, as on Windows

// A module is a shared object beside the executable. Its DllMain is not called, and its image version is 0.
HMODULE LoadLibraryExA(const char* name, void* file, DWORD flags);
HMODULE LoadLibraryA(const char* name);
BOOL FreeLibrary(HMODULE module);
HMODULE GetModuleHandleA(const char* name);
DWORD GetModuleFileNameA(HMODULE module, char* path, DWORD size);
FARPROC GetProcAddress(HMODULE module, const char* name);

DWORD GetCurrentThreadId();
DWORD TlsAlloc();
void* TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, void* value);

BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* section, DWORD spinCount);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void AcquireSRWLockExclusive(SRWLOCK* lock);
void ReleaseSRWLockExclusive(SRWLOCK* lock);

// The system's code page is Latin-1.
int MultiByteToWideChar(DWORD codePage, DWORD flags, const char* source, int length, WCHAR* destination, int capacity);
int WideCharToMultiByte(DWORD codePage, DWORD flags, const WCHAR* source, int length, char* destination, int capacity,
                        const char* defaultCharacter, BOOL* usedDefault);
DWORD GetLastError();

// These two write to the standard error stream.
int MessageBoxA(void* owner, const char* text, const char* title, DWORD style);
void OutputDebugStringA(const char* text);

[[noreturn]] void ExitProcess(DWORD code);
