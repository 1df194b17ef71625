// Binding Wirebench's functions by name, from whichever Wirebench module serves the calling thread.
#pragma once

#include "frame/system/library.h"
#include "frame/system/synchronization.h"

#include <atomic>

namespace nVDWBAI100 {

/// NULL outside a Wirebench process. Nothing is loaded here.
HMODULE getHostModule();

/// Something that not every Wirebench exports; NULL when this one does not. Looked up on every use.
template <class Symbol>
Symbol* lookupHostSymbol(const char* name)
{
    return findExport<Symbol>(getHostModule(), name);
}

/// One Wirebench function and its address in each of up to eight live modules.
class HostFunctionDescriptor {
public:
    constexpr explicit HostFunctionDescriptor(const char* name) : _name(name) {}

    /// The address in the calling thread's module. Stops the process when there is none.
    void* resolveHostFunction();

private:
    /// The key tells apart two modules that are loaded one after the other at one address.
    struct tBinding {
        HMODULE module;
        uint32_t versionKey;
        void* address;
    };

    /// A binding that is replaced as one unit, under the descriptor's lock, while others read it without one.
    class tSlot {
    public:
        /// NULL unless the slot holds this module and key from start to end of the look.
        void* addressFor(HMODULE module, uint32_t versionKey) const;
        void publish(const tBinding& binding);

        // Under the lock only.
        bool isUsed() const { return _sequence.load(std::memory_order_relaxed) != 0; }
        HMODULE module() const { return _module.load(std::memory_order_relaxed); }

    private:
        std::atomic<uint32_t> _sequence = 0; ///< 0 until first use, odd while the slot is being written
        std::atomic<uint32_t> _versionKey = 0;
        std::atomic<HMODULE> _module = nullptr;
        std::atomic<void*> _address = nullptr;
    };

    void* findCachedHostFunction(HMODULE module, uint32_t versionKey) const;
    void* bind(HMODULE module, uint32_t versionKey);
    bool store(const tBinding& binding);

    tSlot _slots[8];
    tSlimLock _writeLock;
    const char* _name;
};

/// Calls like the Wirebench function that it names.
template <class Signature>
class tHostFunction;

template <class Result, class... Parameters>
class tHostFunction<Result(Parameters...)> {
public:
    constexpr explicit tHostFunction(const char* name) : _descriptor(name) {}

    Result operator()(Parameters... arguments)
    {
        return reinterpret_cast<Result (*)(Parameters...)>(_descriptor.resolveHostFunction())(arguments...);
    }

private:
    HostFunctionDescriptor _descriptor;
};

} // namespace nVDWBAI100
