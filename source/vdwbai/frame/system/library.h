// Loading modules and finding their exports.
#pragma once

#include "frame/owned.h"
#include "frame/status/status.h"

#include <windows.h>

namespace nVDWBAI100 {

inline void freeLibrary(HMODULE library)
{
    FreeLibrary(library);
}

using tLibrary = tOwned<HMODULE, freeLibrary>;

inline tLibrary loadLibrary(const char* name, tPlainStatusRecord& record)
{
    tLibrary library(LoadLibraryExA(name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    require(static_cast<bool>(library), kErrorInvalidParameter, record);
    return library;
}

/// The function or variable that `module` exports as `name`; NULL when it has none, or when there is no module.
template <class Symbol>
Symbol* findExport(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Symbol*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace nVDWBAI100
