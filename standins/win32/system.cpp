#include "standins/common/text.h"
#include "windows.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

thread_local DWORD lastError = 0;

int fail(DWORD error)
{
    lastError = error;
    return 0;
}

template <class Text, class Char>
int deliver(const Text& text, DWORD codePage, Char* destination, int capacity)
{
    if (text.empty() || (codePage != CP_UTF8 && codePage != CP_ACP)) {
        return fail(ERROR_INVALID_PARAMETER);
    }
    if (capacity != 0) {
        if (text.size() > static_cast<size_t>(capacity)) {
            return fail(ERROR_INSUFFICIENT_BUFFER);
        }
        std::ranges::copy(text, destination);
    }
    return static_cast<int>(text.size());
}

} // namespace

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(gettid());
}

DWORD TlsAlloc()
{
    pthread_key_t key = 0;
    pthread_key_create(&key, nullptr);
    return key;
}

void* TlsGetValue(DWORD index)
{
    return pthread_getspecific(index);
}

BOOL TlsSetValue(DWORD index, void* value)
{
    return pthread_setspecific(index, value) == 0;
}

BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* section, DWORD /*spinCount*/)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    return pthread_mutex_init(section, &attributes) == 0;
}

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_destroy(section);
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_lock(section);
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_unlock(section);
}

void AcquireSRWLockExclusive(SRWLOCK* lock)
{
    pthread_mutex_lock(lock);
}

void ReleaseSRWLockExclusive(SRWLOCK* lock)
{
    pthread_mutex_unlock(lock);
}

int MultiByteToWideChar(DWORD codePage, DWORD /*flags*/, const char* source, int length, WCHAR* destination,
                        int capacity)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const std::u16string text =
        codePage == CP_UTF8 ? nStandIn::toUtf16({source, source + length}) : std::u16string(bytes, bytes + length);
    return deliver(text, codePage, destination, capacity);
}

int WideCharToMultiByte(DWORD codePage, DWORD /*flags*/, const WCHAR* source, int length, char* destination,
                        int capacity, const char* /*defaultCharacter*/, BOOL* /*usedDefault*/)
{
    std::string text;
    if (codePage == CP_UTF8) {
        text = nStandIn::toUtf8({source, source + length});
    } else {
        std::transform(source, source + length, std::back_inserter(text),
                       [](WCHAR unit) { return unit < 0x100 ? static_cast<char>(unit) : '?'; });
    }
    return deliver(text, codePage, destination, capacity);
}

DWORD GetLastError()
{
    return lastError;
}

int MessageBoxA(void* /*owner*/, const char* text, const char* title, DWORD /*style*/)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
    return 1;
}

void OutputDebugStringA(const char* text)
{
    std::fputs(text, stderr);
}

void ExitProcess(DWORD code)
{
    std::_Exit(static_cast<int>(code));
}
