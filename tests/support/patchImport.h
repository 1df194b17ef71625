// Standing between a module and Windows. Not for the native presets.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace nTest {

template <class T>
T& atOffset(HMODULE module, ULONGLONG offset)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

inline IMAGE_NT_HEADERS& headersOf(HMODULE module)
{
    return atOffset<IMAGE_NT_HEADERS>(module, atOffset<IMAGE_DOS_HEADER>(module, 0).e_lfanew);
}

/// Writes to a module's image.
template <class T>
void overwrite(T& place, T value)
{
    DWORD protection = 0;
    VirtualProtect(&place, sizeof place, PAGE_READWRITE, &protection);
    place = value;
    VirtualProtect(&place, sizeof place, protection, &protection);
}

/// From now on `module` calls `replacement` for the function that it imports as `name`.
template <class Function>
void patchImport(HMODULE module, const char* name, Function* replacement)
{
    const DWORD imports = headersOf(module).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = &atOffset<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        const ULONGLONG* names = &atOffset<ULONGLONG>(module, library->OriginalFirstThunk);
        for (size_t i = 0; names[i] != 0; ++i) {
            if (std::strcmp(atOffset<IMAGE_IMPORT_BY_NAME>(module, names[i]).Name, name) == 0) {
                return overwrite((&atOffset<Function*>(module, library->FirstThunk))[i], replacement);
            }
        }
    }
    std::abort();
}

} // namespace nTest
