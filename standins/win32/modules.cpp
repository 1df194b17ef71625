#include "windows.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

/// What a module handle points to: headers where a caller expects them, then the loader's own record.
struct HINSTANCE__ {
    IMAGE_DOS_HEADER dosHeader{sizeof dosHeader};
    IMAGE_NT_HEADERS ntHeaders{};
    void* object = nullptr;
    int references = 0;
};

namespace {

std::recursive_mutex loaderLock;

/// By path. Records are never erased, so the handle of a module that is gone can still be asked about.
std::map<std::string, HINSTANCE__>& modules()
{
    static auto& records = *new std::map<std::string, HINSTANCE__>;
    return records;
}

const std::filesystem::path& executablePath()
{
    static const auto& path = *new std::filesystem::path(std::filesystem::read_symlink("/proc/self/exe"));
    return path;
}

std::string pathOf(const char* name)
{
    if (!name) {
        return executablePath();
    }
    std::filesystem::path path = executablePath().parent_path() / name;
    return path.has_extension() ? path : path.replace_extension(".dll");
}

/// Takes a reference on the module if it is new to the loader.
HMODULE open(const char* name, int flags, bool& isNew)
{
    const std::string path = pathOf(name);
    HINSTANCE__& module = modules()[path];
    isNew = module.references == 0;
    if (isNew) {
        module.object = dlopen(name ? path.c_str() : nullptr, RTLD_NOW | flags);
        module.references = module.object ? 1 : 0;
    }
    return module.object ? &module : nullptr;
}

} // namespace

HMODULE LoadLibraryExA(const char* name, void* /*file*/, DWORD /*flags*/)
{
    const std::lock_guard guard(loaderLock);
    bool isNew = false;
    HMODULE module = open(name, 0, isNew);
    if (!isNew) {
        ++module->references;
    }
    return module;
}

HMODULE LoadLibraryA(const char* name)
{
    return LoadLibraryExA(name, nullptr, 0);
}

BOOL FreeLibrary(HMODULE module)
{
    const std::lock_guard guard(loaderLock);
    if (--module->references == 0) {
        dlclose(module->object);
        module->object = nullptr;
    }
    return TRUE;
}

HMODULE GetModuleHandleA(const char* name)
{
    const std::lock_guard guard(loaderLock);
    bool isNew = false;
    return open(name, RTLD_NOLOAD, isNew);
}

DWORD GetModuleFileNameA(HMODULE module, char* path, DWORD size)
{
    const std::lock_guard guard(loaderLock);
    for (const auto& [name, record] : modules()) {
        if (&record == module && record.references > 0) {
            return static_cast<DWORD>(std::snprintf(path, size, "%s", name.c_str()));
        }
    }
    return 0;
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    const std::lock_guard guard(loaderLock);
    return module->object ? reinterpret_cast<FARPROC>(dlsym(module->object, name)) : nullptr;
}
