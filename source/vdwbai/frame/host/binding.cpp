#include "frame/host/binding.h"

#include <vdwbai/module.h>

#include <algorithm>
#include <cstring>

namespace nVDWBAI100 {
namespace {

constexpr uint32_t kNoTlsIndex = 0xFFFFFFFF;

std::atomic<HMODULE> chosenModule = nullptr;
std::atomic<uint32_t> moduleTlsIndex = kNoTlsIndex;

/// Once it is known to be Wirebench, it stays so. A run-time DLL may come and go, so that is searched for every time.
std::atomic<HMODULE> hostExecutable = nullptr;

HMODULE searchForHostModule()
{
    if (HMODULE known = hostExecutable.load(std::memory_order_acquire)) {
        return known;
    }
    HMODULE executable = GetModuleHandleA(nullptr);
    if (findExport<void>(executable, "gWBRTVersion") || findExport<void>(executable, "AZNewHandle")) {
        hostExecutable.store(executable, std::memory_order_release);
        return executable;
    }
    HMODULE runTime = GetModuleHandleA("wbrt.dll");
    return runTime ? runTime : GetModuleHandleA("wbffrt.dll");
}

/// The major and minor image version from the module's headers in memory.
uint32_t getModuleVersionKey(HMODULE module)
{
    const auto* image = reinterpret_cast<const char*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    static_assert(offsetof(IMAGE_OPTIONAL_HEADER, MajorImageVersion) == 44);
    return headers->OptionalHeader.MajorImageVersion | uint32_t{headers->OptionalHeader.MinorImageVersion} << 16;
}

bool isLoaded(HMODULE module)
{
    char path[MAX_PATH];
    return GetModuleFileNameA(module, path, sizeof path) != 0;
}

[[noreturn]] void stopProcess(const char* format, const char* functionName)
{
    char text[512];
    plxSNPrintf(text, sizeof text, format, functionName);
    MessageBoxA(nullptr, text, "Fatal Error", MB_TASKMODAL | MB_ICONSTOP);
    ExitProcess(1);
}

} // namespace

HMODULE getHostModule()
{
    if (const uint32_t index = moduleTlsIndex.load(std::memory_order_relaxed); index != kNoTlsIndex) {
        if (void* module = TlsGetValue(index)) {
            return static_cast<HMODULE>(module);
        }
    }
    HMODULE module = chosenModule.load(std::memory_order_acquire);
    return module ? module : searchForHostModule();
}

// A field's release store follows the odd sequence number, so a reader that sees any new field sees that number too.
void* HostFunctionDescriptor::tSlot::addressFor(HMODULE module, uint32_t versionKey) const
{
    const uint32_t sequence = _sequence.load(std::memory_order_acquire);
    if (_module.load(std::memory_order_acquire) != module ||
        _versionKey.load(std::memory_order_acquire) != versionKey) {
        return nullptr;
    }
    void* address = _address.load(std::memory_order_acquire);
    return sequence % 2 == 0 && sequence == _sequence.load(std::memory_order_relaxed) ? address : nullptr;
}

void HostFunctionDescriptor::tSlot::publish(const tBinding& binding)
{
    _sequence.fetch_add(1, std::memory_order_relaxed);
    _module.store(binding.module, std::memory_order_release);
    _versionKey.store(binding.versionKey, std::memory_order_release);
    _address.store(binding.address, std::memory_order_release);
    _sequence.fetch_add(1, std::memory_order_release);
}

void* HostFunctionDescriptor::resolveHostFunction()
{
    HMODULE module = getHostModule();
    if (!module) [[unlikely]] {
        stopProcess("wirebenchv.lib was not called from a Wirebench process.", _name);
    }
    const uint32_t versionKey = getModuleVersionKey(module);
    void* address = findCachedHostFunction(module, versionKey);
    return address ? address : bind(module, versionKey);
}

void* HostFunctionDescriptor::findCachedHostFunction(HMODULE module, uint32_t versionKey) const
{
    for (const tSlot& slot : _slots) {
        if (void* address = slot.addressFor(module, versionKey)) {
            return address;
        }
    }
    return nullptr;
}

[[gnu::cold]] void* HostFunctionDescriptor::bind(HMODULE module, uint32_t versionKey)
{
    void* address = findExport<void>(module, _name);
    if (!store({module, versionKey, address})) {
        stopProcess("wirebenchv.lib was unable to locate a suitable location to resolve \"%s\". This may happen when "
                    "too many instances of Wirebench have been loaded into the same process.",
                    _name);
    }
    if (!address) {
        stopProcess("wirebenchv.lib could not locate \"%s\".", _name);
    }
    return address;
}

/// Takes the module's own slot or the first free one, else the slot of a module that is gone.
bool HostFunctionDescriptor::store(const tBinding& binding)
{
    const tGuard guard(_writeLock);
    // Slots are used from the front and never freed, so the module's own comes before any free one.
    tSlot* slot = std::ranges::find_if(
        _slots, [&](const tSlot& each) { return !each.isUsed() || each.module() == binding.module; });
    if (slot == std::end(_slots)) {
        slot = std::ranges::find_if(_slots, [](const tSlot& each) { return !isLoaded(each.module()); });
    }
    if (slot == std::end(_slots)) {
        return false;
    }
    slot->publish(binding);
    return true;
}

void SetWBRTModule(HostModule module)
{
    chosenModule.store(reinterpret_cast<HMODULE>(module), std::memory_order_release);
}

void SetWBRTTLSIndex(uint32_t index)
{
    moduleTlsIndex.store(index, std::memory_order_relaxed);
}

void SetWBRTModuleHook() {}

[[gnu::alias("SetWBRTModuleHook")]] void SetWBRTTLSIndexHook();

} // namespace nVDWBAI100
