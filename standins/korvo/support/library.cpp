// The platform layer's loader, which knows two locations: Wirebench's timing library, a module of the process, and
// the framework's kernel component, which answers its proxies' waits with what a test scripted. No location reaches
// beyond the process.
#include "standins/korvo/framework.h"

#include <korvo/library.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <thread>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

constexpr int32_t kErrorNoSuchEntry = -50255;
constexpr int32_t kErrorNoSuchLibrary = -290020;
constexpr int32_t kErrorNoSuchProxy = -290021;
constexpr int32_t kErrorBadRequest = -290022;

constexpr std::string_view kTimingLibraryLocation = "plxltp://localhost/wbalarms";
constexpr std::string_view kKernelLocation = "plxktp://localhost/vdkorvofk";

std::atomic<bool> lacksCapabilities = false;

bool report(int32_t* status, int32_t code)
{
    // The first error wins, and failing that the first warning.
    if (*status == 0 ? code != 0 : *status > 0 && code < 0) {
        *status = code;
    }
    return *status >= 0;
}

/// Journals the call with a status word, as `enter` does with a status object.
template <class... Arguments>
bool enterWord(const char* function, int32_t* status, const Arguments&... arguments)
{
    if (*status < 0) {
        return false;
    }
    return !theJournal.isOn() || report(status, theJournal.record(function, arguments...));
}

/// What `libLoad` hands out.
class tLoadedLibrary : public iLibrary {
public:
    virtual void unload() = 0;

protected:
    ~tLoadedLibrary() = default;
};

/// A module of the process, whose entries are found by name. It has no proxies.
class tModuleLibrary final : public tLoadedLibrary {
public:
    explicit tModuleLibrary(HMODULE module) : _module(module) {}

    void* getFunction(const char* name, int32_t* status) override
    {
        if (!enterWord("getFunction", status, std::string(name))) {
            return nullptr;
        }
        void* function = reinterpret_cast<void*>(GetProcAddress(_module, name));
        report(status, function ? 0 : kErrorNoSuchEntry);
        return function;
    }
    iKernelProxy* openProxy(const char* /*clientName*/, uint32_t /*reserved*/, uint32_t /*flags*/,
                            int32_t* status) override
    {
        report(status, kErrorNoSuchProxy);
        return nullptr;
    }
    void closeProxy(iKernelProxy* /*proxy*/, int32_t* status) override { report(status, kErrorNoSuchProxy); }

    void unload() override
    {
        FreeLibrary(_module);
        delete this;
    }

private:
    HMODULE _module;
};

struct tKernelState {
    std::mutex mutex;
    tKernelWaitReply reply;
    std::vector<std::string> sleeps;
};
tKernelState theKernel;

class tProxy final : public iKernelProxy, public tPlatformAllocated {
public:
    explicit tProxy(std::string clientName) : client(std::move(clientName)) {}
    ~tProxy() = default;

    void call(void* parameters, uint32_t functionCode, void* result, uint32_t resultSize, void* /*reserved*/,
              uint32_t /*reservedSize*/, uint32_t /*flags*/, int32_t* status) override;

    const std::string client;
};

std::mutex theProxiesMutex;
std::vector<tProxy*> theProxies; ///< those that are open

bool isOpen(const iKernelProxy* proxy)
{
    const std::lock_guard guard(theProxiesMutex);
    return std::ranges::find(theProxies, proxy) != theProxies.end();
}

void tProxy::call(void* parameters, uint32_t functionCode, void* result, uint32_t resultSize, void* /*reserved*/,
                  uint32_t /*reservedSize*/, uint32_t /*flags*/, int32_t* status)
{
    if (!enterWord("call", status, functionCode, resultSize) || !report(status, isOpen(this) ? 0 : kErrorNoSuchProxy)) {
        return;
    }
    auto& wait = *static_cast<nVDMSAI100::tKernelWaitParameters*>(parameters);
    if (!report(status, functionCode == nVDMSAI100::kKernelWaitFunction && resultSize == 16 && wait.inputSize == 4 &&
                                wait.outputSize == sizeof(nVDMSAI100::KernelStatusReply)
                            ? 0
                            : kErrorBadRequest)) {
        return;
    }
    const std::lock_guard guard(theKernel.mutex);
    const tKernelWaitReply& reply = theKernel.reply;
    auto& record = *static_cast<nVDMSAI100::KernelWaitResult*>(result);
    record.value = reply.value;
    record.sleepRequest = reply.sleepRequest;
    auto& statusReply = *static_cast<nVDMSAI100::KernelStatusReply*>(wait.output);
    statusReply.present = reply.status.empty() ? 0 : 1;
    std::copy_n(reply.status.begin(), std::min(reply.status.size(), sizeof statusReply.status), statusReply.status);
    *wait.resultCode = reply.resultCode;
}

/// The kernel component, one for each time that it is loaded.
class tKernelLibrary final : public tLoadedLibrary, public tPlatformAllocated {
public:
    void unload() override { delete this; }

    void* getFunction(const char* /*name*/, int32_t* status) override
    {
        report(status, kErrorNoSuchEntry);
        return nullptr;
    }

    iKernelProxy* openProxy(const char* clientName, uint32_t /*reserved*/, uint32_t /*flags*/, int32_t* status) override
    {
        if (!enterWord("openProxy", status, std::string(clientName))) {
            return nullptr;
        }
        auto* proxy = new tProxy(clientName);
        if (!report(status, proxy ? 0 : kErrorMemoryFull)) {
            return nullptr;
        }
        const std::lock_guard guard(theProxiesMutex);
        theProxies.push_back(proxy);
        return proxy;
    }

    void closeProxy(iKernelProxy* proxy, int32_t* status) override
    {
        enterWord("closeProxy", status);
        const std::lock_guard guard(theProxiesMutex);
        const auto found = std::ranges::find(theProxies, proxy);
        if (found == theProxies.end()) {
            report(status, kErrorNoSuchProxy);
            return;
        }
        theProxies.erase(found);
        delete static_cast<tProxy*>(proxy);
    }
};

} // namespace

namespace nStandIn::korvo {

void useTimingLibraryWithoutCapabilities()
{
    lacksCapabilities = true;
}

void scriptKernelWait(tKernelWaitReply reply)
{
    const std::lock_guard guard(theKernel.mutex);
    theKernel.reply = std::move(reply);
}

std::vector<std::string> openKernelProxies()
{
    const std::lock_guard guard(theProxiesMutex);
    std::vector<std::string> clients;
    for (const tProxy* proxy : theProxies) {
        clients.push_back(proxy->client);
    }
    return clients;
}

std::vector<std::string> takeSleeps()
{
    const std::lock_guard guard(theKernel.mutex);
    return std::exchange(theKernel.sleeps, {});
}

void resetLibraries()
{
    const std::lock_guard guard(theKernel.mutex);
    theKernel.reply = {};
    theKernel.sleeps.clear();
}

} // namespace nStandIn::korvo

/// A module of the process stays loaded for as long as the process, as the timing library's binding does, so its
/// object is not counted among the platform's memory.
iLibrary* libLoad(const tLibLoadParameters& parameters, int32_t* status)
{
    const std::string_view location = parameters.location ? parameters.location : "";
    if (!enterWord("libLoad", status, location)) {
        return nullptr;
    }
    if (location == kTimingLibraryLocation) {
        const HMODULE module = LoadLibraryA(lacksCapabilities ? "wbalarms_basic.dll" : "wbalarms.dll");
        report(status, module ? 0 : kErrorNoSuchLibrary);
        return module ? new tModuleLibrary(module) : nullptr;
    }
    if (location == kKernelLocation) {
        auto* kernel = new tKernelLibrary;
        report(status, kernel ? 0 : kErrorMemoryFull);
        return kernel;
    }
    report(status, kErrorNoSuchLibrary);
    return nullptr;
}

void libUnload(iLibrary* library, int32_t* status)
{
    theJournal.record("libUnload", tWord{library ? "library" : "NULL"}, *status);
    if (library) {
        static_cast<tLoadedLibrary*>(library)->unload();
    }
}

void tTimerTimeWasterSleep::sleep(uint32_t amount, tUnit unit, int32_t* status)
{
    if (!enterWord("sleep", status, amount, unit)) {
        return;
    }
    {
        const std::lock_guard guard(theKernel.mutex);
        theKernel.sleeps.push_back(describe(amount) + " unit " + describe(unit));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(10));
}
